/*
 * Carries the school's settings between the SABIT_BILGILER row and the texts, flags and numbers of
 * the window's form. SabitBilgilerOku goes from row to form and SabitBilgilerSutunlari from form
 * to columns, so a new setting needs a line in both, and a label to be named properly in messages.
 * Reading looks for the working school's code, while writing goes to the first row of the table.
 * The smaller functions convert dates, rates and the institution number between their stored and
 * shown forms, and mostly come in pairs that must stay each other's inverse.
 */
#include "settings/school/SabitBilgilerKaydi.h"

#include "core/lib/DateHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QLocale>
#include <QSet>

namespace nuvri {

namespace {

// The leading whole number of a text, as the codes and day counts were always read
// ("6a" is 6); 0 when the text does not begin with digits.
int basSayi(const QString& metin)
{
    const QString t = metin.trimmed();
    qsizetype i = 0;
    bool eksi = false;
    // One leading sign is accepted: "-12x" gives -12, and a sign with no digit after it gives 0.
    if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) {
        eksi = t.at(i) == u'-';
        ++i;
    }
    qint64 deger = 0;
    for (; i < t.size() && t.at(i).isDigit() && deger < 1'000'000'000; ++i)
        deger = deger * 10 + t.at(i).digitValue();
    return static_cast<int>(eksi ? -deger : deger);
}

// The session keeps the school number as text; the same conversion serves the search in
// SabitBilgilerOku and the value written, so the two match.
QVariant okulKodu()
{
    return basSayi(oturum().gOkulNo);
}

// The cast drops any fraction, so the box shows a whole number of days.
QString gunSayisiMetni(const QVariant& deger)
{
    return QString::number(static_cast<qint64>(NullToZero(deger)));
}

} // namespace

// Each text stands at the position of its own leading code, 5 at index 5, so the order must be
// kept. The list is built once, at the first call, and the reference stays valid afterwards.
const std::array<QString, 8>& SgkOgrenimKodlari()
{
    static const std::array<QString, 8> liste{
        QStringLiteral("0-Bilinmeyen"),
        QStringLiteral("1-Okur yazar değil"),
        QStringLiteral("2-İlkokul"),
        QStringLiteral("3-Ortaokul yada İ.Ö.O"),
        QStringLiteral("4-Lise veya dengi o."),
        QStringLiteral("5-Yüksek o veya fakülte"),
        QStringLiteral("6-Yüksek lisans"),
        QStringLiteral("7-Doktora"),
    };
    return liste;
}

// Asks whether the table has any row at all; the school code plays no part, unlike in
// SabitBilgilerOku.
bool SabitBilgilerSatiriVar()
{
    return !ogrenciDb().rows(QStringLiteral("SELECT 1 FROM SABIT_BILGILER LIMIT 1")).empty();
}

// Gives nothing when the working school has no row, and `kayitli` is then left untouched.
// Otherwise `kayitli` receives the raw row from the same recordset as the form, so a snapshot
// taken from it and the values shown agree.
std::optional<SabitBilgilerFormu> SabitBilgilerOku(KayitliSatir* kayitli)
{
    db::Recordset rs = ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM SABIT_BILGILER WHERE SB_Okul_Kodu = ? LIMIT 1"),
        db::RecordsetType::Snapshot, {okulKodu()});
    if (rs.eof())
        return std::nullopt;
    rs.moveFirst();
    if (kayitli)
        *kayitli = KayitliSatirAl(rs);
    // Three ways to read a column: alan gives the raw value, metin the trimmed text, and kutu a
    // tick for any number other than zero.
    const auto alan = [&rs](const char* ad) { return rs.field(QString::fromLatin1(ad)); };
    const auto metin = [&alan](const char* ad) { return NullTrim(alan(ad)); };
    const auto kutu = [&alan](const char* ad) { return NullToZero(alan(ad)) != 0; };
    const QString dersYili = oturum().gDersYili;

    SabitBilgilerFormu f;
    f.mudurAdi = metin("SB_Mudur_Adi");
    f.adres1 = metin("SB_Okul_Adres1");
    f.adres2 = metin("SB_Okul_Adres2");
    f.postaKodu = metin("SB_PKodu");
    f.ilKodu = metin("SB_il_kodu");
    f.ilAdi = metin("SB_il_adi");
    f.ilceKodu = metin("SB_ilce_kodu");
    f.ilceAdi = metin("SB_ilce_adi");
    // The school year is passed along because a stored date that cannot be read is replaced by a
    // usual one of that year.
    f.baslangic = DonemTarihiGosterim(metin("SB_Donem_Baslama_Tarihi"), dersYili, true);
    f.bitis = DonemTarihiGosterim(metin("SB_Donem_Bitis_Tarihi"), dersYili, false);
    f.telefon = metin("SB_Kurum_Tel");
    f.faks = metin("SB_Kurum_Faks");
    f.vergiNo = metin("SB_VergiNo");
    f.eposta = metin("SB_EMail");
    f.koordMudur = metin("SB_Koord_Mudur");
    f.koordMudurCepTel = metin("SB_Koord_Mudur_CepTel");
    f.isletmeGunleriTarihBazinda = kutu("SB_IsletmeGunleriTarihBazinda");
    f.sgkTescilTuru = kutu("SB_Sgk_Tescil_Turu");
    // The array counts from 0 and the columns from 1: stajSuresi[0] comes from SB_StajSuresi1.
    for (int i = 0; i < 4; ++i)
        f.stajSuresi[i] = gunSayisiMetni(rs.field(QStringLiteral("SB_StajSuresi%1").arg(i + 1)));
    f.numara = KurumNumarasiBol(metin("SB_Kurum_Numarasi"));
    f.araciNo = metin("SB_IsyeriAraciNo");
    f.meslekKodu = metin("SB_MeslekKodu");
    f.csgbIsKolu = static_cast<int>(NullToZero(alan("SB_CSGB_IsKolu")));
    f.sgkOgrenimKodu = static_cast<int>(NullToZero(alan("SB_SGK_OGRENIM_KODU")));
    f.calismaAraligi = static_cast<int>(NullToZero(alan("SB_CALISMA_ARALIGI")));
    f.sgkIsletmeOkul = kutu("SB_SGK_ISLETME_OKUL");
    f.raporDusumu = NullToFalse(alan("SB_Rapor_Dusumu"));
    f.izinDusumu = NullToFalse(alan("SB_Izin_Dusumu"));
    f.sevkDusumu = NullToFalse(alan("SB_Sevk_Dusumu"));
    f.karantinaDusumu = NullToFalse(alan("SB_Karantina_Dusumu"));
    f.isletmeGunlerindeSigortaVar = kutu("SB_ISLETME_GUNLERINDE_SIGORTA_VAR");
    f.meslekOrani = SgkOraniGosterim(alan("SB_SGK_Meslek_Orani"));
    f.saglikOrani = SgkOraniGosterim(alan("SB_SGK_Saglik_Orani"));
    return f;
}

// The same list serves the direct write, the merge and the choice of columns for the snapshot. A
// value must therefore be converted here in a way that gives back what was stored, or a field that
// nobody touched could look changed.
SutunDegerleri SabitBilgilerSutunlari(const SabitBilgilerFormu& f)
{
    SutunDegerleri d;
    const auto yaz = [&d](const char* ad, const QVariant& deger) {
        d.emplace_back(QString::fromLatin1(ad), deger);
    };
    const auto kutu = [](bool isaretli) { return QVariant(isaretli ? 1 : 0); };

    yaz("SB_Okul_Kodu", okulKodu());
    yaz("SB_Mudur_Adi", f.mudurAdi.trimmed());
    yaz("SB_Okul_Adres1", f.adres1.trimmed());
    yaz("SB_Okul_Adres2", f.adres2.trimmed());
    yaz("SB_PKodu", f.postaKodu.trimmed());
    // The code boxes hold text but the columns take numbers, so "06" is stored as 6.
    yaz("SB_il_kodu", basSayi(f.ilKodu));
    yaz("SB_il_adi", f.ilAdi.trimmed());
    yaz("SB_ilce_kodu", basSayi(f.ilceKodu));
    yaz("SB_ilce_adi", f.ilceAdi.trimmed());
    // The boxes show day, month and year; the columns hold the year first.
    yaz("SB_Donem_Baslama_Tarihi", DonemTarihiKayit(f.baslangic));
    yaz("SB_Donem_Bitis_Tarihi", DonemTarihiKayit(f.bitis));
    yaz("SB_Kurum_Tel", f.telefon.trimmed());
    yaz("SB_Kurum_Faks", f.faks.trimmed());
    yaz("SB_VergiNo", f.vergiNo.trimmed());
    yaz("SB_EMail", f.eposta.trimmed());
    yaz("SB_Koord_Mudur", f.koordMudur.trimmed());
    yaz("SB_Koord_Mudur_CepTel", f.koordMudurCepTel.trimmed());
    yaz("SB_IsletmeGunleriTarihBazinda", kutu(f.isletmeGunleriTarihBazinda));
    yaz("SB_Sgk_Tescil_Turu", kutu(f.sgkTescilTuru));
    for (int i = 0; i < 4; ++i)
        d.emplace_back(QStringLiteral("SB_StajSuresi%1").arg(i + 1), basSayi(f.stajSuresi[i]));
    // The seven boxes are stored as one text without separators; KurumNumarasiBol takes it apart
    // again by the box widths.
    yaz("SB_Kurum_Numarasi", KurumNumarasiBirlestir(f.numara));
    yaz("SB_IsyeriAraciNo", f.araciNo.trimmed());
    yaz("SB_MeslekKodu", f.meslekKodu.trimmed());
    yaz("SB_CSGB_IsKolu", f.csgbIsKolu);
    yaz("SB_SGK_OGRENIM_KODU", f.sgkOgrenimKodu);
    // The column holds two choices only: 0 stays 0 and any other value is stored as 1.
    yaz("SB_CALISMA_ARALIGI", f.calismaAraligi == 0 ? 0 : 1);
    yaz("SB_SGK_ISLETME_OKUL", kutu(f.sgkIsletmeOkul));
    // These four go in as true or false, matching NullToFalse in SabitBilgilerOku; the other flags
    // are written as 1 or 0.
    yaz("SB_Rapor_Dusumu", f.raporDusumu);
    yaz("SB_Izin_Dusumu", f.izinDusumu);
    yaz("SB_Sevk_Dusumu", f.sevkDusumu);
    yaz("SB_Karantina_Dusumu", f.karantinaDusumu);
    yaz("SB_ISLETME_GUNLERINDE_SIGORTA_VAR", kutu(f.isletmeGunlerindeSigortaVar));
    yaz("SB_SGK_Meslek_Orani", SgkOraniOku(f.meslekOrani).value_or(0));
    yaz("SB_SGK_Saglik_Orani", SgkOraniOku(f.saglikOrani).value_or(0));
    return d;
}

// Finds the row by lowest rowid, whatever its school code, because that is the row
// SabitBilgilerSatiriYaz overwrites. The merge has to compare with that same row, so the two
// orderings must stay alike.
std::optional<KayitliSatir> SabitBilgilerIlkSatiri()
{
    db::Database& db = ogrenciDb();
    const QVariant satir =
        db.scalar(QStringLiteral("SELECT rowid FROM SABIT_BILGILER ORDER BY rowid LIMIT 1"));
    // An empty table gives no rowid, and so no row.
    if (NullMu(satir))
        return std::nullopt;
    return SatirOku(db, QStringLiteral("SABIT_BILGILER"), satir.toLongLong());
}

// Writes every column of the form without comparing with what is stored; the save of the window
// passes its merged columns to the other overload instead.
void SabitBilgilerSatiriYaz(const SabitBilgilerFormu& f)
{
    SabitBilgilerSatiriYaz(SabitBilgilerSutunlari(f));
}

// Updates the first row, or adds one when the table is empty, so repeated saves never pile up
// rows. Only the columns in the list are set, which lets a merged list leave another clerk's
// changes alone. It opens no transaction of its own; both callers in the save code hold one.
void SabitBilgilerSatiriYaz(const SutunDegerleri& sutunlar)
{
    db::Recordset rs = ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM SABIT_BILGILER ORDER BY rowid"), db::RecordsetType::Dynaset);
    if (rs.eof()) {
        // The recordset has to be put into adding or editing before fields are set, and update()
        // then stores them together.
        rs.addNew();
    } else {
        rs.moveFirst();
        rs.edit();
    }
    for (const auto& [ad, deger] : sutunlar)
        rs.setField(ad, deger);
    rs.update();
}

// Supplies the two functions that messages about merged fields use: one names a column as the
// window labels it, the other writes its value the way the window shows it.
AlanEtiketleri SabitBilgilerAlanEtiketleri()
{
    AlanEtiketleri adlar;
    adlar.etiket = [](const QString& sutun) -> QString {
        // The keys are in lower case and the lookup lowers the name it is given, so the case of a
        // column name does not matter. A column missing from the table, such as SB_Okul_Kodu, is
        // shown under its own name.
        static const QHash<QString, QString> etiketler{
            {QStringLiteral("sb_mudur_adi"), QStringLiteral("Okul Müdürü")},
            {QStringLiteral("sb_okul_adres1"), QStringLiteral("Okul Adresi")},
            {QStringLiteral("sb_okul_adres2"), QStringLiteral("Okul Adresi (2. satır)")},
            {QStringLiteral("sb_pkodu"), QStringLiteral("Posta Kodu")},
            {QStringLiteral("sb_il_kodu"), QStringLiteral("İli (kodu)")},
            {QStringLiteral("sb_il_adi"), QStringLiteral("İli")},
            {QStringLiteral("sb_ilce_kodu"), QStringLiteral("İlçesi (kodu)")},
            {QStringLiteral("sb_ilce_adi"), QStringLiteral("İlçesi")},
            {QStringLiteral("sb_donem_baslama_tarihi"), QStringLiteral("Okul Başlangıç Tarihi")},
            {QStringLiteral("sb_donem_bitis_tarihi"), QStringLiteral("Okul Bitiş Tarihi")},
            {QStringLiteral("sb_kurum_tel"), QStringLiteral("Telefon")},
            {QStringLiteral("sb_kurum_faks"), QStringLiteral("Faks")},
            {QStringLiteral("sb_vergino"), QStringLiteral("Kurum Vergi No")},
            {QStringLiteral("sb_email"), QStringLiteral("e- Posta")},
            {QStringLiteral("sb_koord_mudur"), QStringLiteral("Koordinatör Md. Yard.")},
            {QStringLiteral("sb_koord_mudur_ceptel"), QStringLiteral("Koor. Md.Yard. Cep Tel")},
            {QStringLiteral("sb_isletmegunleritarihbazinda"),
             QStringLiteral("Öğretmen Görev Günleri Tarih Tarih Girilsin")},
            {QStringLiteral("sb_sgk_tescil_turu"),
             QStringLiteral("Yaz Stajı (Belge Türü 22-43 için)")},
            {QStringLiteral("sb_stajsuresi1"), QStringLiteral("Staj Süresi (9. sınıf)")},
            {QStringLiteral("sb_stajsuresi2"), QStringLiteral("Staj Süresi (10. sınıf)")},
            {QStringLiteral("sb_stajsuresi3"), QStringLiteral("Staj Süresi (11. sınıf)")},
            {QStringLiteral("sb_stajsuresi4"), QStringLiteral("Staj Süresi (12. sınıf)")},
            {QStringLiteral("sb_kurum_numarasi"), QStringLiteral("SGK İşyeri Sicil No")},
            {QStringLiteral("sb_isyeriaracino"), QStringLiteral("SGK Aracı No")},
            {QStringLiteral("sb_meslekkodu"), QStringLiteral("SGK Meslek Kodu")},
            {QStringLiteral("sb_csgb_iskolu"), QStringLiteral("CSGB İş Kolu")},
            {QStringLiteral("sb_sgk_ogrenim_kodu"), QStringLiteral("SGK Ogrenim Kodu")},
            {QStringLiteral("sb_calisma_araligi"), QStringLiteral("Çalışma Aralığı")},
            {QStringLiteral("sb_sgk_isletme_okul"),
             QStringLiteral("SGK Hesabında Giriş Çıkış Tarihlerini Okul SGK Tarihlerinden Alsın")},
            {QStringLiteral("sb_rapor_dusumu"), QStringLiteral("Rapor Düşülsün")},
            {QStringLiteral("sb_izin_dusumu"), QStringLiteral("İzin Düşülsün")},
            {QStringLiteral("sb_sevk_dusumu"), QStringLiteral("Sevk Düşülsün")},
            {QStringLiteral("sb_karantina_dusumu"), QStringLiteral("Karantina Düşülsün")},
            {QStringLiteral("sb_isletme_gunlerinde_sigorta_var"),
             QStringLiteral("Sadece İşletmeye Gittiği Günlerde Sigorta Yatırılsın")},
            {QStringLiteral("sb_sgk_meslek_orani"),
             QStringLiteral("Kısa Vadeli Sigorta Kolları Primi")},
            {QStringLiteral("sb_sgk_saglik_orani"), QStringLiteral("Genel Sağlık Sigortası Primi")},
        };
        return etiketler.value(sutun.toLower(), sutun);
    };
    adlar.metin = [](const QString& sutun, const QVariant& deger) -> QString {
        // The columns shown as check boxes. A new flag has to be added here too, or its message
        // would show the raw value instead of "Evet" or "Hayır".
        static const QSet<QString> isaretler{
            QStringLiteral("sb_isletmegunleritarihbazinda"),
            QStringLiteral("sb_sgk_tescil_turu"),
            QStringLiteral("sb_sgk_isletme_okul"),
            QStringLiteral("sb_rapor_dusumu"),
            QStringLiteral("sb_izin_dusumu"),
            QStringLiteral("sb_sevk_dusumu"),
            QStringLiteral("sb_karantina_dusumu"),
            QStringLiteral("sb_isletme_gunlerinde_sigorta_var"),
        };
        const QString s = sutun.toLower();
        if (isaretler.contains(s))
            return NullToZero(deger) != 0 ? QStringLiteral("Evet") : QStringLiteral("Hayır");
        // Unlike DonemTarihiGosterim, no usual date is put in for an unreadable one, because a
        // message should tell what the column holds.
        if (s == u"sb_donem_baslama_tarihi" || s == u"sb_donem_bitis_tarihi")
            return NullTrim(deger).isEmpty() ? QString() : YilAyGunTarih(NullTrim(deger));
        // 0 means a period from the first to the last day of the month; any other value means from
        // the 15th of the previous month to the 14th.
        if (s == u"sb_calisma_araligi")
            return NullToZero(deger) == 0 ? QStringLiteral("Ayın Başı İle Ayın Sonu Arasında")
                                          : QStringLiteral("Önceki Ayın 15 İle Ayın 14 Arasında");
        if (s == u"sb_sgk_meslek_orani" || s == u"sb_sgk_saglik_orani")
            return SgkOraniGosterim(deger);
        return NullTrim(deger);
    };
    return adlar;
}

// Turns a stored date into the one shown, so "20230914" becomes "14.09.2023". A text that gives no
// valid date is replaced from the school year: for 2023-2024 the start is 14.09.2023, from the
// first four characters, and the end is 25.01.2024, from the last four.
QString DonemTarihiGosterim(const QString& kayitli, const QString& dersYili, bool baslangic)
{
    const QString t = kayitli.trimmed();
    // An empty column stays an empty box; the usual dates stand in only for a text that cannot be
    // read.
    if (t.isEmpty())
        return QString();
    const QString tarih = YilAyGunTarih(t);
    if (TarihGecerliMi(tarih))
        return tarih;
    return baslangic ? YilAyGunTarih(dersYili.left(4) + QStringLiteral("0914"))
                     : YilAyGunTarih(dersYili.right(4) + QStringLiteral("0125"));
}

// The way back from DonemTarihiGosterim: "14.09.2023" is stored as "20230914", and an empty box as
// an empty text. The date is not checked here; the save of the window runs DonemTarihiGecerli
// first.
QString DonemTarihiKayit(const QString& kutu)
{
    if (kutu.trimmed().isEmpty())
        return QString();
    return TarihYilAyGun(kutu.trimmed()).trimmed();
}

// An empty box is allowed. Otherwise the date needs all ten characters, so "1.9.2023", with eight,
// is refused although it names a real day.
bool DonemTarihiGecerli(const QString& kutu)
{
    const QString t = kutu.trimmed();
    return t.isEmpty() || (t.size() == 10 && TarihGecerliMi(t));
}

// Cuts the number at the fixed widths in kKurumNumarasiParcalari, with bas as the start of the
// current box, the sum of the widths before it. If the first widths were 2 and 3, "12345" would
// give "12" and "345". When the number is too short, the boxes after its end stay empty.
std::array<QString, 7> KurumNumarasiBol(const QString& numara)
{
    const QString t = numara.trimmed();
    std::array<QString, 7> kutular;
    qsizetype bas = 0;
    for (size_t i = 0; i < kutular.size(); ++i) {
        kutular[i] = t.mid(bas, kKurumNumarasiParcalari[i]);
        bas += kKurumNumarasiParcalari[i];
    }
    return kutular;
}

// Nothing is padded, so KurumNumarasiBol finds the same boxes again only when each box before the
// last filled one is full. KurumNumarasiHatasi checks this before the save.
QString KurumNumarasiBirlestir(const std::array<QString, 7>& kutular)
{
    QString numara;
    for (const QString& k : kutular)
        numara += k;
    return numara;
}

// Gives the message for the first box that is wrong, or an empty text when the number can be
// stored. With boxes 1 and 3 full and box 2 empty, sonDolu is 2 and the loop stops at index 1,
// reporting box 2 as left empty. With all boxes empty sonDolu stays -1, the loop does not run and
// the number is accepted.
QString KurumNumarasiHatasi(const std::array<QString, 7>& kutular)
{
    // From the last filled box backwards every box must be full.
    qsizetype sonDolu = -1;
    for (size_t i = 0; i < kutular.size(); ++i)
        if (!kutular[i].trimmed().isEmpty())
            sonDolu = static_cast<qsizetype>(i);
    for (qsizetype i = 0; i <= sonDolu; ++i) {
        const qsizetype uzunluk = kutular[static_cast<size_t>(i)].trimmed().size();
        const int genislik = kKurumNumarasiParcalari[static_cast<size_t>(i)];
        if (uzunluk == genislik)
            continue;
        const QString durum = uzunluk == 0 ? QStringLiteral("boş bırakılmış")
                                           : QStringLiteral("%1 karakter girilmiş").arg(uzunluk);
        // The message counts the boxes from 1, as the user does.
        return QStringLiteral("SGK İşyeri Sicil No'nun %1. kutusu %2 karakter olmalıdır, %3. Numarayı kutularına "
                              "tam olarak giriniz ya da tümüyle boş bırakınız; bilgiler kaydedilmedi.")
            .arg(i + 1)
            .arg(genislik)
            .arg(durum);
    }
    return QString();
}

QString SgkOraniGosterim(const QVariant& kayitli)
{
    // A rate never stored shows as an empty box, while a stored zero shows as 0.
    if (NullMu(kayitli))
        return QString();
    // The column is single precision: seven significant digits give back what was typed.
    const double deger = static_cast<double>(static_cast<float>(kayitli.toDouble()));
    // A 1.1 kept in single precision comes back as about 1.10000002; seven digits bring it to 1.1,
    // and the Turkish locale writes it as 1,1.
    return QLocale(QLocale::Turkish, QLocale::Turkey).toString(deger, 'g', 7);
}

// Reads a rate typed with a point or a comma, giving nothing when the text is not a number. An
// empty box counts as 0.
std::optional<double> SgkOraniOku(const QString& hucre)
{
    // Every point becomes a decimal comma, so "2.25" and "2,25" are the same rate. A point
    // therefore never groups thousands: "1.234" is a little over one.
    const QString t = TumunuDegistir(hucre.trimmed(), QStringLiteral("."), QStringLiteral(","));
    if (t.isEmpty())
        return 0.0;
    return TurkceSayiOku(t);
}

// Each entry joins code and name with a point, so a province with code 6 and name Ankara is listed
// as "6.Ankara". The order is that of the code column.
QStringList IlSecimListesi()
{
    QStringList liste;
    for (const QVariantList& satir :
         ogrenciDb().rows(QStringLiteral("SELECT Meb_Il_Kodu, Meb_Il_Adi FROM Meb_Il_Tablo "
                                         "ORDER BY Meb_Il_Kodu")))
        liste << NullTrim(satir.at(0)) + QStringLiteral(".") + NullTrim(satir.at(1));
    return liste;
}

// Lists the districts of one province in the same "code.name" form, in the order of their codes.
QStringList IlceSecimListesi(const QString& ilKodu)
{
    QStringList liste;
    const std::optional<int> il = KodSayisi(ilKodu);
    // A box that does not hold a whole number gives an empty list, and the database is not asked.
    if (!il)
        return liste;
    for (const QVariantList& satir : ogrenciDb().rows(
             QStringLiteral("SELECT Meb_Ilce_Ilce_Kodu, Meb_Ilce_Ilce_Adi FROM Meb_Ilce_Tablo "
                            "WHERE Meb_Ilce_Il_Kodu = ? ORDER BY Meb_Ilce_Ilce_Kodu"),
             {*il}))
        liste << NullTrim(satir.at(0)) + QStringLiteral(".") + NullTrim(satir.at(1));
    return liste;
}

// Stricter than basSayi: the whole trimmed text must be a number that fits an int. "6a" gives
// nothing here but 6 there, and an empty box gives nothing instead of 0, so a caller can tell a
// missing code from code 0.
std::optional<int> KodSayisi(const QString& kutu)
{
    bool sayi = false;
    const int deger = kutu.trimmed().toInt(&sayi);
    return sayi ? std::optional<int>(deger) : std::nullopt;
}

} // namespace nuvri
