// The list of workplace periods of a student's month, from the records and from stored rows.
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/IsyeriDonemleri.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "tests/insurance/SigortaTestOrtami.h"

using namespace nuvri;
using namespace nuvri::test;

namespace {

// One earlier workplace of a student. Its dates are written year first, as 20230901, unlike the
// current workplace's dates in DonemVakasi, which are day first.
struct Onceki {
    const char* ad;
    const char* giris;
    const char* cikis;
    // Whether the student is marked as having left. The ordinary selection does not look at it;
    // the one for a school that insures takes the workplace only when it is true.
    bool cikti = true;
};

// One case of the period list. The defaults describe a student at BETA since 1 September 2023,
// still there in April 2024, so a case names only what differs. Designated initialisers must
// follow the order of these members.
struct DonemVakasi {
    const char* ad;
    int ay = 4; // of 2024
    // 0 takes the calendar month, 1 the span from the 15th of the previous month to the 14th.
    int aralik = 0;
    // 1 means the school insures the student: the entry then carries the school's name and the two
    // okul dates.
    int isletmeOkul = 0;
    // Payroll run; together with isletmeOkul it brings in both selections.
    bool bordro = false;
    const char* isyeri = "BETA";
    const char* giris = "01092023";
    const char* cikis = "";
    const char* okulBaslama = "";
    const char* okulBitis = "";
    std::vector<Onceki> onceki{};
    // expected: "name giris cikis sonDonem" per entry, and the error text
    std::vector<const char*> liste{};
    // Empty means that no text may remain after the run.
    const char* hata = "";
};

const char* const kOkul = "ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ";

const std::vector<DonemVakasi>& vakalar()
{
    // The bounds are inclusive: for April 2024 an exit on 20240401 is taken and one on 20240331 is
    // not, while with the 15th-to-14th span 20240320 still counts. The closing 1 marks the last
    // entry of a list, which is ALFA when BETA was left before the month. The payroll case lists
    // ALFA twice, once for each selection, and ends with BETA, not the school.
    static const std::vector<DonemVakasi> v{
        {.ad = "current workplace only", .liste = {"BETA 20230901  1"}},
        {.ad = "earlier workplace left on the first day is taken",
         .onceki = {{"ALFA", "20230901", "20240401"}},
         .liste = {"ALFA 20230901 20240401 0", "BETA 20230901  1"}},
        {.ad = "earlier workplace left the day before the month is not",
         .onceki = {{"ALFA", "20230901", "20240331"}}, .liste = {"BETA 20230901  1"}},
        {.ad = "earlier workplace entered after the month is not",
         .onceki = {{"ALFA", "20240501", "20240601"}}, .liste = {"BETA 20230901  1"}},
        {.ad = "earlier workplace without an exit date is not",
         .onceki = {{"ALFA", "20230901", ""}}, .liste = {"BETA 20230901  1"}},
        {.ad = "earlier workplaces in entry-date order, the flag of leaving not looked at",
         .onceki = {{"GAMA", "20240405", "20240407", false}, {"ALFA", "20240101", "20240404"}},
         .liste = {"ALFA 20240101 20240404 0", "GAMA 20240405 20240407 0", "BETA 20230901  1"}},
        {.ad = "current workplace left before the month, alone", .cikis = "31032024",
         .hata = "Son Çalıştığı İşletmedem Ayrılmış"},
        {.ad = "current workplace left before the month, after an earlier one", .cikis = "31032024",
         .onceki = {{"ALFA", "20230901", "20240410"}}, .liste = {"ALFA 20230901 20240410 1"}},
        {.ad = "current workplace entered after the month", .giris = "01052024",
         .hata = "Giriş Tarihi, İşlem Yapılan Dönemden Büyük"},
        {.ad = "no current workplace", .isyeri = "", .hata = "İşletme Girilmemiş"},
        {.ad = "entry date of 7 characters gives an empty entry", .giris = "1092023",
         .liste = {"BETA   1"}},
        {.ad = "15th-to-14th: left on the 20th of the previous month", .aralik = 1,
         .onceki = {{"ALFA", "20230901", "20240320"}},
         .liste = {"ALFA 20230901 20240320 0", "BETA 20230901  1"}},
        {.ad = "school insures: school's name and insurance dates", .isletmeOkul = 1,
         .okulBaslama = "11042024", .okulBitis = "20062024",
         .liste = {"OKUL 20240411 20240620 1"}},
        {.ad = "school insures: earlier workplace when it and the school start fall in the month",
         .isletmeOkul = 1, .okulBaslama = "11042024", .onceki = {{"ALFA", "20230901", "20240410"}},
         .liste = {"ALFA 20230901 20240410 0", "OKUL 20240411  1"}},
        {.ad = "school insures: not when the school start lies outside the month", .isletmeOkul = 1,
         .okulBaslama = "11032024", .onceki = {{"ALFA", "20230901", "20240410"}},
         .liste = {"OKUL 20240311  1"}},
        {.ad = "school insures: not when the student has not left", .isletmeOkul = 1,
         .okulBaslama = "11042024", .onceki = {{"ALFA", "20230901", "20240410", false}},
         .liste = {"OKUL 20240411  1"}},
        {.ad = "school insures without a workplace name", .isletmeOkul = 1, .isyeri = "",
         .okulBaslama = "11042024", .hata = "İşletme Girilmemiş"},
        {.ad = "payroll with the school option runs both selections", .isletmeOkul = 1, .bordro = true,
         .okulBaslama = "11042024", .onceki = {{"ALFA", "20230901", "20240410"}},
         .liste = {"ALFA 20230901 20240410 0", "ALFA 20230901 20240410 0", "BETA 20230901  1"}},
    };
    return v;
}

// Adds nothing to the base; it gives the tests below their own suite name.
class IsyeriDonemleriTest : public SigortaTestOrtami {};

} // namespace

// Runs the cases one after another on the same database, so every case first removes the rows of
// the one before.
TEST_F(IsyeriDonemleriTest, BuildsThePeriodsOfTheMonth)
{
    for (const DonemVakasi& v : vakalar()) {
        SCOPED_TRACE(v.ad);
        sql(QStringLiteral("DELETE FROM OgrenciBilgisi"));
        sql(QStringLiteral("DELETE FROM Ogrenci_OncekiIsyerleri"));
        OkulAyarlari a;
        a.calismaAraligi = v.aralik;
        a.isletmeOkul = v.isletmeOkul;
        // The settings are written to the database here and take effect only when
        // SGKAyarlariniOku() loads them below, so that call has to come later.
        ayarlariYaz(a);
        OgrenciTanimi o;
        o.isyeri = QString::fromUtf8(v.isyeri);
        o.giris = QString::fromLatin1(v.giris);
        o.cikis = QString::fromLatin1(v.cikis);
        o.okulBaslama = QString::fromLatin1(v.okulBaslama);
        o.okulBitis = QString::fromLatin1(v.okulBitis);
        ogrenciEkle(o);
        // The earlier workplaces belong to the student just added and are inserted in the order of
        // the case, which need not be by date.
        for (const Onceki& e : v.onceki)
            oncekiIsyeriEkle(o, QString::fromUtf8(e.ad), QString::fromLatin1(e.giris),
                             QString::fromLatin1(e.cikis), e.cikti);
        calismaAyi(2024, v.ay);
        sigortaHesabi().gBordroHesabi = v.bordro;
        SGKAyarlariniOku(QString());
        cerceveyeKoy(o, 2024, v.ay, v.bordro);
        // A text left by the previous student. The run must replace it, or clear it when the case
        // expects no error.
        sigortaHesabi().gHesapHataMesaji = QStringLiteral("önceki öğrenciden kalan");

        IsyeriDonemleriniHazirla();

        const SigortaHesabi& h = sigortaHesabi();
        QStringList bulunan;
        // Periods are numbered from 1, so the loop includes donemSayisi().
        for (int i = 1; i <= h.donemSayisi(); ++i) {
            const SigortaHesabi::CalismaDonemi& d = h.donem(i);
            // The school's name depends on the test setup, so it is written as OKUL and the table
            // need not repeat it.
            const QString ad = d.IsletmeAdi == oturum().gOkulAdi ? QStringLiteral("OKUL") : d.IsletmeAdi;
            // An empty date keeps its place: without an exit date two blanks stand before the
            // flag, as in "BETA 20230901  1".
            bulunan << QStringLiteral("%1 %2 %3 %4").arg(ad, d.IseGirisTarihi, d.IstenCikisTarihi).arg(d.SonDonem);
        }
        QStringList beklenen;
        for (const char* e : v.liste)
            beklenen << QString::fromUtf8(e);
        // The lists are compared whole, so order, count and repeated entries all matter.
        EXPECT_EQ(bulunan, beklenen);
        EXPECT_EQ(h.gHesapHataMesaji, QString::fromUtf8(v.hata));
    }
}

// No student is inserted here. That gives an empty list but no error text, unlike a known student
// without a workplace.
TEST_F(IsyeriDonemleriTest, UnknownStudentGivesAnEmptyListWithoutText)
{
    calismaAyi(2024, 4);
    SGKAyarlariniOku(QString());
    OgrenciTanimi o;
    cerceveyeKoy(o, 2024, 4);
    IsyeriDonemleriniHazirla();
    EXPECT_EQ(sigortaHesabi().donemSayisi(), 0);
    EXPECT_TRUE(sigortaHesabi().gHesapHataMesaji.isEmpty());
}

// "0042" and "42" are different students, though equal as numbers.
TEST_F(IsyeriDonemleriTest, StudentNumbersMatchAsText)
{
    OgrenciTanimi o;
    o.no = QStringLiteral("0042");
    ogrenciEkle(o);
    calismaAyi(2024, 4);
    SGKAyarlariniOku(QString());
    // A copy that differs in the number alone, so nothing else can explain why no period is found.
    OgrenciTanimi baska = o;
    baska.no = QStringLiteral("42");
    cerceveyeKoy(baska, 2024, 4);
    IsyeriDonemleriniHazirla();
    EXPECT_EQ(sigortaHesabi().donemSayisi(), 0);
    // The same setup with the stored spelling finds the period, which proves that the data were in
    // place for the first try as well.
    cerceveyeKoy(o, 2024, 4);
    IsyeriDonemleriniHazirla();
    EXPECT_EQ(sigortaHesabi().donemSayisi(), 1);
}

// For a locked month the list is read from Ogrenci_SGK, by identity number, year and month, not
// worked out from the student's records.
TEST_F(IsyeriDonemleriTest, LockedMonthListComesFromTheStoredRows)
{
    const QString tc = QStringLiteral("12345678901");
    // BETA is inserted before ALFA although it was entered later, so the order found below must
    // come from the entry date. ZETA is stored for month 3 and must stay out of April.
    for (const auto& [ad, giris, cikis, ay] :
         {std::tuple{"BETA", "20240411", "", 4}, std::tuple{"ALFA", "20230901", "20240410", 4},
          std::tuple{"ZETA", "20230901", "", 3}})
        sql(QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, "
                           "ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI) VALUES (?, ?, 2024, ?, ?, ?, ?)"),
            {QStringLiteral("      0042"), tc, ay, QString::fromLatin1(ad), QString::fromLatin1(giris),
             QString::fromLatin1(cikis)});
    oturum().gIslemYili = 2024;
    oturum().gIslemAyi = 4;
    SigortaHesabi& h = sigortaHesabi();
    h.gHesapTcKimlikNo = tc;
    // An old text that a successful read has to clear.
    h.gHesapHataMesaji = QStringLiteral("eski");
    KayitliIsyeriDonemleriniOku();
    // The checks below read periods 1 and 2, so the test stops here if they do not exist.
    ASSERT_EQ(h.donemSayisi(), 2);
    EXPECT_EQ(h.donem(1).IsletmeAdi, QStringLiteral("ALFA"));
    EXPECT_EQ(h.donem(1).IstenCikisTarihi, QStringLiteral("20240410"));
    EXPECT_EQ(h.donem(1).SonDonem, 0);
    EXPECT_EQ(h.donem(2).IsletmeAdi, QStringLiteral("BETA"));
    EXPECT_EQ(h.donem(2).SonDonem, 1);
    EXPECT_TRUE(h.gHesapHataMesaji.isEmpty());

    // No rows exist for this identity. The two periods of the read before must go, and their
    // absence is not reported as an error.
    h.gHesapTcKimlikNo = QStringLiteral("99999999999");
    KayitliIsyeriDonemleriniOku();
    EXPECT_EQ(h.donemSayisi(), 0);
    EXPECT_TRUE(h.gHesapHataMesaji.isEmpty());
}
