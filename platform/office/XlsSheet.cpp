// The .xls reading on FreeXL, done only in the helper program nuvri-xls-okuyucu.
#include "platform/office/SheetCells.h"

#include <QDate>
#include <QFile>

#include <freexl.h>

namespace nuvri::office::detail {

namespace {

// Copies one worksheet of an .xls file into a SheetData through a FreeXL handle. The handle is
// opened first, the sheet selected and measured, then each readable cell is turned into text plus
// a kind and handed to putCell. Only a failed open sets an error; the handle is closed on both
// ways out.
QString isoDateText(const char* iso)
{
    const QString t = QString::fromLatin1(iso);
    // Only the first ten characters count, so "2024-03-05 14:30:00" becomes "05.03.2024". Text
    // that does not start with a valid date is returned unchanged.
    const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : t;
}

}  // namespace

SheetData readXlsInProcess(const QString& path, int sheet)
{
    const void* h = nullptr;
    const QByteArray native = QFile::encodeName(path);
    if (int rc = freexl_open(native.constData(), &h); rc != FREEXL_OK) {
        // A failed open may still leave a handle that has to be released.
        if (h)
            freexl_close(h);
        SheetData failed;
        failed.error = kSheetUnreadable;
        failed.errorText = QStringLiteral("freexl_open %1").arg(rc);
        return failed;
    }
    SheetData s;
    // Stays 0 if the query fails, so no sheet number matches and the result is empty without an
    // error.
    unsigned count = 0;
    freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count);
    // The lower bound is tested before the subtraction: sheet 0 would otherwise wrap to index
    // 65535.
    if (sheet >= 1 && unsigned(sheet) <= count &&
        freexl_select_active_worksheet(h, (unsigned short)(sheet - 1)) == FREEXL_OK) {
        unsigned rows = 0;
        unsigned short cols = 0;
        freexl_worksheet_dimensions(h, &rows, &cols);
        for (unsigned r = 0; r < rows; ++r) {
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(h, r, c, &v) != FREEXL_OK)
                    continue; // an unreadable cell stays empty
                QString t;
                SheetCellKind kind = SheetCellKind::Text;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    t = QString::number(v.value.int_value);
                    kind = SheetCellKind::Number;
                    break;
                case FREEXL_CELL_DOUBLE:
                    t = sheetNumberText(v.value.double_value);
                    kind = SheetCellKind::Number;
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT: t = QString::fromUtf8(v.value.text_value); break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                    t = isoDateText(v.value.text_value);
                    kind = SheetCellKind::Date;
                    break;
                case FREEXL_CELL_TIME:
                    // A time of day has no date to reformat, so its text is kept as it came.
                    t = QString::fromLatin1(v.value.text_value);
                    kind = SheetCellKind::Date;
                    break;
                default: break;
                }
                putCell(s, int(r), int(c), t, kind);
            }
        }
    }
    freexl_close(h);
    return s;
}

}  // namespace nuvri::office::detail
