// The spreadsheet model the program exports: a workbook of named sheets whose cells hold
// text or numbers, with a few looks a spreadsheet reader keeps (bold, fill and text colours,
// number formats, column widths, hidden columns). Rows and columns count from 0 here, as in
// the file; the grid layer translates its 1-based addresses.
#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <variant>

namespace nuvri::office {

struct CellStyle {
    bool bold = false;
    QColor back;           // invalid: no fill
    QColor fore;           // invalid: the reader's automatic text colour
    QString numberFormat;  // empty: General; "#,##0.00" shows 1.234,50 in a Turkish reader

    bool isDefault() const { return !bold && !back.isValid() && !fore.isValid() && numberFormat.isEmpty(); }
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

struct Cell {
    // monostate: no value (a styled blank cell)
    std::variant<std::monostate, QString, double> value;
    CellStyle style;
};

class Sheet {
public:
    // Spreadsheet readers take at most this many rows and columns in a legacy .xls sheet.
    static constexpr int MaxRows = 65536;
    static constexpr int MaxCols = 256;

    explicit Sheet(const QString& name = QStringLiteral("Sayfa1")) : m_name(name) {}

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    // An empty text removes the value (the cell keeps its style).
    void setText(int row, int col, const QString& text);
    void setNumber(int row, int col, double value);
    void setStyle(int row, int col, const CellStyle& style);
    void clear(int row, int col);

    const Cell* cell(int row, int col) const;
    // Cells in row-major order, as the file wants them.
    const std::map<std::pair<int, int>, Cell>& cells() const { return m_cells; }

    // Width in characters of the default font; 0 or less keeps the reader's default width.
    void setColumnWidth(int col, double chars);
    void setColumnHidden(int col, bool hidden);
    double columnWidth(int col) const;
    bool isColumnHidden(int col) const;

    struct Column {
        double widthChars = 0;
        bool hidden = false;
    };
    const std::map<int, Column>& columns() const { return m_columns; }

private:
    QString m_name;
    std::map<std::pair<int, int>, Cell> m_cells;
    std::map<int, Column> m_columns;
};

struct Workbook {
    QList<Sheet> sheets;
};

// A date as a spreadsheet holds it: its day number (1 March 1900 is day 61), and the number
// format that shows it as the program writes dates. Dates before 1 March 1900 have none.
std::optional<double> sheetDayNumber(const QDate& date);
inline QString sheetDateFormat()
{
    return QStringLiteral("dd.mm.yyyy");
}

}  // namespace nuvri::office
