// The student save.
#include "students/records/OgrenciKaydet.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/ErrorBox.h"
#include "core/lib/TextHelpers.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "students/records/OgrenciAlanlari.h"
#include "students/records/OgrenciFoto.h"
#include "students/records/OgrenciListeleri.h"
#include "students/records/OgrenciYazici.h"

#include <QHash>

#include <algorithm>

namespace nuvri {

namespace {

const QString kKayitYapilamadi = QStringLiteral("Kayıt İşlemi Yapılamadı.");

// Without `odak` the result names no box, as for a missing write right, a cancelled question or a
// finished save. With it the result carries the name of the box the refusal is about.
OgrenciKayitSonucu ret(KayitSonucu sonuc, const QString& odak = QString())
{
    return {sonuc, odak};
}

// The question about an empty workplace and job-entry date; false when the user said No.
bool eksikBilgiOnayi(const OgrenciEkrani& e)
{
    // Each blank field adds one line, and an empty list means there is nothing to ask. The wording
    // below depends on the number of lines, so it is collected before any dialog is shown.
    QStringList satirlar;
    if (e.isletme.trimmed().isEmpty())
        satirlar << QStringLiteral("- İşyeri Adı  alanı boş.\n");
    // The job-entry date can stand in either of two boxes. One filled box is enough; the line is
    // added only when both are blank.
    if (e.kutu(QStringLiteral("wogrenci_ise_giris_tarihi")).trimmed().isEmpty() &&
        e.kutu(QStringLiteral("TXT_OKUL_SGK_TARIHI_0")).trimmed().isEmpty())
        satirlar << QStringLiteral("- İşe Giriş Tarihi  Alanı Boş.\n");
    if (satirlar.isEmpty())
        return true;
    // One line is followed directly by the singular question; two lines get a heading and the
    // plural one. Each line already ends in a line break, which is why they are joined with an
    // empty separator.
    const QString soru =
        satirlar.size() == 1
            ? satirlar.first() + QStringLiteral("\nBu alan boş olarak kaydedilsin mi?")
            : QStringLiteral("Aşağıdaki alanlar boş:\n") + satirlar.join(QString()) +
                  QStringLiteral("\nBu alanlar boş olarak kaydedilsin mi?");
    return ui::messageBox(soru, ui::Buttons::YesNo, ui::Icon::Question, QStringLiteral("Eksik Bilgi Uyarısı"), 2) ==
           ui::Answer::Yes;
}

// The two birth dates are fields of their own in OgrenciEkrani, while the other date boxes are
// read by name through kutu. This lookup hides the difference, so tarihleriDenetle can check the
// whole list of date boxes in one loop.
QString ekranTarihi(const OgrenciEkrani& e, const QString& kontrol)
{
    if (kontrol == QLatin1String("wogrenci_dogum_tarihi"))
        return e.dogumTarihi;
    if (kontrol == QLatin1String("wogrenci_nufus_dogum_tarihi"))
        return e.nufusDogumTarihi;
    return e.kutu(kontrol);
}

// Every date box holds nothing or a real date; the first that does not is named.
OgrenciKayitSonucu tarihleriDenetle(const OgrenciEkrani& e)
{
    // The check stops at the first refused box, so the user sees one message at a time and the
    // result names the box it belongs to. Blank boxes pass, because OgrenciTarihiGecerliMi accepts
    // them.
    for (const OgrenciTarihKutusu& k : OgrenciTarihKutulari()) {
        const QString metin = ekranTarihi(e, k.kontrol);
        if (OgrenciTarihiGecerliMi(metin))
            continue;
        ui::messageBox(kKayitYapilamadi + QStringLiteral("\n\n\"") + k.etiket +
                           QStringLiteral("\" alanındaki tarih geçersiz: ") + metin.trimmed() +
                           QStringLiteral("\n\nLütfen tarihi gün.ay.yıl biçiminde, geçerli bir tarih olarak giriniz."),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
        return ret(KayitSonucu::TarihHatali, k.kontrol);
    }
    // Here Kaydedildi only means that no date was refused; nothing has been written yet.
    // OgrenciKaydet goes on to the database on this result.
    return ret(KayitSonucu::Kaydedildi);
}

// A text that is no date would become empty here without a message, so the values may be built for
// writing only after tarihleriDenetle has passed.
QString tarihSakla(const QString& metin)
{
    return AlanSakla(metin, AlanSaklama::Tarih);
}

// Copies name, mobile phone, identity number and birth date of the training officer from the
// workplace's row into the student's row. `satirNo` is the rowid of the student row just written,
// so the student must be stored before this is called.
void egitimSorumlusunuKopyala(db::Database& yilDb, qint64 satirNo, const QString& isletme)
{
    const std::vector<QVariantList> isletmeSatiri = yilDb.rows(
        QStringLiteral(
            "SELECT K_egitim_Sorumlusu, K_CepTel, K_TC_KimlikNo, K_egitim_sorumlu_dogumtarih "
            "FROM isletme_Bilgisi WHERE ") +
            IsletmeAdiEsit(u"K_Adi") + QStringLiteral(" LIMIT 1"),
        {isletme});
    // A workplace without a row leaves the officer columns of the student as they are.
    if (isletmeSatiri.empty())
        return;
    const QVariantList& k = isletmeSatiri.front();
    const QString sql = QStringLiteral(
        "UPDATE OgrenciBilgisi SET Ogr_EgitimSorumlusu = ?, Ogr_EgitimSorumlusu_CepTel = ?, "
        "Ogr_EgitimSorumlusu_KimlikNo = ?, Ogr_EgitimSorumlusu_dogumtarih = ? WHERE rowid = ?");
    // Only the update is guarded. An error in the query above goes on to the caller and ends the
    // save, while an error here is shown and the save continues.
    try {
        yilDb.execute(sql, {NullTrim(k.value(0)), NullTrim(k.value(1)), NullTrim(k.value(2)), NullTrim(k.value(3)),
                            satirNo});
    } catch (const db::Error& hata) {
        // The student is saved all the same; only the officer's data stays as it was.
        ui::messageBox(QStringLiteral("SQL HATASI: ") + hata.message() + QLatin1Char('\n') + sql, ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Hata"));
    }
}

// The extra coordinators of the panel's grid, trimmed, the empty rows left out.
QStringList atananKoordinatorler(const QStringList& izgara)
{
    QStringList atananlar;
    for (const QString& k : izgara)
        if (!k.trimmed().isEmpty())
            atananlar << k.trimmed();
    return atananlar;
}

// The extra coordinators as one field: several one per line; one or none are no list.
QString atananMetni(const QStringList& atananlar)
{
    // Two names A and B give "A", a line break and "B"; a single A gives empty text, because
    // OgrenciKayitSutunlari stores it as the student's own coordinator instead. The window's list,
    // the snapshot and the stored rows all pass through this function, so the merge compares texts
    // of the same form.
    QStringList liste;
    for (const QString& k : atananlar)
        if (!k.trimmed().isEmpty())
            liste << k.trimmed();
    return liste.size() > 1 ? liste.join(u'\n') : QString();
}

// A field's label as the window shows it, and how its stored value reads.
struct OgrenciAlanAdi {
    QString etiket;
    enum class Bicim { Metin, Tarih, EvetHayir, Liste } bicim = Bicim::Metin;
    // Must be set for each entry of the form Liste, because the text function of
    // ogrenciAlanEtiketleri reads through it. It is not owned: the entries point at the fixed
    // lists of OgrenciAlanlari, which are handed out by reference.
    const QStringList* liste = nullptr; // Liste: the fixed list of the positions
    QHash<QString, QString> kodlar;     // Metin: codes shown as words ("E" Erkek)
};

// Labels for the columns that are not plain text boxes. ogrenciAlanEtiketleri asks metinAlani
// first, so an entry here takes effect only for a column that OgrenciMetinAlanlari does not have.
// The table is built on the first call and shared afterwards.
const QHash<QString, OgrenciAlanAdi>& ozelAlanAdlari()
{
    using B = OgrenciAlanAdi::Bicim;
    static const QHash<QString, OgrenciAlanAdi> adlar = [] {
        QHash<QString, OgrenciAlanAdi> a;
        const auto ekle = [&a](const char* sutun, const QString& etiket, B bicim = B::Metin,
                               const QStringList* liste = nullptr,
                               QHash<QString, QString> kodlar = {}) {
            // Keys are kept in small letters because the column names are written in mixed case;
            // every lookup must lower its name the same way. QString::toLower does not follow the
            // system language, so "I" becomes "i" on a Turkish system too.
            a.insert(QString::fromLatin1(sutun).toLower(),
                     {etiket, bicim, liste, std::move(kodlar)});
        };
        ekle("Ogr_Numarasi", QStringLiteral("Numarası"));
        ekle("ogr_dogum_tarihi", QStringLiteral("Doğum Tarihi"), B::Tarih);
        ekle("ogr_nufus_dogum_tarihi", QStringLiteral("Doğum Tarihi (Nüfus Bilgileri)"), B::Tarih);
        ekle("ogr_sinif", QStringLiteral("Sınıfı"));
        ekle("ogr_bolum_adi", QStringLiteral("Alanı"));
        ekle("ogr_dali", QStringLiteral("Dalı"));
        ekle("ogr_altbolum", QStringLiteral("DAL Adı"));
        ekle("check_ktr", QStringLiteral("Çırak-öğrenci bakılmakla yükümlü"), B::EvetHayir);
        ekle("ogr_cinsiyeti", QStringLiteral("Cinsiyeti"), B::Metin, nullptr,
             {{QStringLiteral("K"), QStringLiteral("Kız")},
              {QStringLiteral("E"), QStringLiteral("Erkek")}});
        ekle("ogr_ise_baslama_durumu", QStringLiteral("İşe Başlama Durumu"), B::Metin, nullptr,
             {{QStringLiteral("İ"), QStringLiteral("İlk defa")},
              {QStringLiteral("T"), QStringLiteral("Tekrar")}});
        ekle("Ogr_SurekliDevamsiz", QStringLiteral("Öğrenci Sürekli Devamsız"), B::EvetHayir);
        ekle("Ogr_Isguvenligi_Egitimi_Var", QStringLiteral("İş Güvenliği Eğitimi Var"),
             B::EvetHayir);
        ekle("Ogr_OzurluKodu", QStringLiteral("Özürlü (SGK Açısından)"), B::EvetHayir);
        ekle("Ogr_SigortaYatmayacak", QStringLiteral("Sigorta Yatırılmayacak."), B::Metin, nullptr,
             {{QStringLiteral("E"), QStringLiteral("Evet")},
              {QStringLiteral("H"), QStringLiteral("Hayır")}});
        ekle("ogr_ssk_no", QStringLiteral("S.S.K. No"));
        ekle("Ogr_IsletmeGunKodu", QStringLiteral("İşletmeye Gittiği Günler"));
        ekle("Ogr_Isletme_Saatleri", QStringLiteral("İşletmeye Gittiği Saatler"));
        ekle("ogr_calistigi_isyerinin_adi", QStringLiteral("İşyeri Adı"));
        ekle("Ogr_istenayrilis_nedeni", QStringLiteral("İşten Ayrılış Nedeni"));
        ekle("Ogr_Semt", QStringLiteral("Semt"));
        ekle("Ogr_ili", QStringLiteral("İli"));
        ekle("Ogr_ilce", QStringLiteral("İlçe"));
        ekle("ogr_Dusunceler", QStringLiteral("Düşünceler"));
        ekle("ogr_nufus_cinsiyeti", QStringLiteral("Cinsiyeti (Nüfus Bilgileri)"), B::Liste,
             &CinsiyetListesi());
        ekle("ogr_nufus_medeni_hali", QStringLiteral("Medeni Hali"), B::Liste, &MedeniHalListesi());
        ekle("ogr_nufus_kangrubu", QStringLiteral("Kan Grubu"), B::Liste, &KanGrubuListesi());
        ekle("ogr_nufus_uyrugu", QStringLiteral("Uyruğu"), B::Liste, &UyrukListesi());
        ekle("ogr_nufus_dini", QStringLiteral("Dini"), B::Liste, &DinListesi());
        ekle("Ogr_onceki_isyeri", QStringLiteral("Önceki İşyeri"));
        ekle("Ogr_onceki_ise_giris_tarihi", QStringLiteral("Önceki İşyerine Giriş Tarihi"),
             B::Tarih);
        ekle("Ogr_onceki_isden_ayrilis_tarihi", QStringLiteral("Önceki İşyerinden Ayrılış Tarihi"),
             B::Tarih);
        ekle("Ogr_Koordinator_Ogretmen", QStringLiteral("Koordinatör Öğretmen"));
        ekle("Ogr_Ogretmen_Adi", QStringLiteral("Koordinatör Öğretmenin Adı"));
        ekle("Ogr_Ogretmen_Soyadi", QStringLiteral("Koordinatör Öğretmenin Soyadı"));
        ekle("TblAtananKoord", QStringLiteral("Öğrenciye Atanan Koordinatör Öğretmenler"));
        return a;
    }();
    return adlar;
}

// Finds the text box of a column without regard to case. When several boxes share a column the
// first one is returned. The pointer leads into the list OgrenciMetinAlanlari returns by
// reference, so the caller does not own it.
const OgrenciMetinAlani* metinAlani(const QString& sutun)
{
    for (const OgrenciMetinAlani& a : OgrenciMetinAlanlari())
        if (a.sutun.compare(sutun, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

// Where a field stands in the window: the text boxes in their order, then the others.
int alanSirasi(const QString& sutun)
{
    // The window's boxes by their columns (the first box of a column), found by the column's
    // name in small letters (the names are ASCII), made once.
    static const QHash<QString, int> siralar = [] {
        QHash<QString, int> h;
        const std::vector<OgrenciMetinAlani>& kutular = OgrenciMetinAlanlari();
        // Walking backwards lets an earlier box overwrite a later one of the same column, so the
        // first box decides the place. The added 1000 leaves room below for the columns that come
        // before the text boxes.
        for (size_t i = kutular.size(); i-- > 0;)
            h[kutular[i].sutun.toLower()] = static_cast<int>(i) + 1000;
        return h;
    }();
    const QString kucuk = sutun.toLower();
    if (const auto it = siralar.constFind(kucuk); it != siralar.constEnd())
        return *it;
    // These columns come before all text boxes and take their position in this list as their
    // place, so the names must be in small letters like `kucuk`.
    static const QStringList onceler{QStringLiteral("ogr_numarasi"), QStringLiteral("ogr_sinif"),
                                     QStringLiteral("ogr_bolum_adi"), QStringLiteral("ogr_dali"),
                                     QStringLiteral("ogr_koordinator_ogretmen")};
    const qsizetype once = onceler.indexOf(kucuk);
    // For example, "Ogr_Numarasi" gives 0, "ogr_dali" gives 3, the first text box gives 1000, and
    // a column found in neither list gives 2000 and so comes last.
    return once >= 0 ? static_cast<int>(once) : 2000;
}

// The screen with the workplace and the coordinator's names as the merge leaves them stored.
OgrenciEkrani birlesmisEkran(const OgrenciEkrani& ekran, const SatirBirlestirmeSonucu& birlesme,
                             const std::optional<KayitliSatir>& simdiki)
{
    // Works on a copy, so the caller's screen keeps what was typed. Without a stored row there was
    // nothing to merge with and the copy is returned unchanged.
    OgrenciEkrani e = ekran;
    if (!simdiki)
        return e;
    // `korunanlar` holds the columns whose stored value stays. Only for these is the typed value
    // replaced by the stored one; `kayitli` lowers the name because the row's keys are in small
    // letters.
    const auto korundu = [&](const char* sutun) {
        return birlesme.korunanlar.contains(QString::fromLatin1(sutun), Qt::CaseInsensitive);
    };
    const auto kayitli = [&](const char* sutun) {
        return NullTrim(simdiki->value(QString::fromLatin1(sutun).toLower()));
    };
    if (korundu("ogr_calistigi_isyerinin_adi")) {
        e.isletme = kayitli("ogr_calistigi_isyerinin_adi");
        // The address and officer on the screen were entered with a different workplace. They are
        // emptied so that OgrenciYaz cannot write them into a new row for the workplace that was
        // kept.
        e.isletmeAdresi.clear();
        e.egitimSorumlusu.clear();
    }
    if (korundu("Ogr_Ogretmen_Adi"))
        e.ogretmenAdi = kayitli("Ogr_Ogretmen_Adi");
    if (korundu("Ogr_Ogretmen_Soyadi"))
        e.ogretmenSoyadi = kayitli("Ogr_Ogretmen_Soyadi");
    return e;
}

// Gives the conflict message two functions: one turns a column into its caption, the other a
// stored value into readable text. Both look at the text boxes first and at ozelAlanAdlari second.
AlanEtiketleri ogrenciAlanEtiketleri()
{
    using B = OgrenciAlanAdi::Bicim;
    AlanEtiketleri adlar;
    adlar.etiket = [](const QString& sutun) -> QString {
        if (const OgrenciMetinAlani* a = metinAlani(sutun))
            return a->etiket.trimmed();
        // A column without an entry is shown under its own name, so the message still tells which
        // field is meant.
        return ozelAlanAdlari().value(sutun.toLower(), {sutun}).etiket;
    };
    adlar.metin = [](const QString& sutun, const QVariant& deger) -> QString {
        const QString metin = NullTrim(deger);
        // For a text box the way of storing decides: a date kept as "ddmmyyyy" gets its dots back,
        // any other text is shown as it is.
        if (const OgrenciMetinAlani* a = metinAlani(sutun))
            return a->saklama == AlanSaklama::Tarih ? Tarih_Noktala(metin) : metin;
        const auto it = ozelAlanAdlari().constFind(sutun.toLower());
        if (it == ozelAlanAdlari().cend())
            return metin;
        switch (it->bicim) {
        case B::Tarih:
            return Tarih_Noktala(metin);
        case B::EvetHayir:
            // A field without a value stays empty and is not shown as "Hayır", so the user can
            // tell a missing answer from a stored 0.
            return metin.isEmpty()          ? QString()
                   : NullToZero(deger) != 0 ? QStringLiteral("Evet")
                                            : QStringLiteral("Hayır");
        case B::Liste: {
            bool sayi = false;
            const int sira = metin.toInt(&sayi);
            // The stored value is a position counted from 0, so "1" shows the second entry. A text
            // that is no number, or a position outside the list, is shown as stored.
            return sayi && sira >= 0 && sira < it->liste->size() ? it->liste->at(sira) : metin;
        }
        case B::Metin:
            break;
        }
        // The extra coordinators are one text with a name per line and are put on a single line
        // for the message. Other texts go through the field's codes, such as "K" to "Kız"; a value
        // without a code is shown unchanged.
        return sutun == kAtananKoordinatorAlani
                   ? QString(metin).replace(u'\n', QStringLiteral(", "))
                   : it->kodlar.value(metin, metin);
    };
    return adlar;
}

}  // namespace

// Checks the number without showing anything and returns the first reason that applies: empty,
// wrong length, wrong form, used by another student. The order keeps the database query for
// numbers that are well formed. TcKimlikNoKontrol turns the result into a message.
TcKimlikNoDenetimi TcKimlikNoDenetle(db::Database& yilDb, const QString& tcMetni, const QString& numara,
                                     const QString& adi, const QString& soyadi)
{
    using Durum = TcKimlikNoDenetimi::Durum;
    TcKimlikNoDenetimi sonuc;
    const QString tc = tcMetni.trimmed();
    if (tc.isEmpty()) {
        sonuc.durum = Durum::Bos;
        return sonuc;
    }
    if (tc.size() != 11) {
        sonuc.durum = Durum::UzunlukHatali;
        return sonuc;
    }
    if (!TcKimlikNoBicimindeMi(tc)) {
        sonuc.durum = Durum::RakamDegil;
        return sonuc;
    }
    // The TC number names photo files and keys insurance rows: it belongs to one student,
    // the one with this number text and these names.
    for (const QVariantList& s : yilDb.rows(
             QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi FROM OgrenciBilgisi WHERE TRIM(Ogr_Mernis) = ? "
                            "ORDER BY rowid"),
             {tc})) {
        const QString digerNo = NullTrim(s.value(0));
        const QString digerAdi = NullTrim(s.value(1));
        const QString digerSoyadi = NullTrim(s.value(2));
        // The student's own row must not count as a duplicate, or an existing record could not be
        // saved again. The three values are compared as exact text, so a stored "12" and a typed
        // "012" are taken as two students.
        if (digerNo == numara.trimmed() && digerAdi == adi.trimmed() && digerSoyadi == soyadi.trimmed())
            continue;
        // The first row of another student in rowid order ends the search, and its number and
        // names are handed back for the message.
        sonuc.durum = Durum::Kullanilmis;
        sonuc.digerNo = digerNo;
        sonuc.digerAdi = digerAdi;
        sonuc.digerSoyadi = digerSoyadi;
        return sonuc;
    }
    return sonuc;
}

QString TcKimlikNoDenetimi::neden() const
{
    switch (durum) {
    case Durum::Gecerli:
        return {};
    case Durum::Bos:
        return QStringLiteral("T.C. Kimlik Numarası boş");
    case Durum::UzunlukHatali:
        return QStringLiteral("T.C. Kimlik Numarası 11 haneli olmalı");
    case Durum::RakamDegil:
        return QStringLiteral("T.C. Kimlik Numarası yalnızca rakamlardan oluşur");
    case Durum::Kullanilmis:
        // The three values are filled in by one arg call, so a percent sign with a digit inside a
        // name is not taken for a further placeholder.
        return QStringLiteral("T.C. Kimlik Numarası %1 numaralı %2 %3 isimli öğrencide kullanılmış")
            .arg(digerNo, digerAdi, digerSoyadi);
    }
    return {};
}

// Runs the check on the open student database and shows one message for each kind of refusal. True
// is returned for Gecerli alone; the other cases leave the switch and end in false.
bool TcKimlikNoKontrol(const QString& tcMetni, const QString& numara, const QString& adi, const QString& soyadi)
{
    using Durum = TcKimlikNoDenetimi::Durum;
    const TcKimlikNoDenetimi d = TcKimlikNoDenetle(ogrenciDb(), tcMetni, numara, adi, soyadi);
    switch (d.durum) {
    case Durum::Gecerli:
        return true;
    case Durum::Bos:
        ui::messageBox(kKayitYapilamadi + QStringLiteral("\n\nLütfen Öğrenci T.C. Kimlik Numarasını Giriniz.\n\n"));
        break;
    case Durum::UzunlukHatali:
        ui::messageBox(kKayitYapilamadi +
                       QStringLiteral("\n\nLütfen Öğrenci T.C. Kimlik Numarasını 11 Hane Giriniz Giriniz.\n\n"));
        break;
    case Durum::RakamDegil:
        ui::messageBox(kKayitYapilamadi + QStringLiteral("\n\nT.C. Kimlik Numarası yalnızca rakamlardan oluşur. "
                                                         "Lütfen 11 haneli numarayı giriniz.\n\n"));
        break;
    case Durum::Kullanilmis:
        ui::messageBox(kKayitYapilamadi + QStringLiteral("\n\n\nGirdiğiniz T.C. Kimlik Numarası; \n\n") + d.digerNo +
                       QStringLiteral(" Numaralı, \n\n") + d.digerAdi + QLatin1Char(' ') + d.digerSoyadi +
                       QStringLiteral(" İsimli \n\nÖğrencide Kullanılmış.\n\n"));
        break;
    }
    return false;
}

// Runs the checks from the write right to the dates and stops at the first that fails, so later
// checks can rely on earlier ones. It writes nothing; it only asks and reports. The number and
// names are known to be filled before the TC check compares them with other students.
OgrenciKayitSonucu OgrenciKaydiDenetle(const OgrenciEkrani& e, const KayitDurumu& durum)
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki))
        return ret(KayitSonucu::YetkiYok);
    // Answering Yes only allows the blank workplace fields; the required fields below are still
    // checked. The flag in `durum` lets a caller skip the question.
    if (!durum.eksikBilgiSorulmasin && !eksikBilgiOnayi(e))
        return ret(KayitSonucu::Vazgecildi);
    const QString adi = e.kutu(QStringLiteral("wogrenci_adi")).trimmed();
    const QString soyadi = e.kutu(QStringLiteral("wogrenci_soyadi")).trimmed();
    if (e.numara.trimmed().isEmpty() || adi.isEmpty() || soyadi.isEmpty()) {
        ui::messageBox(
            QStringLiteral("Öğrenci Numarası, Adı ve Soyadı boş girilemez. Lütfen ilgili yerleri doldurunuz."));
        // Names the first empty box in the order number, first name, surname. With number and
        // first name filled, only the surname can be the empty one.
        const QString odak = e.numara.trimmed().isEmpty() ? QStringLiteral("wogrenci_numarasi")
                             : adi.isEmpty()               ? QStringLiteral("wogrenci_adi")
                                                           : QStringLiteral("wogrenci_soyadi");
        return ret(KayitSonucu::Eksik, odak);
    }
    if (e.sinif.trimmed().isEmpty()) {
        ui::messageBox(QStringLiteral("Öğrenci Sınıfı boş girilemez. Lütfen ilgili yerleri doldurunuz."));
        return ret(KayitSonucu::Eksik, QStringLiteral("CMB_sinifi"));
    }
    if (!TcKimlikNoKontrol(e.kutu(QStringLiteral("wmernis_no")), e.numara, adi, soyadi))
        return ret(KayitSonucu::TcHatali, QStringLiteral("wmernis_no"));
    // The dates come last, so their result is the result of the whole check.
    return tarihleriDenetle(e);
}

// Returns the position of the row with the latest leaving date, or -1 when no row has a usable
// one. Rows with an empty or unreadable leaving date are passed over, so a workplace without a
// leaving date is not chosen.
int SonOncekiIsyeri(const QList<std::array<QString, 3>>& satirlar)
{
    int enIyi = -1;
    QDate enIyiTarih(1900, 1, 1);
    for (int i = 0; i < satirlar.size(); ++i) {
        const QString cikis = satirlar.at(i)[2].trimmed();
        if (cikis.isEmpty())
            continue;
        const QDate tarih = TarihOku(QString(cikis).replace(u'.', u'/'));
        // With leaving dates 30.06.2019, empty and 15.09.2021 the result is 2. On equal dates the
        // later row wins because of the "or equal", which also lets 01.01.1900 itself count;
        // earlier dates are passed over.
        if (tarih.isValid() && tarih >= enIyiTarih) {
            enIyi = i;
            enIyiTarih = tarih;
        }
    }
    return enIyi;
}

// Turns the screen into column values without touching the database. The coordinator columns are
// missing here on purpose: OgrenciKayitSutunlari adds them, since they depend on how many teachers
// are assigned.
QHash<QString, QVariant> OgrenciSutunDegerleri(const OgrenciEkrani& e)
{
    QHash<QString, QVariant> d;
    d.insert(QStringLiteral("Ogr_Numarasi"), AnahtarNumara(e.numara.trimmed()));
    // Each box is stored by its own rule from the list. Should two boxes share a column, the later
    // one's value stays, because inserting into the hash replaces the earlier value.
    for (const OgrenciMetinAlani& a : OgrenciMetinAlanlari())
        d.insert(a.sutun, AlanSakla(e.kutu(a.kontrol), a.saklama));

    // Either birth date stands in for the other when only one is typed.
    const QString dogum = e.dogumTarihi.trimmed();
    const QString nufus = e.nufusDogumTarihi.trimmed();
    // With only the first date typed as 05.09.2008, both columns get "05092008". When both are
    // typed, each keeps its own.
    d.insert(QStringLiteral("ogr_dogum_tarihi"), tarihSakla(!dogum.isEmpty() ? dogum : nufus));
    d.insert(QStringLiteral("ogr_nufus_dogum_tarihi"), tarihSakla(!nufus.isEmpty() ? nufus : dogum));

    d.insert(QStringLiteral("ogr_sinif"), e.sinif.trimmed());
    d.insert(QStringLiteral("ogr_bolum_adi"), e.alan);
    d.insert(QStringLiteral("ogr_dali"), e.dal);
    d.insert(QStringLiteral("ogr_altbolum"), e.altDal.trimmed());
    d.insert(QStringLiteral("check_ktr"), e.cirak ? QStringLiteral("1") : QStringLiteral("0"));
    d.insert(QStringLiteral("ogr_cinsiyeti"), e.kiz ? QStringLiteral("K") : QStringLiteral("E"));
    d.insert(QStringLiteral("ogr_ise_baslama_durumu"), e.ilkDefa ? QStringLiteral("İ") : QStringLiteral("T"));
    d.insert(QStringLiteral("Ogr_SurekliDevamsiz"), e.surekliDevamsiz ? 1 : 0);
    d.insert(QStringLiteral("Ogr_Isguvenligi_Egitimi_Var"), e.isGuvenligi ? 1 : 0);
    d.insert(QStringLiteral("Ogr_OzurluKodu"), e.ozurlu ? 1 : 0);
    d.insert(QStringLiteral("Ogr_SigortaYatmayacak"), e.sigortaYatmayacak ? QStringLiteral("E") : QStringLiteral("H"));
    // The three parts of the insurance number are trimmed one by one and joined without a
    // separator, so the column holds one continuous text.
    d.insert(QStringLiteral("ogr_ssk_no"), e.ssk[0].trimmed() + e.ssk[1].trimmed() + e.ssk[2].trimmed());
    d.insert(QStringLiteral("Ogr_IsletmeGunKodu"), IsletmeGunKodu(e.isletmeGunu));
    // Blank hours get the usual working day as a default. Typed hours are stored exactly as typed,
    // since the trimming here serves only the test for blank.
    d.insert(QStringLiteral("Ogr_Isletme_Saatleri"),
             e.isletmeSaatleri.trimmed().isEmpty() ? QStringLiteral("08:30-17:30") : e.isletmeSaatleri);
    d.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), e.isletme.trimmed());
    d.insert(QStringLiteral("Ogr_istenayrilis_nedeni"), e.ayrilisNedeni.trimmed());
    d.insert(QStringLiteral("Ogr_Semt"), e.semt.trimmed());
    d.insert(QStringLiteral("Ogr_ili"), e.il.trimmed());
    d.insert(QStringLiteral("Ogr_ilce"), e.ilce.trimmed());
    d.insert(QStringLiteral("ogr_Dusunceler"), e.dusunceler.trimmed());
    // Unchosen list positions are stored as the first entry.
    const auto sira = [](int s) { return s < 0 ? 0 : s; };
    d.insert(QStringLiteral("ogr_nufus_cinsiyeti"), sira(e.cinsiyet));
    d.insert(QStringLiteral("ogr_nufus_medeni_hali"), QString::number(sira(e.medeniHal)));
    d.insert(QStringLiteral("ogr_nufus_kangrubu"), sira(e.kanGrubu));
    d.insert(QStringLiteral("ogr_nufus_uyrugu"), sira(e.uyruk));
    d.insert(QStringLiteral("ogr_nufus_dini"), sira(e.din));

    // The student's row has room for one previous workplace, so the one left last is stored. In
    // each row position 0 is the name, 1 the entry date and 2 the leaving date; the dates lose
    // their dots.
    const int son = SonOncekiIsyeri(e.oncekiIsyerleri);
    const auto* enSon = son >= 0 ? &e.oncekiIsyerleri.at(son) : nullptr;
    // Without a chosen row all three columns are set to empty text and not left out, so emptying
    // the grid also clears what was stored before.
    d.insert(QStringLiteral("Ogr_onceki_isyeri"), enSon ? (*enSon)[0].trimmed() : QString());
    d.insert(QStringLiteral("Ogr_onceki_ise_giris_tarihi"), enSon ? Noktasiz_Tarih((*enSon)[1].trimmed()) : QString());
    d.insert(QStringLiteral("Ogr_onceki_isden_ayrilis_tarihi"),
             enSon ? Noktasiz_Tarih((*enSon)[2].trimmed()) : QString());
    return d;
}

// Gives the complete list the save and the snapshot work with: the plain columns, the coordinator
// columns and, last, the extra coordinators as one additional field. OgrenciYaz and OgrenciAnligi
// both use it, so the merge compares the same fields.
SutunDegerleri OgrenciKayitSutunlari(const OgrenciEkrani& e)
{
    QHash<QString, QVariant> degerler = OgrenciSutunDegerleri(e);
    // The extra coordinators: kept only when there are several; one assigned teacher is the
    // student's own coordinator.
    const QStringList atananlar = atananKoordinatorler(e.atananKoordinatorler);
    if (atananlar.size() == 1) {
        degerler.insert(QStringLiteral("Ogr_Koordinator_Ogretmen"), atananlar.first());
    } else if (atananlar.size() > 1) {
        // With several teachers the names live in their own table, so the single-coordinator
        // columns are emptied. Otherwise the student would still show one teacher beside the list.
        degerler.insert(QStringLiteral("Ogr_Koordinator_Ogretmen"), QString());
        degerler.insert(QStringLiteral("Ogr_Ogretmen_Adi"), QString());
        degerler.insert(QStringLiteral("Ogr_Ogretmen_Soyadi"), QString());
    } else {
        degerler.insert(QStringLiteral("Ogr_Koordinator_Ogretmen"), e.koordinator.trimmed());
        degerler.insert(QStringLiteral("Ogr_Ogretmen_Adi"), e.ogretmenAdi.trimmed());
        degerler.insert(QStringLiteral("Ogr_Ogretmen_Soyadi"), e.ogretmenSoyadi.trimmed());
    }
    // The window's order, so that a message names the fields as the clerk meets them: each
    // column's place found once, the columns sorted by it.
    std::vector<std::pair<int, std::pair<QString, QVariant>>> sirali;
    sirali.reserve(static_cast<size_t>(degerler.size()));
    // The hash has no order of its own, so each column is paired with its place from alanSirasi
    // before sorting.
    for (auto it = degerler.cbegin(); it != degerler.cend(); ++it)
        sirali.push_back({alanSirasi(it.key()), {it.key(), it.value()}});
    std::sort(sirali.begin(), sirali.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    SutunDegerleri sutunlar;
    sutunlar.reserve(sirali.size() + 1);
    for (auto& [sira, sutun] : sirali)
        sutunlar.push_back(std::move(sutun));
    // This field is no column of OgrenciBilgisi. It travels with the columns so that the merge
    // notices changes to it as well, and OgrenciYaz takes it out again before the student's row is
    // written.
    sutunlar.emplace_back(kAtananKoordinatorAlani, atananMetni(atananlar));
    return sutunlar;
}

// Records the stored row in the form the merge needs, limited by the list of fields the given
// screen would write. The row is copied first, because the extra coordinators are added to it.
SatirAnligi OgrenciAnligi(const OgrenciKayitSatiri& satir, const OgrenciEkrani& ekran)
{
    OgrenciKayitSatiri kayitli = satir;
    // The extra coordinators come from a table of their own and are looked up by the row's student
    // number. The key is in small letters like the other keys of the row.
    kayitli.insert(kAtananKoordinatorAlani.toLower(),
                   atananMetni(AtananKoordinatorleriOku(
                       NullTrim(satir.value(QStringLiteral("ogr_numarasi"))))));
    return SatirAnligiAl(kayitli, OgrenciKayitSutunlari(ekran));
}

// Must run inside a transaction of the caller: it writes up to four tables and commits nothing
// itself. First the stored row is merged with the screen, then the student, the extra
// coordinators, the workplace and the duty schedule are written in this order. The caller must
// look at yazilir in the result before committing.
SatirBirlestirmeSonucu OgrenciYaz(db::Database& yilDb, const OgrenciEkrani& ekran,
                                  const KayitDurumu& durum)
{
    const QString numara = ekran.numara.trimmed();
    // The stored row is the one of this number and these names; other names under the same
    // number make a second row.
    YazilacakOgrenci ogrenci;
    ogrenci.numara = numara;
    ogrenci.adi = ekran.kutu(QStringLiteral("wogrenci_adi")).trimmed();
    ogrenci.soyadi = ekran.kutu(QStringLiteral("wogrenci_soyadi")).trimmed();
    OgrenciYazici yazici(yilDb, {.bulma = OgrenciBulma::NumaraVeAdlar,
                                 .kayitli = KayitliOgrenci::Guncellenir,
                                 .doluNumara = DoluNumara::IkinciSatir,
                                 .numara = NumaraBicimi::Yazildigi,
                                 .fotografKlasoru = QString()});

    // The row stored now, read in this transaction, merged with the one the window showed.
    std::optional<KayitliSatir> simdiki;
    // `simdiki` stays empty when no row has this number and these names, and the merge is told so.
    // The extra coordinators are added to the row here, as OgrenciAnligi does for the snapshot;
    // without them the merge would lack the stored side of that field.
    if (const std::optional<qint64> satir = yazici.kayitliSatir(ogrenci)) {
        simdiki = SatirOku(yilDb, QStringLiteral("OgrenciBilgisi"), *satir);
        if (simdiki)
            simdiki->insert(kAtananKoordinatorAlani.toLower(),
                            atananMetni(AtananKoordinatorleriOku(numara)));
    }
    const SatirBirlestirmeSonucu birlesme =
        SatirBirlestir(durum.anlik, OgrenciKayitSutunlari(ekran), simdiki);
    // Nothing has been written up to this point, so a refused merge leaves the tables as they
    // were. The result tells the caller whether the row was deleted or the fields conflict.
    if (!birlesme.yazilir())
        return birlesme;
    // Only the fields the merge released are written. Columns it left alone are not passed on, so
    // another clerk's change in them is not overwritten by the older value of this window.
    for (const auto& [sutun, deger] : birlesme.yazilacak)
        if (sutun != kAtananKoordinatorAlani)
            ogrenci.sutunlar.emplace_back(sutun, deger);
    const qint64 satirNo = yazici.yaz(ogrenci).satir;

    // The extra coordinators, unless only another clerk changed them.
    if (birlesme.yaziliyor(kAtananKoordinatorAlani)) {
        const QStringList atananlar = atananKoordinatorler(ekran.atananKoordinatorler);
        // The list is replaced as a whole: the old rows of this number go first, then the names
        // are inserted again. With one name or none only the deletion runs, which agrees with
        // atananMetni giving empty text for them.
        yilDb.execute(QStringLiteral("DELETE FROM TblAtananKoord WHERE TRIM(OgrNo) = ?"), {numara});
        if (atananlar.size() > 1)
            for (const QString& k : atananlar)
                yilDb.execute(
                    QStringLiteral("INSERT INTO TblAtananKoord (OgrNo, KoordAdSoy) VALUES (?, ?)"),
                    {numara, k});
    }

    // The rows kept in step with the workplace and the coordinator follow the student as he is
    // stored now: another clerk's workplace or teacher where only he changed them.
    const OgrenciEkrani e = birlesmisEkran(ekran, birlesme, simdiki);

    // A workplace typed for the first time gets a row of its own.
    const QString isletme = e.isletme.trimmed();
    if (!isletme.isEmpty()) {
        // The name is compared by the same condition that egitimSorumlusunuKopyala uses, so a row
        // found here is also found there. The address is cut to 100 characters, and both officer
        // and address are empty when another clerk's workplace was kept.
        if (yilDb
                .scalar(QStringLiteral("SELECT COUNT(*) FROM isletme_Bilgisi WHERE ") +
                            IsletmeAdiEsit(u"K_Adi"),
                        {isletme})
                .toInt() == 0)
            yilDb.execute(
                QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_egitim_Sorumlusu, K_Adresi1) VALUES (?, ?, ?)"),
                {isletme, e.egitimSorumlusu.trimmed(), e.isletmeAdresi.trimmed().left(100)});
        // Comes after the insert, so that a workplace entered just now already has a row to copy
        // from. For a known workplace the officer is taken from its row and not from the screen.
        egitimSorumlusunuKopyala(yilDb, satirNo, isletme);
    }

    // A new pair of coordinator and workplace gets an empty duty row, also when the teacher or
    // the workplace is empty: the bulk assignment keeps the schedule by the same rule.
    const bool degisti = durum.saklananOgretmenAdi != e.ogretmenAdi ||
                         durum.saklananOgretmenSoyadi != e.ogretmenSoyadi || durum.yukluIsletmeAdi != e.isletme;
    if (degisti)
        GorevSatiriYoksaEkle(yilDb, e.ogretmenAdi, e.ogretmenSoyadi, isletme);
    return birlesme;
}

// Names the student in messages by number, first name and surname, taken from the screen. These
// three are also what finds the stored row, so the user sees exactly what was searched for.
QString OgrenciKaydiTanimi(const OgrenciEkrani& e)
{
    return QStringLiteral("Öğrenci: ") +
           QStringList{e.numara.trimmed(), e.kutu(QStringLiteral("wogrenci_adi")).trimmed(),
                       e.kutu(QStringLiteral("wogrenci_soyadi")).trimmed()}
               .join(u' ');
}

// To be called only for a merge that may not be written: whatever is not Silinmis is reported as a
// conflict. It shows the message and returns the matching result, which OgrenciKaydet passes on.
KayitSonucu OgrenciKayitBirlesmesiniBildir(const OgrenciEkrani& e,
                                           const SatirBirlestirmeSonucu& birlesme)
{
    const QString kim = OgrenciKaydiTanimi(e);
    if (birlesme.durum == SatirBirlestirmeSonucu::Durum::Silinmis) {
        ui::messageBox(
            SilinmisKayitMesaji(kim, QStringLiteral("numarasını, adını ya da soyadını")));
        return KayitSonucu::Silinmis;
    }
    // The labels let the message name the fields by their captions and show codes and positions as
    // words.
    ui::messageBox(CakismaMesaji(kim, birlesme, ogrenciAlanEtiketleri()));
    return KayitSonucu::Cakisti;
}

// Returns true when a row was added and false when the combination already had one, so calling it
// again with the same names adds nothing.
bool GorevSatiriYoksaEkle(db::Database& yilDb, const QString& adi, const QString& soyadi, const QString& isletme)
{
    // The trimmed values serve twice, as the key of the search and as the first three values of
    // the insert. Their order must match the placeholders of both statements.
    const QVariantList anahtar{adi.trimmed(), soyadi.trimmed(), isletme.trimmed()};
    // A query without a hit gives an invalid value, which is the sign to insert. Null columns are
    // read as empty text so that a row without teacher or workplace is found too; a plain
    // comparison with Null would never match and each save would add another row.
    if (yilDb
            .scalar(QStringLiteral("SELECT 1 FROM Koord_GorevGiris_Cizelgesi "
                                   "WHERE trim(coalesce(KG_Adi, '')) COLLATE TR = ? "
                                   "AND trim(coalesce(KG_Soyadi, '')) COLLATE TR = ? "
                                   "AND trim(coalesce(KG_Isletme_Adi, '')) COLLATE TR = ? LIMIT 1"),
                    anahtar)
            .isValid())
        return false;
    // Three key values and seven day texts make the ten placeholders. Each day starts with the
    // same text of zeros.
    QVariantList degerler = anahtar;
    for (int gun = 1; gun <= 7; ++gun)
        degerler << QStringLiteral("000000000000000");
    yilDb.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi, "
                                 "KG_Program_Saati1, KG_Program_Saati2, KG_Program_Saati3, KG_Program_Saati4, "
                                 "KG_Program_Saati5, KG_Program_Saati6, KG_Program_Saati7) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  degerler);
    return true;
}

void KayitBasariliMesaji()
{
    ui::messageBox(QStringLiteral("Öğrenci kaydı başarılı bir şekilde tamamlandı."), ui::Buttons::Ok,
                   ui::Icon::Information, QStringLiteral("Kayıt Başarılı"));
}

// The whole save in order: checks, then the write in one transaction, then the success message and
// the photo. Each early return carries the reason, and the success message appears only after the
// commit.
OgrenciKayitSonucu OgrenciKaydet(const OgrenciEkrani& e, const KayitDurumu& durum)
{
    // The checks with their questions and messages are finished before the transaction begins, so
    // a refused or cancelled save never opens one.
    const OgrenciKayitSonucu denetim = OgrenciKaydiDenetle(e, durum);
    if (!denetim.kaydedildi())
        return denetim;
    try {
        ui::BusyCursor kum;
        VeritabaniAcikTut();
        db::Database& yilDb = ogrenciDb();
        db::Transaction islem(yilDb);
        const SatirBirlestirmeSonucu birlesme = OgrenciYaz(yilDb, e, durum);
        // Leaves before the commit, so the student is not reported as saved. The result says
        // whether the record is gone or was changed by someone else.
        if (!birlesme.yazilir())
            return ret(OgrenciKayitBirlesmesiniBildir(e, birlesme));
        islem.commit();
    } catch (const db::Error& hata) {
        // By the time this runs, the cursor and transaction objects of the block above have been
        // destroyed, as C++ unwinds them before entering the handler. The message is therefore
        // shown outside the transaction.
        GenelHataMesaji(hata.primaryCode(), hata.message(), QStringLiteral("Öğrenci Kayıt"), true);
        return ret(KayitSonucu::Hata);
    }
    KayitBasariliMesaji();
    // The photo follows only after the commit, so a failed save leaves it under the old number.
    // Its outcome does not change the result: the student counts as saved even when the file could
    // not be moved.
    FotografAdiniGuncelle(durum.yukluTcKimlikNo, e.kutu(QStringLiteral("wmernis_no")));
    return ret(KayitSonucu::Kaydedildi);
}

}  // namespace nuvri
