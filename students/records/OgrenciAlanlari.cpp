// The student record's fields and fixed lists.
#include "students/records/OgrenciAlanlari.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"

namespace nuvri {

namespace {

using G = AlanGosterimi;
using S = AlanSaklama;
using T = TarihAilesi;

// Builds one row of the table below, its values placed by position. Control and column names go
// through fromLatin1 and so must stay within Latin-1; the label arrives as a QString because it
// carries Turkish letters. Leaving out the last argument marks a field that is not a date.
OgrenciMetinAlani alan(const char* kontrol, const char* sutun, const QString& etiket, G g, S s, int azami,
                       T tarih = T::Yok)
{
    return {QString::fromLatin1(kontrol), QString::fromLatin1(sutun), etiket, g, s, azami, tarih};
}

}  // namespace

// The one description of the text fields: each row ties a window control to its database column
// and says how the value is shown and how it is stored. It is built on the first call and lives
// until the program ends, so references and pointers into it stay valid.
const std::vector<OgrenciMetinAlani>& OgrenciMetinAlanlari()
{
    // Rules the rows keep: a field shown as G::Tarih is also stored as S::Tarih and names a date
    // family, because OgrenciTarihKutulari() picks the date boxes by that family alone.
    // S::Yazildigi rows are stored with the spaces as typed, although G::Kirp trims them on
    // showing. The order of the rows is also the order of the date boxes taken from them.
    static const std::vector<OgrenciMetinAlani> alanlar = {
        // top of the window
        alan("wogrenci_adi", "Ogr_Adi", QStringLiteral("Adı"), G::Kirp, S::Kirp, 50),
        alan("wogrenci_soyadi", "Ogr_Soyadi", QStringLiteral("Soyadı"), G::Kirp, S::Kirp, 50),
        alan("wogrenci_ilksoyadi", "Ogr_Ilk_Soyadi", QStringLiteral("İlk Soyadı"), G::Kirp, S::Kirp, 20),
        alan("wmesem_ID", "MesemID", QStringLiteral("Mesem ID"), G::Kirp, S::Yazildigi, 20),
        alan("txt_okuladi", "Ogr_AktifOkulAdi", QStringLiteral("Okul Adı"), G::Kirp, S::Kirp, 100),
        // "Sigorta Bilgileri"
        alan("wogrenci_yasi", "ogr_yasi", QStringLiteral("Yaşı"), G::Kirp, S::Kirp, 10),
        alan("wogrenci_sigorta_giris_tarihi", "ogr_sigorta_giris_tarihi", QStringLiteral("Sigorta Giriş Tarihi"),
             G::Tarih, S::Tarih, 10, T::TamamlamaDenetim),
        alan("wmernis_no", "Ogr_Mernis", QStringLiteral("T.C. Kimlik No"), G::Kirp, S::Kirp, 11),
        alan("TXT_VERGI_NO", "Ogr_VergiNo", QStringLiteral("Vergi Kimlik No"), G::Kirp, S::Yazildigi, 11),
        alan("TXT_OKUL_SGK_TARIHI_0", "Ogr_OKUL_SGK_BASLAMA_TARIHI", QStringLiteral("Okul SGK Başlama Tarihi"),
             G::Tarih, S::Tarih, 11, T::TamamlamaDenetim),
        alan("TXT_OKUL_SGK_TARIHI_1", "Ogr_OKUL_SGK_BITIS_TARIHI", QStringLiteral("Okul SGK Bitiş Tarihi"), G::Tarih,
             S::Tarih, 11, T::TamamlamaDenetim),
        alan("wogrenci_ise_giris_tarihi", "ogr_calistigi_ise_giris_tarihi", QStringLiteral("İşe Giriş Tarihi"),
             G::Tarih, S::Tarih, 10, T::TamamlamaDenetim),
        alan("wogrenci_isden_ayrilis_tarihi", "ogr_calistigi_isden_ayrilis_tarihi",
             QStringLiteral("İşten Ayrılış Tarihi"), G::Tarih, S::Tarih, 10, T::TamamlamaDenetim),
        // "Adres / Detay Bilgileri"
        alan("wogrenci_adresi1", "ogr_adresi1", QStringLiteral("Adres"), G::Kirp, S::Kirp, 254),
        alan("wogrenci_adresi2", "ogr_adresi2", QStringLiteral("Adres"), G::Kirp, S::Kirp, 254),
        alan("txtBulvar", "Ogr_Bulvar", QStringLiteral("Bulvar"), G::Kirp, S::Kirp, 50),
        alan("txtSokak", "Ogr_Sokak", QStringLiteral("Sokak"), G::Kirp, S::Kirp, 50),
        alan("txtCadde", "Ogr_Cadde", QStringLiteral("Cadde"), G::Kirp, S::Kirp, 50),
        alan("txtDisKapi", "Ogr_DisKapi", QStringLiteral("Dış Kapı"), G::Kirp, S::Kirp, 10),
        alan("txticKapi", "Ogr_icKapi", QStringLiteral("İç Kapı"), G::Kirp, S::Kirp, 10),
        alan("txtKoy", "Ogr_Koy", QStringLiteral("Mahalle / Köy"), G::Kirp, S::Kirp, 50),
        alan("txtPostaKodu", "Ogr_PostaKodu", QStringLiteral("Posta Kodu"), G::Kirp, S::Kirp, 10),
        alan("txtTelAlanKodu", "Ogr_TelAlanKodu", QStringLiteral("Telefon"), G::Kirp, S::Kirp, 5),
        alan("txtTelefon", "Ogr_Telefon", QStringLiteral("Telefon"), G::Kirp, S::Kirp, 20),
        alan("txtCepTelAlanKodu", "Ogr_CepTelAlanKodu", QStringLiteral("Cep Telefonu"), G::Kirp, S::Kirp, 5),
        alan("txtCepTel", "Ogr_CepTel", QStringLiteral("Cep Telefonu"), G::Kirp, S::Kirp, 20),
        alan("txtEposta", "Ogr_EPosta", QStringLiteral("E-Posta"), G::Kirp, S::Kirp, 20),
        alan("TXT_IBANNO", "Ogr_Ibanno", QStringLiteral("Iban No"), G::Kirp, S::Kirp, 26),
        alan("wogrenci_mezun_oldugu_okul", "ogr_mezun_oldugu_okul", QStringLiteral("Mezun Olduğu Okul"), G::Oldugu,
             S::Kirp, 50),
        alan("TXT_MEZUNIYETTARIH", "Ogr_Mezuniyet_Tarihi", QStringLiteral("Mezuniyet Tarihi"), G::Tarih, S::Tarih,
             50, T::Tamamlama),
        // "Nüfus Bilgileri"
        alan("wOgrenci_Nufus_cuzdan_no", "ogr_nufus_cuzdanseri_no", QStringLiteral("Cüzdan N."), G::Kirp, S::Kirp,
             20),
        alan("wogrenci_nufus_dogum_yeri", "ogr_nufus_dogum_yeri", QStringLiteral("Doğum Yeri"), G::Kirp, S::Kirp, 20),
        alan("wOgrenci_Nufus_ili", "ogr_nufus_ili", QStringLiteral("İli"), G::Kirp, S::Yazildigi, 20),
        alan("wOgrenci_Nufus_ilcesi", "ogr_nufus_ilcesi", QStringLiteral("İlçesi"), G::Kirp, S::Yazildigi, 20),
        alan("wOgrenci_Nufus_mahalle_koy", "ogr_nufus_mahalle_koy", QStringLiteral("Mahalle/Köy"), G::Kirp, S::Kirp,
             20),
        alan("wOgrenci_Nufus_cilt_no", "ogr_nufus_cilt_no", QStringLiteral("Cilt No"), G::Kirp, S::Kirp, 20),
        alan("wOgrenci_Nufus_sayfa_no", "ogr_nufus_sayfa", QStringLiteral("Aile Sıra No ( Sayfa No)"), G::Kirp,
             S::Yazildigi, 20),
        alan("wOgrenci_Nufus_hane", "ogr_nufus_hane", QStringLiteral("Sıra No (Hane No)"), G::Kirp, S::Yazildigi,
             20),
        alan("wOgrenci_Nufus_verildigi_nufus", "ogr_nufus_verildigi_nufus", QStringLiteral("Verildiği Nüfus"),
             G::Kirp, S::Yazildigi, 20),
        alan("wOgrenci_Nufus_verilis_nedeni", "ogr_nufus_verilis_nedeni", QStringLiteral("Veriliş Nedeni"), G::Kirp,
             S::Yazildigi, 20),
        alan("wOgrenci_Nufus_kayit_no", "ogr_nufus_kayit_no", QStringLiteral("Kayıt No"), G::Kirp, S::Yazildigi, 20),
        alan("wOgrenci_Nufus_verilis_tarihi", "ogr_nufus_verilis_tarihi", QStringLiteral("Veriliş Tarihi"), G::Tarih,
             S::Tarih, 10, T::Tamamlama),
        // "Anne / Baba / Veli  Bilgileri"
        alan("wogrenci_nufus_baba_adi", "Ogr_Nufus_Baba_Adi", QStringLiteral("Baba Adı"), G::Kirp, S::Kirp, 20),
        alan("txt_baba_soyadi", "Ogr_Baba_Soyadi", QStringLiteral("Baba Soyadı"), G::Kirp, S::Kirp, 20),
        alan("txt_Baba_Cep_Telefon", "Ogr_Baba_Cep_Telefon", QStringLiteral("Baba Cep Telefonu"), G::Kirp, S::Kirp,
             20),
        alan("wogrenci_nufus_ana_adi", "ogr_nufus_ana_adi", QStringLiteral("Anne Adı"), G::Kirp, S::Kirp, 20),
        alan("txt_anne_soyadi", "Ogr_Anne_Soyadi", QStringLiteral("Anne Soyadı"), G::Kirp, S::Kirp, 20),
        alan("txt_Anne_Cep_Telefon", "Ogr_Anne_Cep_Telefon", QStringLiteral("Anne Cep Telefonu"), G::Kirp, S::Kirp,
             20),
        alan("wogrenci_veli_adi", "ogr_veli_adi", QStringLiteral("Veli Adı"), G::Kirp, S::Kirp, 20),
        alan("txt_veli_soyadi", "Ogr_Veli_Soyadi", QStringLiteral("Veli Soyadı"), G::Kirp, S::Kirp, 20),
        alan("wogrenci_veli_yakinlik", "ogr_veli_yakinlik", QStringLiteral("Yakınlığı"), G::Kirp, S::Kirp, 20),
        alan("wogrenci_veli_adresi1", "ogr_veli_adresi1", QStringLiteral("İrtibat Adresi"), G::Kirp, S::Kirp, 40),
        alan("wogrenci_veli_adresi2", "ogr_veli_adresi2", QStringLiteral("İrtibat Adresi"), G::Kirp, S::Kirp, 40),
        alan("wogrenci_veli_ev_telefon", "ogr_veli_ev_tel", QStringLiteral("Ev Tel"), G::Kirp, S::Kirp, 20),
        alan("wogrenci_veli_is_telefon", "ogr_veli_is_tel", QStringLiteral("İş Tel"), G::Kirp, S::Kirp, 20),
        alan("txt_Veli_CepTelefon", "Ogr_Veli_CepTelefon", QStringLiteral("Veli Cep Telefonu"), G::Kirp, S::Kirp, 20),
        alan("txt_veli_email", "Ogr_VeliEmail", QStringLiteral("E_Posta Adresi"), G::Kirp, S::Kirp, 50),
    };
    return alanlar;
}

// Searches the table from the top for an exact, case-sensitive control name. The pointer leads
// into the static table, so the caller does not own it; an unknown name gives nullptr, which is
// also the answer for controls kept outside the table, such as wogrenci_dogum_tarihi.
const OgrenciMetinAlani* MetinAlaniBul(const QString& kontrol)
{
    for (const OgrenciMetinAlani& a : OgrenciMetinAlanlari())
        if (a.kontrol == kontrol)
            return &a;
    return nullptr;
}

// The date boxes of the window with the family that decides what happens to an unreadable date.
// The list is put together once, on the first call.
const std::vector<OgrenciTarihKutusu>& OgrenciTarihKutulari()
{
    static const std::vector<OgrenciTarihKutusu> kutular = [] {
        std::vector<OgrenciTarihKutusu> k;
        // The two birth date boxes are added by hand because the text table has no row for them.
        // The loop then adds the seven date rows of the table, which makes nine boxes; a new date
        // row there joins them without a change here.
        k.push_back({QStringLiteral("wogrenci_dogum_tarihi"), QStringLiteral("Doğum Tarihi"), T::Tamamlama});
        k.push_back({QStringLiteral("wogrenci_nufus_dogum_tarihi"), QStringLiteral("Doğum Tarihi (Nüfus Bilgileri)"),
                     T::Tamamlama});
        for (const OgrenciMetinAlani& a : OgrenciMetinAlanlari())
            if (a.tarih != T::Yok)
                k.push_back({a.kontrol, a.etiket, a.tarih});
        return k;
    }();
    return kutular;
}

// Turns a stored value into the text of its box; a Null becomes empty before any conversion to
// text.
QString AlanGoster(const QVariant& deger, AlanGosterimi gosterim)
{
    switch (gosterim) {
    case G::Kirp:
        return NullTrim(deger);
    // Unlike G::Kirp this keeps leading and trailing spaces. Only the school of graduation uses
    // it, and that field is trimmed on saving, so the spaces shown are those already in the
    // database.
    case G::Oldugu:
        return NullMu(deger) ? QString() : deger.toString();
    case G::Tarih:
        return Tarih_Noktala(NullMu(deger) ? QString() : deger.toString());
    }
    return {};
}

// The way back from box to database, the counterpart of AlanGoster().
QString AlanSakla(const QString& metin, AlanSaklama saklama)
{
    switch (saklama) {
    case S::Kirp:
        return metin.trimmed();
    case S::Yazildigi:
        return metin;
    case S::Tarih: {
        const QString t = metin.trimmed();
        // A date that fails the check is stored as empty text, without a message. "1.9.2023" has
        // eight characters and would be lost this way, so the box has to be completed with
        // OgrenciTarihTamamla() and checked before its text comes here.
        return OgrenciTarihiGecerliMi(t) ? Noktasiz_Tarih(t) : QString();
    }
    }
    return {};
}

// Expands a partly typed date to the full form that OgrenciTarihiGecerliMi() accepts. The family
// matters only when the text cannot be read as a date.
QString OgrenciTarihTamamla(const QString& metin, TarihAilesi aile)
{
    const QString t = metin.trimmed();
    // Ten characters or more count as complete and come back unchanged, even if they are no real
    // date; finding that out is left to the check. The text is returned as typed, with its outer
    // spaces.
    if (t.isEmpty() || t.size() >= 10)
        return metin;
    // Digits get their separators; a date typed with its own separators ("1.9.23") is read
    // as it stands. Two-digit years stand for the century they name.
    const QString duzenli = TarihDuzenle(t);
    // TarihDuzenle() answers with empty text for input it does not arrange, and the typed text is
    // read in its place.
    const QDate tarih = TarihOku(duzenli.isEmpty() ? t : duzenli);
    // Writing day and month with two digits and the year with four gives the ten characters, with
    // separators at positions 2 and 5, that the check looks for.
    if (tarih.isValid())
        return tarih.toString(QStringLiteral("dd.MM.yyyy"));
    // A checked box keeps the typing for its check to refuse: emptied, a mistyped exit date
    // was lost without a word and the next save stored no exit.
    return aile == TarihAilesi::TamamlamaDenetim ? metin : QString();
}

// An empty box passes, since a date may be missing. Whether one is required has to be decided by
// the caller.
bool OgrenciTarihiGecerliMi(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.isEmpty())
        return true;
    // The length is tested first, so at(2) and at(5) stay inside the text, and TarihGecerliMi()
    // sees only text of the right shape. "1.9.2023" fails on its length although it names a real
    // day, while "01.09.2023" goes on to the separators.
    return t.size() == 10 && t.at(2) == kTarihAyraci && t.at(5) == kTarihAyraci && TarihGecerliMi(t);
}

// The first entry is empty and stands for no choice, which puts "Erkek" at index 1 and "Kız" at
// index 2. The marital status, religion and blood group lists and the reasons for leaving begin
// the same way.
const QStringList& CinsiyetListesi()
{
    static const QStringList l{QString(), QStringLiteral("Erkek"), QStringLiteral("Kız")};
    return l;
}

const QStringList& MedeniHalListesi()
{
    static const QStringList l{QString(), QStringLiteral("Evli"), QStringLiteral("Bekar")};
    return l;
}

const QStringList& DinListesi()
{
    static const QStringList l{QString(), QStringLiteral("İslam"), QStringLiteral("Hristiyan"),
                               QStringLiteral("Musevi"), QStringLiteral("Diğer")};
    return l;
}

const QStringList& KanGrubuListesi()
{
    // Every group is seven characters long: "AB(Rh+)" has no space where "A (Rh+)" has one, and
    // group 0 is written with the digit. A comparison with these texts needs exactly this
    // spelling.
    static const QStringList l{QString(),
                               QStringLiteral("A (Rh+)"),
                               QStringLiteral("A (Rh-)"),
                               QStringLiteral("B (Rh+)"),
                               QStringLiteral("B (Rh-)"),
                               QStringLiteral("AB(Rh+)"),
                               QStringLiteral("AB(Rh-)"),
                               QStringLiteral("0 (Rh+)"),
                               QStringLiteral("0 (Rh-)")};
    return l;
}

// Has no empty entry, so index 0 is already a nationality, "TC-TÜRKİYE". Each entry is a
// two-letter code, a hyphen and a name. The name can hold a hyphen too, as in
// "AZ-AZERBEYCAN-NAHÇI.", so a code has to be cut at the first hyphen.
const QStringList& UyrukListesi()
{
    static const QStringList l{
        QStringLiteral("TC-TÜRKİYE"),        QStringLiteral("SY-SURİYE"),        QStringLiteral("KK-K.K.T.C."),
        QStringLiteral("XY-CIFT UYRUK"),     QStringLiteral("GR-YUNANİSTAN"),    QStringLiteral("IQ-IRAK"),
        QStringLiteral("IR-İRAN"),           QStringLiteral("YE-YEMEN"),         QStringLiteral("AZ-AZERBEYCAN-NAHÇI."),
        QStringLiteral("KG-KIRGIZİSTAN"),    QStringLiteral("UZ-ÖZBEKİSTAN"),    QStringLiteral("TM-TÜRKMENİSTAN"),
        QStringLiteral("KZ-KAZAKİSTAN"),     QStringLiteral("AF-AFGANİSTAN"),    QStringLiteral("LB-LÜBNAN"),
        QStringLiteral("MD-MOLDAVYA"),       QStringLiteral("JO-ÜRDÜN"),         QStringLiteral("BY-BEYAZ RUSYA"),
        QStringLiteral("RU-RUSYA FEDERASYONU"), QStringLiteral("TH-TAYLAND"),    QStringLiteral("ZA-GÜNEY AFRİKA CUM."),
        QStringLiteral("UA-UKRAYNA"),        QStringLiteral("TJ-TACİKİSTAN"),    QStringLiteral("SO-SOMALİ"),
        QStringLiteral("BG-BULGARİSTAN"),    QStringLiteral("DE-ALMANYA"),       QStringLiteral("CH-İSVİÇRE"),
        QStringLiteral("PK-PAKİSTAN"),       QStringLiteral("MA-FAS"),           QStringLiteral("GE-GÜRCİSTAN"),
        QStringLiteral("EG-MISIR"),          QStringLiteral("MX-MEKSİKA"),       QStringLiteral("TA-TATARİSTAN"),
        QStringLiteral("PH-FİLİPİNLER"),     QStringLiteral("CA-KANADA")};
    return l;
}

// Because of the empty first entry, the index of a reason equals its two-digit code: "10-Ölüm"
// stands at index 10 and "22-Diğer nedenler" at 22. An entry put in between or left out would
// break that for all that follow.
const QStringList& AyrilisNedenleri()
{
    static const QStringList l{
        QString(),
        QStringLiteral("01-Deneme süreli iş sözleşmesinin işverence feshi"),
        QStringLiteral("02-Deneme süreli iş sözleşmesinin işçi tarafından feshi"),
        QStringLiteral("03-Belirsiz süreli iş sözleşmesinin işçi tarafından feshi"),
        QStringLiteral("04-Belirsiz süreli iş sözleşmesinin işveren tarafından feshi"),
        QStringLiteral("05-Belirli iş süresinin sona ermesi"),
        QStringLiteral("06-İş sözleşmesinin haklı nedenlerle işçi tarafından feshi"),
        QStringLiteral("07-İş sözleşmesinin haklı nedenlerle işveren tarafından feshi"),
        QStringLiteral("08-Emeklilik (yaşlılık) veya toptan ödeme nedeniyle"),
        QStringLiteral("09-Malulen emeklilik nedeniyle"),
        QStringLiteral("10-Ölüm"),
        QStringLiteral("11-İş kazası sonucu ölüm"),
        QStringLiteral("12-Askerlik"),
        QStringLiteral("13-Kadın işçinin evlenmesi"),
        QStringLiteral("14-Emeklilik için yaş dışında diğer şartların tamamlanması"),
        QStringLiteral("15-Toplu işçi çıkarma"),
        QStringLiteral("16-Nakil"),
        QStringLiteral("17-Çalıştığı işyerinin kapanması"),
        QStringLiteral("18-İşin sona ermesi"),
        QStringLiteral("19-Mevsim bitimi"),
        QStringLiteral("20-Kampanya bitimi"),
        QStringLiteral("21-Statü değişikliği"),
        QStringLiteral("22-Diğer nedenler")};
    return l;
}

// The tab captions, "*" first and then single letters. "I" and "İ" are separate tabs because they
// are different letters in Turkish.
const QStringList& OgrenciHarfSekmeleri()
{
    static const QStringList l = [] {
        QStringList harfler;
        // The captions are strings and not single chars because letters such as "Ç" and "Ş" take
        // more than one byte in UTF-8; fromUtf8 joins those bytes into one letter again, where
        // fromLatin1 would show two.
        for (const char* h : {"*", "A", "B", "C", "Ç", "D", "E", "F", "G", "H", "I", "İ", "J", "K", "L", "M", "N",
                              "O", "Ö", "P", "R", "S", "Ş", "T", "U", "Ü", "V", "W", "Y", "Z", "Q", "W", "X"})
            harfler << QString::fromUtf8(h);
        return harfler;
    }();
    return l;
}

// KoordinatorPaneliKapanisi() puts this text into the coordinator combo when two or more teachers
// are listed. It is not a teacher's name, so code that reads the combo has to tell the two apart,
// and taking the wording from here keeps such a comparison exact.
QString BirdenFazlaKoordinatorMetni()
{
    return QStringLiteral("birden fazla koord.öğr.atanmış.");
}

}  // namespace nuvri
