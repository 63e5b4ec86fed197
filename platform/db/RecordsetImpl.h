// The inside of a recordset; shared by Recordset.cpp and the database that opens and closes it.
//
// Keyed sets (table recordsets, and dynasets over one table) hold only the rowids in order and
// read the current row through a cached statement when a field is asked for; the rowid ->
// position map is built only when a position is needed. Other sets (snapshots, read-only
// dynasets over joins or aggregates) hold a copy of their rows.
#pragma once

#include "platform/db/Internal.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace nuvri::db {

struct RecordsetImpl {
    enum class Cursor { Bof, Eof, Row, Deleted };
    enum class EditMode { None, Add, Change };

    static std::unique_ptr<RecordsetImpl> open(DatabaseImpl& db, const QString& source,
                                               RecordsetType type, const QVariantList& params);
    ~RecordsetImpl();
    void detach() noexcept; // the database closes: drop every statement

    DatabaseImpl* db = nullptr;
    RecordsetType type = RecordsetType::Dynaset;
    bool keyed = false;
    bool updatable = false;
    QString table; // keyed: the table the rows live in
    QString query; // keyed dynaset: the SELECT with the rowid first; copied set: the SELECT
    QVariantList params;
    QStringList names;   // field names as the set shows them
    QStringList columns; // keyed: the table column behind each field
    std::vector<detail::TypeCode> types;
    // The field names by their ASCII letters without case, built once when the set opens: a
    // field asked for by name is found without comparing it with every name before it.
    struct NameTable {
        std::vector<int> slots;     // open addressing: position in `names` + 1, 0 when empty
        std::vector<size_t> hashes; // per name (ASCII names only)
        std::vector<int> others;    // names that are not plain ASCII, compared one by one
    } nameTable;

    // rows
    std::vector<qint64> rowids;
    bool loaded = false;
    std::vector<std::vector<QVariant>> data;
    std::unordered_map<qint64, int> positions;
    bool positionsValid = false;
    qint64 seenChanges = 0;

    // order and index (table recordsets)
    QString defaultOrder;
    QString order;
    QString indexName;
    QStringList indexFields;
    std::vector<detail::TypeCode> indexTypes;
    bool indexIgnoresNulls = false;

    // cursor
    Cursor cursor = Cursor::Bof;
    int pos = -1;     // Row: position (a hint for keyed sets); Deleted: position of the next row
    qint64 rowid = 0; // Row, keyed sets
    bool noMatch = false;
    // The current record of a keyed set: its columns as stored (rawRow), each turned into a
    // value in `row` when first asked for (rowDecoded).
    detail::RawRow rawRow;
    std::vector<QVariant> row;
    std::vector<char> rowDecoded;
    bool rowLoaded = false;
    QVariant scratch; // a pending value of the edit buffer, as field() returns it

    // editing
    EditMode edit = EditMode::None;
    std::vector<QVariant> buffer;
    std::string assigned;                // '1' for each field set since addNew()/edit()
    std::vector<QByteArray> textScratch; // UTF-8 of the values bound for one statement
    qint64 lastModified = 0;
    bool hasLastModified = false;

    // statements
    detail::StatementRef fetch;
    detail::StatementRef remover;
    std::map<int, detail::StatementRef> seeks;
    std::unordered_map<std::string, detail::StatementRef> inserts;
    std::unordered_map<std::string, detail::StatementRef> updates;

    // helpers used by Recordset
    void ensureOpen() const;
    int size();
    void ensureLoaded();
    void load();
    void openAtFirst(); // table sets: the first record, without reading the list of rows
    void refreshIfStale();
    int currentPosition();
    void setRow(int position);
    const QVariant& value(int field); // the field of the current record (or edit buffer)
    void loadRow();
    // The current keyed record taken from the statement's row (its columns from `first` on).
    void takeRow(sqlite3_stmt* st, int first);
    void indexNames();
    int fieldIndex(const QString& name) const; // throws NotFound
    int findField(const QString& name) const;  // -1 when the set has no such field
    void cancelEdit() { edit = EditMode::None; }
    void requireWritable() const;
    void markOwnChange(bool wasInSync);
    bool findFrom(int start, const QString& criteria, const QVariantList& params);
};

} // namespace nuvri::db
