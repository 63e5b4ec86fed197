// The grid as a legacy spreadsheet file. The sheet is built from the cells directly, so the
// grid on screen never changes (no row is inserted and removed around the export). Number and
// date cells become numbers and dates the spreadsheet adds and sorts, shown as the grid shows
// them; every other cell keeps its text.
#include "platform/grid/SpreadGrid.h"

#include "platform/grid/SpreadValues.h"
#include "platform/office/XlsWriter.h"

namespace nuvri::grid {

namespace {

QString numberFormat(int decimals)
{
    return decimals <= 0 ? QStringLiteral("#,##0")
                         : QStringLiteral("#,##0.") + QString(decimals, u'0');
}

}  // namespace

bool SpreadGrid::exportToSpreadsheet(const QString& path, const QString& sheetName,
                                     bool includeHeaderRow, const QColor& headerBack,
                                     const QColor& headerFore, QString* error) const
{
    office::Sheet sheet(sheetName);
    int sheetRow = 0;
    if (includeHeaderRow) {
        office::CellStyle style;
        style.back = headerBack;
        style.fore = headerFore;
        for (int c = 1; c <= maxCols(); ++c) {
            sheet.setText(0, c - 1, text(0, c).trimmed());
            sheet.setStyle(0, c - 1, style);
        }
        sheetRow = 1;
    }
    for (int r = 1; r <= maxRows(); ++r, ++sheetRow) {
        for (int c = 1; c <= maxCols(); ++c) {
            const QString value = text(r, c);
            const CellType type = cellType(r, c);
            office::CellStyle style;
            style.back = cellBackColor(r, c);
            style.fore = cellForeColor(r, c);
            const std::optional<double> day =
                type == CellType::Date ? office::sheetDayNumber(values::parseDate(value)) : std::nullopt;
            if (type == CellType::Number && values::parseNumber(value)) {
                sheet.setNumber(sheetRow, c - 1, *values::parseNumber(value));
                style.numberFormat = numberFormat(decimals(r, c));
            } else if (day) {
                sheet.setNumber(sheetRow, c - 1, *day);
                style.numberFormat = office::sheetDateFormat();
            } else if (type == CellType::Check) {
                sheet.setNumber(sheetRow, c - 1, isChecked(r, c) ? 1 : 0);
            } else {
                sheet.setText(sheetRow, c - 1, value);
            }
            sheet.setStyle(sheetRow, c - 1, style);
        }
    }
    for (int c = 1; c <= maxCols(); ++c) {
        sheet.setColumnWidth(c - 1, colWidth(c));
        sheet.setColumnHidden(c - 1, isColHidden(c));
    }
    office::Workbook book;
    book.sheets.append(sheet);
    return office::writeXls(book, path, error);
}

}  // namespace nuvri::grid
