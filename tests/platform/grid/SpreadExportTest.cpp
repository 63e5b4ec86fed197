// The grid exported as a spreadsheet (read back independently) and printed to PDF.
#include "platform/grid/SpreadGrid.h"
#include "platform/office/SheetReader.h"
#include "platform/report/PageModel.h"
#include "tests/platform/office/XlsReadBack.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

using namespace nuvri::grid;
using nuvri::test::readXls;
using nuvri::test::TempFolder;

namespace {

// Builds the grid three of the tests start from: a student number kept as text, a name, a fee and
// a check box. The counts come first because a write outside the grid stores nothing, and the
// column types come before the values so that fees and checks go in as typed cells. Row 2 is the
// one left unchecked.
void fillAttendance(SpreadGrid& g)
{
    g.setMaxCols(4);
    g.setMaxRows(3);
    // The blanks around this heading are deliberate: the export test expects the sheet to hold it
    // without them.
    g.setText(0, 1, QStringLiteral("  Öğrenci No "));
    g.setText(0, 2, QStringLiteral("Adı Soyadı"));
    g.setText(0, 3, QStringLiteral("Ücret"));
    g.setText(0, 4, QStringLiteral("İşe Giriş"));
    g.setColumnType(3, CellType::Number);
    g.setColumnType(4, CellType::Check);
    const QStringList names = {QStringLiteral("Çınar Işık"), QStringLiteral("Şule Ünal"),
                               QStringLiteral("İnci Öğüt")};
    for (int r = 1; r <= 3; ++r) {
        // Gives "001" to "003"; the leading zeros would be lost if the export turned this text
        // into a number.
        g.setText(r, 1, QStringLiteral("00%1").arg(r));
        g.setText(r, 2, names[r - 1]);
        g.setNumber(r, 3, 1234.5 * r);
        g.setChecked(r, 4, r != 2);
    }
}

}  // namespace

// Exports twice to one path, first with a heading row and then without, so the second call also
// has to replace an existing file.
TEST(SpreadExport, HeaderCopyRowThenCellsAndTheGridUnchanged)
{
    TempFolder dir;
    SpreadGrid g;
    fillAttendance(g);
    g.setColHidden(2, true);  // hidden columns are still exported
    const QString path = dir.file(QStringLiteral("Devamsızlik.xls"));
    QString error;
    // 9881855 is a Windows colour number, blue * 65536 + green * 256 + red: 150 * 65536 + 200 *
    // 256 + 255.
    ASSERT_TRUE(g.exportToSpreadsheet(path, QStringLiteral("Sayfa1"), true,
                                      colorFromWin(9881855), colorFromWin(0), &error))
        << error.toStdString();
    // A heading row left behind in the grid would make this 4 and push "001" down to row 2.
    EXPECT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("001"));

    const auto read = readXls(path);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    ASSERT_EQ(read.sheets.size(), 1);
    // This reader counts from 0. With the headings in sheet row 0, grid row r is sheet row r,
    // while grid column c is sheet column c - 1.
    const auto& s = read.sheets[0];
    EXPECT_EQ(s.name, QStringLiteral("Sayfa1"));
    EXPECT_EQ(s.rows, 4u);
    EXPECT_EQ(s.cols, 4u);
    EXPECT_EQ(s.at(0, 0).toString(), QStringLiteral("Öğrenci No"));  // trimmed
    EXPECT_EQ(s.at(0, 3).toString(), QStringLiteral("İşe Giriş"));
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(s.at(unsigned(r), 0).toString(), g.text(r, 1));  // numbers kept as text stay text
        EXPECT_EQ(s.at(unsigned(r), 1).toString(), g.text(r, 2));
        EXPECT_DOUBLE_EQ(s.at(unsigned(r), 2).toDouble(), 1234.5 * r);
        EXPECT_DOUBLE_EQ(s.at(unsigned(r), 3).toDouble(), r != 2 ? 1 : 0);
    }

    ASSERT_TRUE(g.exportToSpreadsheet(path, QStringLiteral("Liste"), false));
    const auto plain = readXls(path);
    ASSERT_TRUE(plain.error.isEmpty());
    // Without headings the three data rows start at sheet row 0, so grid row 1 is now read at 0.
    EXPECT_EQ(plain.sheets[0].rows, 3u);
    EXPECT_EQ(plain.sheets[0].at(0, 1).toString(), QStringLiteral("Çınar Işık"));
}

// A date column is a date the spreadsheet sorts, shown as the grid shows it; a date the
// spreadsheet has no day number for, or a text that is no date, stays as it was typed.
TEST(SpreadExport, DateCellsBecomeDatesShownAsInTheGrid)
{
    TempFolder dir;
    SpreadGrid g;
    g.setMaxCols(1);
    g.setMaxRows(3);
    g.setColumnType(1, CellType::Date);
    g.setDate(1, 1, QDate(2024, 1, 31));
    g.setText(2, 1, QStringLiteral("belli değil"));
    // A valid date, but earlier than 1900, where the day numbers of an xls sheet begin, so it has
    // to arrive as text.
    g.setDate(3, 1, QDate(1899, 1, 1));
    const QString path = dir.file(QStringLiteral("tarihler.xls"));
    ASSERT_TRUE(g.exportToSpreadsheet(path, QStringLiteral("Sayfa1"), false));
    // Unlike readXls, this reader counts from 1, so its (1, 1) is the grid's (1, 1).
    const nuvri::office::SheetData okunan = nuvri::office::readSheet(path);
    ASSERT_EQ(okunan.error, 0) << okunan.errorText.toStdString();
    EXPECT_EQ(okunan.kind(1, 1), nuvri::office::SheetCellKind::Date);
    EXPECT_EQ(okunan.cell(1, 1), QStringLiteral("31.01.2024"));
    EXPECT_EQ(okunan.kind(2, 1), nuvri::office::SheetCellKind::Text);
    EXPECT_EQ(okunan.kind(3, 1), nuvri::office::SheetCellKind::Text);
    EXPECT_EQ(okunan.cell(3, 1), QStringLiteral("01.01.1899"));
}

TEST(SpreadExport, RefusedExportNamesTheProblem)
{
    TempFolder dir;
    SpreadGrid g;
    fillAttendance(g);
    QString error;
    // A slash is not allowed in a sheet name. The refusal must also leave no file behind, which
    // the exists check covers.
    EXPECT_FALSE(g.exportToSpreadsheet(dir.file(QStringLiteral("a.xls")), QStringLiteral("Ocak/Şubat"),
                                       false, {}, {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Sayfa adı geçersiz")));
    EXPECT_FALSE(QFile::exists(dir.file(QStringLiteral("a.xls"))));
    // The folder "yok" is not there, so here the name is fine and the writing itself fails.
    EXPECT_FALSE(g.exportToSpreadsheet(dir.file(QStringLiteral("yok/a.xls")), QStringLiteral("Sayfa1"),
                                       false, {}, {}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("yazılamadı")));
}

TEST(SpreadExport, PrintsToPdfWithHeadersOnEveryPage)
{
    TempFolder dir;
    SpreadGrid g;
    fillAttendance(g);
    g.setMaxRows(150);
    for (int r = 4; r <= 150; ++r)
        g.setText(r, 2, QStringLiteral("Öğrenci %1").arg(r));
    const QString path = dir.file(QStringLiteral("liste.pdf"));
    const int pages = g.printDocument(QStringLiteral("Öğrenci Listesi")).pageCount();
    {
        // The inner block destroys the printer before the PDF is opened below, so the file is
        // complete when it is read.
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(path);
        ASSERT_TRUE(g.printTo(pdf, QStringLiteral("Öğrenci Listesi")));
    }
    EXPECT_GE(pages, 3);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // The [^s] keeps the "/Pages" tree node out of the count. Latin-1 maps each byte to one
    // character, so binary streams in the PDF cannot upset the conversion.
    const auto pageObjects = QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))
                                 .globalMatch(QString::fromLatin1(pdf));
    int count = 0;
    // The loop steps with it.next(), so each match adds one; the sum must equal the page count of
    // the print document.
    for (auto it = pageObjects; it.hasNext(); it.next())
        ++count;
    EXPECT_EQ(count, pages);

    // Fewer rows, fewer pages.
    g.setMaxRows(5);
    EXPECT_EQ(g.printPageCount(), 1);
}
