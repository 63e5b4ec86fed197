// Reading sheets back as the imports see them: .xlsx written by libxlsxwriter (also in its
// constant-memory mode), .xls by our own writer, .csv by hand.
#include "platform/office/SheetReader.h"
#include "platform/office/SheetCells.h"
#include "platform/office/Workbook.h"
#include "platform/office/XlsWriter.h"
#include "tests/support/TestSupport.h"

#include <QDataStream>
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

// A package of one sheet as other programs write it, made by hand: the rows are the sheet's
// <sheetData> content.
void writePackage(const QString& path, const QByteArray& rows)
{
    const QString py = QStringLiteral(
        "import zipfile,sys\n"
        "z=zipfile.ZipFile(sys.argv[1],'w')\n"
        "z.writestr('[Content_Types].xml','<Types/>')\n"
        "z.writestr('xl/workbook.xml','<workbook xmlns:r=\"r\"><sheets><sheet name=\"a\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>')\n"
        "z.writestr('xl/_rels/workbook.xml.rels','<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>')\n"
        "z.writestr('xl/worksheets/sheet1.xml','<worksheet><sheetData>'+sys.argv[2]+'</sheetData></worksheet>')\n"
        "z.close()\n");
    ASSERT_EQ(QProcess::execute(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), py, path, QString::fromUtf8(rows)}), 0);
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
    const QString inl = tmp.path() + QStringLiteral("/satir ici.xlsx");
    writePackage(inl, "<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><t>ğ</t></is></c><c t=\"inlineStr\"><is><r><t>a</t></r>"
                      "<r><t>b</t></r></is></c></row>");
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

// Files made to break the readers: FreeXL crashes on the two .xls (so it reads them in its own
// helper process, which alone goes down), the .xlsx claims a sheet of 4 GiB in 717 bytes, and
// a hand-made package names a cell past the spreadsheet's last row. Each is an unreadable
// workbook, and the reading goes on with the next file.
TEST(SheetReader, CraftedWorkbooksAreUnreadableAndReadingGoesOn)
{
    test::TempFolder tmp;
    const QString uzak = tmp.path() + QStringLiteral("/uzak hucre.xlsx");
    writePackage(uzak, "<row><c r=\"A2000000000\" t=\"inlineStr\"><is><t>x</t></is></c></row>");
    const QString fixtures = test::sourceDir() + QStringLiteral("/tests/fixtures/tablo/");
    for (const QString& dosya : {fixtures + QStringLiteral("freexl_cokme1.xls"), fixtures + QStringLiteral("freexl_cokme2.xls"),
                                 fixtures + QStringLiteral("dev_uye.xlsx"), uzak}) {
        SCOPED_TRACE(dosya.toStdString());
        // What the claim of 4 GiB must never cost: at most a gigabyte more than now.
        const test::AddressSpaceLimit sinir(1024LL * 1024 * 1024);
        const SheetData s = readSheet(dosya);
        EXPECT_EQ(s.error, kSheetUnreadable) << s.errorText.toStdString();
        EXPECT_TRUE(s.rows.empty());
    }
    Workbook book;
    Sheet sheet;
    sheet.setText(0, 0, QStringLiteral("sonra"));
    book.sheets << sheet;
    const QString iyi = tmp.path() + QStringLiteral("/iyi.xls");
    ASSERT_TRUE(writeXls(book, iyi));
    EXPECT_EQ(readSheet(iyi).cell(1, 1), QStringLiteral("sonra"));
}

// The most address space the process has held so far (VmPeak): an allocation of what a count
// claims raises it even when the pages are never touched.
qint64 peakAddressSpace()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmPeak:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// What the .xls helper writes is outside input too. A crafted output of 488 bytes whose inner
// list claims some 768 million strings (18 GB of lists) is refused by what its bytes can hold,
// before anything of that size is made; so is every other count or length past the bytes left,
// while a sheet with empty cells between its texts still comes through whole.
TEST(SheetReader, HelperOutputWhoseCountsPassItsBytesIsRefusedWithoutAllocatingThem)
{
    constexpr qint64 kGigabyte = 1024LL * 1024 * 1024;
    test::TempFolder tmp;
    const QString fixture =
        test::sourceDir() +
        QStringLiteral("/tests/fixtures/tablo/xls_helper_output_list_count_18gb.bin");
    const QString helper = tmp.path() + QStringLiteral("/okuyucu");
    writeFile(helper, "#!/bin/sh\nexec cat '" + fixture.toUtf8() + "'\n");
    QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString xls = tmp.path() + QStringLiteral("/kitap.xls");
    writeFile(xls, "yerine yardımcının çıktısı okunur");
    {
        const test::OrtamDegiskenleri ortam({{"NUVRI_XLS_OKUYUCU", helper}});
        const qint64 once = peakAddressSpace();
        const SheetData s = readSheet(xls);
        EXPECT_LT(peakAddressSpace() - once, kGigabyte);
        EXPECT_EQ(s.error, kSheetUnreadable) << s.errorText.toStdString();
        EXPECT_TRUE(s.rows.empty());
    }

    constexpr quint32 kMark = 0x4e565853;
    const auto output = [&](quint32 rows, const std::function<void(QDataStream&)>& body) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << kMark << rows;
        body(out);
        out << kMark;
        return bytes;
    };
    const auto kinds = [](QDataStream& out) { out << QByteArray(1, char(SheetCellKind::Text)); };
    const struct {
        const char* name;
        QByteArray bytes;
    } crafted[] = {
        {"rows past the bytes", output(0x10000000, [](QDataStream&) {})},
        {"cells past the bytes", output(1,
                                        [&](QDataStream& out) {
                                            out << quint32(0x30000000);
                                            kinds(out);
                                        })},
        {"a text past the bytes", output(1,
                                         [&](QDataStream& out) {
                                             out << quint32(1) << quint32(0x7ffffffe);
                                             kinds(out);
                                         })},
        {"a text of an odd length", output(1,
                                           [&](QDataStream& out) {
                                               out << quint32(1) << quint32(3);
                                               out.writeRawData("\0a\0", 3);
                                               kinds(out);
                                           })},
        {"kinds past the bytes", output(1,
                                        [](QDataStream& out) {
                                            out << QStringList{QStringLiteral("a")}
                                                << quint32(0x7fffffff);
                                        })},
    };
    for (const auto& c : crafted) {
        SCOPED_TRACE(c.name);
        const qint64 once = peakAddressSpace();
        SheetData s;
        EXPECT_FALSE(detail::decodeSheet(c.bytes, s));
        EXPECT_LT(peakAddressSpace() - once, kGigabyte);
        EXPECT_TRUE(s.rows.empty());
    }

    SheetData sheet;
    detail::putCell(sheet, 0, 2, QStringLiteral("ğ"));
    detail::putCell(sheet, 2, 0, QStringLiteral("12"), SheetCellKind::Number);
    SheetData back;
    ASSERT_TRUE(detail::decodeSheet(detail::encodeSheet(sheet), back));
    EXPECT_EQ(back.rows, sheet.rows);
    EXPECT_EQ(back.kind(3, 1), SheetCellKind::Number);
    EXPECT_EQ(back.cell(1, 3), QStringLiteral("ğ"));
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
