// Number format strings with Turkish separators.
#include "platform/report/NumberFormat.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace nuvri::report;

TEST(ReportNumberFormat, PatternsPrintTurkishSeparators)
{
    struct Case {
        double value;
        // Patterns use the comma for grouping and the point for decimals, while the output swaps
        // them.
        const char* pattern;
        const char* expected;
    };
    // A # prints no digit for a leading zero, so 0 under ###,###,### gives nothing and 0.5 gives
    // ",50", while a 0 in the pattern forces the digit. Halves round away from zero: 1234.5
    // becomes 1.235, and 2.675 becomes 2,68 although its binary value lies slightly below. A
    // result rounded to zero loses its minus sign. Semicolons part the positive, negative and zero
    // forms; an empty third form prints nothing for 0, and a percent sign multiplies by 100.
    const Case cases[] = {
        {1234.5, "##,##0.00", "1.234,50"},
        {1234567.891, "##,##0.00", "1.234.567,89"},
        {0, "##,##0.00", "0,00"},
        {0.5, "##,##0.00", "0,50"},
        {-1234.5, "##,##0.00", "-1.234,50"},
        {1234.5, "#,##0", "1.235"},
        {999, "#,##0", "999"},
        {0, "#,##0", "0"},
        {0, "###,###,###", ""},
        {1500, "###,###,###", "1.500"},
        {0.5, "###,###,###,###.00", ",50"},
        {12345.678, "###,###,###,###.00", "12.345,68"},
        {2.5, "0.0", "2,5"},
        {0, "0.0", "0,0"},
        {7, "00", "07"},
        {2.675, "0.00", "2,68"},
        {-0.001, "0.00", "0,00"},
        {1234.5, "##,##0.00;;", "1.234,50"},
        {0, "##,##0.00;;", ""},
        {-5, "#,##0;(#,##0)", "(5)"},
        {0.25, "0%", "25%"},
        {1234.5, "\"TL \"#,##0.00", "TL 1.234,50"},
        {5, "0 \"gün\"", "5 gün"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
    }
}

TEST(ReportNumberFormat, ValuesOfEveryKind)
{
    EXPECT_EQ(formatValue(QVariant(), QStringLiteral("#,##0")), QString());
    // The last argument blanks zeros; other values such as 12 still print.
    EXPECT_EQ(formatValue(0, QStringLiteral("##,##0.00"), true), QString());
    EXPECT_EQ(formatValue(12.0, QStringLiteral("##,##0.00"), true), QStringLiteral("12,00"));
    // Grid texts already written the Turkish way are read back as numbers.
    EXPECT_EQ(formatValue(QStringLiteral("1.234,5"), QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
    // The zero is recognised in a text as well, even without a pattern.
    EXPECT_EQ(formatValue(QStringLiteral("0,00"), QString(), true), QString());
    // A text that is no number passes through unchanged, whatever the pattern.
    EXPECT_EQ(formatValue(QStringLiteral("ÖĞRENCİ"), QStringLiteral("#,##0")), QStringLiteral("ÖĞRENCİ"));
    EXPECT_EQ(formatValue(QDate(2024, 3, 5), QString()), QStringLiteral("05.03.2024"));
    EXPECT_EQ(formatValue(2.5, QString()), QStringLiteral("2,5"));

    double v = 0;
    EXPECT_TRUE(parseNumber(QStringLiteral("1.234,50"), &v));
    EXPECT_DOUBLE_EQ(v, 1234.5);
    // With no comma present, the point in 12.5 is the decimal sign; in 1.234,50 above it only
    // groups.
    EXPECT_TRUE(parseNumber(QStringLiteral("12.5"), &v));
    EXPECT_DOUBLE_EQ(v, 12.5);
    EXPECT_FALSE(parseNumber(QStringLiteral("abc"), &v));
    EXPECT_FALSE(parseNumber(QString(), &v));
}
