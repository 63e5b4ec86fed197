// Row sorting of the spread grid.
#include "platform/grid/SpreadSort.h"

#include "platform/grid/SpreadGrid.h"
#include "platform/grid/SpreadValues.h"

#include <QCollator>
#include <QTableWidget>

#include <algorithm>
#include <numeric>
#include <vector>

namespace nuvri::grid {

// Orders the rows of a block by several keys and moves their cells to match. sortByColumn and
// sortRows pass the whole grid to sortBlock, which turns each key cell into a SortValue, sorts row
// indexes by those values and only then touches the table. Text is compared through one Turkish
// collator, built on first use and shared by later calls. Rows and columns are 1-based here but
// 0-based in m_table, hence the "- 1" in its calls.
int compareTurkish(const QString& a, const QString& b)
{
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Turkish, QLocale::Turkey));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

SortValue sortValue(const QString& text, CellType type)
{
    SortValue v;
    // Check cells are handled before the blank test, so a blank one counts as unticked (0) and not
    // as Empty.
    if (type == CellType::Check) {
        v.kind = SortValue::Number;
        v.number = values::isTrue(text) ? 1 : 0;
        return v;
    }
    if (text.trimmed().isEmpty())
        return v;
    if (type == CellType::Number) {
        // Text that does not parse falls through to Text, so "abc" in a number cell sorts after
        // the numbers when ascending.
        if (const auto n = values::parseNumber(text)) {
            v.kind = SortValue::Number;
            v.number = *n;
            return v;
        }
    } else if (type == CellType::Date) {
        if (const QDate d = values::parseDate(text); d.isValid()) {
            v.kind = SortValue::Number;
            v.number = double(d.toJulianDay());
            return v;
        }
    }
    v.kind = SortValue::Text;
    v.text = text;
    return v;
}

int compareSortValues(const SortValue& a, const SortValue& b)
{
    // Different kinds follow the enum order: Empty, then Number, then Text.
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    if (a.kind == SortValue::Number)
        return a.number < b.number ? -1 : (a.number > b.number ? 1 : 0);
    if (a.kind == SortValue::Text)
        return compareTurkish(a.text, b.text);
    return 0;
}

void SpreadGrid::setColumnSortsAsNumber(int col, bool asNumber)
{
    if (asNumber)
        m_colSortsAsNumber.insert(col);
    else
        m_colSortsAsNumber.remove(col);
}

bool SpreadGrid::columnSortsAsNumber(int col) const
{
    return m_colSortsAsNumber.contains(col);
}

// The column's mark affects only cells without a value order of their own. In a marked column the
// texts "9" and "12" sort as 9, 12; unmarked, "12" comes first.
CellType SpreadGrid::sortType(int row, int col) const
{
    const CellType type = cellType(row, col);
    const bool byValue = type == CellType::Number || type == CellType::Date || type == CellType::Check;
    return !byValue && columnSortsAsNumber(col) ? CellType::Number : type;
}

void SpreadGrid::sortByColumn(int col, bool ascending)
{
    sortBlock(1, 1, maxRows(), maxCols(), {SortKey{col, ascending}});
}

void SpreadGrid::sortRows(const QList<SortKey>& keys)
{
    sortBlock(1, 1, maxRows(), maxCols(), keys);
}

void SpreadGrid::sortBlock(int row, int col, int row2, int col2, const QList<SortKey>& keys)
{
    const int r1 = std::max(1, std::min(row, row2));
    const int r2 = std::min(maxRows(), std::max(row, row2));
    const int c1 = std::max(1, std::min(col, col2));
    const int c2 = std::min(maxCols(), std::max(col, col2));
    QList<SortKey> usable;
    // Keys are checked against the grid and not the block, so a key column may lie outside the
    // columns being moved. Keys off the grid do not use up the limit.
    for (const SortKey& k : keys)
        if (k.col >= 1 && k.col <= maxCols() && usable.size() < MaxSortKeys)
            usable.append(k);
    if (r2 <= r1 || c2 < c1 || usable.isEmpty())
        return;

    const int n = r2 - r1 + 1;
    std::vector<std::vector<SortValue>> keyValues(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        for (const SortKey& k : usable)
            keyValues[size_t(i)].push_back(sortValue(text(r1 + i, k.col), sortType(r1 + i, k.col)));
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    // Later keys decide only when earlier ones tie, and full ties keep their present order in
    // either direction. A descending key turns the whole order round, so its empty cells come
    // last.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (qsizetype k = 0; k < usable.size(); ++k) {
            const int c = compareSortValues(keyValues[size_t(a)][size_t(k)],
                                            keyValues[size_t(b)][size_t(k)]);
            if (c != 0)
                return usable[k].ascending ? c < 0 : c > 0;
        }
        return false;
    });

    // Whole cells move (text, type, colours, lock, picture, note), one block at a time. When
    // the block is the whole width, a row's hiding and height go with it too.
    const bool wholeRows = c1 == 1 && c2 == maxCols();
    std::vector<std::pair<bool, int>> rowState;
    if (wholeRows) {
        // A hidden row tells its height only when shown.
        for (int i = 0; i < n; ++i) {
            const bool hidden = m_table->isRowHidden(r1 - 1 + i);
            m_table->setRowHidden(r1 - 1 + i, false);
            rowState.emplace_back(hidden, m_table->rowHeight(r1 - 1 + i));
        }
    }
    m_table->setUpdatesEnabled(false);
    // Every item is taken out before one is put back, because setItem deletes an item still in its
    // target cell. Until then the taken items belong to this function.
    std::vector<std::vector<QTableWidgetItem*>> taken(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        for (int c = c1; c <= c2; ++c)
            taken[size_t(i)].push_back(m_table->takeItem(r1 - 1 + i, c - 1));
    // order[i] is the old offset of the row that moves to offset i: with order 2, 0, 1 the third
    // row comes to the top. Cells without an item stay without one.
    for (int i = 0; i < n; ++i)
        for (int c = c1; c <= c2; ++c)
            if (QTableWidgetItem* it = taken[size_t(order[size_t(i)])][size_t(c - c1)])
                m_table->setItem(r1 - 1 + i, c - 1, it);
    if (wholeRows) {
        for (int i = 0; i < n; ++i) {
            const auto& [hidden, height] = rowState[size_t(order[size_t(i)])];
            m_table->setRowHeight(r1 - 1 + i, height);
            m_table->setRowHidden(r1 - 1 + i, hidden);
        }
    }
    m_table->setUpdatesEnabled(true);
}

}  // namespace nuvri::grid
