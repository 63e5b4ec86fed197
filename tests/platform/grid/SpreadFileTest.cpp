// The grid's save file: round trips and refused files.
#include "platform/grid/SpreadGrid.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace nuvri::grid;
using nuvri::test::TempFolder;

namespace {

// ASSERT_TRUE needs a function that returns void. If the open fails it leaves just this helper,
// and the calling test goes on, marked as failed. The file is closed on return, so the bytes are
// there for the load that follows.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

TEST(SpreadFile, RoundTripKeepsEveryTextAndTheSize)
{
    TempFolder dir;
    SpreadGrid g;
    g.setMaxCols(4);
    g.setMaxRows(3);
    // These texts contain what the file format uses itself: the tab between fields, the line end
    // between rows, the backslash that starts an escape, and a literal \0, which the broken files
    // below use as a whole field. Unescaped, they would shift fields or rows when read back.
    const QStringList awkward = {QStringLiteral("a\tb"), QStringLiteral("satır\nsatır"),
                                 QStringLiteral("C:\\Nuvri\\Data"), QStringLiteral("\\0"),
                                 QStringLiteral("ÇĞİÖŞÜ çğıöşü"), QStringLiteral("\r\n son"),
                                 QStringLiteral("  boşluk  ")};
    // Seven texts go into nine cells, so the first two come round again in (3, 2) and (3, 3).
    // Column 4 stays unwritten and must come back empty.
    int i = 0;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            g.setText(r, c, awkward[i++ % awkward.size()]);
    g.setText(0, 0, QStringLiteral("köşe"));
    g.setText(0, 2, QStringLiteral("Öğrenci\tAdı"));
    g.setText(2, 0, QStringLiteral("İkinci"));
    g.setText(0, 3, QString());  // an empty header is not the default label
    const QString path = dir.file(QStringLiteral("tablo.txt"));
    QString error;
    ASSERT_TRUE(g.saveToFile(path, &error)) << error.toStdString();

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The first line holds the format name, the format version, the row count and the column
    // count.
    EXPECT_TRUE(f.readLine().startsWith("NuvriGrid\t1\t3\t4\n"));

    // The target starts larger and with old content, so the load has to shrink it to 3 x 4 and not
    // merely write over it.
    SpreadGrid back;
    back.setMaxCols(9);
    back.setMaxRows(20);
    back.setText(5, 5, QStringLiteral("eski"));
    ASSERT_TRUE(back.loadFromFile(path, &error)) << error.toStdString();
    EXPECT_EQ(back.maxRows(), 3);
    EXPECT_EQ(back.maxCols(), 4);
    // Both loops start at 0 to compare the column headings and row labels too.
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c <= 4; ++c) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(r).arg(c).toStdString());
            EXPECT_EQ(back.text(r, c), g.text(r, c));
        }
    EXPECT_EQ(back.text(0, 1), QStringLiteral("A"));
    EXPECT_EQ(back.text(0, 3), QString());
    EXPECT_EQ(back.text(3, 0), QStringLiteral("3"));
    // A default row label stays a row number after rows are inserted.
    back.insertRows(1);
    // The old row 3 is now row 4. Had its default label been restored as the plain text "3", it
    // would still read "3" here.
    EXPECT_EQ(back.text(4, 0), QStringLiteral("4"));
}

TEST(SpreadFile, BrokenFilesLeaveTheGridAsItWas)
{
    TempFolder dir;
    // After the first line comes one line for row 0 and one for each data row, with a label field
    // in front, so n columns need n + 1 fields. "rows missing" announces 2 rows but brings 1;
    // "fields missing" announces 2 columns, so 3 fields, but row 1 has 2. The last two sizes are
    // the largest int: one column more gives 2147483648, which the message must show without
    // overflowing.
    const struct {
        const char* what;
        QByteArray content;
        QString messagePart;
    } cases[] = {
        {"not ours", "Adı\tSoyadı\n", QStringLiteral("tablo dosyası değil")},
        {"later version", "NuvriGrid\t2\t0\t0\n\n", QStringLiteral("tablo dosyası değil")},
        {"negative size", "NuvriGrid\t1\t-1\t0\n", QStringLiteral("tablo dosyası değil")},
        {"rows missing", "NuvriGrid\t1\t2\t1\n\\0\t\\0\n\\0\tx\n", QStringLiteral("satır sayısı")},
        {"fields missing", "NuvriGrid\t1\t1\t2\n\t\\0\t\\0\n\\0\tx\n", QStringLiteral("3 alan")},
        {"bad escape", "NuvriGrid\t1\t1\t1\n\t\\0\n\\0\ta\\qb\n", QStringLiteral("bozuk")},
        {"cut escape", "NuvriGrid\t1\t1\t1\n\t\\0\n\\0\tab\\\n", QStringLiteral("bozuk")},
        {"largest row count", "NuvriGrid\t1\t2147483647\t1\n\t\\0\n", QStringLiteral("başlıktaki 2147483647")},
        {"largest column count", "NuvriGrid\t1\t0\t2147483647\n\t\\0\n", QStringLiteral("satırda 2147483648 alan")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.file(QStringLiteral("bozuk.txt"));
        writeFile(path, c.content);
        // A new grid for each case, so one bad load cannot hide behind the state left by another.
        // Its size and its one text are checked after the refusal.
        SpreadGrid g;
        g.setMaxCols(2);
        g.setMaxRows(2);
        g.setText(1, 1, QStringLiteral("kalır"));
        QString error;
        EXPECT_FALSE(g.loadFromFile(path, &error));
        EXPECT_TRUE(error.contains(c.messagePart)) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("bozuk.txt")));
        EXPECT_EQ(g.maxRows(), 2);
        EXPECT_EQ(g.text(1, 1), QStringLiteral("kalır"));
    }
    SpreadGrid g;
    QString error;
    EXPECT_FALSE(g.loadFromFile(dir.file(QStringLiteral("yok.txt")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("yok.txt")));
}
