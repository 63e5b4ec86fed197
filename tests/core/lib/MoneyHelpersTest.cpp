/*
 * Checks the rounding and Turkish formatting of amounts, and the month and day names, mostly
 * through tables of input and expected result. The rounding functions are held to one rule, half
 * away from zero on the decimal text of the number, and are checked against each other as well as
 * against literals. One test parses the rounded text back into a number, and another rebuilds that
 * text with string arithmetic of its own. Random inputs come from fixed seeds, and SCOPED_TRACE
 * names the row that failed.
 */
#include "core/lib/MoneyHelpers.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace nuvri;

namespace {

// Expected texts are UTF-8 literals, so letters such as "Ş" and "ı" need this decoding before they
// can be compared with a QString.
QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(MoneyHelpers, IkiHaneYuvarlaRoundsTheDecimalValueHalfAwayFromZero)
{
    // 1.005 and 2.675 have no exact double; the stored values lie slightly below the half, so
    // plain binary rounding would give 1.00 and 2.67. The expected 1.01 and 2.68 follow the
    // decimal text instead. Not-a-number, infinity and amounts beyond the Currency range give 0.
    const struct {
        double tutar;
        double beklenen;
    } durumlar[] = {
        {10.125, 10.13},
        {10.1249, 10.12},
        {-10.125, -10.13},
        {1.005, 1.01},
        {2.675, 2.68},
        {-2.675, -2.68},
        {0.005, 0.01},
        {0.0049, 0},
        {-0.004, 0},
        {9.995, 10},
        {99999.995, 100000},
        {1234.5, 1234.5},
        {0, 0},
        {17002.1234, 17002.12},
        // The argument is a Currency amount: it keeps four decimals before the cents.
        {1.00499999, 1.01},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {1e300, 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tutar);
        // The comparison is exact, with no tolerance: the result must be the very double the
        // literal denotes. It can't tell -0.0 from 0.0, so the sign of a zero isn't checked here.
        EXPECT_EQ(IkiHaneYuvarla(d.tutar), d.beklenen);
    }
}

TEST(MoneyHelpers, OndalikYuvarlaToAnyNumberOfDecimals)
{
    // Each row fixes both the text and the number. The text keeps its trailing zeros (12 at two
    // decimals is "12.00"), a carry may lengthen the whole part (999.9999 becomes "1000.00"), and
    // a negative that rounds to zero loses its sign (-0.00004 at four decimals is "0.0000").
    const struct {
        double deger;
        int hane;
        const char* metin;
        double yuvarlanmis;
    } durumlar[] = {
        {2.5, 0, "3", 3},
        {-2.5, 0, "-3", -3},
        {0.4999, 0, "0", 0},
        {1.0005, 3, "1.001", 1.001},
        {0.1 + 0.2, 2, "0.30", 0.3},
        {123.456789, 4, "123.4568", 123.4568},
        {-0.00004, 4, "0.0000", 0},
        {1e-7, 6, "0.000000", 0},
        {5e-7, 6, "0.000001", 0.000001},
        {999.9999, 2, "1000.00", 1000},
        {12, 2, "12.00", 12},
        {1e15, 2, "1000000000000000.00", 1e15},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.deger) + " @" + std::to_string(d.hane));
        EXPECT_EQ(OndalikMetin(d.deger, d.hane), s(d.metin));
        EXPECT_EQ(OndalikYuvarla(d.deger, d.hane), d.yuvarlanmis);
    }
    // Not-a-number has no digits to show, so the text is empty rather than "0.00".
    EXPECT_TRUE(OndalikMetin(std::numeric_limits<double>::quiet_NaN(), 2).isEmpty());
}

// Rounding works on numbers; it must give exactly what rounding the decimal text gives, above all
// for amounts at or next to a half of the last kept decimal.
TEST(MoneyHelpers, OndalikYuvarlaAgreesWithTheDecimalTextEverywhere)
{
    // The fixed seed repeats the same engine sequence on each run, so a failing amount can be met
    // again.
    std::mt19937_64 rastgele(20240901);
    std::uniform_int_distribution<qint64> kurus(-10'000'000'000LL, 10'000'000'000LL);
    std::uniform_int_distribution<int> haneSec(0, 6);
    auto metinden = [](double d, int hane) { return OndalikMetin(d, hane).toDouble(); };
    int denenen = 0;
    for (int i = 0; i < 20000; ++i) {
        const int hane = haneSec(rastgele);
        const double birim = std::pow(10.0, -hane);
        // An amount of whole units, the half between two of them, and the doubles around both.
        const double tam = double(kurus(rastgele) % 100'000'000) * birim;
        // With hane 2 and a draw of 123456, tam is 1234.56 and the halves on either side are
        // 1234.565 and 1234.555. The last candidate is an unrelated amount with up to four
        // decimals, whatever hane is.
        for (double d : {tam, tam + birim / 2, tam - birim / 2, double(kurus(rastgele)) / 1e4}) {
            // One representable step below or above a half can change the rounding, so each
            // candidate is tried together with its two neighbouring doubles.
            for (double komsu : {std::nextafter(d, -HUGE_VAL), d, std::nextafter(d, HUGE_VAL)}) {
                ASSERT_EQ(OndalikYuvarla(komsu, hane), metinden(komsu, hane))
                    << std::setprecision(17) << komsu << " @" << hane;
                ++denenen;
            }
        }
    }
    EXPECT_GT(denenen, 0);
    // Edge values the random draw can't be relied on to hit: 4503599627370495.5 is the largest
    // double that still has a fraction, 5e-324 the smallest positive one, and -0.0 carries a sign
    // its text must not show.
    for (double d : {1.005, 2.675, -2.675, 0.125, 1e13 + 0.5, 4503599627370495.5, -0.0, 5e-324})
        for (int hane = 0; hane <= 15; ++hane)
            EXPECT_EQ(OndalikYuvarla(d, hane), metinden(d, hane)) << d << " @" << hane;
}

// Halves go away from zero at the fourth decimal too, so -0.00005 becomes -0.0001. 1e16 lies above
// the Currency maximum of about 922337203685477.58 and gives 0, not the nearest limit.
TEST(MoneyHelpers, ParaDegeriKeepsFourDecimalsWithinTheCurrencyRange)
{
    EXPECT_EQ(ParaDegeri(2.71828), 2.7183);
    EXPECT_EQ(ParaDegeri(-0.00005), -0.0001);
    EXPECT_EQ(ParaDegeri(922337203685477.0), 922337203685477.0);
    EXPECT_EQ(ParaDegeri(1e16), 0);
}

TEST(MoneyHelpers, Formatters)
{
    // Null, zero and unreadable text share one outcome: "0.00" with a dot from TutarFormatla,
    // blank from the other two. An amount that only rounds to zero is different: 0.001 gives
    // "0,00" with a comma and is not blanked. TutarFormatlaBos3 shows a third decimal only when
    // there is one, so 12.345 is "12,345" but 12.3 is "12,30". Text input is read the Turkish way,
    // the dot grouping thousands, and true counts as -1.
    const struct {
        QVariant tutar;
        const char* formatla;
        const char* bos;
        const char* bos3;
    } durumlar[] = {
        {QVariant(), "0.00", "", ""},
        {QVariant(0), "0.00", "", ""},
        {QVariant(s("")), "0.00", "", ""},
        {QVariant(s("kalem")), "0.00", "", ""},
        {QVariant(1234.5), "1.234,50", "1.234,50", "1.234,50"},
        {QVariant(12.345), "12,35", "12,35", "12,345"},
        {QVariant(12.345f), "12,35", "12,35", "12,345"},
        {QVariant(12.3f), "12,30", "12,30", "12,30"},
        {QVariant(1234567.891), "1.234.567,89", "1.234.567,89", "1.234.567,891"},
        {QVariant(-1234.5), "-1.234,50", "-1.234,50", "-1.234,50"},
        {QVariant(0.001), "0,00", "0,00", "0,001"},
        {QVariant(-0.001), "0,00", "0,00", "-0,001"},
        {QVariant(999.999), "1.000,00", "1.000,00", "999,999"},
        {QVariant(s("1.234,5")), "1.234,50", "1.234,50", "1.234,50"},
        {QVariant(100), "100,00", "100,00", "100,00"},
        {QVariant(true), "-1,00", "-1,00", "-1,00"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tutar.toString().toStdString());
        EXPECT_EQ(TutarFormatla(d.tutar), s(d.formatla));
        EXPECT_EQ(TutarFormatlaBos(d.tutar), s(d.bos));
        EXPECT_EQ(TutarFormatlaBos3(d.tutar), s(d.bos3));
    }
}

// The amount's text is the rounding of its shortest decimal text, worked digit by digit: the
// same text as that decimal text rounded through strings, for whole amounts, halves at every
// decimal, carries through nines, negatives and their zeros, the largest amounts and amounts
// drawn at random.
TEST(MoneyHelpers, OndalikMetinRoundsTheShortestDecimalTextDigitByDigit)
{
    // An independent rounding to compare with. Without a precision argument std::to_chars writes
    // the shortest digits that read back as the same double, so 1.005 comes out as "1.005" and not
    // as its longer binary expansion.
    const auto metinle = [](double deger, int hane) -> QString {
        char tampon[400];
        const auto [son, hata] =
            std::to_chars(tampon, tampon + sizeof tampon, deger, std::chars_format::fixed);
        // std::to_chars writes no terminating zero, so the string is built from the end pointer it
        // returns.
        std::string metin(tampon, son);
        const bool negatif = metin.front() == '-';
        if (negatif)
            metin.erase(0, 1);
        const std::size_t nokta = metin.find('.');
        std::string tam = metin.substr(0, nokta);
        std::string kesir = nokta == std::string::npos ? std::string() : metin.substr(nokta + 1);
        const auto h = static_cast<std::size_t>(hane);
        // The first dropped digit alone decides, and must be read before resize cuts it off. For
        // 1.005 at two decimals it is '5', so the kept digits "100" go up to "101", giving "1.01".
        const bool yukari = kesir.size() > h && kesir[h] >= '5';
        kesir.resize(h, '0');
        std::string rakamlar = tam + kesir;
        // Adds one to the last kept digit and carries through nines. 9.995 at two decimals starts
        // as "999", turns into "000" and gains a leading '1', giving "1000".
        for (std::size_t i = rakamlar.size(); yukari && i-- > 0;) {
            if (rakamlar[i] != '9') {
                ++rakamlar[i];
                break;
            }
            rakamlar[i] = '0';
            if (i == 0)
                rakamlar.insert(rakamlar.begin(), '1');
        }
        // Counted from the right after the carry, because the whole part may have grown: "1000"
        // with two decimals splits into "10" and "00".
        const std::size_t t = rakamlar.size() - h;
        // The minus is kept only if a nonzero digit is left, so -0.004 at two decimals reads
        // "0.00".
        QString sonuc = negatif && rakamlar.find_first_not_of('0') != std::string::npos
                            ? QStringLiteral("-")
                            : QString();
        sonuc += QString::fromStdString(rakamlar.substr(0, t));
        if (h > 0)
            sonuc += u'.' + QString::fromStdString(rakamlar.substr(t));
        return sonuc;
    };
    std::vector<double> degerler{0.0,
                                 -0.0,
                                 1.0,
                                 -1.0,
                                 0.5,
                                 -0.5,
                                 1.005,
                                 -1.005,
                                 2.675,
                                 9.995,
                                 99.995,
                                 999999.995,
                                 0.004,
                                 -0.004,
                                 0.0049,
                                 12345.6789,
                                 17000.0,
                                 1234567.891,
                                 922337203685477.5807,
                                 1e-7,
                                 123456789012345.0,
                                 0.125,
                                 10.125,
                                 -10.125};
    std::mt19937_64 rastgele(104);
    std::uniform_int_distribution<long long> sent(-1'000'000'000LL, 1'000'000'000LL);
    // The divisor runs from 1 to 100000, so the amounts have from none to five decimals.
    for (int i = 0; i < 20000; ++i)
        degerler.push_back(static_cast<double>(sent(rastgele)) / std::pow(10.0, i % 6));
    for (const double d : degerler)
        for (int hane : {0, 1, 2, 3, 4, 15})
            ASSERT_EQ(OndalikMetin(d, hane), metinle(d, hane))
                << std::setprecision(17) << d << " " << hane;
    EXPECT_EQ(TutarFormatla(1234567.895), s("1.234.567,90"));
    EXPECT_EQ(TutarFormatla(-999.995), s("-1.000,00"));
    // At three decimals -0.0004 is zero, so both the sign and the third decimal disappear.
    EXPECT_EQ(TutarFormatlaBos3(-0.0004), s("0,00"));
}

TEST(MoneyHelpers, AyAdi)
{
    const char* adlar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                           "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    for (int ay = 1; ay <= 12; ++ay) {
        SCOPED_TRACE(ay);
        EXPECT_EQ(AyAdi(ay), s(adlar[ay - 1]));
    }
    // A number given as text is accepted, but 2.5 is neither rounded nor cut to a month, and a
    // month's own name isn't read back. Values outside 1 to 12 give an empty name.
    EXPECT_EQ(AyAdi(s("9")), s("Eylül"));
    for (const QVariant& deger : {QVariant(0), QVariant(13), QVariant(), QVariant(-1),
                                  QVariant(2.5), QVariant(s("Mart"))}) {
        SCOPED_TRACE(deger.toString().toStdString());
        EXPECT_EQ(AyAdi(deger), QString());
    }
}

TEST(MoneyHelpers, GunAdi)
{
    // The first seven rows are one full week, Monday to Sunday. Text is read as day.month.year; a
    // day that doesn't exist, such as 31.02.2024, gives an empty name instead of rolling over into
    // March, and a bare number isn't taken as a date.
    const struct {
        QVariant tarih;
        const char* beklenen;
    } durumlar[] = {
        {QVariant(QDate(2023, 9, 11)), "Pazartesi"},
        {QVariant(QDate(2023, 9, 12)), "Salı"},
        {QVariant(QDate(2023, 9, 13)), "Çarşamba"},
        {QVariant(QDate(2023, 9, 14)), "Perşembe"},
        {QVariant(QDate(2023, 9, 15)), "Cuma"},
        {QVariant(QDate(2023, 9, 16)), "Cumartesi"},
        {QVariant(QDate(2023, 9, 17)), "Pazar"},
        {QVariant(s("29.02.2024")), "Perşembe"},
        {QVariant(QDateTime(QDate(2024, 1, 1), QTime(9, 0))), "Pazartesi"},
        {QVariant(s("tarih değil")), ""},
        {QVariant(s("31.02.2024")), ""},
        {QVariant(), ""},
        {QVariant(5), ""},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.tarih.toString().toStdString());
        EXPECT_EQ(GunAdi(d.tarih), s(d.beklenen));
    }
}

TEST(MoneyHelpers, AyGunSayisi)
{
    // 1900 and 2000 separate the century rule from the plain four-year rule: only the one
    // divisible by 400 has 29 days in February. A month outside 1 to 12 gives 0 days.
    const struct {
        qint32 yil;
        qint16 ay;
        qint16 beklenen;
    } durumlar[] = {
        {2024, 2, 29}, {2023, 2, 28},  {2025, 13, 0}, {2025, 0, 0},  {2023, 1, 31},
        {2023, 4, 30}, {2023, 12, 31}, {1900, 2, 28}, {2000, 2, 29}, {2023, 9, 30},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.yil) + "/" + std::to_string(d.ay));
        EXPECT_EQ(AyGunSayisi(d.yil, d.ay), d.beklenen);
    }
}
