// .xls writer: the workbook globals (code page, window, styles, sheet list, shared string
// table with its index), then one substream per sheet (dimensions, columns, cells, window).
#include "platform/office/XlsWriter.h"

#include "platform/office/ByteWriter.h"
#include "platform/office/CompoundFile.h"
#include "platform/office/FileWrite.h"
#include "platform/office/XlsStyles.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <cmath>
#include <vector>

namespace nuvri::office {
namespace {

using xls::record;

// Turns a Workbook into the bytes of an .xls file: one BIFF8 stream inside a compound file. The
// book is validated first, because the later narrowing casts rely on its limits. A first pass over
// the cells collects styles and distinct texts, so that the globals can list them; a second pass
// writes the sheets. Both passes must visit the cells in the same order, since text cells take
// their string indexes by position. Sheet positions are unknown when the sheet list is written and
// are patched in as each sheet begins.
constexpr quint16 RecBof = 0x0809;
constexpr quint16 RecEof = 0x000A;
constexpr quint16 RecCodepage = 0x0042;
constexpr quint16 RecWindow1 = 0x003D;
constexpr quint16 RecDatemode = 0x0022;
constexpr quint16 RecBoundsheet = 0x0085;
constexpr quint16 RecSst = 0x00FC;
constexpr quint16 RecContinue = 0x003C;
constexpr quint16 RecExtsst = 0x00FF;
constexpr quint16 RecDefcolwidth = 0x0055;
constexpr quint16 RecColinfo = 0x007D;
constexpr quint16 RecDimensions = 0x0200;
constexpr quint16 RecLabelsst = 0x00FD;
constexpr quint16 RecNumber = 0x0203;
constexpr quint16 RecBlank = 0x0201;
constexpr quint16 RecWindow2 = 0x023E;

// The data limit of one BIFF8 record, header excluded; record() asserts the same number. Only the
// string table can outgrow it and is split.
constexpr int MaxRecordData = 8224;
constexpr int MaxTextLength = 32767;

// Opens a substream; each one must be closed by eof().
void bof(ByteWriter& out, quint16 kind)
{
    ByteWriter r;
    r.u16(0x0600);  // BIFF8
    r.u16(kind);    // 0x0005 workbook globals, 0x0010 worksheet
    r.u16(0x0DBB);  // build
    r.u16(0x07CC);  // build year
    r.u32(0);
    r.u32(0x00000006);  // lowest version that can read the file
    record(out, RecBof, r);
}

void eof(ByteWriter& out)
{
    record(out, RecEof, QByteArray());
}

// Returns an empty text for a book that can be written, otherwise the message for the user. It
// stops at the first problem found.
QString validate(const Workbook& book)
{
    if (book.sheets.isEmpty())
        return QStringLiteral("Çalışma kitabında sayfa yok.");
    QSet<QString> names;
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    for (const Sheet& sheet : book.sheets) {
        const QString name = sheet.name();
        bool bad = name.trimmed().isEmpty() || name.size() > 31 || name.startsWith(u'\'')
                   || name.endsWith(u'\'');
        for (QChar c : name)
            bad = bad || forbidden.contains(c);
        if (bad)
            return QStringLiteral("Sayfa adı geçersiz: \"%1\". Sayfa adı boş olamaz, en fazla "
                                  "31 karakter olabilir ve [ ] : * ? / \\ içeremez.")
                .arg(name);
        // Names are compared without regard to case, by Turkish rules: "Liste" clashes with
        // "LİSTE" but not with "LISTE", because i becomes İ.
        const QString key = QLocale(QLocale::Turkish).toUpper(name);
        if (names.contains(key))
            return QStringLiteral("Aynı adla iki sayfa olamaz: \"%1\".").arg(name);
        names.insert(key);
        for (const auto& [pos, cell] : sheet.cells()) {
            const auto [row, col] = pos;
            if (row < 0 || row >= Sheet::MaxRows || col < 0 || col >= Sheet::MaxCols)
                return QStringLiteral("\"%1\" sayfası en fazla %2 satır ve %3 sütun alabilir.")
                    .arg(name)
                    .arg(Sheet::MaxRows)
                    .arg(Sheet::MaxCols);
            // The length counts UTF-16 units, the same units the string table writes.
            if (const auto* text = std::get_if<QString>(&cell.value);
                text && text->size() > MaxTextLength)
                return QStringLiteral("\"%1\" sayfasının %2. satır %3. sütunundaki metin %4 "
                                      "karakterden uzun.")
                    .arg(name)
                    .arg(row + 1)
                    .arg(col + 1)
                    .arg(MaxTextLength);
            if (const auto* number = std::get_if<double>(&cell.value);
                number && !std::isfinite(*number))
                return QStringLiteral("\"%1\" sayfasının %2. satır %3. sütunundaki sayı geçersiz.")
                    .arg(name)
                    .arg(row + 1)
                    .arg(col + 1);
        }
        // Columns are checked on their own, since a width or hidden flag can be set on a column
        // without cells.
        for (const auto& [col, info] : sheet.columns())
            if (col < 0 || col >= Sheet::MaxCols)
                return QStringLiteral("\"%1\" sayfası en fazla %2 sütun alabilir.")
                    .arg(name)
                    .arg(Sheet::MaxCols);
    }
    return QString();
}

// The shared string table: every distinct text once, cells refer to it by index.
struct StringTable {
    QList<QString> strings;
    QHash<QString, quint32> index;
    quint32 references = 0;

    // Adding "A", "B", "A" returns 0, 1, 0 and leaves two strings but three references; the SST
    // header stores both counts.
    quint32 add(const QString& s)
    {
        ++references;
        auto it = index.constFind(s);
        if (it != index.cend())
            return *it;
        const auto i = quint32(strings.size());
        strings.append(s);
        index.insert(s, i);
        return i;
    }
};

// Writes SST and its CONTINUE records (a string may run over into the next record, which
// then begins with the string's character-width flag), then EXTSST, the index into it.
void writeStringTable(ByteWriter& out, const StringTable& table)
{
    const int count = int(table.strings.size());
    // Strings per index entry, rounded up so that there are at most 128 entries: 2000 strings give
    // 2127 / 128 = 16 per bucket and 125 buckets. Small tables use 8.
    const int perBucket = std::max(8, (count + 127) / 128);
    struct Bucket {
        quint32 streamPos;
        quint16 recordOffset;
    };
    std::vector<Bucket> buckets;

    QByteArray current;
    quint16 currentType = RecSst;
    // Only the first record is an SST; whatever follows it is a CONTINUE.
    const auto flush = [&] {
        record(out, currentType, current);
        current.clear();
        currentType = RecContinue;
    };
    const auto appendU16 = [&](quint16 v) {
        current.append(char(v & 0xFF));
        current.append(char(v >> 8));
    };
    appendU16(quint16(table.references & 0xFFFF));
    appendU16(quint16(table.references >> 16));
    appendU16(quint16(count & 0xFFFF));
    appendU16(quint16(quint32(count) >> 16));

    for (int i = 0; i < count; ++i) {
        const QString& s = table.strings[i];
        // The length and flag must not be split from the first character.
        if (MaxRecordData - current.size() < 3 + (s.isEmpty() ? 0 : 2))
            flush();
        // Must come after the possible flush above, so that the position belongs to the record
        // that really holds the string. That record is not in `out` yet: it will start at
        // out.size(), and the 4 is its header. The first string, after 8 bytes of counts, gets
        // record offset 12.
        if (i % perBucket == 0)
            buckets.push_back({quint32(out.size() + 4 + current.size()),
                               quint16(4 + current.size())});
        appendU16(quint16(s.size()));
        current.append(char(0x01));  // 16-bit characters
        qsizetype done = 0;
        while (done < s.size()) {
            // Whole characters only; an odd byte stays unused. A first string of 5000 characters
            // finds 8224 - 11 = 8213 bytes, so 4106 characters fit and 894 go into the next
            // record.
            qsizetype room = (MaxRecordData - current.size()) / 2;
            if (room == 0) {
                flush();
                current.append(char(0x01));
                continue;
            }
            const qsizetype n = std::min(room, s.size() - done);
            for (qsizetype k = 0; k < n; ++k)
                appendU16(s.at(done + k).unicode());
            done += n;
        }
    }
    // There is always something left to write: an empty table still has its 8 bytes of counts.
    flush();

    // At most 2 + 128 * 8 = 1026 bytes, so the index fits one record.
    ByteWriter ext;
    ext.u16(quint16(perBucket));
    for (const Bucket& b : buckets) {
        ext.u32(b.streamPos);
        ext.u16(b.recordOffset);
        ext.u16(0);
    }
    record(out, RecExtsst, ext);
}

// `stringOf` holds the string indexes of this sheet's text cells in cell order, and `styles` must
// already contain every style used here.
void writeSheet(ByteWriter& out, const Sheet& sheet, bool first, xls::StyleTable& styles,
                const std::vector<quint32>& stringOf)
{
    bof(out, 0x0010);

    ByteWriter defWidth;
    defWidth.u16(8);
    record(out, RecDefcolwidth, defWidth);
    for (const auto& [col, info] : sheet.columns()) {
        if (info.widthChars <= 0 && !info.hidden)
            continue;
        // A column that is hidden but has no width of its own still needs one in the record.
        const double chars = info.widthChars > 0 ? info.widthChars : 8.43;
        ByteWriter r;
        r.u16(quint16(col));
        r.u16(quint16(col));
        // Widths are stored in 1/256 of a character: 8.43 becomes 2158. The clamp keeps very wide
        // columns within 16 bits.
        r.u16(quint16(std::clamp(std::lround(chars * 256), 0L, 65535L)));
        r.u16(15);
        r.u16(info.hidden ? 0x0001 : 0x0000);
        r.u16(0);
        record(out, RecColinfo, r);
    }

    int firstRow = 0, lastRow = -1, firstCol = Sheet::MaxCols, lastCol = -1;
    for (const auto& [pos, cell] : sheet.cells()) {
        // Cells come sorted by row, then column, so the first and last cells give the row range.
        // Columns need a minimum and maximum over all cells.
        if (lastRow < 0)
            firstRow = pos.first;
        lastRow = pos.first;
        firstCol = std::min(firstCol, pos.second);
        lastCol = std::max(lastCol, pos.second);
    }
    ByteWriter dim;
    dim.u32(lastRow < 0 ? 0 : quint32(firstRow));
    // The ends are exclusive: rows 2 to 5 are written as 2 and 6. A sheet without cells gives
    // zeros throughout, as lastRow and lastCol stay -1.
    dim.u32(quint32(lastRow + 1));
    dim.u16(lastCol < 0 ? 0 : quint16(firstCol));
    dim.u16(quint16(lastCol + 1));
    dim.u16(0);
    record(out, RecDimensions, dim);

    size_t textNo = 0;
    for (const auto& [pos, cell] : sheet.cells()) {
        ByteWriter r;
        r.u16(quint16(pos.first));
        r.u16(quint16(pos.second));
        // This finds the index given in the first pass. A style new at this point would have no XF
        // record, as the style records are already written.
        r.u16(styles.xfIndex(cell.style));
        if (std::holds_alternative<QString>(cell.value)) {
            // Advances for text cells only, just as the first pass adds an index only for them.
            r.u32(stringOf[textNo++]);
            record(out, RecLabelsst, r);
        } else if (const auto* number = std::get_if<double>(&cell.value)) {
            r.f64(*number);
            record(out, RecNumber, r);
        } else {
            // A cell without a value is written for its style alone.
            record(out, RecBlank, r);
        }
    }

    ByteWriter w2;
    w2.u16(first ? 0x06B6 : 0x00B6);  // grid, headers, zeros, outline; first sheet selected
    w2.u16(0);
    w2.u16(0);
    w2.u16(0x40);  // grid line colour: automatic
    w2.u16(0);
    w2.u16(0);
    w2.u16(0);
    w2.u16(0);
    w2.u16(0);
    record(out, RecWindow2, w2);
    eof(out);
}

}  // namespace

// Returns nothing if the book fails validation; `error` may be null.
std::optional<QByteArray> xlsBytes(const Workbook& book, QString* error)
{
    if (const QString problem = validate(book); !problem.isEmpty()) {
        if (error)
            *error = problem;
        return std::nullopt;
    }

    // Styles and strings are collected first: the globals that list them come before the
    // sheets that use them.
    xls::StyleTable styles;
    StringTable strings;
    std::vector<std::vector<quint32>> stringOf(size_t(book.sheets.size()));
    for (qsizetype s = 0; s < book.sheets.size(); ++s) {
        for (const auto& [pos, cell] : book.sheets[s].cells()) {
            // Called only to register the style; the index is asked for again when the cell is
            // written.
            styles.xfIndex(cell.style);
            if (const auto* text = std::get_if<QString>(&cell.value))
                stringOf[size_t(s)].push_back(strings.add(*text));
        }
    }

    ByteWriter out;
    bof(out, 0x0005);
    ByteWriter cp;
    cp.u16(1200);  // UTF-16
    record(out, RecCodepage, cp);
    ByteWriter w1;
    for (quint16 v : {0, 0, 0x4000, 0x2000, 0x0038, 0, 0, 1, 0x0258})
        w1.u16(v);
    record(out, RecWindow1, w1);
    ByteWriter dm;
    dm.u16(0);  // dates count from 1900
    record(out, RecDatemode, dm);
    styles.write(out);

    std::vector<qsizetype> sheetPosAt;
    for (const Sheet& sheet : book.sheets) {
        ByteWriter r;
        // The position field comes first in the record, so it lies right after the 4-byte header.
        sheetPosAt.push_back(out.size() + 4);
        r.u32(0);  // stream position of the sheet's BOF, patched below
        r.u8(0);   // visible
        r.u8(0);   // worksheet
        // One byte is enough, as validate() allows at most 31 characters.
        r.u8(quint8(sheet.name().size()));
        r.u8(1);
        for (QChar c : sheet.name())
            r.u16(c.unicode());
        record(out, RecBoundsheet, r);
    }
    writeStringTable(out, strings);
    eof(out);

    for (qsizetype s = 0; s < book.sheets.size(); ++s) {
        // Must run before the sheet is written, while out.size() is still where its BOF will
        // start.
        out.patchU32(sheetPosAt[size_t(s)], quint32(out.size()));
        writeSheet(out, book.sheets[s], s == 0, styles, stringOf[size_t(s)]);
    }
    return buildCompoundFile(QStringLiteral("Workbook"), out.data());
}

// An invalid book returns false before the file at `path` is touched.
bool writeXls(const Workbook& book, const QString& path, QString* error)
{
    const auto bytes = xlsBytes(book, error);
    if (!bytes)
        return false;
    return writeFileAtomically(path, *bytes, error);
}

}  // namespace nuvri::office
