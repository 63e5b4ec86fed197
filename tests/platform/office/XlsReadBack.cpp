// FreeXL read-back for the tests.
#include "tests/platform/office/XlsReadBack.h"

#include <QFile>
#include <QtEndian>

#include <freexl.h>

namespace nuvri::test {

// Reads a .xls by two separate routes. readXls asks FreeXL for the book's version, codepage and
// sheets and turns the cells into variants. xlsRecords instead walks the file's sectors itself and
// cuts the workbook stream into raw records, which xlsSharedStrings and xlsCellColours then
// interpret. Those two take the record list, not a path, so one reading of the file can serve
// both. The routes share no state.
ReadBook readXls(const QString& path)
{
    ReadBook book;
    const void* handle = nullptr;
    const QByteArray native = QFile::encodeName(path);
    if (int rc = freexl_open(native.constData(), &handle); rc != FREEXL_OK) {
        book.error = QStringLiteral("freexl_open: %1").arg(rc);
        // The handle starts null, so a value here after a failed open still has to be released.
        if (handle)
            freexl_close(handle);
        return book;
    }
    unsigned info = 0;
    freexl_get_info(handle, FREEXL_BIFF_VERSION, &info);
    book.biffVersion = info;
    freexl_get_info(handle, FREEXL_BIFF_CODEPAGE, &info);
    book.codepage = info;
    unsigned sheetCount = 0;
    freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheetCount);
    for (unsigned s = 0; s < sheetCount; ++s) {
        ReadSheet sheet;
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, (unsigned short)s, &name) == FREEXL_OK && name)
            sheet.name = QString::fromUtf8(name);
        // The size and cell calls below take no sheet number: they read the active sheet, so the
        // selection must come first. On failure the break still reaches the common close.
        if (freexl_select_active_worksheet(handle, (unsigned short)s) != FREEXL_OK) {
            book.error = QStringLiteral("sheet %1 cannot be selected").arg(s);
            break;
        }
        unsigned rows = 0;
        unsigned short cols = 0;
        freexl_worksheet_dimensions(handle, &rows, &cols);
        sheet.rows = rows;
        sheet.cols = cols;
        for (unsigned r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (int rc = freexl_get_cell_value(handle, r, c, &v); rc != FREEXL_OK) {
                    book.error = QStringLiteral("cell %1,%2: %3").arg(r).arg(c).arg(rc);
                    // This return skips the close at the end. Sheets already finished stay in the
                    // book, the current one is dropped.
                    freexl_close(handle);
                    return book;
                }
                switch (v.type) {
                case FREEXL_CELL_INT:
                    // Whole numbers become doubles too, so a test compares one numeric type
                    // however the number was stored.
                    sheet.cells[{r, c}] = double(v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    sheet.cells[{r, c}] = v.value.double_value;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    sheet.cells[{r, c}] = QString::fromUtf8(v.value.text_value);
                    break;
                default:
                    break;
                }
            }
        }
        book.sheets.append(sheet);
    }
    freexl_close(handle);
    return book;
}

namespace {

// Past the end this gives 0xFFFFFFFF, which the list loops skip as an unused slot and the sector
// walks take as the end.
quint32 u32At(const QByteArray& b, qsizetype at)
{
    return at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0xFFFFFFFF;
}

quint16 u16At(const QByteArray& b, qsizetype at)
{
    return at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0;
}

}  // namespace

// Goes from the header to the sector table, then the directory, the stream and its records. The
// list is empty when the file cannot be opened or has no "Workbook" entry.
QList<RawRecord> xlsRecords(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray file = f.readAll();
    // Sector 0 follows the 512-byte header, so sector 2 starts at byte 1536.
    const auto sector = [&](quint32 s) { return file.mid(512 + qsizetype(s) * 512, 512); };
    QList<quint32> fatSectors;
    // The header's own list has 109 slots from byte 76, which ends exactly at byte 512.
    for (int i = 0; i < 109; ++i)
        if (quint32 s = u32At(file, 76 + i * 4); s != 0xFFFFFFFF)
            fatSectors.append(s);
    // Further table sectors are listed in sectors of their own: 127 numbers each, then the next
    // such sector at byte 508.
    for (quint32 d = u32At(file, 68); d < 0xFFFFFFF0;) {
        const QByteArray ds = sector(d);
        for (int i = 0; i < 127; ++i)
            if (quint32 s = u32At(ds, i * 4); s != 0xFFFFFFFF)
                fatSectors.append(s);
        d = u32At(ds, 127 * 4);
    }
    QByteArray fat;
    for (quint32 s : fatSectors)
        fat += sector(s);
    const auto chain = [&](quint32 s) {
        QByteArray out;
        // The table entry at a sector's own number names the sector after it. The guard ends a
        // chain that loops.
        for (int guard = 0; s < 0xFFFFFFF0 && guard < 1000000; ++guard) {
            out += sector(s);
            s = u32At(fat, qsizetype(s) * 4);
        }
        return out;
    };
    const QByteArray dir = chain(u32At(file, 48));
    QByteArray stream;
    for (qsizetype e = 0; e + 128 <= dir.size(); e += 128) {
        const int nameBytes = u16At(dir, e + 64);
        // The stored length counts bytes with the closing null: "Workbook" has 18, so 18 / 2 - 1 =
        // 8 characters. The max keeps an unused entry's 0 from becoming -1.
        const QString name = QString::fromUtf16(
            reinterpret_cast<const char16_t*>(dir.constData() + e), std::max(0, nameBytes / 2 - 1));
        if (name == QLatin1String("Workbook"))
            stream = chain(u32At(dir, e + 116)).left(u32At(dir, e + 120));
    }
    QList<RawRecord> records;
    // Each record is a two-byte type, a two-byte length and the data. A header of zeros ends the
    // walk.
    for (qsizetype at = 0; at + 4 <= stream.size();) {
        const quint16 type = u16At(stream, at);
        const quint16 len = u16At(stream, at + 2);
        if (type == 0 && len == 0)
            break;
        records.append({type, stream.mid(at + 4, len)});
        at += 4 + len;
    }
    return records;
}

QStringList xlsSharedStrings(const QList<RawRecord>& records)
{
    qsizetype i = 0;
    while (i < records.size() && records[i].type != 0x00FC)
        ++i;
    if (i == records.size())
        return {};
    QByteArray rec = records[i].data;
    qsizetype at = 8;
    const quint32 count = u32At(rec, 4);
    const auto nextRecord = [&] {
        ++i;
        if (i >= records.size() || records[i].type != 0x003C)
            return false;
        rec = records[i].data;
        at = 0;
        return true;
    };
    QStringList out;
    for (quint32 n = 0; n < count; ++n) {
        // A string may begin exactly at a record boundary. With no continuation left, the strings
        // found so far are returned.
        if (at >= rec.size() && !nextRecord())
            break;
        int chars = u16At(rec, at);
        bool wide = rec.at(at + 2) & 1;
        at += 3;
        QString s;
        while (chars > 0) {
            if (at >= rec.size()) {
                if (!nextRecord())
                    return out;
                wide = rec.at(at) & 1;  // a continued string restates its width
                ++at;
            }
            if (wide) {
                s += QChar(u16At(rec, at));
                at += 2;
            } else {
                // A narrow character is the low byte alone. Without uchar, 0xC7 (Ç) could be
                // sign-extended to 0xFFC7.
                s += QChar(char16_t(uchar(rec.at(at))));
                at += 1;
            }
            --chars;
        }
        out.append(s);
    }
    return out;
}

// Fonts and formats are gathered in file order, because cells and formats refer to them by
// position. Sheets are not told apart: if several have a cell at this place, the last one in the
// stream counts.
XlsCellColours xlsCellColours(const QList<RawRecord>& records, unsigned row, unsigned col)
{
    QList<QByteArray> fonts, formats;
    int xf = -1;
    for (const RawRecord& r : records) {
        if (r.type == 0x0031)
            fonts.append(r.data);
        else if (r.type == 0x00E0)
            formats.append(r.data);
        else if ((r.type == 0x00FD || r.type == 0x0204 || r.type == 0x0203 || r.type == 0x027E ||
                  r.type == 0x0201) &&
                 r.data.size() >= 6 && u16At(r.data, 0) == row && u16At(r.data, 2) == col)
            xf = u16At(r.data, 4);
    }
    XlsCellColours c;
    if (xf < 0 || xf >= formats.size() || formats[xf].size() < 20)
        return c;
    const QByteArray& format = formats[xf];
    c.fill = u16At(format, 18) & 0x7F;
    // Font index 4 is never written: the fifth record is index 5.
    int font = u16At(format, 0);
    if (font > 4)
        --font;
    // The fill is already set here, so a missing font record leaves only the font at -1.
    if (font < fonts.size() && fonts[font].size() >= 6)
        c.font = u16At(fonts[font], 4);
    return c;
}

}  // namespace nuvri::test
