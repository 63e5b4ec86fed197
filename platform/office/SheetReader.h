// Reads one sheet of a .xls, .xlsx or .csv file into texts as the imports expect them: numbers
// without thousands separators and with a decimal comma (whole numbers plain), dates as
// "dd.mm.yyyy", an empty cell as an empty text.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri::office {

// Error numbers of a failed read, shown by the imports after "HATA:".
constexpr int kSheetFileNotFound = 53;
constexpr int kSheetUnreadable = 1004;

// What a cell of the file held: a text, a number, or a number shown as a date.
enum class SheetCellKind { Empty, Text, Number, Date };

struct SheetData {
    int error = 0;        // 0: read; otherwise kSheetFileNotFound or kSheetUnreadable
    QString errorText;    // what went wrong, for logs
    std::vector<QStringList> rows; // rows[r][c]: 0-based; rows and cells may be ragged
    std::vector<std::vector<SheetCellKind>> kinds; // the kind of each cell of `rows`

    // 1-based cell text; empty outside the sheet.
    QString cell(int row, int col) const;
    // 1-based cell kind (a .csv holds texts only); Empty outside the sheet.
    SheetCellKind kind(int row, int col) const;
    // The last row (1-based) with a non-empty cell; 0 for an empty sheet.
    int lastUsedRow() const;
    // The last column (1-based) with a non-empty cell in `row`.
    int lastUsedColumn(int row) const;
};

// Reads the `sheet`-th worksheet (1-based) of the file; the kind follows the extension
// (.xls, .xlsx, .csv; anything else is tried as .xlsx then .xls). A sheet number the workbook
// lacks gives an empty sheet without an error.
SheetData readSheet(const QString& path, int sheet = 1);

// A spreadsheet number as the imports see it: whole numbers plain, others with a decimal
// comma and no exponent for ordinary magnitudes.
QString sheetNumberText(double value);
// A spreadsheet day number (1900 date system) as "dd.mm.yyyy".
QString sheetDateText(double serial);

} // namespace nuvri::office
