// The days of the attendance notification form: weeks of a month, the day columns of a week,
// and what every day code prints and counts in each layout and mode.
#include "attendance/forms/BildirimGunleri.h"
#include "tests/insurance/SigortaTestOrtami.h"

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

// The weekday digits of a month as the calendar keeps them ("1" Monday to "7" Sunday, "X"
// beyond the month's end).
QString haftaGunleri(int yil, int ay)
{
    QString s;
    const QDate ilk(yil, ay, 1);
    for (int g = 1; g <= 31; ++g)
        s += g <= ilk.daysInMonth() ? QString::number(QDate(yil, ay, g).dayOfWeek()) : QStringLiteral("X");
    return s;
}

QStringList haftaMetinleri(int yil, int ay)
{
    QStringList s;
    const std::vector<QDate> bas = HaftaBaslangiclari(yil, ay, haftaGunleri(yil, ay));
    for (size_t i = 0; i < bas.size(); ++i)
        s << HaftaMetni(static_cast<int>(i) + 1, bas[i]);
    return s;
}

QStringList sutunlar(int yil, int ay, int hafta)
{
    const std::vector<QDate> bas = HaftaBaslangiclari(yil, ay, haftaGunleri(yil, ay));
    const HaftaSutunlari h = HaftaGunSutunlari(hafta, bas.at(static_cast<size_t>(hafta - 1)), haftaGunleri(yil, ay),
                                               SigortaTestOrtami::takvimMetni(yil, ay, {}, {}));
    QStringList s;
    for (const QString& m : h)
        s << m;
    return s;
}

TEST(BildirimHaftalari, WeeksOfMonthsStartingMondayWednesdayAndSaturday)
{
    // April 2024 starts on a Monday, May on a Wednesday, June on a Saturday, March on a Friday.
    EXPECT_EQ(haftaMetinleri(2024, 4),
              (QStringList{QStringLiteral("1.Hafta (01.04.2024)"), QStringLiteral("2.Hafta (08.04.2024)"),
                           QStringLiteral("3.Hafta (15.04.2024)"), QStringLiteral("4.Hafta (22.04.2024)"),
                           QStringLiteral("5.Hafta (29.04.2024)")}));
    EXPECT_EQ(haftaMetinleri(2024, 5).mid(0, 2),
              (QStringList{QStringLiteral("1.Hafta (01.05.2024)"), QStringLiteral("2.Hafta (06.05.2024)")}));
    EXPECT_EQ(haftaMetinleri(2024, 6).first(), QStringLiteral("1.Hafta (03.06.2024)"));
    EXPECT_EQ(haftaMetinleri(2024, 6).size(), 4);
    EXPECT_EQ(haftaMetinleri(2024, 3).first(), QStringLiteral("1.Hafta (01.03.2024)"));
    // A month without weekday digits (no calendar row) has no week.
    EXPECT_TRUE(HaftaBaslangiclari(2024, 3, QString(31, u' ')).empty());
}

TEST(BildirimHaftalari, DayColumnsOfAWeek)
{
    const QString e;
    // Week 1 of a month starting on a Wednesday: Wednesday to Sunday in columns 1 to 5.
    EXPECT_EQ(sutunlar(2024, 5, 1),
              (QStringList{QStringLiteral("01.05.2024\nÇARŞAMBA"), QStringLiteral("02.05.2024\nPERŞEMBE"),
                           QStringLiteral("03.05.2024\nCUMA"), QStringLiteral("04.05.2024\nCUMARTESİ\nTATİL"),
                           QStringLiteral("05.05.2024\nPAZAR\nTATİL"), e, e}));
    // A month starting on a Saturday: week 1 is the full week from the first Monday.
    const QStringList haziran = sutunlar(2024, 6, 1);
    EXPECT_EQ(haziran.first(), QStringLiteral("03.06.2024\nPAZARTESİ"));
    EXPECT_EQ(haziran.last(), QStringLiteral("09.06.2024\nPAZAR\nTATİL"));
    // The last week of April 2024 ends on Tuesday the 30th.
    const QStringList son = sutunlar(2024, 4, 5);
    EXPECT_EQ(son.mid(0, 3), (QStringList{QStringLiteral("29.04.2024\nPAZARTESİ"), QStringLiteral("30.04.2024\nSALI"), e}));

    HaftaSutunlari h;
    for (int i = 0; i < 7; ++i)
        h[static_cast<size_t>(i)] = sutunlar(2024, 6, 1).at(i);
    EXPECT_EQ(HaftaAraligiBul(h, 7).metin(), QStringLiteral("03.06.2024-09.06.2024"));
    EXPECT_EQ(HaftaAraligiBul(h, 5).metin(), QStringLiteral("03.06.2024-07.06.2024"));
    EXPECT_EQ(HaftaAraligiBul(HaftaSutunlari{}, 7).metin(), QStringLiteral("-"));
}

TEST(BildirimSembolleri, EveryCodeInEveryLayoutAndMode)
{
    // One day string holding every code, then a blank.
    const QString kodlar = QStringLiteral("XYSCİRFTKU ");
    const int n = static_cast<int>(kodlar.size());
    using Y = BildirimYerlesimi;
    using M = BildirimModu;
    struct Durum {
        Y yerlesim;
        M mod;
        const char* semboller; // one character per code, "." for an empty cell
        const char* ozurlu;
        const char* ozursuz;
    };
    const Durum durumlar[] = {
        {Y::AylikA4, M::B, "DYSCİRFT...", "4", "3,5"},
        {Y::AylikA4, M::D, "D.SCİRFT...", "2", "3"},
        {Y::AylikA4, M::H, ".Y.........", "0", "0,5"},
        {Y::AylikA5, M::B, "DYSCİRFTKU ", "2", "3,5"},
        {Y::AylikA5, M::D, "DYSCİRFTKU ", "2", "3"},
        {Y::AylikA5, M::H, ".Y.........", "0", "0,5"},
        {Y::Aylik2Tane, M::B, "DYSCİRFT...", "2,0", "3,5"},
        {Y::Aylik2Tane, M::D, "D.S.İRF....", "2,0", "2,0"},
        {Y::Aylik2Tane, M::H, ".Y.........", "0,0", "0,5"},
        {Y::HaftalikA4, M::B, "DYS.İRF....", "2,0", "2,5"},
        {Y::HaftalikA4, M::D, "D.S.İRF....", "2,0", "2,0"},
        {Y::HaftalikA4, M::H, ".Y.........", "0,0", "0,5"},
        {Y::HaftalikA5, M::B, "DYS.İRF....", "2,0", "2,5"},
        {Y::Haftalik2Tane, M::B, "DYSCİRF....", "2,0", "3,5"},
        {Y::Haftalik2Tane, M::D, "D.SCİRF....", "2,0", "3,0"},
        {Y::Haftalik2Tane, M::H, ".Y.........", "0,0", "0,5"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(d.yerlesim) << " mode " << static_cast<int>(d.mod));
        const BoyaliGunler b = GunleriBoya(d.yerlesim, d.mod, kodlar, n);
        QString semboller;
        for (const QString& h : b.hucreler)
            semboller += h.isEmpty() ? QStringLiteral(".") : h;
        EXPECT_EQ(semboller, QString::fromUtf8(d.semboller));
        EXPECT_EQ(b.ozurlu, QString::fromUtf8(d.ozurlu));
        EXPECT_EQ(b.ozursuz, QString::fromUtf8(d.ozursuz));
    }

    // Mode N paints nothing and writes no totals, in every layout.
    for (Y y : {Y::AylikA4, Y::AylikA5, Y::Aylik2Tane, Y::HaftalikA4, Y::HaftalikA5, Y::Haftalik2Tane}) {
        const BoyaliGunler b = GunleriBoya(y, M::N, kodlar, n);
        EXPECT_EQ(b.hucreler.join(QString()), QString());
        EXPECT_TRUE(b.ozurlu.isEmpty() && b.ozursuz.isEmpty());
    }
    // Two half days make one day; without a month row A4 and A5 show "0", the others nothing.
    EXPECT_EQ(GunleriBoya(Y::AylikA4, M::B, QStringLiteral("YY"), 31).ozursuz, QStringLiteral("1"));
    EXPECT_EQ(GunleriBoya(Y::Aylik2Tane, M::H, QStringLiteral("YY"), 31).ozursuz, QStringLiteral("1,0"));
    EXPECT_EQ(GunleriBoya(Y::AylikA5, M::D, std::nullopt, 31).ozurlu, QStringLiteral("0"));
    EXPECT_TRUE(GunleriBoya(Y::HaftalikA4, M::D, std::nullopt, 7).ozurlu.isEmpty());
    EXPECT_EQ(BildirimModuSec(true, true), M::B);
    EXPECT_EQ(BildirimModuSec(true, false), M::D);
    EXPECT_EQ(BildirimModuSec(false, true), M::H);
    EXPECT_EQ(BildirimModuSec(false, false), M::N);
}

} // namespace
} // namespace nuvri::test
