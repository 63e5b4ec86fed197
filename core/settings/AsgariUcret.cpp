/*
 * Creates the fourteen month rows of table AsgariUcret, fills them from two built-in yearly tables
 * and decides whether a month can be computed. The rows are first inserted with zero amounts, and
 * two separate writers then match each row by its year and month, so the rows must exist before
 * the writers run. The writers change only the year database. The lookups in the second half read
 * the loaded DonemAyTablosu instead, which none of the writers touches. The only change made to
 * that loaded table here is the lock mark set when another user has locked a month.
 */
#include "core/settings/AsgariUcret.h"

#include "core/lib/MoneyHelpers.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <array>

namespace nuvri {

namespace {

// Gross wage and daily bases. The summer-internship figures of 2014 and of the first half of
// 2015 are zero, gross wage included.
constexpr std::array<YillikAsgariUcret, 17> kAsgariUcretler{{
    {2014, 1, 6, 1071, 17.85, 0, 0, false},
    {2014, 7, 12, 1134, 18.9, 0, 0, false},
    {2015, 1, 6, 1201.5, 20.03, 0, 0, false},
    {2015, 7, 12, 1273.5, 21.23, 1273.5, 42.45, false},
    {2016, 1, 12, 1647, 27.45, 1647, 54.9, false},
    {2017, 1, 12, 1777.5, 29.63, 1777.5, 59.25, false},
    {2018, 1, 12, 2029.5, 33.83, 2029.5, 67.65, false},
    {2019, 1, 12, 2558.4, 42.64, 2558.4, 85.28, false},
    {2020, 1, 12, 2943, 49.05, 2943, 98.1, false},
    {2021, 1, 12, 3577.5, 59.625, 3577.5, 119.25, false},
    {2022, 1, 6, 5004, 83.4, 5004, 166.8, false},
    {2022, 7, 12, 6471, 107.85, 6471, 215.7, false},
    {2023, 1, 6, 10008, 166.8, 10008, 333.6, false},
    {2023, 7, 12, 13414.5, 223.575, 13414.5, 447.15, false},
    {2024, 1, 12, 20002.5, 333.375, 20002.5, 666.75, false},
    {2025, 1, 12, 26005.5, 0, 26005.5, 0, true},
    {2026, 1, 12, 33030, 0, 33030, 0, true},
}};

// Short names that keep the rows below readable. Rows of the two kinds may split a year
// differently: 2025 has two ordinary rows but one summer row for the whole year.
constexpr auto Olagan = TescilTuru::Olagan;
constexpr auto Yaz = TescilTuru::YazStaji;

// Net wages, paid amounts and contributions as they were published; several are not the
// product of the percentage and the net wage (2025 first half: 6604.401), so they are kept
// as figures, never computed.
const std::array<YillikDevletKatkisi, 24> kDevletKatkilari{{
    {2017, 1, 12, std::nullopt, 1270.75, 30, 381.23, 254.15, 127.075},
    {2018, 1, 12, Olagan, 1450.91, 30, 435.27, 290.18, 145.091},
    {2018, 1, 12, Yaz, 1450.91, 60, 870.54, 580.36, 290.182},
    {2019, 1, 12, Olagan, 1829.02, 30, 548.71, 365.8, 182.9},
    {2019, 1, 12, Yaz, 1829.02, 60, 1097.41, 731.61, 365.8},
    {2020, 1, 12, Olagan, 2103.97, 30, 631.19, 420.79, 210.4},
    {2020, 1, 12, Yaz, 2103.97, 60, 1262.38, 841.59, 420.79},
    {2021, 1, 12, Olagan, 2557.59, 30, 767.277, 511.518, 255.759},
    {2021, 1, 12, Yaz, 2557.59, 60, 1534.554, 1023.036, 511.518},
    {2022, 1, 6, Olagan, 4253.4, 30, 1276.02, 850.68, 425.34},
    {2022, 1, 6, Yaz, 4253.4, 60, 2552.04, 1701.36, 850.68},
    {2022, 7, 12, Olagan, 5500.35, 30, 1650.11, 1100.07, 550.04},
    {2022, 7, 12, Yaz, 5500.35, 60, 3300.21, 2200.14, 1100.07},
    {2023, 1, 6, Olagan, 8506.8, 30, 2552.04, 1701.36, 850.68},
    {2023, 1, 6, Yaz, 8506.8, 60, 5104.08, 3402.72, 1701.36},
    {2023, 7, 12, Olagan, 11402.32, 30, 3420.696, 2280.464, 1140.232},
    {2023, 7, 12, Yaz, 11402.32, 60, 6841.392, 4560.928, 2280.464},
    {2024, 1, 12, Olagan, 17002.12, 30, 5100.636, 3400.424, 1700.212},
    {2024, 1, 12, Yaz, 17002.12, 60, 10201.272, 6800.848, 3400.424},
    {2025, 1, 6, Olagan, 22104.67, 30, 6604.401, 4402.934, 2202.467},
    {2025, 7, 12, Olagan, 22104.67, 30, 6631.4, 4420.93, 2210.47},
    {2025, 1, 12, Yaz, 22104.67, 60, 13262.802, 8802.804, 4401.868},
    {2026, 1, 12, Olagan, 28075.5, 30, 8422.65, 5615.1, 2807.55},
    {2026, 1, 12, Yaz, 28075.5, 60, 16845.3, 11230.2, 5615.1},
}};

// Both month bounds are inclusive, so a span of 1 to 6 followed by 7 to 12 covers a year without
// gap or overlap.
bool kapsar(qint32 yil, qint16 ilkAy, qint16 sonAy, qint32 arananYil, qint16 ay)
{
    return yil == arananYil && ay >= ilkAy && ay <= sonAy;
}

// The month rows of positions up to 14, in position order, for editing.
db::Recordset ayKayitlari()
{
    // A comparison with NULL is not true in SQL, so rows without a position need their own
    // condition to be included. Rows of positions above 14 are left out of both writers.
    return ogrenciDb().openRecordset(
        QStringLiteral("SELECT * FROM AsgariUcret WHERE AsgariUcret_Sira IS NULL OR "
                       "AsgariUcret_Sira <= 14 ORDER BY AsgariUcret_Sira"),
        db::RecordsetType::Dynaset);
}

} // namespace

std::span<const YillikAsgariUcret> yerlesikAsgariUcretler()
{
    return kAsgariUcretler;
}

std::span<const YillikDevletKatkisi> yerlesikDevletKatkilari()
{
    return kDevletKatkilari;
}

// The first span holding the month wins. A result with zeros differs from no result: March 2015
// for the summer internship gives 0 and 0, which the writer stores, while 2013 gives nothing and
// leaves the row alone.
std::optional<AsgariUcretDegerleri> AsgariUcretDegeri(qint32 yil, qint16 ay, TescilTuru tescil)
{
    for (const YillikAsgariUcret& s : kAsgariUcretler) {
        if (!kapsar(s.yil, s.ilkAy, s.sonAy, yil, ay))
            continue;
        const bool yazStaji = tescil == TescilTuru::YazStaji;
        AsgariUcretDegerleri d;
        d.tutar = yazStaji ? s.tutarYazStaji : s.tutar;
        if (s.hesaplanir) {
            // The rounding to cents comes before the halving, and the half is not rounded again.
            // For 2025, 26005.5 / 30 = 866.85 is the summer base and 433.425 the ordinary one.
            const double yazGunluk = OndalikYuvarla(s.tutar / 30.0, 2);
            d.gunluk = yazStaji ? yazGunluk : yazGunluk / 2.0;
        } else {
            d.gunluk = yazStaji ? s.gunlukYazStaji : s.gunlukOlagan;
        }
        return d;
    }
    return std::nullopt;
}

// Gives a pointer into the static table, so it stays valid after the call and must not be freed.
// It is null for a month without figures, which includes 2014 to 2016 although those years have
// gross wages. A row without a registration kind, as for 2017, matches both kinds.
const YillikDevletKatkisi* DevletKatkisiDegeri(qint32 yil, qint16 ay, TescilTuru tescil)
{
    for (const YillikDevletKatkisi& s : kDevletKatkilari) {
        if (kapsar(s.yil, s.ilkAy, s.sonAy, yil, ay) && (!s.tescil || *s.tescil == tescil))
            return &s;
    }
    return nullptr;
}

// Only the value 1 selects the summer internship; NULL and every other number count as ordinary.
TescilTuru OkulTescilTuru()
{
    const QVariant deger =
        ogrenciDb().scalar(QStringLiteral("SELECT SB_Sgk_Tescil_Turu FROM SABIT_BILGILER LIMIT 1"));
    return NullToZero(deger) == 1 ? TescilTuru::YazStaji : TescilTuru::Olagan;
}

void AsgariUcretTablosuOlustur(quint8 baslangicAyi)
{
    bool yilSayi = false;
    // The school year's text must start with four digits, which become the year of the first row.
    // Both checks run before the transaction opens, so a bad argument deletes nothing.
    qint32 yil = oturum().gDersYili.left(4).toInt(&yilSayi);
    if (!yilSayi || yil <= 0)
        throw db::Error(db::ErrorKind::Other,
                        QStringLiteral("Ders yılı (%1) geçerli değil; asgari ücret tablosu "
                                       "oluşturulamadı.")
                            .arg(oturum().gDersYili));
    if (baslangicAyi < 1 || baslangicAyi > 12)
        throw db::Error(db::ErrorKind::Other,
                        QStringLiteral("Başlangıç ayı 1 ile 12 arasında olmalıdır; asgari ücret "
                                       "tablosu değiştirilmedi."));

    db::Database& db = ogrenciDb();
    // The deletion and the fourteen inserts belong to one transaction, so the old rows are given
    // up only together with the complete new set.
    db::Transaction islem(db);
    db.execute(QStringLiteral("DELETE FROM AsgariUcret"));
    // Starts one month early because the loop advances before it inserts. With start month 9 and
    // year 2024, position 1 is 9/2024, position 4 is 12/2024, position 5 is 1/2025 and position 14
    // is 10/2025. A start in month 12 passes the year's end twice, ending at 1/2026.
    int ay = baslangicAyi - 1;
    for (int sira = 1; sira <= DonemAyTablosu::kAySayisi; ++sira) {
        if (++ay > 12) {
            ay = 1;
            ++yil;
        }
        db.execute(QStringLiteral("INSERT INTO AsgariUcret (AsgariUcret_Sira, AsgariUcret_YilKodu, "
                                  "AsgariUcret_AyKodu, AsgariUcret_Tutar, AsgariUcret_Gunluk) "
                                  "VALUES (?, ?, ?, 0, 0)"),
                   {sira, yil, ay});
    }
    islem.commit();
}

// Rows are matched by their own year and month, not by position, so a table with any start month
// is filled correctly.
void AsgariUcretTutarlariYaz()
{
    const TescilTuru tescil = OkulTescilTuru();
    db::Transaction islem(ogrenciDb());
    db::Recordset rs = ayKayitlari();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const auto yil =
            static_cast<qint32>(NullToZero(rs.field(QStringLiteral("AsgariUcret_YilKodu"))));
        const auto ay =
            static_cast<qint16>(NullToZero(rs.field(QStringLiteral("AsgariUcret_AyKodu"))));
        const std::optional<AsgariUcretDegerleri> d = AsgariUcretDegeri(yil, ay, tescil);
        // Figures already in a row of an unlisted year survive, unlike in the contribution writer
        // below. A row with a NULL year reads as year 0 and is passed over here too.
        if (!d)
            continue;
        rs.edit();
        rs.setField(QStringLiteral("AsgariUcret_Tutar"), d->tutar);
        rs.setField(QStringLiteral("AsgariUcret_Gunluk"), d->gunluk);
        rs.update();
    }
    islem.commit();
}

void AsgariUcretDevletKatkisiYaz()
{
    const TescilTuru tescil = OkulTescilTuru();
    db::Transaction islem(ogrenciDb());
    db::Recordset rs = ayKayitlari();
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const auto yil =
            static_cast<qint32>(NullToZero(rs.field(QStringLiteral("AsgariUcret_YilKodu"))));
        const auto ay =
            static_cast<qint16>(NullToZero(rs.field(QStringLiteral("AsgariUcret_AyKodu"))));
        const YillikDevletKatkisi* k = DevletKatkisiDegeri(yil, ay, tescil);
        // The zero record stands in when no figures exist, so amounts left from an earlier run are
        // overwritten rather than kept. It is a named local because the reference below may refer
        // to it until the row is updated.
        const YillikDevletKatkisi sifir{yil, ay, ay, std::nullopt, 0, 0, 0, 0, 0};
        const YillikDevletKatkisi& d = k ? *k : sifir;
        // The share fractions are constants and not fields of the record, so they need their own
        // test to become 0 along with the amounts.
        const bool var = k != nullptr;
        rs.edit();
        rs.setField(QStringLiteral("AsgariUcret_Net"), d.net);
        rs.setField(QStringLiteral("KucukIsletme_OdenecekUcretOrani"), d.oran);
        rs.setField(QStringLiteral("KucukIsletme_OdenecekUcret"), d.odenecekUcret);
        rs.setField(QStringLiteral("KucukIsletme_DevletKatkisiOrani1"),
                    var ? kKucukIsletmeKatkiPay : 0);
        rs.setField(QStringLiteral("KucukIsletme_DevletKatkisiOrani2"),
                    var ? kKucukIsletmeKatkiPayda : 0);
        rs.setField(QStringLiteral("KucukIsletme_DevletKatkisi"), d.kucukIsletmeKatkisi);
        // Small and large workplaces get the same percentage and paid amount; only the fraction
        // and the contribution differ. For 2026 ordinary, 8422.65 is paid, of which the state
        // bears 5615.1 (2/3) for small and 2807.55 (1/3) for large ones.
        rs.setField(QStringLiteral("BuyukIsletme_OdenecekUcretOrani"), d.oran);
        rs.setField(QStringLiteral("BuyukIsletme_OdenecekUcret"), d.odenecekUcret);
        rs.setField(QStringLiteral("BuyukIsletme_DevletKatkisiOrani1"),
                    var ? kBuyukIsletmeKatkiPay : 0);
        rs.setField(QStringLiteral("BuyukIsletme_DevletKatkisiOrani2"),
                    var ? kBuyukIsletmeKatkiPayda : 0);
        rs.setField(QStringLiteral("BuyukIsletme_DevletKatkisi"), d.buyukIsletmeKatkisi);
        rs.update();
    }
    islem.commit();
}

namespace {

// Positions count from 1, so element 0 of the arrays is never examined. If a month appears twice,
// the lower position is taken.
std::optional<qint16> aySirasi(qint32 yil, qint16 ay, const DonemAyTablosu& tablo)
{
    for (qint16 i = 1; i <= DonemAyTablosu::kAySayisi; ++i) {
        if (tablo.gYilKodu[i] == yil && tablo.gAyKodu[i] == ay)
            return i;
    }
    return std::nullopt;
}

} // namespace

// The fallback to 1 cannot be told apart from a real first position.
qint16 AsgariUcretSiraBul(qint32 yil, qint16 ay, const DonemAyTablosu& tablo)
{
    return aySirasi(yil, ay, tablo).value_or(1);
}

bool AyTablodaVarMi(qint32 yil, qint16 ay, const DonemAyTablosu& tablo)
{
    return aySirasi(yil, ay, tablo).has_value();
}

QString AyTablodaYokMesaji(qint32 yil, qint16 ay)
{
    // A month number for which AyAdi has no name is shown as the number, so the message still
    // identifies the month.
    const QString ayMetni = AyAdi(ay).isEmpty() ? QString::number(ay) : AyAdi(ay);
    return QStringLiteral("%1 %2 ayı, %3 ders yılının ay tablosunda bulunamadı.\n"
                          "Lütfen Sabit Bilgiler'deki asgari ücret tablosunu kontrol ediniz.")
        .arg(ayMetni)
        .arg(yil)
        .arg(oturum().gDersYili);
}

std::optional<QString> AyHesaplanamazMesaji(qint32 yil, qint16 ay, AyUcretKullanimi kullanim,
                                            const DonemAyTablosu& tablo)
{
    // The position is settled first, because the wage arrays below can be read only with a valid
    // one.
    const std::optional<qint16> sira = aySirasi(yil, ay, tablo);
    if (!sira)
        return AyTablodaYokMesaji(yil, ay);
    const int i = *sira;
    // Every student's month asks: the month's name is made only for a message.
    const auto ayMetni = [&] { return QStringLiteral("%1 %2").arg(AyAdi(ay)).arg(yil); };
    if (kullanim == AyUcretKullanimi::SigortaGunu) {
        // Only the daily base counts for insured days. A 2016 month loaded with the built-in
        // figures passes here with 27.45, yet is refused for the payroll because its contributions
        // are 0.
        if (tablo.gAsgariUcretGunluk[i] > 0)
            return std::nullopt;
        return QStringLiteral("%1 ayının günlük asgari ücreti 0 görünüyor; bu ay için SGK hesabı "
                              "yapılamaz.\nLütfen ayın asgari ücretlerini Sabit Bilgiler'in "
                              "\"Sigorta Bilgileri\" sekmesindeki asgari ücret tablosuna giriniz.")
            .arg(ayMetni());
    }
    // The payroll pays from the amounts of both size classes (the net wage itself enters no
    // computation).
    const bool tam =
        tablo.gKucukIsletmeOdenecekUcret[i] > 0 && tablo.gKucukIsletmeDevletKatkisi[i] > 0 &&
        tablo.gBuyukIsletmeOdenecekUcret[i] > 0 && tablo.gBuyukIsletmeDevletKatkisi[i] > 0;
    // One zero among the four amounts is enough to refuse the month, whichever workplace size it
    // belongs to.
    if (tam)
        return std::nullopt;
    return QStringLiteral("%1 ayının öğrenciye ödenecek ücret veya devlet katkısı tutarları 0 "
                          "görünüyor; bu ay için devlet katkısı hesaplanamaz.\nLütfen ayın net "
                          "asgari ücretini, ödeme ve katkı tutarlarını Sabit Bilgiler'in \"Asgari "
                          "Ücret Ödeme Ve Devlet Katkıları\" sekmesindeki tabloya giriniz.")
        .arg(ayMetni());
}

// True means newly found locked, not merely locked. A month already locked in the loaded table
// gives false without a query, and so does a second call after a true one, so callers must check
// gAyKilit separately.
bool AyBaskasincaKilitlendi(db::Database& db, qint32 yil, qint16 ay, DonemAyTablosu& tablo)
{
    const std::optional<qint16> sira = aySirasi(yil, ay, tablo);
    if (!sira || tablo.gAyKilit[*sira] != 0)
        return false;
    // The month's rows in the table's fourteen positions, as the settings load reads them.
    bool kilitli = false;
    // Should several rows carry the same month, one locked row is enough. A NULL lock is read as
    // open.
    for (const QVariantList& r :
         db.rows(QStringLiteral("SELECT AsgariUcret_Kilit FROM AsgariUcret WHERE AsgariUcret_YilKodu = ? AND "
                                "AsgariUcret_AyKodu = ? AND AsgariUcret_Sira BETWEEN 1 AND ?"),
                 {yil, ay, DonemAyTablosu::kAySayisi}))
        kilitli = kilitli || NullToFalse(r.value(0));
    // Any nonzero value counts as locked in the test above; the mark is set only when the database
    // shows a lock, and nothing here clears it.
    if (kilitli)
        tablo.gAyKilit[*sira] = -1;
    return kilitli;
}

QString AyBaskasincaKilitlendiMesaji(qint32 yil, qint16 ay)
{
    return QStringLiteral("%1 %2 ayı, okul bilgileri yüklendikten sonra başka bir kullanıcı tarafından "
                          "kilitlenmiş; bu ayın hiçbir SGK kaydı değiştirilmedi.")
        .arg(AyAdi(ay).isEmpty() ? QString::number(ay) : AyAdi(ay))
        .arg(yil);
}

// Looks only in the shared loaded table and, unlike AsgariUcretSiraBul, never substitutes position
// 1. The caller must test the result before using it as an index.
std::optional<qint16> AsgariUcretSirasiGerekli(qint32 yil, qint16 ay)
{
    const std::optional<qint16> sira = aySirasi(yil, ay, donemAyTablosu());
    if (!sira)
        ui::messageBox(AyTablodaYokMesaji(yil, ay), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("Uyarı"));
    return sira;
}

} // namespace nuvri
