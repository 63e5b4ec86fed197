// Reading sheets back as the imports see them: .xlsx written by libxlsxwriter (also in its
// constant-memory mode), .xls by our own writer, .csv by hand.
#include "platform/office/SheetReader.h"
#include "platform/office/Workbook.h"
#include "platform/office/XlsWriter.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace nuvri::office {
namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The same cells in every kind: A1 1,5; B1 a date; C1 12; A2 "ğ"; E3 last used; row 2 col 2 empty.
void writeXlsx(const QString& path, bool constantMemory)
{
    lxw_workbook_options opt = {};
    opt.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    const QByteArray p = QFile::encodeName(path);
    lxw_workbook* wb = workbook_new_opt(p.constData(), &opt);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* date = workbook_add_format(wb);
    format_set_num_format(date, "dd.mm.yyyy");
    worksheet_write_number(ws, 0, 0, 1.5, nullptr);
    lxw_datetime dt = {2008, 9, 5, 0, 0, 0};
    worksheet_write_datetime(ws, 0, 1, &dt, date);
    worksheet_write_number(ws, 0, 2, 12, nullptr);
    worksheet_write_string(ws, 1, 0, "ğ", nullptr);
    worksheet_write_string(ws, 2, 4, "son", nullptr);
    workbook_add_worksheet(wb, "İkinci");
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

void expectCommonCells(const SheetData& s)
{
    ASSERT_EQ(s.error, 0) << s.errorText.toStdString();
    EXPECT_EQ(s.cell(1, 1), QStringLiteral("1,5"));
    EXPECT_EQ(s.cell(1, 2), QStringLiteral("05.09.2008"));
    EXPECT_EQ(s.cell(1, 3), QStringLiteral("12"));
    EXPECT_EQ(s.cell(2, 1), QStringLiteral("ğ"));
    EXPECT_EQ(s.cell(2, 2), QString());
    EXPECT_EQ(s.cell(99, 99), QString());
    EXPECT_EQ(s.lastUsedRow(), 3);
    EXPECT_EQ(s.lastUsedColumn(1), 3);
    EXPECT_EQ(s.lastUsedColumn(3), 5);
}

TEST(SheetReader, XlsxInBothWriterModes)
{
    test::TempFolder tmp;
    for (bool constantMemory : {false, true}) {
        SCOPED_TRACE(constantMemory);
        const QString path = tmp.path() + QStringLiteral("/kitap.xlsx");
        writeXlsx(path, constantMemory);
        expectCommonCells(readSheet(path));
        const SheetData second = readSheet(path, 2);
        EXPECT_EQ(second.error, 0);
        EXPECT_EQ(second.lastUsedRow(), 0);
        EXPECT_EQ(readSheet(path, 7).lastUsedRow(), 0);
    }
}

TEST(SheetReader, XlsxInlineStringsAndDamage)
{
    test::TempFolder tmp;
    const QString path = tmp.path() + QStringLiteral("/kitap.xlsx");
    writeXlsx(path, false);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    f.close();
    const QString cut = tmp.path() + QStringLiteral("/yarim.xlsx");
    writeFile(cut, whole.left(whole.size() / 2));
    const SheetData bad = readSheet(cut);
    EXPECT_EQ(bad.error, kSheetUnreadable);
    EXPECT_EQ(readSheet(tmp.path() + QStringLiteral("/yok.xlsx")).error, kSheetFileNotFound);

    // An inline string, as other programs write them, through a hand-made package.
    const QString py = QStringLiteral(
        "import zipfile,sys\n"
        "z=zipfile.ZipFile(sys.argv[1],'w')\n"
        "z.writestr('[Content_Types].xml','<Types/>')\n"
        "z.writestr('xl/workbook.xml','<workbook xmlns:r=\"r\"><sheets><sheet name=\"a\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>')\n"
        "z.writestr('xl/_rels/workbook.xml.rels','<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>')\n"
        "z.writestr('xl/worksheets/sheet1.xml','<worksheet><sheetData><row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>ğ</t></is></c><c t=\"inlineStr\"><is><r><t>a</t></r><r><t>b</t></r></is></c></row></sheetData></worksheet>')\n"
        "z.close()\n");
    const QString inl = tmp.path() + QStringLiteral("/satir ici.xlsx");
    ASSERT_EQ(QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), py, inl}), 0);
    const SheetData s = readSheet(inl);
    ASSERT_EQ(s.error, 0) << s.errorText.toStdString();
    EXPECT_EQ(s.cell(2, 2), QStringLiteral("ğ"));
    EXPECT_EQ(s.cell(2, 3), QStringLiteral("ab"));
}

TEST(SheetReader, XlsFromOurWriter)
{
    test::TempFolder tmp;
    Workbook book;
    Sheet sheet;
    sheet.setNumber(0, 0, 1.5);
    sheet.setNumber(0, 1, 39696); // 05.09.2008
    CellStyle date;
    date.numberFormat = QStringLiteral("dd.mm.yyyy");
    sheet.setStyle(0, 1, date);
    sheet.setNumber(0, 2, 12);
    sheet.setText(1, 0, QStringLiteral("ğ"));
    sheet.setText(2, 4, QStringLiteral("son"));
    book.sheets << sheet;
    const QString path = tmp.path() + QStringLiteral("/kitap.xls");
    ASSERT_TRUE(writeXls(book, path));
    expectCommonCells(readSheet(path));

    const QString bad = tmp.path() + QStringLiteral("/bozuk.xls");
    writeFile(bad, QByteArray("not a workbook at all"));
    EXPECT_EQ(readSheet(bad).error, kSheetUnreadable);
}

TEST(SheetReader, CsvDelimitersAndEncodings)
{
    test::TempFolder tmp;
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList row1;
        QString second;
    };
    const Case cases[] = {
        {"utf8 bom, semicolon, quoted ;", "\xEF\xBB\xBF" "ad;\"a;b\";12\r\nğ;;x\r\n",
         {QStringLiteral("ad"), QStringLiteral("a;b"), QStringLiteral("12")}, QStringLiteral("ğ")},
        {"1254, comma", "ad,\"x,y\",1,5\n\xF0\xFD\xDE,,\n",
         {QStringLiteral("ad"), QStringLiteral("x,y"), QStringLiteral("1"), QStringLiteral("5")},
         QStringLiteral("ğıŞ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = tmp.path() + QStringLiteral("/liste.csv");
        writeFile(path, c.bytes);
        const SheetData s = readSheet(path);
        ASSERT_EQ(s.error, 0);
        for (int i = 0; i < c.row1.size(); ++i)
            EXPECT_EQ(s.cell(1, i + 1), c.row1[i]);
        EXPECT_EQ(s.cell(2, 1), c.second);
        EXPECT_EQ(s.lastUsedRow(), 2);
    }
}

TEST(SheetReader, NumberAndDateTexts)
{
    EXPECT_EQ(sheetNumberText(12), QStringLiteral("12"));
    EXPECT_EQ(sheetNumberText(-3), QStringLiteral("-3"));
    EXPECT_EQ(sheetNumberText(1.5), QStringLiteral("1,5"));
    EXPECT_EQ(sheetNumberText(0.1 + 0.2), QStringLiteral("0,3"));
    EXPECT_EQ(sheetNumberText(12345678901.0), QStringLiteral("12345678901"));
    EXPECT_EQ(sheetDateText(39696), QStringLiteral("05.09.2008"));
    EXPECT_EQ(sheetDateText(1), QStringLiteral("01.01.1900"));
    EXPECT_EQ(sheetDateText(61), QStringLiteral("01.03.1900"));
}

} // namespace
} // namespace nuvri::office
