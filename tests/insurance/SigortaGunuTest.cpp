// The computation of one period: month lengths, job dates, the 15th-to-14th period, the
// deduction switches, continuous absence, workplace days, calendar break days, the wage rules
// and the error texts, one table of hand-worked cases.
#include "insurance/SigortaGunu.h"
#include "core/lib/MoneyHelpers.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/KatkiPayiAyi.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "tests/insurance/SigortaTestOrtami.h"

#include <optional>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// One row of the table. Designated initialisers must follow declaration order, so a new field has
// to sit where the rows can name it in sequence. Inputs carry defaults for a student employed
// throughout with no absences, and a row names just what differs from that.
struct GunVakasi {
    const char* ad;
    int yil;
    int ay;
    OkulAyarlari ayar{};
    // The default 100 × 30 equals the default monthly 3000, so most whole-month rows cannot tell
    // the two apart. Two rows do: at a daily 666.75 with the monthly figure still 3000, a calendar
    // month expects 666.75 × 30 = 20002.50, while the 15th-to-14th January expects its monthly
    // 3100 and not 3000.
    double gunluk = 100;
    double tutar = 3000;
    // Day numbers, written into the calendars of both the worked month and the one before. For {5,
    // 20, 29} in the 15th-to-14th January, 20 and 29 December and 5 January fall inside the period
    // and the other three dates do not, so 31 days lose 3 and leave 28.
    QList<int> sGunleri{};
    // Student dates are written day, month, year. The default lies before the earliest period in
    // the table, so it cuts no days off.
    QString giris = QStringLiteral("01012020");
    QString cikis{};
    QString isletme{};
    // School codes are combined with workplace codes day by day, and a day counts once. With R at
    // the workplace on the 3rd and X at school on the 3rd and 4th, the 3rd is a report and the 4th
    // an absence: 30 - 2 = 28. A school C over a workplace K counts as an absence, not as
    // quarantine.
    QString okul{};
    // Needed for periods that start on the 15th of the month before. In the March 2024 row X on 15
    // February and 14 March count, X on 15 March lies past the period, and X on the 30th names a
    // day February does not have: 29 - 2 = 27.
    QString oncekiAyIsletme{};
    // When set, each day from entry to the end of the period is an absence and the codes stop
    // mattering. Entry on 5 March leaves 27 days, so 27 are missing, 0 are insured and the R on
    // the 10th is not counted as a report.
    int surekli = 0;
    // Seven flags, Monday first; a day marked 0 counts as an absence. April 2024 starts on a
    // Monday, so 1110000 gives 5 Mondays + 5 Tuesdays + 4 Wednesdays = 14 days and 16 absences.
    // Break days from the 15th to the 19th remove one of each weekday, leaving 11 and 19.
    QString desen{};
    bool bordro = false;
    // Matters to the payroll rows, where a full March is 31 days with 0 here and 30 with 1.
    // Outside payroll a full month expects 30 in either case.
    int katki30 = 0;
    int faaliyet = 0;
    QString sigortaYatmayacak{};
    // expectations (unset: not checked)
    std::optional<int> sgk{};
    std::optional<int> eksik{};
    // Days of the period before the entry day. They shorten the insured days without being missing
    // days: entry on 10 June gives 9 here, 21 insured and 0 missing. In the 15th-to-14th January
    // with entry on the 3rd it is 17 December days plus 2 January days, 19 of 31, leaving 12.
    std::optional<int> girisOncesi{};
    // Days of the period after the exit day, which itself still counts as worked. An exit on 20
    // February in the 15th-to-14th March keeps the 15th to the 20th, 6 days, and puts the other 23
    // of 29 here.
    std::optional<int> cikisSonrasi{};
    // Also takes in calendar break days and days off in the workplace pattern, so it can exceed
    // the number of X codes in a row.
    std::optional<int> devamsiz{};
    // Outside payroll this stays 0 unless the report switch is on, and referrals are left out even
    // when they are deducted. Payroll adds referrals and ignores the switches: three S and one R
    // give 4.
    std::optional<int> rapor{};
    std::optional<int> izin{};
    std::optional<int> karantina{};
    // A part of the absence count, not an addition to it: five break days give 5 in both and 25
    // insured days. It stays 0 when a workplace pattern is in force, because the break days are
    // then dropped from the pattern's days instead.
    std::optional<int> takvimS{};
    std::optional<int> donemGun{};
    // Where the partial-month rule applies, the daily wage may rise by one kuruş: 20 × 666.76 =
    // 13335.20 instead of 13335.00, and 21 × 119.26 = 2504.46 in May 2021. A wage of 333.375 is
    // rounded to 333.38 first, giving 6667.60 with no further kuruş, and 447.15 and 866.85 must
    // stay unraised.
    std::optional<double> aylik{};
    // Unlike the optional expectations this is compared for each row, so leaving it empty asserts
    // that no error was reported.
    QString hata{};
};

// Moves the period to the 15th of the previous month up to the 14th of the worked one. Its length
// follows the previous month: January 2024 has 17 + 14 = 31 days, March 2024 has 15 + 14 = 29.
OkulAyarlari aralikli()
{
    OkulAyarlari a;
    a.calismaAraligi = 1;
    return a;
}

// Rows pass four bare booleans, so the order is part of the meaning: report, leave, referral,
// quarantine. Swapping two parameters would compile and silently test another switch.
OkulAyarlari dusumlu(bool rapor, bool izin, bool sevk, bool karantina)
{
    OkulAyarlari a;
    a.raporDusumu = rapor;
    a.izinDusumu = izin;
    a.sevkDusumu = sevk;
    a.karantinaDusumu = karantina;
    return a;
}

// Has an effect worth testing only together with a pattern, so rows using it set desen as well.
OkulAyarlari isletmeGunlerinde()
{
    OkulAyarlari a;
    a.isletmeGunlerinde = 1;
    return a;
}

OkulAyarlari aralikliIsletmeGunlerinde()
{
    OkulAyarlari a = aralikli();
    a.isletmeGunlerinde = 1;
    return a;
}

// This registration type keeps the partial-month kuruş out: the same 20 days at 666.75 that give
// 13335.20 under default settings give 13335.00 here.
OkulAyarlari yazStaji()
{
    OkulAyarlari a;
    a.tescilTuru = 1;
    return a;
}

// Lets the table, which is built outside any fixture object, use the fixture's static builder for
// attendance strings.
QString g(std::vector<std::pair<int, QString>> kodlar)
{
    return SigortaTestOrtami::gunler(kodlar);
}

// Attendance codes as they are stored per day. S here is a referral day; the calendar's break days
// come from sGunleri and are a different thing.
const QString R = QStringLiteral("R");
const QString X = QStringLiteral("X");
const QString S = QStringLiteral("S");
const QString K = QStringLiteral("K");

// For a period that is not cut or reduced the insured days are 30, also in February. Once
// something is taken off, the count starts from the real length: a 31-day March left on the 20th
// gives 31 - 11 = 20, and one deducted report before the exit makes it 19.
const std::vector<GunVakasi>& vakalar()
{
    // A local static is built on the first call, when the test runs, and the same list is returned
    // afterwards. The returned reference therefore stays valid for the whole loop.
    static const std::vector<GunVakasi> liste{
        // Whole months count 30 whatever their length.
        {.ad = "28-day February",
         .yil = 2023,
         .ay = 2,
         .sgk = 30,
         .eksik = 0,
         .donemGun = 28,
         .aylik = 3000},
        {.ad = "29-day February of a leap year",
         .yil = 2024,
         .ay = 2,
         .sgk = 30,
         .eksik = 0,
         .donemGun = 29},
        {.ad = "30-day April", .yil = 2024, .ay = 4, .sgk = 30, .eksik = 0, .donemGun = 30},
        {.ad = "31-day March",
         .yil = 2024,
         .ay = 3,
         .sgk = 30,
         .eksik = 0,
         .donemGun = 31,
         .aylik = 3000},
        {.ad = "payroll keeps 31 days without the 30-day option",
         .yil = 2024,
         .ay = 3,
         .bordro = true,
         .sgk = 31,
         .eksik = 0,
         .donemGun = 31},
        {.ad = "payroll with the 30-day option",
         .yil = 2024,
         .ay = 3,
         .bordro = true,
         .katki30 = 1,
         .sgk = 30,
         .donemGun = 30},
        // Job entry and exit inside the month.
        {.ad = "entry on the 10th of a 30-day month",
         .yil = 2024,
         .ay = 6,
         .giris = QStringLiteral("10062024"),
         .sgk = 21,
         .eksik = 0,
         .girisOncesi = 9},
        {.ad = "counting starts at the entry day",
         .yil = 2024,
         .ay = 6,
         .giris = QStringLiteral("10062024"),
         .isletme = g({{5, X}, {12, X}}),
         .sgk = 20,
         .eksik = 1,
         .girisOncesi = 9,
         .devamsiz = 1},
        {.ad = "exit on the 20th of a 31-day month",
         .yil = 2024,
         .ay = 3,
         .cikis = QStringLiteral("20032024"),
         .sgk = 20,
         .cikisSonrasi = 11},
        {.ad = "counting stops at the exit day",
         .yil = 2024,
         .ay = 3,
         .ayar = dusumlu(true, false, false, false),
         .cikis = QStringLiteral("20032024"),
         .isletme = g({{19, R}, {25, X}}),
         .sgk = 19,
         .eksik = 1,
         .cikisSonrasi = 11,
         .devamsiz = 0,
         .rapor = 1},
        // The 15th-to-14th period.
        {.ad = "15th-to-14th January, entry on 3 January",
         .yil = 2024,
         .ay = 1,
         .ayar = aralikli(),
         .giris = QStringLiteral("03012024"),
         .sgk = 12,
         .girisOncesi = 19,
         .donemGun = 31},
        {.ad = "15th-to-14th January takes the monthly wage",
         .yil = 2024,
         .ay = 1,
         .ayar = aralikli(),
         .tutar = 3100,
         .sgk = 30,
         .donemGun = 31,
         .aylik = 3100},
        {.ad = "15th-to-14th days from the 15th are the previous month's",
         .yil = 2024,
         .ay = 3,
         .ayar = aralikli(),
         .isletme = g({{14, X}, {15, X}}),
         .oncekiAyIsletme = g({{15, X}, {30, X}}),
         .sgk = 27,
         .eksik = 2,
         .devamsiz = 2,
         .donemGun = 29},
        {.ad = "15th-to-14th exit in the previous month",
         .yil = 2024,
         .ay = 3,
         .ayar = aralikli(),
         .cikis = QStringLiteral("20022024"),
         .sgk = 6,
         .cikisSonrasi = 23,
         .donemGun = 29},
        // Deduction switches.
        {.ad = "report days kept",
         .yil = 2024,
         .ay = 4,
         .isletme = g({{3, R}, {4, R}}),
         .sgk = 30,
         .eksik = 0,
         .rapor = 0},
        {.ad = "report days deducted",
         .yil = 2024,
         .ay = 4,
         .ayar = dusumlu(true, false, false, false),
         .isletme = g({{3, R}, {4, R}}),
         .sgk = 28,
         .eksik = 2,
         .rapor = 2},
        {.ad = "leave days kept",
         .yil = 2024,
         .ay = 4,
         .isletme = g({{3, QStringLiteral("i")}}),
         .okul = g({{4, QStringLiteral("ı")}}),
         .sgk = 30,
         .eksik = 0,
         .izin = 0},
        {.ad = "leave days deducted, any case of the letter",
         .yil = 2024,
         .ay = 4,
         .ayar = dusumlu(false, true, false, false),
         .isletme = g({{3, QStringLiteral("i")}, {5, QStringLiteral("I")}}),
         .okul = g({{4, QStringLiteral("ı")}}),
         .sgk = 27,
         .eksik = 3,
         .izin = 3},
        {.ad = "quarantine days kept",
         .yil = 2024,
         .ay = 4,
         .isletme = g({{8, K}, {9, K}}),
         .sgk = 30,
         .eksik = 0,
         .karantina = 0},
        {.ad = "quarantine days deducted",
         .yil = 2024,
         .ay = 4,
         .ayar = dusumlu(false, false, false, true),
         .isletme = g({{8, K}, {9, K}}),
         .sgk = 28,
         .eksik = 2,
         .karantina = 2},
        {.ad = "referral days kept",
         .yil = 2024,
         .ay = 4,
         .isletme = g({{8, S}, {9, S}, {10, S}}),
         .sgk = 30,
         .eksik = 0,
         .rapor = 0},
        {.ad = "referral days deducted",
         .yil = 2024,
         .ay = 4,
         .ayar = dusumlu(false, false, true, false),
         .isletme = g({{8, S}, {9, S}, {10, S}}),
         .sgk = 27,
         .eksik = 3,
         .rapor = 0},
        {.ad = "payroll counts referrals as reports, switches off",
         .yil = 2024,
         .ay = 4,
         .isletme = g({{8, S}, {9, S}, {10, S}, {11, R}}),
         .bordro = true,
         .sgk = 26,
         .eksik = 4,
         .rapor = 4},
        {.ad = "school absence under a workplace report is a report",
         .yil = 2024,
         .ay = 4,
         .ayar = dusumlu(true, false, false, false),
         .isletme = g({{3, R}}),
         .okul = g({{3, X}, {4, X}}),
         .sgk = 28,
         .eksik = 2,
         .devamsiz = 1,
         .rapor = 1},
        {.ad = "suspension outranks quarantine",
         .yil = 2024,
         .ay = 4,
         .ayar = dusumlu(false, false, false, true),
         .isletme = g({{3, K}}),
         .okul = g({{3, QStringLiteral("C")}}),
         .sgk = 29,
         .devamsiz = 1,
         .karantina = 0},
        {.ad = "payroll without school absences ignores the school string",
         .yil = 2024,
         .ay = 4,
         .okul = g({{3, X}, {4, X}}),
         .bordro = true,
         .sgk = 30,
         .devamsiz = 0},
        {.ad = "payroll counts activities as leave when asked",
         .yil = 2024,
         .ay = 4,
         .isletme = g({{3, QStringLiteral("F")}, {4, QStringLiteral("f")}}),
         .bordro = true,
         .faaliyet = 1,
         .sgk = 28,
         .izin = 2},
        // Continuous absence, workplace days, calendar break days.
        {.ad = "continuously absent, entry on the 5th",
         .yil = 2024,
         .ay = 3,
         .giris = QStringLiteral("05032024"),
         .isletme = g({{10, R}}),
         .surekli = 1,
         .sgk = 0,
         .eksik = 27,
         .girisOncesi = 4,
         .devamsiz = 27,
         .rapor = 0},
        {.ad = "workplace days 1110000 in April 2024",
         .yil = 2024,
         .ay = 4,
         .ayar = isletmeGunlerinde(),
         .desen = QStringLiteral("1110000"),
         .sgk = 14,
         .eksik = 16,
         .devamsiz = 16,
         .takvimS = 0},
        {.ad = "calendar break days count as absences",
         .yil = 2024,
         .ay = 4,
         .sGunleri = {15, 16, 17, 18, 19},
         .sgk = 25,
         .eksik = 5,
         .devamsiz = 5,
         .takvimS = 5},
        {.ad = "break days outside the employment are not counted",
         .yil = 2024,
         .ay = 4,
         .sGunleri = {15, 16, 17, 18, 19},
         .giris = QStringLiteral("18042024"),
         .sgk = 11,
         .eksik = 2,
         .girisOncesi = 17,
         .devamsiz = 2,
         .takvimS = 2},
        {.ad = "workplace days skip break days",
         .yil = 2024,
         .ay = 4,
         .ayar = isletmeGunlerinde(),
         .sGunleri = {15, 16, 17, 18, 19},
         .desen = QStringLiteral("1110000"),
         .sgk = 11,
         .eksik = 19,
         .devamsiz = 19,
         .takvimS = 0},
        // The calendar of each month the 15th-to-14th period crosses, here into a new year.
        {.ad = "15th-to-14th break days of December and January",
         .yil = 2024,
         .ay = 1,
         .ayar = aralikli(),
         .sGunleri = {5, 20, 29},
         .sgk = 28,
         .eksik = 3,
         .devamsiz = 3,
         .takvimS = 3,
         .donemGun = 31},
        {.ad = "15th-to-14th workplace days of December and January skip the break day",
         .yil = 2024,
         .ay = 1,
         .ayar = aralikliIsletmeGunlerinde(),
         .sGunleri = {20},
         .desen = QStringLiteral("1110000"),
         .sgk = 11,
         .eksik = 20,
         .devamsiz = 20,
         .takvimS = 0,
         .donemGun = 31},
        // Wages.
        {.ad = "2024, 20 days at 666.75 take the extra kuruş",
         .yil = 2024,
         .ay = 4,
         .gunluk = 666.75,
         .giris = QStringLiteral("11042024"),
         .sgk = 20,
         .aylik = 13335.20},
        {.ad = "summer internship takes no extra kuruş",
         .yil = 2024,
         .ay = 4,
         .ayar = yazStaji(),
         .gunluk = 666.75,
         .giris = QStringLiteral("11042024"),
         .sgk = 20,
         .aylik = 13335.00},
        {.ad = "2024, 20 days at 333.375: rounded daily wage, no extra kuruş",
         .yil = 2024,
         .ay = 4,
         .gunluk = 333.375,
         .giris = QStringLiteral("11042024"),
         .sgk = 20,
         .aylik = 6667.60},
        {.ad = "447.15 is not exact in single precision",
         .yil = 2024,
         .ay = 4,
         .gunluk = 447.15,
         .giris = QStringLiteral("11042024"),
         .sgk = 20,
         .aylik = 8943.00},
        {.ad = "866.85 is not exact in single precision",
         .yil = 2025,
         .ay = 4,
         .gunluk = 866.85,
         .giris = QStringLiteral("11042025"),
         .sgk = 20,
         .aylik = 17337.00},
        {.ad = "2021 raises 119.25",
         .yil = 2021,
         .ay = 5,
         .gunluk = 119.25,
         .giris = QStringLiteral("11052021"),
         .sgk = 21,
         .aylik = 2504.46},
        {.ad = "June 2023 has no partial-month rule",
         .yil = 2023,
         .ay = 6,
         .gunluk = 666.75,
         .giris = QStringLiteral("11062023"),
         .sgk = 20,
         .aylik = 13335.00},
        {.ad = "July 2023 has the partial-month rule",
         .yil = 2023,
         .ay = 7,
         .gunluk = 666.75,
         .giris = QStringLiteral("12072023"),
         .sgk = 20,
         .aylik = 13335.20},
        {.ad = "2022 has no partial-month rule",
         .yil = 2022,
         .ay = 11,
         .gunluk = 666.75,
         .giris = QStringLiteral("11112022"),
         .sgk = 20,
         .aylik = 13335.00},
        {.ad = "a full month takes no extra kuruş",
         .yil = 2024,
         .ay = 4,
         .gunluk = 666.75,
         .sgk = 30,
         .aylik = 20002.50},
        // Error texts.
        {.ad = "no insurance to be paid",
         .yil = 2024,
         .ay = 4,
         .sigortaYatmayacak = QStringLiteral("E"),
         .sgk = 0,
         .hata = QStringLiteral("Öğrenciye Sigorta Yatırılmayacağı İşaretlenmiş")},
        {.ad = "entry date with month 13",
         .yil = 2025,
         .ay = 1,
         .giris = QStringLiteral("01132024"),
         .sgk = 0,
         .hata = QStringLiteral("İşe Giriş Tarihi Hatalı (01.13.2024)")},
        {.ad = "exit date that does not exist",
         .yil = 2024,
         .ay = 4,
         .cikis = QStringLiteral("31042024"),
         .sgk = 0,
         .hata = QStringLiteral("İşten Çıkış Tarihi Hatalı (31.04.2024)")},
        {.ad = "no entry date",
         .yil = 2024,
         .ay = 4,
         .giris = QString(),
         .sgk = 0,
         .hata = QStringLiteral("İşe Giriş Tarihi Girilmemiş")},
        {.ad = "exit before entry",
         .yil = 2024,
         .ay = 4,
         .giris = QStringLiteral("15042024"),
         .cikis = QStringLiteral("10042024"),
         .sgk = 0,
         .hata = QStringLiteral("İşe Giriş Tarihi İşten Çıkış Tarihinden Büyük")},
    };
    return liste;
}

class SigortaGunuTest : public SigortaTestOrtami {};

} // namespace

// Each row goes through the full path: settings, month table, student and attendance are written
// to the database, hesapla runs the engine, and the counts are read back from the shared
// calculation object and from the stored row.
TEST_F(SigortaGunuTest, HandWorkedCases)
{
    for (const GunVakasi& v : vakalar()) {
        SCOPED_TRACE(v.ad);
        // Rows share one database, and the check at the end of the loop expects exactly 0 or 1
        // rows in Ogrenci_SGK, so a result left by the previous row would make it fail.
        for (const char* tablo :
             {"OgrenciBilgisi", "Ogrenci_Devamsizlik", "Ogrenci_SGK", "IsletmeGunleri"})
            sql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tablo));
        ayarlariYaz(v.ayar);
        // January takes its previous month from the year before: 2024/1 gives 2023/12.
        const int oncekiYil = v.ay == 1 ? v.yil - 1 : v.yil;
        const int oncekiAy = v.ay == 1 ? 12 : v.ay - 1;
        // Both months are needed because a 15th-to-14th period reads wages and calendar across the
        // month boundary. They get the same wages and break days; a calendar-month row is decided
        // by the second entry.
        ayTablosuYaz({AyTanimi{oncekiYil, oncekiAy, v.gunluk, v.tutar, false, v.sGunleri, {}},
                      AyTanimi{v.yil, v.ay, v.gunluk, v.tutar, false, v.sGunleri, {}}});
        OgrenciTanimi o;
        o.giris = v.giris;
        o.cikis = v.cikis;
        o.surekliDevamsiz = v.surekli;
        o.sigortaYatmayacak = v.sigortaYatmayacak;
        // The pattern is tied to the student through a code, so the code has to be on o before
        // ogrenciEkle writes the student.
        if (!v.desen.isEmpty()) {
            o.gunKodu = QStringLiteral("G1");
            isletmeGunuEkle(o.gunKodu, v.desen);
        }
        ogrenciEkle(o);
        devamYaz(o, v.yil, v.ay, v.isletme, v.okul);
        if (!v.oncekiAyIsletme.isEmpty())
            devamYaz(o, oncekiYil, oncekiAy, v.oncekiAyIsletme);
        calismaAyi(v.yil, v.ay);
        // This object is shared and outlives a row. All three options are assigned each time,
        // otherwise the 1 set by the 30-day or the activity row would carry over into the rows
        // after it.
        KatkiPayiAyi& katki = katkiPayiAyi();
        katki.gKatkiAyi30Gun = v.katki30;
        katki.gKatkiFaaliyetDahil = v.faaliyet;
        // Fixed at 0, which is why the payroll row with X in the school string still expects 30
        // days and no absences.
        katki.gKatkiOkulDevamDahil = 0;

        const SGKOgrenciAySonucu sonuc = hesapla(o, QString(), v.bordro);
        const SigortaHesabi& h = sigortaHesabi();
        // Rows with an error text still yield one period, with the message on the calculation
        // object; an empty list would mean the whole month was refused. A failed ASSERT leaves the
        // test, so later rows are not run.
        ASSERT_EQ(sonuc.donemler.size(), 1u) << qPrintable(sonuc.donemHatasi);
        EXPECT_EQ(h.gHesapHataMesaji, v.hata);
        EXPECT_TRUE(sonuc.kayitHatalari.empty());
        // Skips expectations a row did not set, and passes the counter's name along because the
        // failure would otherwise point at this one shared line.
        const auto kontrol = [](const char* ad, const std::optional<int>& beklenen, int bulunan) {
            if (beklenen) {
                EXPECT_EQ(bulunan, *beklenen) << ad;
            }
        };
        kontrol("gSgkGunu", v.sgk, h.gSgkGunu);
        kontrol("gEksikGunSayisi", v.eksik, h.gEksikGunSayisi);
        kontrol("gGirisOncesiGun", v.girisOncesi, h.gGirisOncesiGun);
        kontrol("gCikisSonrasiGun", v.cikisSonrasi, h.gCikisSonrasiGun);
        kontrol("gDevamsizlikSayisi", v.devamsiz, h.gDevamsizlikSayisi);
        kontrol("gRaporSayisi", v.rapor, h.gRaporSayisi);
        kontrol("gIzinSayisi", v.izin, h.gIzinSayisi);
        kontrol("gKarantinaSayisi", v.karantina, h.gKarantinaSayisi);
        kontrol("gTakvimSGunSayisi", v.takvimS, h.gTakvimSGunSayisi);
        kontrol("gDonemGunSayisi", v.donemGun, h.gDonemGunSayisi);
        if (v.aylik) {
            EXPECT_DOUBLE_EQ(h.gAylikUcret, *v.aylik);
        }

        // A row is stored exactly when the period was computed without error outside payroll.
        const bool satirBekleniyor = v.hata.isEmpty() && !v.bordro;
        // Follows the error text alone: a payroll run without error counts as computed although it
        // stores nothing.
        EXPECT_EQ(h.gHesapYapildi, v.hata.isEmpty());
        const std::vector<QVariantList> satirlar_ = satirlar(
            QStringLiteral("SELECT SGK_GUNU, EKSIK_GUN_SAYISI, AYLIK_UCRET FROM Ogrenci_SGK"));
        ASSERT_EQ(satirlar_.size(), satirBekleniyor ? 1u : 0u);
        if (satirBekleniyor) {
            EXPECT_EQ(satirlar_[0][0].toInt(), h.gSgkGunu);
            EXPECT_EQ(satirlar_[0][1].toInt(), h.gEksikGunSayisi);
            EXPECT_DOUBLE_EQ(satirlar_[0][2].toDouble(), h.gAylikUcret);
        }
    }
}

// The age is the difference in years, less one while the birth month is still ahead. In April 2024
// a birth on 30 April 2008 already gives 16, and one in May 2008 gives 15. The seven-digit date
// lacks its leading zero and must read the same as 01052008.
TEST_F(SigortaGunuTest, AgeCountsWholeYearsByMonth)
{
    struct Yas {
        const char* dogum;
        int yas;
    };
    // Working month April 2024; the day of birth is not looked at.
    const Yas tablo[] = {{"30042008", 16}, {"01052008", 15}, {"1052008", 15}, {"15032009", 15}};
    for (const Yas& y : tablo) {
        SCOPED_TRACE(y.dogum);
        sql(QStringLiteral("DELETE FROM OgrenciBilgisi"));
        sql(QStringLiteral("DELETE FROM Ogrenci_SGK"));
        OgrenciTanimi o;
        o.dogum = QString::fromLatin1(y.dogum);
        ogrenciEkle(o);
        calismaAyi(2024, 4);
        hesapla(o);
        EXPECT_EQ(sigortaHesabi().gOgrenciYasi, y.yas);
        EXPECT_EQ(sigortaHesabi().gOnAltiYasAlti, y.yas < 16);
        // The same daily wage is expected on both sides of sixteen, so the age flag must not
        // change it.
        EXPECT_FLOAT_EQ(sigortaHesabi().gGunlukUcret, 666.75f);
    }
}

// Runs the same student and month under two document types: the 2 % premium stays, while the
// health premium is charged for 43 and is 0 for 22.
TEST_F(SigortaGunuTest, PremiumsFollowTheRatesOfTheDocumentType)
{
    OgrenciTanimi o;
    ogrenciEkle(o);
    calismaAyi(2024, 4);
    hesapla(o, QStringLiteral("43"));
    const SigortaHesabi& h = sigortaHesabi();
    // The base of both premiums, 30 × 666.75. It is asserted first because the amounts below mean
    // nothing if it is off.
    ASSERT_DOUBLE_EQ(h.gAylikUcret, 20002.50);
    EXPECT_FLOAT_EQ(h.gMeslekPrimi, 400.05f);  // 2 %
    EXPECT_FLOAT_EQ(h.gSaglikPrimi, 1500.19f); // 7.5 % of 20002.50 = 1500.1875
    hesapla(o, QStringLiteral("22"));
    EXPECT_FLOAT_EQ(h.gSaglikPrimi, 0.0f);
    EXPECT_FLOAT_EQ(h.gMeslekPrimi, 400.05f);
}

TEST_F(SigortaGunuTest, LockedMonthChangesNothing)
{
    OgrenciTanimi o;
    ogrenciEkle(o);
    // Gives the engine something to count: had the lock been ignored, the absence total would be 1
    // and not 0.
    devamYaz(o, 2024, 4, gunler({{3, QStringLiteral("X")}}));
    sql(QStringLiteral(
        "UPDATE AsgariUcret SET AsgariUcret_Kilit = 1 WHERE AsgariUcret_YilKodu = 2024 "
        "AND AsgariUcret_AyKodu = 4"));
    calismaAyi(2024, 4);
    SGKAyarlariniOku(QString());
    // Calling the period computation directly means doing hesapla's preparation by hand: settings
    // read, student placed in the frame, then the period list, the position in it and the
    // workplace name.
    cerceveyeKoy(o, 2024, 4);
    SigortaHesabi& h = sigortaHesabi();
    // Dates in the period list are year, month, day, unlike the student's own. An empty exit means
    // the job is still running.
    h.gCalismaDonemleri = {{o.isyeri, QStringLiteral("20230901"), QString(), 1}};
    h.gDonemSirasi = 1;
    h.gHesapIsletmeAdi = o.isyeri;
    SigortaGunuHesapla();
    // A locked month counts as done, not as an error, yet the counters stay at 0 and neither table
    // is written.
    EXPECT_TRUE(h.gHesapYapildi);
    EXPECT_EQ(h.gSgkGunu, 0);
    EXPECT_EQ(h.gDevamsizlikSayisi, 0);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toInt(), 0);
    EXPECT_EQ(
        deger(QStringLiteral("SELECT D_toplam_devamsizlik FROM Ogrenci_Devamsizlik")).toString(),
        QString());
}

// Feeds periods straight into the computation, so the checks are tested apart from the student's
// own dates. For April 2024 an exit on 31 March is too early and an entry on 1 May too late.
TEST_F(SigortaGunuTest, PeriodChecksAgainstTheWorkingPeriod)
{
    struct Kontrol {
        const char* giris;
        const char* cikis;
        bool onceki;
        const char* hata;
    };
    const Kontrol tablo[] = {
        {"20240301", "20240331", false, "İşten Çıkış Tarihi Hesap Yapılan Tarihten Küçük"},
        {"20240501", "", false, "İşe Giriş Tarihi Hesap Yapılan Tarihten Büyük"},
        {"", "20240410", true, "Önceki İşyeri İşe Giriş Tarihi Girilmemiş"},
        {"", "", false, "İşe Giriş Tarihi Girilmemiş"},
    };
    OgrenciTanimi o;
    ogrenciEkle(o);
    calismaAyi(2024, 4);
    SGKAyarlariniOku(QString());
    for (const Kontrol& k : tablo) {
        SCOPED_TRACE(k.hata);
        cerceveyeKoy(o, 2024, 4);
        SigortaHesabi& h = sigortaHesabi();
        h.gCalismaDonemleri = {
            {o.isyeri, QString::fromLatin1(k.giris), QString::fromLatin1(k.cikis), 1}};
        h.gDonemSirasi = 1;
        h.gHesapIsletmeAdi = o.isyeri;
        // Changes the wording for a missing entry date: with it set the message names the previous
        // workplace.
        h.gOncekiIsyeri = k.onceki;
        SigortaGunuHesapla();
        EXPECT_EQ(h.gHesapHataMesaji, QString::fromUtf8(k.hata));
        EXPECT_FALSE(h.gHesapYapildi);
        EXPECT_EQ(h.gSgkGunu, 0);
    }
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toInt(), 0);
}

// August before the school year (the working month of a September selection) has no wages,
// lock or calendar in the month table. Its position is 1 for every reader, but the engine
// must not store September's figures under August: it refuses, naming the month.
TEST_F(SigortaGunuTest, AWorkingMonthOutsideTheMonthTableIsRefusedAndNothingStored)
{
    OgrenciTanimi o;
    o.giris = QStringLiteral("01082023");
    ogrenciEkle(o);
    // Absences are placed in August and in September, so a write to either month under the wrong
    // position would show up in the dumps.
    devamYaz(o, 2023, 8, gunler({{3, QStringLiteral("X")}}));
    devamYaz(o, 2023, 9, gunler({{4, QStringLiteral("X")}}));
    // A row an earlier year's run left for August stays as it is.
    sql(QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, "
                       "ISLETME_ADI, ISE_GIRIS_TARIHI, "
                       "SGK_GUNU) VALUES (?, ?, 2023, 8, ?, '20230801', 17)"),
        {noktasiz(o.no), o.tc, o.isyeri});
    // Dumps whole tables instead of counting rows, so that a changed value in an existing row is
    // noticed as well.
    const auto dokum = [this] {
        return satirlar(QStringLiteral("SELECT * FROM Ogrenci_SGK ORDER BY rowid"));
    };
    const auto devam = [this] {
        return satirlar(QStringLiteral("SELECT * FROM Ogrenci_Devamsizlik ORDER BY rowid"));
    };
    const std::vector<QVariantList> sgkOnce = dokum();
    const std::vector<QVariantList> devamOnce = devam();

    calismaAyi(2023, 8);
    EXPECT_EQ(oturum().gIslemAySirasi, 1);
    const SGKOgrenciAySonucu sonuc = hesapla(o);
    // A refused month returns no period at all and puts its reason in donemHatasi, unlike a bad
    // entry or exit date, which returns one period carrying the error.
    EXPECT_TRUE(sonuc.donemler.empty());
    EXPECT_FALSE(sonuc.yazildi);
    EXPECT_TRUE(sonuc.donemHatasi.contains(QStringLiteral("Ağustos 2023")))
        << qPrintable(sonuc.donemHatasi);
    EXPECT_FALSE(sigortaHesabi().gHesapYapildi);
    EXPECT_EQ(dokum(), sgkOnce);
    EXPECT_EQ(devam(), devamOnce);

    // Called on its own for that month, the period computation refuses as well.
    cerceveyeKoy(o, 2023, 8);
    SigortaHesabi& h = sigortaHesabi();
    h.gCalismaDonemleri = {{o.isyeri, QStringLiteral("20230801"), QString(), 1}};
    h.gDonemSirasi = 1;
    h.gHesapIsletmeAdi = o.isyeri;
    SigortaGunuHesapla();
    EXPECT_FALSE(h.gHesapYapildi);
    EXPECT_TRUE(h.gHesapHataMesaji.contains(QStringLiteral("Ağustos 2023")))
        << qPrintable(h.gHesapHataMesaji);
    EXPECT_EQ(dokum(), sgkOnce);
    EXPECT_EQ(devam(), devamOnce);

    // The school year's own months compute and store as before.
    for (const int ay : {9, 10}) {
        SCOPED_TRACE(ay);
        calismaAyi(2023, ay);
        // September is position 1, the same as August was above. This is why the position alone
        // cannot tell the engine which month it is working on.
        EXPECT_EQ(oturum().gIslemAySirasi, ay - 8);
        const SGKOgrenciAySonucu s = hesapla(o);
        ASSERT_EQ(s.donemler.size(), 1u) << qPrintable(s.donemHatasi);
        EXPECT_TRUE(s.yazildi);
        EXPECT_TRUE(s.donemler.front().hesapYapildi);
        EXPECT_EQ(
            deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK WHERE YIL = 2023 AND AY = ?"),
                  {ay})
                .toInt(),
            1);
    }
    // Checked again after September and October were stored, to show that their runs did not touch
    // the August row either.
    EXPECT_EQ(deger(QStringLiteral("SELECT SGK_GUNU FROM Ogrenci_SGK WHERE YIL = 2023 AND AY = 8"))
                  .toInt(),
              17);
}

// A school year past the built-in figures (2026-2027) starts with zeros for its 2027 months;
// a month declared at a daily wage of 0 would go to SGK with no earnings. Such a month is
// refused as a month missing from the table is, also when it is locked or typed as zeros, and
// the message says where the wages are typed. The payroll takes only the days from the engine
// and checks its own figures.
TEST_F(SigortaGunuTest, AMonthWithAZeroDailyWageIsRefusedAndNothingStored)
{
    // January has no wages at all. February is locked and has a monthly amount but a daily wage of
    // 0, so it shows that the daily figure decides. March is complete and serves as the
    // counter-example.
    ayTablosuYaz({{2026, 12, 550.5, 33030},
                  {2027, 1, 0, 0},
                  {2027, 2, 0, 33030, true},
                  {2027, 3, 600, 36000}});
    OgrenciTanimi o;
    o.giris = QStringLiteral("01092026");
    ogrenciEkle(o);
    for (const int ay : {1, 2, 3})
        devamYaz(o, 2027, ay, gunler({{4, QStringLiteral("X")}}));
    // What an earlier run left for January and the locked February stays as it is.
    for (const int ay : {1, 2})
        sql(QStringLiteral(
                "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
                "ISE_GIRIS_TARIHI, SGK_GUNU, AYLIK_UCRET) VALUES (?, ?, 2027, ?, ?, '20260901', "
                "29, 0)"),
            {noktasiz(o.no), o.tc, ay, o.isyeri});
    const auto dokum = [this] {
        return std::pair{
            satirlar(QStringLiteral("SELECT * FROM Ogrenci_SGK ORDER BY rowid")),
            satirlar(QStringLiteral("SELECT * FROM Ogrenci_Devamsizlik ORDER BY rowid"))};
    };
    const auto once = dokum();

    for (const int ay : {1, 2}) {
        SCOPED_TRACE(ay);
        calismaAyi(2027, ay);
        // The expected text comes from the same function the engine's message is compared with
        // below, so its start and the tab name are checked separately to pin down the wording.
        const QString mesaj = *AyHesaplanamazMesaji(2027, ay, AyUcretKullanimi::SigortaGunu);
        EXPECT_TRUE(
            mesaj.startsWith(AyAdi(ay) + QStringLiteral(" 2027 ayının günlük asgari ücreti 0")))
            << qPrintable(mesaj);
        EXPECT_TRUE(mesaj.contains(QStringLiteral("\"Sigorta Bilgileri\" sekmesindeki")));
        const SGKOgrenciAySonucu sonuc = hesapla(o);
        EXPECT_TRUE(sonuc.donemler.empty());
        EXPECT_FALSE(sonuc.yazildi);
        // Holds for the locked February too: the zero wage is reported, not the lock.
        EXPECT_FALSE(sonuc.kilitli);
        EXPECT_EQ(sonuc.donemHatasi, mesaj);
        EXPECT_EQ(dokum(), once);

        // The inner computation must refuse with the same message on its own, since it can be
        // reached without hesapla.
        cerceveyeKoy(o, 2027, ay);
        SigortaHesabi& h = sigortaHesabi();
        h.gCalismaDonemleri = {{o.isyeri, QStringLiteral("20260901"), QString(), 1}};
        h.gDonemSirasi = 1;
        h.gHesapIsletmeAdi = o.isyeri;
        SigortaGunuHesapla();
        EXPECT_FALSE(h.gHesapYapildi);
        EXPECT_EQ(h.gHesapHataMesaji, mesaj);
        EXPECT_EQ(dokum(), once);
    }

    // The payroll's day count is not refused by the daily wage.
    calismaAyi(2027, 1);
    const SGKOgrenciAySonucu bordro = hesapla(o, QString(), true);
    ASSERT_EQ(bordro.donemler.size(), 1u) << qPrintable(bordro.donemHatasi);
    EXPECT_TRUE(bordro.donemler.front().hesapYapildi);
    // January's 31 days less the absence on the 4th.
    EXPECT_EQ(bordro.donemler.front().sgkGunu, 30);
    EXPECT_EQ(dokum(), once);

    // Once the wage is typed the month computes at it.
    calismaAyi(2027, 3);
    const SGKOgrenciAySonucu mart = hesapla(o);
    ASSERT_EQ(mart.donemler.size(), 1u) << qPrintable(mart.donemHatasi);
    EXPECT_TRUE(mart.yazildi);
    EXPECT_GT(mart.donemler.front().sgkGunu, 0);
    // Multiplies whatever day count came back, so it tests the rate and not the count: 30 days
    // would have to give 18000.
    EXPECT_DOUBLE_EQ(mart.donemler.front().aylikUcret, mart.donemler.front().sgkGunu * 600.0);
}

// The month's working period follows the setting of each run: the 15th-to-14th period and the
// calendar month, one after the other in the same month, give each their own days.
TEST_F(SigortaGunuTest, EachRunTakesTheWorkingPeriodOfItsSetting)
{
    OgrenciTanimi o;
    o.giris = QStringLiteral("20032024");
    ogrenciEkle(o);
    // One complete run under the given setting. The student stays in place between calls, so a
    // difference in the results comes from the setting.
    const auto ay = [this, &o](int aralik) {
        OkulAyarlari a;
        a.calismaAraligi = aralik;
        ayarlariYaz(a);
        calismaAyi(2024, 4);
        const SGKOgrenciAySonucu s = hesapla(o);
        EXPECT_EQ(s.donemler.size(), 1u);
        // EXPECT does not stop the run, so an empty list must not reach front().
        return s.donemler.empty() ? SGKDonemSonucu{} : s.donemler.front();
    };
    const SGKDonemSonucu takvim = ay(0);
    const SGKDonemSonucu aralikli = ay(1);
    // Going back to the calendar month shows that the 15th-to-14th run left nothing behind.
    const SGKDonemSonucu yine = ay(0);
    EXPECT_EQ(takvim.sgkGunu, 30);
    EXPECT_EQ(takvim.girisOncesiGun, 0);
    // Entry on 20 March lies before April, so the calendar month is full. The other period starts
    // on 15 March and has 31 days; the 15th to the 19th fall before the entry, and 31 - 5 = 26.
    EXPECT_EQ(aralikli.sgkGunu, 26);
    EXPECT_EQ(aralikli.girisOncesiGun, 5);
    EXPECT_EQ(yine.sgkGunu, takvim.sgkGunu);
    EXPECT_EQ(yine.girisOncesiGun, takvim.girisOncesiGun);
}
