// Sorting grid rows: Turkish order, several keys, numbers and dates by value.
#include "platform/grid/SpreadGrid.h"
#include "platform/grid/SpreadSort.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace nuvri::grid;

namespace {

// Starts at row 1, so the headings in row 0 are not part of the compared lists.
QStringList column(const SpreadGrid& g, int col)
{
    QStringList out;
    for (int r = 1; r <= g.maxRows(); ++r)
        out.append(g.text(r, col));
    return out;
}

void fill(SpreadGrid& g, const QList<QStringList>& rows)
{
    // The first row sets the number of columns, and value(0) gives an empty list when there are no
    // rows, where rows[0] would be out of range. List indexes count from 0 and grid cells from 1,
    // hence the + 1 below.
    g.setMaxCols(int(rows.value(0).size()));
    g.setMaxRows(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            g.setText(r + 1, c + 1, rows[r][c]);
}

}  // namespace

// The pairs are picked so that plain code point order would get many of them wrong: Ç comes after
// every unaccented letter there, but here it must stand between C and D. "Ugur" and "Uğur" are
// decided at their second letter, and "Gül" comes before the single letter "Ğ" because the first
// letter outweighs length.
TEST(SpreadSort, TurkishPairs)
{
    const struct {
        const char16_t* before;
        const char16_t* after;
    } pairs[] = {
        {u"Cem", u"Çınar"}, {u"Çınar", u"Dede"}, {u"Işık", u"İnci"}, {u"ılık", u"inci"},
        {u"Oya", u"Ömer"},  {u"Sema", u"Şule"},  {u"Uğur", u"Ümit"}, {u"Ugur", u"Uğur"},
        {u"Zeki", u"Zeynep"}, {u"Gül", u"Ğ"},
    };
    for (const auto& p : pairs) {
        const QString a = QString::fromUtf16(p.before), b = QString::fromUtf16(p.after);
        SCOPED_TRACE((a + u'<' + b).toStdString());
        EXPECT_LT(compareTurkish(a, b), 0);
        // Both directions are checked, since a sort needs a comparison that changes sign when its
        // arguments are swapped.
        EXPECT_GT(compareTurkish(b, a), 0);
    }
    // Case pairs in Turkish: I/ı and İ/i.
    EXPECT_EQ(compareTurkish(QStringLiteral("IŞIK"), QStringLiteral("ışık")), 0);
    EXPECT_EQ(compareTurkish(QStringLiteral("İNCİ"), QStringLiteral("inci")), 0);
}

TEST(SpreadSort, ByColumnInTurkishOrderIgnoringCase)
{
    SpreadGrid g;
    const QStringList names = {QStringLiteral("Ümit"), QStringLiteral("dede"), QStringLiteral("İnci"),
                               QStringLiteral("Şule"), QStringLiteral("Cem"),  QStringLiteral("Oya"),
                               QStringLiteral("Işık"), QStringLiteral("Ömer"), QStringLiteral("Uğur"),
                               QStringLiteral("sema"), QStringLiteral("Çınar"), QString()};
    // Column 1 holds each name's starting index, so after the sort it tells where a row came from:
    // "Ümit" starts with 0 in row 1.
    QList<QStringList> rows;
    for (int i = 0; i < names.size(); ++i)
        rows.append({QString::number(i), names[i]});
    fill(g, rows);
    g.setText(0, 2, QStringLiteral("Adı"));
    g.setCellBackColor(1, 2, QColor(Qt::red));  // on "Ümit"
    g.goToCell(3, 1);

    g.sortByColumn(2);
    // The empty name sorts before all others here and so comes last in the descending sort below.
    EXPECT_EQ(column(g, 2),
              (QStringList{QString(), QStringLiteral("Cem"), QStringLiteral("Çınar"),
                           QStringLiteral("dede"), QStringLiteral("Işık"), QStringLiteral("İnci"),
                           QStringLiteral("Oya"), QStringLiteral("Ömer"), QStringLiteral("sema"),
                           QStringLiteral("Şule"), QStringLiteral("Uğur"), QStringLiteral("Ümit")}));
    // Whole rows move, with their cells' colours; headers and the active cell stay.
    EXPECT_EQ(g.text(12, 1), QStringLiteral("0"));
    EXPECT_EQ(g.cellBackColor(12, 2), QColor(Qt::red));
    EXPECT_EQ(g.text(0, 2), QStringLiteral("Adı"));
    // The active cell keeps its place in the grid and does not follow its row: "İnci" was in row 3
    // and is now in row 6, while row 3 holds "Çınar".
    EXPECT_EQ(g.activeRow(), 3);

    g.sortByColumn(2, false);
    EXPECT_EQ(g.text(1, 2), QStringLiteral("Ümit"));
    EXPECT_EQ(g.text(12, 2), QString());
}

TEST(SpreadSort, SeveralKeysWithTiesKeepingOrder)
{
    SpreadGrid g;
    fill(g, {
                {QStringLiteral("10A"), QStringLiteral("Şahin"), QStringLiteral("1")},
                {QStringLiteral("9B"), QStringLiteral("Ak"), QStringLiteral("2")},
                {QStringLiteral("10A"), QStringLiteral("Ak"), QStringLiteral("3")},
                {QStringLiteral("9B"), QStringLiteral("Şahin"), QStringLiteral("4")},
                {QStringLiteral("10A"), QStringLiteral("AK"), QStringLiteral("5")},
                {QStringLiteral("9B"), QStringLiteral("Çelik"), QStringLiteral("6")},
            });
    // Class descending, then surname ascending; "Ak" and "AK" tie and keep their order.
    g.sortRows({{1, false}, {2, true}});
    // "9B" comes before "10A" in descending order because the column is compared as text, where 9
    // is greater than 1. Within 9B the names run Ak, Çelik, Şahin (2, 6, 4), and within 10A they
    // run Ak, AK, Şahin (3, 5, 1).
    EXPECT_EQ(column(g, 3), (QStringList{QStringLiteral("2"), QStringLiteral("6"),
                                         QStringLiteral("4"), QStringLiteral("3"),
                                         QStringLiteral("5"), QStringLiteral("1")}));

    // Keys beyond the eighth take no part.
    QList<SortKey> keys(8, SortKey{1, true});
    keys.append(SortKey{3, false});
    g.sortRows(keys);
    // Starting from the order 2, 6, 4, 3, 5, 1, the class key alone gives 3, 5, 1 and then 2, 6,
    // 4, with ties left as they were. Had the ninth key counted, column 3 would run down within
    // each class as 5, 3, 1 and 6, 4, 2.
    EXPECT_EQ(column(g, 3), (QStringList{QStringLiteral("3"), QStringLiteral("5"),
                                         QStringLiteral("1"), QStringLiteral("2"),
                                         QStringLiteral("6"), QStringLiteral("4")}));
}

TEST(SpreadSort, NumbersAndDatesByValueTextsAsText)
{
    SpreadGrid g;
    const QStringList amounts = {QStringLiteral("1.234,50"), QStringLiteral("99,00"), QString(),
                                 QStringLiteral("-5,00"), QStringLiteral("5,00")};
    QList<QStringList> rows;
    // Both columns hold the same texts, so only the column type can make the two sorts differ.
    for (const QString& a : amounts)
        rows.append({a, a});
    fill(g, rows);
    g.setColumnType(1, CellType::Number);
    g.sortByColumn(1);
    // The dot groups thousands and the comma marks decimals, so "1.234,50" is 1234.5 and comes
    // last. In the text column below it comes before "5,00", because 1 is less than 5.
    EXPECT_EQ(column(g, 1), (QStringList{QString(), QStringLiteral("-5,00"), QStringLiteral("5,00"),
                                         QStringLiteral("99,00"), QStringLiteral("1.234,50")}));
    g.sortByColumn(2);  // the same texts in a text column
    EXPECT_EQ(column(g, 2), (QStringList{QString(), QStringLiteral("-5,00"), QStringLiteral("1.234,50"),
                                         QStringLiteral("5,00"), QStringLiteral("99,00")}));

    SpreadGrid d;
    fill(d, {{QStringLiteral("01.02.2024")}, {QStringLiteral("15.01.2024")}, {QStringLiteral("31.12.2023")}});
    d.setColumnType(1, CellType::Date);
    d.sortByColumn(1);
    // Compared as text, "01.02.2024" would come first; as a date it is the latest of the three.
    EXPECT_EQ(column(d, 1), (QStringList{QStringLiteral("31.12.2023"), QStringLiteral("15.01.2024"),
                                         QStringLiteral("01.02.2024")}));
}

TEST(SpreadSort, BlockSortMovesOnlyTheBlock)
{
    SpreadGrid g;
    fill(g, {
                {QStringLiteral("x1"), QStringLiteral("c"), QStringLiteral("3")},
                {QStringLiteral("x2"), QStringLiteral("b"), QStringLiteral("2")},
                {QStringLiteral("x3"), QStringLiteral("a"), QStringLiteral("1")},
                {QStringLiteral("x4"), QStringLiteral("0"), QStringLiteral("0")},
            });
    // The block runs from row 1, column 2 to row 3, column 3. Column 1 must stay as it is, and so
    // must row 4, whose "0" would sort to the top if it were taken in.
    g.sortBlock(1, 2, 3, 3, {{2, true}});
    EXPECT_EQ(column(g, 1), (QStringList{QStringLiteral("x1"), QStringLiteral("x2"),
                                         QStringLiteral("x3"), QStringLiteral("x4")}));
    EXPECT_EQ(column(g, 2), (QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                         QStringLiteral("c"), QStringLiteral("0")}));
    EXPECT_EQ(column(g, 3), (QStringList{QStringLiteral("1"), QStringLiteral("2"),
                                         QStringLiteral("3"), QStringLiteral("0")}));
    // A block from row 0 sorts from row 1: headers never move.
    g.setText(0, 2, QStringLiteral("Başlık"));
    g.sortBlock(0, 1, 4, 3, {{2, false}});
    EXPECT_EQ(g.text(0, 2), QStringLiteral("Başlık"));
    // Descending order over rows 1 to 4 brings "c" up from row 3, so the rows were sorted even
    // though the block began at the heading.
    EXPECT_EQ(g.text(1, 2), QStringLiteral("c"));
}

TEST(SpreadSort, NumbersHeldAsTextSortByValueWhereTheColumnSaysSo)
{
    // Student and identity numbers as the database holds them, and a typed row that is no number.
    const QStringList held = {QStringLiteral("       123"), QStringLiteral("  0042"), QStringLiteral("10A"),
                              QString(), QStringLiteral("7"), QStringLiteral("12345678901")};
    QList<QStringList> rows;
    for (const QString& n : held)
        rows.append({n, n});
    SpreadGrid g;
    fill(g, rows);
    g.setColumnType(1, CellType::Static);
    // The column type stays Static, so the order by value below comes from this setting and not
    // from the type.
    g.setColumnSortsAsNumber(1, true);
    EXPECT_TRUE(g.columnSortsAsNumber(1));
    EXPECT_FALSE(g.columnSortsAsNumber(2));

    g.sortByColumn(1);
    // Leading spaces and zeros do not count, so "  0042" is 42 and comes before 123. The
    // eleven-digit number is too large for 32 bits and must still compare correctly. "10A" is no
    // number and goes after all of them, not next to 10.
    const QStringList byValue = {QString(), QStringLiteral("7"), QStringLiteral("  0042"), QStringLiteral("       123"),
                                 QStringLiteral("12345678901"), QStringLiteral("10A")};
    EXPECT_EQ(column(g, 1), byValue);  // texts kept as they were held
    g.sortRows({{1, false}});
    QStringList reversed = byValue;
    // No two rows are equal by value, so descending order is the exact mirror: "10A" first and the
    // empty cell last.
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(column(g, 1), reversed);

    // The same texts in a column without the setting sort as text.
    g.sortByColumn(2);
    EXPECT_NE(column(g, 2), byValue);
    // As text the long number comes before "7", because its first digit, 1, is smaller.
    EXPECT_LT(column(g, 2).indexOf(QStringLiteral("12345678901")), column(g, 2).indexOf(QStringLiteral("7")));
    g.setColumnSortsAsNumber(1, false);
    EXPECT_FALSE(g.columnSortsAsNumber(1));
}
