// Helpers shared by the definition code (Schema.cpp) and the table rebuild (SchemaRebuild.cpp).
#pragma once

#include "platform/db/Internal.h"

#include <utility>
#include <vector>

namespace nuvri::db::schema {

struct PhysicalIndex {
    QString physical; // the engine's name; index names are per table in the program
    IndexDef def;
};

struct RebuildField {
    FieldDef def;
    QString source; // the column the values come from; empty for a new field
};

// PRAGMA writable_schema for as long as the guard lives; on leaving, the connection reads the
// catalogue afresh.
class WritableSchema {
public:
    explicit WritableSchema(DatabaseImpl& db) : m_db(db)
    {
        detail::check(m_db.handle(), sqlite3_exec(m_db.handle(), "PRAGMA writable_schema = ON",
                                                  nullptr, nullptr, nullptr));
    }
    ~WritableSchema()
    {
        sqlite3_exec(m_db.handle(), "PRAGMA writable_schema = RESET", nullptr, nullptr, nullptr);
    }
    WritableSchema(const WritableSchema&) = delete;
    WritableSchema& operator=(const WritableSchema&) = delete;

private:
    DatabaseImpl& m_db;
};

QString metaTable();
bool isHiddenTable(const QString& name);
bool metaExists(DatabaseImpl& db);
void ensureMeta(DatabaseImpl& db);
// Forgets indexes that no longer exist, and those of `droppedTable` when given: a rebuild that
// keeps that table's indexes records them again as it would record indexes made anew.
void pruneMeta(DatabaseImpl& db, const QString& droppedTable = QString());
// Records the index's own name within its table and its flags.
void recordIndex(DatabaseImpl& db, const QString& physical, const QString& table,
                 const IndexDef& def);
std::vector<PhysicalIndex> readIndexes(DatabaseImpl& db, const QString& table);
std::vector<FieldDef> readFields(DatabaseImpl& db, const QString& table);
int fieldPosition(const std::vector<FieldDef>& fields, const QString& name);

// Keeps Yes/No columns at 0/1 and Currency columns at 4 decimals whatever SQL writes to them.
void refreshNormalisers(DatabaseImpl& db, const QString& table,
                        const std::vector<FieldDef>& fields);
void dropNormalisers(DatabaseImpl& db, const QString& table);
// Creates the index; the engine's name of it. `existing` are the table's indexes, as reading them
// back would give them (the caller knows them: a table just made has none).
QString createIndexIn(DatabaseImpl& db, const QString& table, const IndexDef& def,
                      const std::vector<FieldDef>& fields, const std::vector<IndexDef>& existing);
// Builds the table anew with `fields` (in order) and `indexes`, copying every row with its
// rowid. All or nothing: a value that does not fit throws and leaves the table as it was.
// `convertedFields` name fields whose values must all convert to their (numeric) types.
void rebuildTable(DatabaseImpl& db, const QString& table, const std::vector<RebuildField>& fields,
                  const std::vector<IndexDef>& indexes, const QStringList& convertedFields = {});

// Gives the table `fields` without copying its rows: the table's own fields first, in their
// places, each the same or only loosened (a text column made longer, or accepting the empty
// text or Null), then appended fields without a default or with a constant one that passes
// their checks. False, with nothing changed, when the
// change is not of that kind or the table's statement is not one the layer wrote; the caller
// then rebuilds the table.
bool editTableInPlace(DatabaseImpl& db, const TableDef& current, const std::vector<FieldDef>& fields);
// The same for several tables as one change: the catalogue is rewritten once (the engine reads it
// once). False, with nothing changed, unless every table can be changed so.
// `after`, when given, receives each table's definition after the change, or null where it is not
// known without reading the table again.
bool editTablesInPlace(DatabaseImpl& db,
                       const std::vector<std::pair<TableDef, std::vector<FieldDef>>>& changes,
                       std::vector<std::shared_ptr<const detail::CachedTable>>* after = nullptr);
// Whether copying the table's rows into a table of `fields` needs no CHECK constraint tested: each
// copied field keeps its column's definition or only loosens it, the column stands in the table's
// statement as the layer wrote it (so every stored value has passed its checks), and each new
// field reads as Null.
bool copyKeepsChecks(DatabaseImpl& db, const QString& table, const std::vector<RebuildField>& fields);
// Drops the field at `position` with the engine's DROP COLUMN; false, with nothing changed,
// when the engine refuses (a view or trigger of the program's still names it).
bool dropFieldInPlace(DatabaseImpl& db, const TableDef& current, int position);
// Whether the table is small enough that a change is cheaper by copying its rows twice than by
// making the engine read its whole catalogue again (a rename or the engine's DROP COLUMN).
bool fewRows(DatabaseImpl& db, const QString& table);

} // namespace nuvri::db::schema
