// The spreadsheet model's small mutators.
#include "platform/office/Workbook.h"

namespace nuvri::office {

// Keeps a sheet as sparse maps, so a missing entry means no value and a default look. Setters add
// entries when needed, and clearing a text or resetting a style erases a cell left with neither.
// Lookups never add one. Dates become plain day numbers, which a date number format has to show as
// dates.
std::optional<double> sheetDayNumber(const QDate& date)
{
    // Day 60 is the spreadsheet's 29 February 1900; from 1 March on the days count from the
    // 30th of December 1899.
    if (!date.isValid() || date < QDate(1900, 3, 1))
        return std::nullopt;
    // 1 March 1900 gives 61: 1 day to 31 December, 31 for January, 28 for February, 1 more.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

void Sheet::setText(int row, int col, const QString& text)
{
    if (text.isEmpty()) {
        auto it = m_cells.find({row, col});
        if (it == m_cells.end())
            return;
        it->second.value = std::monostate{};
        if (it->second.style.isDefault())
            m_cells.erase(it);
        return;
    }
    m_cells[{row, col}].value = text;
}

void Sheet::setNumber(int row, int col, double value)
{
    m_cells[{row, col}].value = value;
}

void Sheet::setStyle(int row, int col, const CellStyle& style)
{
    auto it = m_cells.find({row, col});
    if (it == m_cells.end()) {
        if (style.isDefault())
            return;
        it = m_cells.emplace(std::make_pair(row, col), Cell{}).first;
    }
    it->second.style = style;
    // Without this a reset blank cell would still be written to the file.
    if (style.isDefault() && std::holds_alternative<std::monostate>(it->second.value))
        m_cells.erase(it);
}

void Sheet::clear(int row, int col)
{
    m_cells.erase({row, col});
}

// The pointer stays valid until this cell is erased; changes to other cells do not move it.
const Cell* Sheet::cell(int row, int col) const
{
    auto it = m_cells.find({row, col});
    return it == m_cells.end() ? nullptr : &it->second;
}

void Sheet::setColumnWidth(int col, double chars)
{
    m_columns[col].widthChars = chars;
}

void Sheet::setColumnHidden(int col, bool hidden)
{
    m_columns[col].hidden = hidden;
}

double Sheet::columnWidth(int col) const
{
    auto it = m_columns.find(col);
    return it == m_columns.end() ? 0 : it->second.widthChars;
}

bool Sheet::isColumnHidden(int col) const
{
    auto it = m_columns.find(col);
    return it != m_columns.end() && it->second.hidden;
}

}  // namespace nuvri::office
