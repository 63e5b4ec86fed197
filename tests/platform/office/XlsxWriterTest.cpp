// The .xlsx writer, read back with openpyxl.
#include "platform/office/XlsxWriter.h"
#include "tests/platform/office/XlsxReadBack.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace nuvri::test {
namespace {

using office::XlsxFormat;
using office::XlsxSheet;

TEST(XlsxWriter, CellsFormatsWidthsAndFrozenPanesReadBack)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("liste.xlsx"));
    XlsxSheet sheet;
    XlsxFormat heading;
    heading.bold = true;
    // 192 is C0 in hexadecimal; with full opacity in front, this colour reads back as FFC0C0C0.
    heading.fill = QColor(192, 192, 192);
    heading.thinBorder = true;
    XlsxFormat text;
    text.text = true;
    text.leftTop = true;
    sheet.setText(0, 0, QStringLiteral("Numarası"), heading);
    // The leading zeros would be lost if this were stored as a number (42), so the checks below
    // want the string type and the "@" format as well as the value.
    sheet.setText(1, 0, QStringLiteral("0042"), text);
    // Rows and columns count from zero here, while the read-back uses sheet addresses: (1, 1) is
    // B2 and (2, 0) is A3.
    sheet.setNumber(1, 1, 3);
    sheet.setBlank(2, 0, heading);
    sheet.setColumn(1, 0, text);
    sheet.autofitColumns();
    // With one row frozen, the first cell that still scrolls is A2, and that address is what
    // openpyxl reports.
    sheet.freezeRows(1);
    QString error;
    ASSERT_TRUE(office::writeXlsx(sheet, path, &error)) << error.toStdString();

    const XlsxReadBook book = readXlsx(path);
    ASSERT_TRUE(book.error.isEmpty()) << book.error.toStdString();
    EXPECT_EQ(book.freezePanes, QStringLiteral("A2"));
    const XlsxReadCell a1 = book.cell(QStringLiteral("A1"));
    EXPECT_EQ(a1.value.toString(), QStringLiteral("Numarası"));
    EXPECT_TRUE(a1.bold);
    EXPECT_EQ(a1.fill, QStringLiteral("FFC0C0C0"));
    EXPECT_EQ(a1.borders, QStringList(4, QStringLiteral("thin")));
    const XlsxReadCell a2 = book.cell(QStringLiteral("A2"));
    EXPECT_EQ(a2.value.toString(), QStringLiteral("0042"));
    EXPECT_EQ(a2.type, QStringLiteral("s"));
    EXPECT_EQ(a2.numberFormat, QStringLiteral("@"));
    EXPECT_EQ(a2.horizontal, QStringLiteral("left"));
    EXPECT_EQ(a2.vertical, QStringLiteral("top"));
    EXPECT_EQ(book.cell(QStringLiteral("B2")).value.toDouble(), 3.0);
    EXPECT_EQ(book.cell(QStringLiteral("B2")).type, QStringLiteral("n"));
    // A blank cell keeps its borders.
    EXPECT_TRUE(book.has(QStringLiteral("A3")));
    EXPECT_EQ(book.cell(QStringLiteral("A3")).borders, QStringList(4, QStringLiteral("thin")));
}

TEST(XlsxWriter, AFailedWriteLeavesTheOldFileAndNamesIt)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("eski.xlsx"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    XlsxSheet sheet;
    sheet.setText(0, 0, QStringLiteral("yeni"));
    QString error;
    // The folder "yok" does not exist, so the file cannot be created there. The message has to
    // carry the file's name as well as the reason.
    EXPECT_FALSE(office::writeXlsx(sheet, folder.file(QStringLiteral("yok/dosya.xlsx")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("dosya.xlsx"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("yazılamadı")));

    // Writing over the old file replaces it whole, and no temporary file stays beside it.
    ASSERT_TRUE(office::writeXlsx(sheet, path, &error));
    EXPECT_EQ(readXlsx(path).cell(QStringLiteral("A1")).value.toString(), QStringLiteral("yeni"));
    // Hidden files are counted too, so a leftover with a leading dot would also make this more
    // than the one workbook.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A new workbook is as readable as the program's other exports (0666 less the umask: another
// user of the machine or the school's share opens it); one it replaces keeps its own mode.
TEST(XlsxWriter, FilesGetTheModeOfTheOtherExports)
{
    TempFolder folder;
    const QString path = folder.file(QStringLiteral("liste.xlsx"));
    XlsxSheet sheet;
    sheet.setText(0, 0, QStringLiteral("Ayşe"));
    // umask returns the mask it replaces, kept here to be put back further down. With 022 a new
    // file gets 0666 & ~022 = 0644; with 027, below, 0666 & ~027 = 0640.
    const mode_t eski = ::umask(022);
    ASSERT_TRUE(office::writeXlsx(sheet, path));
    struct stat durum {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &durum), 0);
    EXPECT_EQ(durum.st_mode & 07777, 0644u);
    ::umask(027);
    ASSERT_TRUE(office::writeXlsx(sheet, folder.file(QStringLiteral("ikinci.xlsx"))));
    ASSERT_EQ(::stat(QFile::encodeName(folder.file(QStringLiteral("ikinci.xlsx"))).constData(), &durum), 0);
    EXPECT_EQ(durum.st_mode & 07777, 0640u);

    // chmod is not subject to the umask, so the file really gets 0664. Under the umask of 027
    // still in force a fresh file would come out as 0640; finding 0664 after the second write
    // shows that the mode was taken over from the file replaced.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    ASSERT_TRUE(office::writeXlsx(sheet, path));
    ::umask(eski);
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &durum), 0);
    EXPECT_EQ(durum.st_mode & 07777, 0664u);
    EXPECT_EQ(readXlsx(path).cell(QStringLiteral("A1")).value.toString(), QStringLiteral("Ayşe"));
    // The two workbooks, liste.xlsx and ikinci.xlsx, and nothing left over from three writes.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

}  // namespace
}  // namespace nuvri::test
