// Row sources that feed a report: an interface that a database recordset adapter or the
// grid implements, a small in-memory table, and one over any QAbstractItemModel.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class QAbstractItemModel;

namespace nuvri::report {

class RowSource {
public:
    virtual ~RowSource();
    // Moves to the next row; false when there is none (the first call moves to the first).
    virtual bool next() = 0;
    // A value of the current row; a null QVariant for an unknown field.
    virtual QVariant value(const QString& field) const = 0;
    // Back before the first row, so that a report can run again.
    virtual void rewind() {}
};

// A table kept in memory: named columns, rows of values.
class MemoryTable : public RowSource {
public:
    explicit MemoryTable(const QStringList& columns = {});
    void setColumns(const QStringList& columns);
    void addRow(const QVariantList& values);
    int rowCount() const { return static_cast<int>(m_rows.size()); }

    bool next() override;
    QVariant value(const QString& field) const override;
    void rewind() override { m_current = -1; }

private:
    QStringList m_columns;
    QHash<QString, int> m_index;
    std::vector<QVariantList> m_rows;
    int m_current = -1;
};

// Rows of an item model, top to bottom, ending after the model's last row. A field is
// named by the column's horizontal header text (case ignored) or by its 1-based column
// number ("1", "2", ...); values are the display role.
class ModelRowSource : public RowSource {
public:
    explicit ModelRowSource(const QAbstractItemModel* model, int role = Qt::DisplayRole);

    bool next() override;
    QVariant value(const QString& field) const override;
    void rewind() override { m_row = -1; }
    int currentRow() const { return m_row; }

private:
    int columnOf(const QString& field) const;

    QPointer<const QAbstractItemModel> m_model;
    int m_role;
    int m_row = -1;
};

}  // namespace nuvri::report
