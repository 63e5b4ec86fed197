// Writing an Office Open XML spreadsheet (.xlsx) of one sheet: text, number and blank cells
// with the few looks the program's list exports use (bold, fill, text format, thin borders,
// left and top alignment), column widths and panes frozen below the heading rows. Rows and
// columns count from 0.
#pragma once

#include <QColor>
#include <QString>

#include <map>
#include <utility>
#include <variant>

namespace nuvri::office {

struct XlsxFormat {
    bool bold = false;
    QColor fill;             // invalid: no fill
    bool text = false;       // the "@" number format: the reader keeps the cell as typed
    bool thinBorder = false; // thin continuous lines on all four sides
    bool leftTop = false;    // aligned left and top
    bool wrap = false;

    friend bool operator==(const XlsxFormat&, const XlsxFormat&) = default;
};

struct XlsxCell {
    // monostate: a blank cell that still shows its format
    std::variant<std::monostate, QString, double> value;
    XlsxFormat format;
};

class XlsxSheet {
public:
    void setText(int row, int col, const QString& text, const XlsxFormat& format = {});
    void setNumber(int row, int col, double value, const XlsxFormat& format = {});
    void setBlank(int row, int col, const XlsxFormat& format);
    const XlsxCell* cell(int row, int col) const;
    const std::map<std::pair<int, int>, XlsxCell>& cells() const { return m_cells; }

    // Width in characters of the default font, and the format of the column's empty cells.
    void setColumn(int col, double widthChars, const XlsxFormat& format = {});
    struct Column {
        double widthChars = 0;
        XlsxFormat format;
    };
    const std::map<int, Column>& columns() const { return m_columns; }

    // Fits every column's width to the longest text it holds (at least `minChars`).
    void autofitColumns(double minChars = 4);

    // The rows above `rows` stay in place while the rest scrolls; 0 freezes nothing.
    void freezeRows(int rows) { m_frozenRows = rows; }
    int frozenRows() const { return m_frozenRows; }

private:
    std::map<std::pair<int, int>, XlsxCell> m_cells;
    std::map<int, Column> m_columns;
    int m_frozenRows = 0;
};

// Writes the sheet into a new workbook at `path`: first into a temporary file beside it, then
// renamed into place, so an existing file is replaced whole or left as it was. A new file gets
// the mode of the other exports (0666 less the umask), a replaced one keeps its own. On failure
// returns false and, when `error` is given, sets a Turkish message naming the file.
bool writeXlsx(const XlsxSheet& sheet, const QString& path, QString* error = nullptr);

}  // namespace nuvri::office
