// Code 39 and Code 128 encodings against their published patterns.
#include "platform/report/Barcode.h"

#include <gtest/gtest.h>

#include <set>

using namespace nuvri::report;

namespace {

// Modules as a bar string ("1" bar, "0" space).
std::string bits(const std::vector<int>& modules)
{
    std::string out;
    bool bar = true;
    for (int w : modules) {
        out.append(static_cast<size_t>(w), bar ? '1' : '0');
        bar = !bar;
    }
    return out;
}

}  // namespace

TEST(ReportBarcode, Code128SetCForTenDigits)
{
    // "0430000001": start C, 04 30 00 00 01, check (105 + 4 + 60 + 0 + 0 + 5) % 103 = 71.
    EXPECT_EQ(code128Symbols(QStringLiteral("0430000001")), (std::vector<int>{105, 4, 30, 0, 0, 1, 71}));
    const BarcodeEncoding enc = encodeCode128(QStringLiteral("0430000001"));
    ASSERT_TRUE(enc.ok());
    EXPECT_EQ(bits(enc.modules),
              "11010011100"   // start C
              "10010001100"   // 04
              "11011011000"   // 30
              "11011001100"   // 00
              "11011001100"   // 00
              "11001101100"   // 01
              "10011010000"   // check 71
              "1100011101011");  // stop
    EXPECT_EQ(enc.totalModules(), 6 * 11 + 11 + 13);
}

TEST(ReportBarcode, Code128SetsAndTable)
{
    // Text goes in set B: start B (104), 'A' = 33, 'b' = 66; check (104 + 33 + 132) % 103 = 63.
    EXPECT_EQ(code128Symbols(QStringLiteral("Ab")), (std::vector<int>{104, 33, 66, 63}));
    // A long run of digits after text switches to set C.
    const std::vector<int> mixed = code128Symbols(QStringLiteral("AB123456"));
    ASSERT_GE(mixed.size(), 4u);
    EXPECT_EQ(mixed[0], 104);
    EXPECT_EQ(mixed[3], 99);  // CODE C
    EXPECT_EQ(mixed[4], 12);
    // An odd digit count: pairs in C, the last digit in B.
    const std::vector<int> odd = code128Symbols(QStringLiteral("12345"));
    EXPECT_EQ(odd, (std::vector<int>{105, 12, 34, 100, 21, (105 + 12 + 68 + 300 + 84) % 103}));
    // Every symbol is 11 modules with an even bar total, and no two are alike.
    std::set<std::vector<int>> seen;
    for (int s = 0; s <= 105; ++s) {
        SCOPED_TRACE(s);
        const std::vector<int> w = code128Pattern(s);
        ASSERT_EQ(w.size(), 6u);
        EXPECT_EQ(w[0] + w[1] + w[2] + w[3] + w[4] + w[5], 11);
        EXPECT_EQ((w[0] + w[2] + w[4]) % 2, 0);
        EXPECT_TRUE(seen.insert(w).second);
    }
    QString error;
    EXPECT_TRUE(code128Symbols(QStringLiteral("Şube"), &error).empty());
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(encodeCode128(QString()).ok());
}

TEST(ReportBarcode, Code39)
{
    // "*A1*": wide = 3 modules here; the published narrow/wide patterns (wide = 2) are
    // *: 100101101101, A: 110101001011, 1: 110100101011.
    const BarcodeEncoding enc = encodeCode39(QStringLiteral("a1"));
    ASSERT_TRUE(enc.ok());
    std::string narrowWide;
    bool bar = true;
    for (int w : enc.modules) {
        narrowWide.append(w == 3 ? 2u : 1u, bar ? '1' : '0');
        bar = !bar;
    }
    EXPECT_EQ(narrowWide, "100101101101" "0" "110101001011" "0" "110100101011" "0" "100101101101");
    // Each character: nine elements, three of them wide.
    for (const QString& c : {QStringLiteral("0"), QStringLiteral("Z"), QStringLiteral("%"), QStringLiteral("-")}) {
        SCOPED_TRACE(c.toStdString());
        const BarcodeEncoding one = encodeCode39(c);
        ASSERT_EQ(one.modules.size(), 9u * 3 + 2);
        int wide = 0;
        for (size_t i = 10; i < 19; ++i)
            wide += one.modules[i] == 3;
        EXPECT_EQ(wide, 3);
    }
    // Check character: "A1" -> (10 + 1) % 43 = 11 = 'B'.
    const BarcodeEncoding checked = encodeCode39(QStringLiteral("A1"), true);
    EXPECT_EQ(checked.modules.size(), enc.modules.size() + 10);
    const std::vector<int> b = encodeCode39(QStringLiteral("B")).modules;
    EXPECT_EQ(std::vector<int>(checked.modules.begin() + 30, checked.modules.begin() + 39),
              std::vector<int>(b.begin() + 10, b.begin() + 19));
    EXPECT_FALSE(encodeCode39(QStringLiteral("A*B")).ok());
    EXPECT_FALSE(encodeCode39(QStringLiteral("Ç")).ok());
}
