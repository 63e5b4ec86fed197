// Row sources of the report engine.
#include "platform/report/RowSource.h"

#include <QAbstractItemModel>

namespace nuvri::report {

// Walks report rows with a cursor that starts before the first one, so next() has to succeed
// before value() returns data. One source holds its rows in memory, the other reads a Qt item
// model live. Both park the cursor at the row count when rows run out, and value() then gives a
// null QVariant.
RowSource::~RowSource() = default;

MemoryTable::MemoryTable(const QStringList& columns)
{
    setColumns(columns);
}

void MemoryTable::setColumns(const QStringList& columns)
{
    m_columns = columns;
    m_index.clear();
    // Case-folded keys make lookups ignore case; of two columns with the same name, the later
    // insert replaces the earlier.
    for (int i = 0; i < columns.size(); ++i)
        m_index.insert(columns.at(i).toCaseFolded(), i);
}

void MemoryTable::addRow(const QVariantList& values)
{
    m_rows.push_back(values);
}

bool MemoryTable::next()
{
    if (m_current + 1 >= rowCount()) {
        m_current = rowCount();
        return false;
    }
    ++m_current;
    return true;
}

QVariant MemoryTable::value(const QString& field) const
{
    if (m_current < 0 || m_current >= rowCount())
        return {};
    const int column = m_index.value(field.toCaseFolded(), -1);
    const QVariantList& row = m_rows[static_cast<size_t>(m_current)];
    // Rows may be shorter than the column list: with three columns and two values, the third reads
    // as null.
    if (column < 0 || column >= row.size())
        return {};
    return row.at(column);
}

ModelRowSource::ModelRowSource(const QAbstractItemModel* model, int role) : m_model(model), m_role(role) {}

bool ModelRowSource::next()
{
    if (!m_model)
        return false;
    const int rows = m_model->rowCount();
    if (m_row + 1 >= rows) {
        m_row = rows;
        return false;
    }
    ++m_row;
    return true;
}

int ModelRowSource::columnOf(const QString& field) const
{
    const int columns = m_model->columnCount();
    for (int c = 0; c < columns; ++c) {
        const QString header = m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (!header.isEmpty() && header.compare(field, Qt::CaseInsensitive) == 0)
            return c;
    }
    // Reached only when no header matched, so a column headed "2" wins over position 2; "3" gives
    // index 2, "0" gives -1.
    bool ok = false;
    const int number = field.toInt(&ok);
    if (ok && number >= 1 && number <= columns)
        return number - 1;
    return -1;
}

QVariant ModelRowSource::value(const QString& field) const
{
    if (!m_model || m_row < 0 || m_row >= m_model->rowCount())
        return {};
    const int column = columnOf(field);
    if (column < 0)
        return {};
    return m_model->data(m_model->index(m_row, column), m_role);
}

}  // namespace nuvri::report
