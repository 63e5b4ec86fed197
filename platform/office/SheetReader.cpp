/*
 * Reads one sheet of a .csv, .xlsx/.xlsm or .xls file into a SheetData of texts and cell kinds.
 * readSheet picks the reader by file name and, for unknown names, by the first bytes. The .xlsx
 * path unzips the workbook, its relations, the shared strings, the styles and then the sheet,
 * whose cells refer back to the strings and styles, so those must be loaded first. The .csv path
 * feeds parser callbacks, and the .xls path decodes what a helper process prints. A failure comes
 * back as a sheet holding only an error code and text; a sheet number the file does not have gives
 * an empty sheet without an error.
 */
#include "platform/office/SheetReader.h"

#include "platform/office/SheetCells.h"
#include "platform/proc/Process.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

#include <csv.h>
#include <zip.h>

namespace nuvri::office {

namespace {

// Cells outside the spreadsheet's own grid (1,048,576 rows, 16,384 columns) mark a damaged or
// crafted file: they would make the sheet grow without bound.
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;
// No member of a workbook an import reads comes near this (a sheet of 2,000 students is a few
// megabytes).
constexpr zip_uint64_t kMaxMemberBytes = 256ULL * 1024 * 1024;

// Takes 0-based positions, while cell references and SheetData::cell count from 1. Empty text is
// dropped in putCell, so a blank cell does not make the sheet grow.
void put(SheetData& s, int row, int col, const QString& text, SheetCellKind kind = SheetCellKind::Text)
{
    detail::putCell(s, row, col, text, kind);
}

// The result has no rows, so cells read before the failure never reach the caller as if they were
// the whole sheet.
SheetData failed(int error, const QString& why)
{
    SheetData s;
    s.error = error;
    s.errorText = why;
    return s;
}

// ---- .xls ------------------------------------------------------------------------------

// FreeXL is not safe against a crafted file (it has crashed on some): it reads in our helper
// process under limits, and a crash there is an unreadable file, never the end of this program.
SheetData readXls(const QString& path, int sheet)
{
    const QString helper = proc::helperProgram(QStringLiteral("nuvri-xls-okuyucu"), "NUVRI_XLS_OKUYUCU",
                                               QStringLiteral(NUVRI_XLS_OKUYUCU_YOLU));
    proc::HelperLimits limits;
    // 30 seconds plus one millisecond for each 2048 bytes, the extra part capped at 600000: a 20
    // MB file (20971520 bytes) gets 30000 + 10240 = 40240 ms. The cap is applied in 64 bits,
    // before the cast, so a huge file cannot overflow the int.
    limits.timeMs = 30000 + int(std::min<qint64>(QFileInfo(path).size() / 2048, 600000));
    const proc::HelperResult r =
        proc::runHelper(helper, {QFileInfo(path).absoluteFilePath(), QString::number(sheet)}, limits);
    if (!r.started)
        return failed(kSheetUnreadable, QStringLiteral("the .xls reader %1 could not be started").arg(helper));
    SheetData s;
    // The output is decoded only after a completed run, and decodeSheet changes `s` only when the
    // whole output checks out. It fills rows and kinds but not the error fields, so those keep
    // their defaults on success.
    if (!r.completed || !detail::decodeSheet(r.output, s))
        return failed(kSheetUnreadable, QStringLiteral("the .xls reader gave up: %1 %2")
                                            .arg(r.exitCode)
                                            .arg(QString::fromLocal8Bit(r.errors.left(200)).trimmed()));
    return s;
}

// ---- .xlsx ------------------------------------------------------------------------------

struct Zip {
    // Owned: the destructor closes it, dropping any changes instead of writing them. Pass a Zip by
    // reference, since a copy would close the same archive a second time.
    zip_t* z = nullptr;
    ~Zip()
    {
        if (z)
            zip_discard(z);
    }
    // The member's bytes; `ok` false when it is missing or damaged, or larger than any sheet
    // an import reads. The size the archive claims is never what is allocated: a few bytes of
    // a crafted file may claim gigabytes. The bytes are taken as they come, up to the limit.
    QByteArray member(const QString& name, bool& ok) const
    {
        ok = false;
        zip_stat_t st;
        const QByteArray n = name.toUtf8();
        if (zip_stat(z, n.constData(), ZIP_FL_NOCASE, &st) != 0)
            return {};
        const bool sized = (st.valid & ZIP_STAT_SIZE) != 0;
        // Refuses early when the claimed size is already too large; the loop below still enforces
        // the limit for an archive that claims less or nothing.
        if (sized && st.size > kMaxMemberBytes)
            return {};
        zip_file_t* f = zip_fopen(z, n.constData(), ZIP_FL_NOCASE);
        if (!f)
            return {};
        QByteArray b;
        QByteArray chunk(1 << 16, Qt::Uninitialized);
        for (;;) {
            const zip_int64_t got = zip_fread(f, chunk.data(), zip_uint64_t(chunk.size()));
            if (got < 0 || zip_uint64_t(b.size()) + zip_uint64_t(got) > kMaxMemberBytes) {
                zip_fclose(f);
                return {};
            }
            if (got == 0)
                break;
            b.append(chunk.constData(), qsizetype(got));
        }
        zip_fclose(f);
        // A known size must match what was really read. On a mismatch the bytes are still
        // returned, so `ok` is what tells the caller whether to use them.
        ok = !sized || zip_uint64_t(b.size()) == st.size;
        return b;
    }
};

// Texts of a <si> or <is>: every <t> inside, phonetic runs (<rPh>) left out.
QString richText(QXmlStreamReader& x)
{
    // Copied because the view that name() gives does not outlast the next readNext(). The reader
    // must stand on the opening <si> or <is>, and is left on its closing tag. Broken XML ends the
    // loop too; the caller finds that through hasError() on the same reader.
    const QString end = x.name().toString();
    QString t;
    int phonetic = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"rPh")
                ++phonetic;
            else if (x.name() == u"t" && phonetic == 0)
                t += x.readElementText();
        } else if (x.isEndElement()) {
            if (x.name() == u"rPh")
                --phonetic;
            else if (x.name() == end)
                break;
        }
    }
    return t;
}

// True when d, m or y stands in the code outside quotes, brackets and backslash escapes.
// "dd.mm.yyyy" is a date at its first letter; [Red]0.00 is not, because the d lies in brackets,
// and neither is 0 "adet", where it is quoted.
bool isDateFormatCode(const QString& code)
{
    bool quoted = false;
    int bracket = 0;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == QLatin1Char('\\'))
            ++i;
        else if (c == QLatin1Char('['))
            ++bracket;
        else if (c == QLatin1Char(']'))
            --bracket;
        else if (bracket == 0) {
            const QChar l = c.toLower();
            if (l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y'))
                return true;
        }
    }
    return false;
}

// Which cell styles (index into cellXfs) show a date.
std::vector<bool> dateStyles(const QByteArray& xml)
{
    QHash<int, bool> custom;
    std::vector<bool> styles;
    QXmlStreamReader x(xml);
    // Cells index the <xf> entries of <cellXfs> alone. Counting <xf> elements from other lists
    // would shift the indexes and turn numbers into dates.
    bool inXfs = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"numFmt")
                custom[x.attributes().value(QLatin1String("numFmtId")).toInt()] =
                    isDateFormatCode(x.attributes().value(QLatin1String("formatCode")).toString());
            else if (x.name() == u"cellXfs")
                inXfs = true;
            else if (inXfs && x.name() == u"xf") {
                const int id = x.attributes().value(QLatin1String("numFmtId")).toInt();
                const bool builtin = (id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 36) ||
                                     (id >= 50 && id <= 58);
                // A format the workbook defines itself wins over the built-in ranges. Custom
                // formats are looked up here while streaming, so they count only if their <numFmt>
                // came earlier in the file. If the third <xf> has numFmtId 14 and no custom format
                // 14 exists, styles[2] is true and a cell with s="2" shows a date.
                styles.push_back(custom.contains(id) ? custom[id] : builtin);
            }
        } else if (x.isEndElement() && x.name() == u"cellXfs") {
            inXfs = false;
        }
    }
    return styles;
}

// The zip member of the `sheet`-th worksheet, from the workbook and its relations.
QString sheetMember(const Zip& z, int sheet, bool& ok)
{
    const QByteArray wb = z.member(QStringLiteral("xl/workbook.xml"), ok);
    if (!ok)
        return {};
    QStringList ids;
    QXmlStreamReader x(wb);
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"sheet") {
            // The wanted attribute is the prefixed one, as in r:id, which links to the relations
            // member. The ids are kept in workbook order, so `sheet` counts the sheets as the
            // workbook lists them.
            for (const QXmlStreamAttribute& a : x.attributes())
                if (a.name() == u"id" && a.prefix().size())
                    ids << a.value().toString();
        }
    }
    if (x.hasError()) {
        ok = false;
        return {};
    }
    // `ok` stays true here: an empty name with `ok` set means there is no such sheet, which
    // readXlsx answers with an empty sheet and not an error.
    if (sheet < 1 || sheet > ids.size())
        return {};
    const QByteArray rels = z.member(QStringLiteral("xl/_rels/workbook.xml.rels"), ok);
    if (!ok)
        return {};
    QXmlStreamReader r(rels);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"Relationship" &&
            r.attributes().value(QLatin1String("Id")) == ids[sheet - 1]) {
            QString target = r.attributes().value(QLatin1String("Target")).toString();
            // A leading slash means a path from the archive's root, otherwise it is relative to
            // xl/. Both "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" become
            // "xl/worksheets/sheet1.xml".
            if (target.startsWith(QLatin1Char('/')))
                return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    return {};
}

// "BC12" -> column 55 (1-based) and row 12; false for anything else.
bool cellReference(QStringView ref, int& row, int& col)
{
    col = 0;
    int i = 0;
    const auto letter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    // Base 26 with A as 1: B gives 2, then C gives 2 * 26 + 3 = 55. Stopping after four letters
    // keeps `col` far from overflow; a fifth letter is left for toInt, which then fails.
    while (i < ref.size() && i < 4 && letter(ref[i])) {
        col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        ++i;
    }
    bool ok = false;
    row = ref.mid(i).toInt(&ok);
    return ok && col > 0 && col <= kMaxColumns && row > 0 && row <= kMaxRows;
}

SheetData readXlsx(const QString& path, int sheet)
{
    int zerr = 0;
    Zip z;
    z.z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &zerr);
    if (!z.z)
        return failed(kSheetUnreadable, QStringLiteral("zip_open %1").arg(zerr));
    bool ok = false;
    const QString member = sheetMember(z, sheet, ok);
    if (!ok)
        return failed(kSheetUnreadable, QStringLiteral("workbook unreadable"));
    SheetData s;
    if (member.isEmpty())
        return s;

    QStringList shared;
    bool has = false;
    const QByteArray sst = z.member(QStringLiteral("xl/sharedStrings.xml"), has);
    // A workbook may have no shared strings, so their absence is not an error. Damaged XML is one,
    // because a list cut short would leave cells without their text.
    if (has) {
        QXmlStreamReader x(sst);
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == u"si")
                shared << richText(x);
        }
        if (x.hasError())
            return failed(kSheetUnreadable, QStringLiteral("shared strings damaged"));
    }
    const std::vector<bool> dates = dateStyles(z.member(QStringLiteral("xl/styles.xml"), has));

    const QByteArray xml = z.member(member, ok);
    if (!ok)
        return failed(kSheetUnreadable, QStringLiteral("sheet member unreadable"));
    QXmlStreamReader x(xml);
    int nextRow = 1;
    int nextCol = 1;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == u"row") {
            bool n = false;
            const int r = x.attributes().value(QLatin1String("r")).toInt(&n);
            nextRow = n ? r : nextRow + 1;
            nextCol = 1;
            continue;
        }
        if (x.name() != u"c")
            continue;
        // A cell without its own reference takes the column after the previous cell, or column 1
        // at the start of a row. A reference overrides that, and counting goes on from it.
        int row = nextRow;
        int col = nextCol;
        if (x.attributes().hasAttribute(QLatin1String("r")) &&
            !cellReference(x.attributes().value(QLatin1String("r")), row, col))
            return failed(kSheetUnreadable, QStringLiteral("bad cell reference"));
        nextCol = col + 1;
        const QString type = x.attributes().value(QLatin1String("t")).toString();
        const int style = x.attributes().value(QLatin1String("s")).toInt();
        QString value;
        QString inlineText;
        // Reads up to the closing </c>. For a formula cell the stored result in <v> is used; the
        // formula itself is skipped and nothing is calculated.
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement()) {
                if (x.name() == u"v")
                    value = x.readElementText();
                else if (x.name() == u"is")
                    inlineText = richText(x);
                else if (x.name() == u"f")
                    x.skipCurrentElement();
            } else if (x.isEndElement() && x.name() == u"c") {
                break;
            }
        }
        QString text;
        SheetCellKind kind = SheetCellKind::Text;
        if (type == u"s") {
            // The value is an index into the shared strings. One past the end yields an empty
            // string, which put() drops.
            text = shared.value(value.toInt());
        } else if (type == u"inlineStr") {
            text = inlineText;
        } else if (type == u"str" || type == u"e") {
            text = value;
        } else if (type == u"b") {
            text = value == u"1" ? QStringLiteral("DOĞRU") : QStringLiteral("YANLIŞ");
        } else if (!value.isEmpty()) {
            // What remains is a cell of no type or of one not named above. Text that does not
            // parse as a number is kept as it stands. With a date style 45292 becomes 01.01.2024;
            // without one 12.50 becomes "12,5".
            bool n = false;
            const double d = value.toDouble(&n);
            if (!n) {
                text = value;
            } else if (style >= 0 && size_t(style) < dates.size() && dates[size_t(style)]) {
                text = sheetDateText(d);
                kind = SheetCellKind::Date;
            } else {
                text = sheetNumberText(d);
                kind = SheetCellKind::Number;
            }
        }
        // cellReference has already bounded explicit references; this catches positions that were
        // counted or taken from a row's own number, before putCell makes room for them.
        if (row > kMaxRows || col > kMaxColumns)
            return failed(kSheetUnreadable, QStringLiteral("cell outside the sheet"));
        put(s, row - 1, col - 1, text, kind);
    }
    // The reader also stops at an XML error, so without this check a sheet cut off halfway would
    // pass for a complete shorter one.
    if (x.hasError())
        return failed(kSheetUnreadable, QStringLiteral("sheet damaged: %1").arg(x.errorString()));
    return s;
}

// ---- .csv -------------------------------------------------------------------------------

QString fromWindows1254(const QByteArray& b)
{
    // Replaces bytes 0x80 to 0x9F, indexed from 0x80. Six more bytes are changed below, such as
    // 0xDD to U+0130, and the rest keep their value as the code point.
    static const char16_t high[32] = {
        0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D, 0x8E, 0x8F, 0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x9E, 0x0178};
    QString t;
    t.reserve(b.size());
    for (const char ch : b) {
        const unsigned char c = static_cast<unsigned char>(ch);
        char16_t u = c;
        if (c >= 0x80 && c < 0xA0)
            u = high[c - 0x80];
        else if (c == 0xD0) u = 0x011E;
        else if (c == 0xDD) u = 0x0130;
        else if (c == 0xDE) u = 0x015E;
        else if (c == 0xF0) u = 0x011F;
        else if (c == 0xFD) u = 0x0131;
        else if (c == 0xFE) u = 0x015F;
        t.append(QChar(u));
    }
    return t;
}

// Carries the position between the parser's callbacks: `field` moves the column on, `record` moves
// to the next row and back to column 0. Both are 0-based, as put() expects.
struct CsvState {
    SheetData* sheet;
    bool utf8;
    int row = 0;
    int col = 0;
};

SheetData readCsv(const QString& path, int sheet)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return failed(kSheetUnreadable, f.errorString());
    QByteArray b = f.readAll();
    SheetData s;
    // A .csv holds a single sheet, so any other number gives an empty one.
    if (sheet != 1)
        return s;
    CsvState st{&s, b.startsWith("\xEF\xBB\xBF")};
    if (st.utf8)
        b.remove(0, 3);
    const qsizetype eol = b.indexOf('\n');
    // The first line decides for the whole file: "Ad;Soyad" selects the semicolon, and a line
    // without one selects the comma.
    const unsigned char delim = b.left(eol < 0 ? b.size() : eol).contains(';') ? ';' : ',';
    csv_parser p;
    csv_init(&p, CSV_APPEND_NULL);
    csv_set_delim(&p, delim);
    auto field = [](void* data, size_t len, void* state) {
        auto* cs = static_cast<CsvState*>(state);
        const QByteArray raw(static_cast<const char*>(data), qsizetype(len));
        // The column advances for empty fields too, although put() stores nothing for them;
        // otherwise later fields would slide left.
        put(*cs->sheet, cs->row, cs->col++,
            (cs->utf8 ? QString::fromUtf8(raw) : fromWindows1254(raw)).trimmed());
    };
    auto record = [](int, void* state) {
        auto* cs = static_cast<CsvState*>(state);
        ++cs->row;
        cs->col = 0;
    };
    csv_parse(&p, b.constData(), size_t(b.size()), field, record, &st);
    // Delivers the last field and record when the file does not end in a line break, so it must
    // run before csv_free.
    csv_fini(&p, field, record, &st);
    csv_free(&p);
    return s;
}

bool looksLikeZip(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(2) == "PK";
}

} // namespace

SheetData readSheet(const QString& path, int sheet)
{
    const QFileInfo fi(path);
    if (!fi.isFile())
        return failed(kSheetFileNotFound, QStringLiteral("no such file"));
    // The extension decides first and ignores case. The content is looked at only for other names,
    // so a file called .xls goes to the helper even if it is a zip, as does an unknown name that
    // does not start with "PK".
    const QString ext = fi.suffix().toLower();
    if (ext == u"csv")
        return readCsv(path, sheet);
    if (ext == u"xlsx" || ext == u"xlsm" || (ext != u"xls" && looksLikeZip(path)))
        return readXlsx(path, sheet);
    return readXls(path, sheet);
}

} // namespace nuvri::office
