// .xls files written by the office layer and read back by an independent reader.
#include "platform/office/XlsWriter.h"
#include "tests/platform/office/XlsReadBack.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>

#include <freexl.h>

#include <functional>

#include <cmath>
#include <limits>

using namespace nuvri::office;
using nuvri::test::readXls;
using nuvri::test::ReadBook;
using nuvri::test::TempFolder;

namespace {

// Writes workbooks with writeXls into a temporary folder and checks what comes back from the file.
// Cell values and sheet sizes are read through readXls; the shared strings, record lengths, number
// formats and palette come from the raw records, which FreeXL does not expose or does not join
// correctly. The refusal tests look at the returned message instead, and at whether an existing
// file kept its bytes. Each test has its own folder, so none depends on another's files or on the
// order they run in.
const QString Turkish = QStringLiteral("ÇĞİÖŞÜçğıöşü");

// The write is checked with EXPECT because ASSERT cannot be used in a function that returns a
// value. After a failed write the read still runs, so callers check the returned book's error
// before they look at its sheets.
ReadBook writeAndRead(const Workbook& book, const TempFolder& dir, const QString& name)
{
    const QString path = dir.file(name);
    QString error;
    EXPECT_TRUE(writeXls(book, path, &error)) << error.toStdString();
    return readXls(path);
}

// A file that cannot be opened gives the same empty result as an empty file, so a comparison means
// something only against bytes known to be there.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(XlsWriter, TextsNumbersAndEmptyCellsReadBackUnchanged)
{
    TempFolder dir;
    Sheet sheet(QStringLiteral("Devamsızlık"));
    struct Case {
        int row, col;
        QVariant value;  // QString or double
    };
    const QList<Case> cases = {
        {0, 0, QStringLiteral("Öğrenci No")},
        {0, 1, QStringLiteral("Adı Soyadı")},
        {0, 3, Turkish},
        {1, 0, QStringLiteral("0042")},  // numbers kept as text stay text
        {1, 1, QStringLiteral("Işık İnci Şahin")},
        {1, 2, 1234.5},
        {1, 3, -0.01},
        {2, 2, 0.0},
        {2, 3, 1e15},
        {3, 0, QStringLiteral("a\tb\nc \"tırnak\" {}\\")},
        {5, 7, 42.0},
        {7, 1, QString(QChar(0x20AC)) + QStringLiteral(" 𝄞")},  // beyond Latin, and a surrogate pair
    };
    for (const Case& c : cases) {
        // The variant's type picks the setter, so "0042" goes in as text and 42.0 as a number.
        if (c.value.typeId() == QMetaType::Double)
            sheet.setNumber(c.row, c.col, c.value.toDouble());
        else
            sheet.setText(c.row, c.col, c.value.toString());
    }
    sheet.setText(4, 4, QString());  // an empty text writes no cell
    Workbook book;
    book.sheets.append(sheet);

    const ReadBook read = writeAndRead(book, dir, QStringLiteral("Devamsızlik.xls"));
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    EXPECT_EQ(read.biffVersion, unsigned(FREEXL_BIFF_VER_8));
    EXPECT_EQ(read.codepage, unsigned(FREEXL_BIFF_UTF16LE));
    ASSERT_EQ(read.sheets.size(), 1);
    EXPECT_EQ(read.sheets[0].name, QStringLiteral("Devamsızlık"));
    // The size runs to the furthest cell used, counted from 1: row 7 comes from the last case and
    // column 7 from (5, 7), which makes 8 by 8.
    EXPECT_EQ(read.sheets[0].rows, 8u);
    EXPECT_EQ(read.sheets[0].cols, 8u);
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.row).arg(c.col).toStdString());
        const QVariant got = read.sheets[0].at(unsigned(c.row), unsigned(c.col));
        if (c.value.typeId() == QMetaType::Double) {
            ASSERT_EQ(got.typeId(), QMetaType::Double);
            EXPECT_DOUBLE_EQ(got.toDouble(), c.value.toDouble());
        } else {
            ASSERT_EQ(got.typeId(), QMetaType::QString);
            EXPECT_EQ(got.toString(), c.value.toString());
        }
    }
    // Catches cells nobody asked for, which the loop above cannot see, such as a text cell written
    // for the empty text at (4, 4).
    EXPECT_EQ(read.sheets[0].cells.size(), size_t(cases.size()));
}

TEST(XlsWriter, ThreeHundredRowsOfTwentyColumns)
{
    TempFolder dir;
    Sheet sheet;
    for (int r = 0; r < 300; ++r)
        for (int c = 0; c < 20; ++c) {
            // A third of the 6000 cells are numbers, so both kinds alternate within every row. Row
            // and column are part of each value, so a misplaced cell shows: row 2, column 1 holds
            // 201.25 and no other cell does.
            if ((r + c) % 3 == 0)
                sheet.setNumber(r, c, r * 100 + c + 0.25);
            else
                sheet.setText(r, c, QStringLiteral("%1-%2 %3").arg(r).arg(c).arg(Turkish.at(c % 12)));
        }
    Workbook book;
    book.sheets.append(sheet);
    const ReadBook read = writeAndRead(book, dir, QStringLiteral("buyuk.xls"));
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    ASSERT_EQ(read.sheets.size(), 1);
    EXPECT_EQ(read.sheets[0].rows, 300u);
    EXPECT_EQ(read.sheets[0].cols, 20u);
    for (int r = 0; r < 300; ++r)
        for (int c = 0; c < 20; ++c) {
            const QVariant got = read.sheets[0].at(unsigned(r), unsigned(c));
            if ((r + c) % 3 == 0)
                ASSERT_DOUBLE_EQ(got.toDouble(), r * 100 + c + 0.25) << r << "," << c;
            else
                ASSERT_EQ(got.toString(), QStringLiteral("%1-%2 %3").arg(r).arg(c).arg(Turkish.at(c % 12)))
                    << r << "," << c;
        }
}

// The shared string table outgrows one record: strings continue in further records, many
// split in the middle, the first one longer than a whole record.
TEST(XlsWriter, StringTableLargerThanOneRecord)
{
    TempFolder dir;
    Sheet sheet;
    QList<QString> texts;
    QString longText;
    // Some 6000 characters at two bytes each, as ş and ı do not fit in one, make about 12,000
    // bytes. That is more than the 8224 a record holds but less than two records, so the text
    // crosses one boundary and FreeXL can still read it.
    for (int i = 0; longText.size() < 6000; ++i)
        longText += QStringLiteral("Çalışma %1 ").arg(i);
    texts.append(longText);
    // The tail of 0 to 16 letters varies the lengths, so record boundaries fall at different
    // places within the strings.
    for (int i = 0; i < 900; ++i)
        texts.append(QStringLiteral("Satır %1 %2 %3").arg(i).arg(Turkish).arg(QString(i % 17, u'ş')));
    texts.append(QString());  // not a cell: empty texts are left out
    for (int i = 0; i < texts.size(); ++i)
        sheet.setText(i, 0, texts[i]);
    sheet.setText(0, 1, texts[5]);  // a repeated text shares its entry
    Workbook book;
    book.sheets.append(sheet);

    const ReadBook read = writeAndRead(book, dir, QStringLiteral("sst.xls"));
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    ASSERT_EQ(read.sheets.size(), 1);
    // Stops one short of the end: the last text is the empty one, checked separately below.
    for (int i = 0; i + 1 < texts.size(); ++i)
        ASSERT_EQ(read.sheets[0].at(unsigned(i), 0).toString(), texts[i]) << i;
    EXPECT_EQ(read.sheets[0].at(0, 1).toString(), texts[5]);
    EXPECT_FALSE(read.sheets[0].at(unsigned(texts.size() - 1), 0).isValid());
    // 901 entries: the long text and the 900 rows. The repeat in column 1 and the empty text must
    // add none.
    EXPECT_EQ(nuvri::test::xlsSharedStrings(nuvri::test::xlsRecords(dir.file(QStringLiteral("sst.xls")))).size(),
              texts.size() - 1);
}

// A text may run over several continuation records (the longest a cell holds needs eight).
TEST(XlsWriter, TextsSpanningSeveralRecords)
{
    TempFolder dir;
    Sheet sheet;
    // The 32767 wide characters take 65,534 bytes, nearly eight full records, and the 20,012 of
    // the fourth text take 40,024 more. The short texts between them show whether reading finds
    // its place again after a long one.
    const QStringList texts = {QStringLiteral("kısa"), QString(32767, u'ğ'),
                               QStringLiteral("arada"), QString(20000, u'a') + Turkish,
                               QStringLiteral("son Ü")};
    for (int i = 0; i < texts.size(); ++i)
        sheet.setText(i, 0, texts[i]);
    Workbook book;
    book.sheets.append(sheet);
    const QString path = dir.file(QStringLiteral("uzun.xls"));
    ASSERT_TRUE(writeXls(book, path));
    const auto records = nuvri::test::xlsRecords(path);
    // Read from the raw records because FreeXL misreads texts that cross more than one boundary.
    // Comparing whole lists also fixes the order, which is that of first use.
    EXPECT_EQ(nuvri::test::xlsSharedStrings(records), texts);
    int continues = 0;
    for (const auto& r : records) {
        // 8224 bytes is the most data a record of this format may carry; anything longer has to go
        // on in a continuation record.
        EXPECT_LE(r.data.size(), 8224);
        continues += r.type == 0x003C;
    }
    // 105,558 bytes of characters need at least 13 records of 8224. The first is the table record
    // itself, which leaves 12 continuations.
    EXPECT_GE(continues, 12);  // about 105 KB of characters
}

TEST(XlsWriter, SeveralSheetsKeepTheirOwnCells)
{
    TempFolder dir;
    Workbook book;
    // Sheet s has s + 1 texts down column s and one number in column 0 of the row below them.
    // Position and content differ from sheet to sheet, so cells that end up in the wrong sheet are
    // noticed.
    for (int s = 0; s < 3; ++s) {
        Sheet sheet(QStringLiteral("Sayfa%1 Ş").arg(s + 1));
        for (int r = 0; r <= s; ++r)
            sheet.setText(r, s, QStringLiteral("sayfa %1 satır %2").arg(s).arg(r));
        sheet.setNumber(s + 1, 0, s * 1.5);
        // Widths and hidden columns are set only to be present in the file: they must not disturb
        // the cells or add to their number.
        sheet.setColumnWidth(0, 30);
        sheet.setColumnHidden(1, true);
        book.sheets.append(sheet);
    }
    const ReadBook read = writeAndRead(book, dir, QStringLiteral("coklu.xls"));
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    ASSERT_EQ(read.sheets.size(), 3);
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(read.sheets[s].name, QStringLiteral("Sayfa%1 Ş").arg(s + 1));
        for (int r = 0; r <= s; ++r)
            EXPECT_EQ(read.sheets[s].at(unsigned(r), unsigned(s)).toString(),
                      QStringLiteral("sayfa %1 satır %2").arg(s).arg(r));
        EXPECT_DOUBLE_EQ(read.sheets[s].at(unsigned(s + 1), 0).toDouble(), s * 1.5);
        // The s + 1 texts and the number: 2, 3 and 4 cells for the three sheets.
        EXPECT_EQ(read.sheets[s].cells.size(), size_t(s + 2));
    }
}

TEST(XlsWriter, StylesAreSharedAndStyledBlanksKept)
{
    TempFolder dir;
    Sheet sheet;
    CellStyle header;
    header.bold = true;
    header.back = QColor(255, 200, 150);
    header.fore = QColor(Qt::black);
    CellStyle money;
    money.numberFormat = QStringLiteral("#,##0.00");
    CellStyle custom;
    custom.numberFormat = QStringLiteral("0.000");
    custom.back = QColor(1, 2, 3);  // not in the default palette
    for (int c = 0; c < 4; ++c) {
        sheet.setText(0, c, QStringLiteral("Başlık %1").arg(c));
        sheet.setStyle(0, c, header);
    }
    // This cell has a style and no value. It must still be written, or the colour would end at the
    // last text.
    sheet.setStyle(0, 4, header);  // coloured, but empty
    sheet.setNumber(1, 0, 1234.5);
    sheet.setStyle(1, 0, money);
    sheet.setNumber(2, 0, 3.25);
    sheet.setStyle(2, 0, money);
    sheet.setNumber(3, 0, 0.125);
    sheet.setStyle(3, 0, custom);
    Workbook book;
    book.sheets.append(sheet);
    const QString path = dir.file(QStringLiteral("stil.xls"));
    QString error;
    ASSERT_TRUE(writeXls(book, path, &error)) << error.toStdString();

    const void* handle = nullptr;
    // The handle is opened here directly because ReadBook does not carry the format count.
    ASSERT_EQ(freexl_open(QFile::encodeName(path).constData(), &handle), FREEXL_OK);
    unsigned xfCount = 0;
    freexl_get_info(handle, FREEXL_BIFF_XF_COUNT, &xfCount);
    freexl_close(handle);
    // Eight styled cells share three styles: the header five times, the money format twice and the
    // custom one once. Any style not shared would raise the count above 19.
    EXPECT_EQ(xfCount, 16u + 3u);  // the standard 16 and one per distinct style
    // Only the format that readers do not know by number is written out.
    QList<QByteArray> formats;
    bool palette = false;
    for (const auto& r : nuvri::test::xlsRecords(path)) {
        if (r.type == 0x041E)
            formats.append(r.data);
        palette = palette || r.type == 0x0092;
    }
    // Of the two number formats used, "#,##0.00" is built in and needs no record, so only "0.000"
    // has one.
    ASSERT_EQ(formats.size(), 1);
    // The text follows five bytes: the format's number, the length and a flag byte. It is stored
    // as two bytes per character. In the literal an octal escape takes up to three digits, so
    // \0000 is a null followed by the character 0; the size of 10 is given because the nulls would
    // otherwise cut the string short.
    EXPECT_EQ(formats[0].mid(5), QByteArray("0\0.\0000\0000\0000\0", 10));
    EXPECT_TRUE(palette);  // (1, 2, 3) is no standard colour

    const ReadBook read = readXls(path);
    ASSERT_TRUE(read.error.isEmpty());
    // The styled blank at column 4 counts towards the width, though it reads back without a value.
    EXPECT_EQ(read.sheets[0].cols, 5u);
    EXPECT_EQ(read.sheets[0].at(0, 3).toString(), QStringLiteral("Başlık 3"));
    EXPECT_FALSE(read.sheets[0].at(0, 4).isValid());
    EXPECT_DOUBLE_EQ(read.sheets[0].at(1, 0).toDouble(), 1234.5);
    EXPECT_DOUBLE_EQ(read.sheets[0].at(3, 0).toDouble(), 0.125);
}

// Past about 7 MB the file's sector table needs sectors of its own to be listed in.
TEST(XlsWriter, LargeFileListsItsSectorTableBeyondTheHeader)
{
    TempFolder dir;
    Sheet sheet;
    constexpr int Rows = 60000, Cols = 8;
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Cols; ++c)
            sheet.setNumber(r, c, r * 10 + c);
    Workbook book;
    book.sheets.append(sheet);
    const ReadBook read = writeAndRead(book, dir, QStringLiteral("cok_buyuk.xls"));
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    // The header lists 109 table sectors, each with 128 entries for sectors of 512 bytes, together
    // 7,143,424 bytes. If the file were smaller, the test would pass without reaching the case it
    // is for, so keep this check when changing the row count.
    EXPECT_GT(QFile(dir.file(QStringLiteral("cok_buyuk.xls"))).size(), 109 * 128 * 512);
    ASSERT_EQ(read.sheets[0].rows, unsigned(Rows));
    // A few rows are enough: the start, the middle and the very end, where a table cut off after
    // the header's list would lose cells.
    for (int r : {0, 1, 29999, 59999})
        for (int c = 0; c < Cols; ++c)
            ASSERT_DOUBLE_EQ(read.sheets[0].at(unsigned(r), unsigned(c)).toDouble(), r * 10 + c);
}

TEST(XlsWriter, RefusedWorkbooksLeaveTheOldFile)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("eski.xls"));
    Workbook good;
    good.sheets.append(Sheet());
    good.sheets[0].setText(0, 0, QStringLiteral("eski"));
    ASSERT_TRUE(writeXls(good, path));
    // Taken before any refused write, as the reference each case is compared with.
    const QByteArray before = fileBytes(path);

    struct Case {
        const char* what;
        std::function<void(Workbook&)> spoil;
        QString messagePart;
    };
    // The size cases go just one step past the limit: a name of 32 characters, row 65536 and
    // column 256 counted from 0, a text of 32768. The "same names" case relies on the default name
    // of Sheet() counting as equal to "sayfa1", so a change of that default breaks it.
    const QList<Case> cases = {
        {"no sheet", [](Workbook& b) { b.sheets.clear(); }, QStringLiteral("sayfa yok")},
        {"empty name", [](Workbook& b) { b.sheets[0].setName(QString()); }, QStringLiteral("Sayfa adı geçersiz")},
        {"long name", [](Workbook& b) { b.sheets[0].setName(QString(32, u'a')); }, QStringLiteral("Sayfa adı geçersiz")},
        {"slash in name", [](Workbook& b) { b.sheets[0].setName(QStringLiteral("Ocak/Şubat")); }, QStringLiteral("Sayfa adı geçersiz")},
        {"same names", [](Workbook& b) { b.sheets.append(Sheet(QStringLiteral("sayfa1"))); }, QStringLiteral("Aynı adla")},
        {"row too far", [](Workbook& b) { b.sheets[0].setText(65536, 0, QStringLiteral("x")); }, QStringLiteral("65536 satır")},
        {"column too far", [](Workbook& b) { b.sheets[0].setNumber(0, 256, 1); }, QStringLiteral("256 sütun")},
        {"text too long", [](Workbook& b) { b.sheets[0].setText(1, 1, QString(32768, u'ğ')); }, QStringLiteral("32767")},
        {"not a number", [](Workbook& b) { b.sheets[0].setNumber(2, 2, std::nan("")); }, QStringLiteral("sayı geçersiz")},
        {"infinite", [](Workbook& b) { b.sheets[0].setNumber(2, 2, std::numeric_limits<double>::infinity()); }, QStringLiteral("sayı geçersiz")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils a fresh copy. Otherwise the first fault would stay in the workbook and
        // hide the later ones.
        Workbook bad = good;
        c.spoil(bad);
        QString error;
        EXPECT_FALSE(writeXls(bad, path, &error));
        EXPECT_TRUE(error.contains(c.messagePart)) << error.toStdString();
        // A refusal must leave the target exactly as it was, not emptied or half written.
        EXPECT_EQ(fileBytes(path), before);
    }
    // The longest text a cell can hold is written.
    Workbook longest = good;
    // One character fewer than the refused case, so the two together pin the limit from both
    // sides. This comes after the loop because it replaces the old file that the cases compare
    // with.
    longest.sheets[0].setText(1, 1, QString(32767, u'ğ'));
    ASSERT_TRUE(writeXls(longest, path));
    EXPECT_TRUE(nuvri::test::xlsSharedStrings(nuvri::test::xlsRecords(path)).contains(QString(32767, u'ğ')));
}

TEST(XlsWriter, UnwritableTargetIsReportedByName)
{
    TempFolder dir;
    Workbook book;
    book.sheets.append(Sheet());
    // The folders in this path are never created, so the workbook itself is valid and only opening
    // the target can fail.
    const QString path = dir.file(QStringLiteral("yok/klasör/liste.xls"));
    QString error;
    EXPECT_FALSE(writeXls(book, path, &error));
    // The message has to name the file as well as say that it could not be written.
    EXPECT_TRUE(error.contains(QStringLiteral("liste.xls"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("yazılamadı")));
}
