// Helpers shared by the definition code (Schema.cpp) and the table rebuild (SchemaRebuild.cpp).
#pragma once

#include "platform/db/Internal.h"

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

QString metaTable();
bool isHiddenTable(const QString& name);
bool metaExists(DatabaseImpl& db);
void ensureMeta(DatabaseImpl& db);
void pruneMeta(DatabaseImpl& db);
std::vector<PhysicalIndex> readIndexes(DatabaseImpl& db, const QString& table);
std::vector<FieldDef> readFields(DatabaseImpl& db, const QString& table);
int fieldPosition(const std::vector<FieldDef>& fields, const QString& name);

// Keeps Yes/No columns at 0/1 and Currency columns at 4 decimals whatever SQL writes to them.
void refreshNormalisers(DatabaseImpl& db, const QString& table,
                        const std::vector<FieldDef>& fields);
void createIndexIn(DatabaseImpl& db, const QString& table, const IndexDef& def,
                   const std::vector<FieldDef>& fields);
// Builds the table anew with `fields` (in order) and `indexes`, copying every row with its
// rowid. All or nothing: a value that does not fit throws and leaves the table as it was.
// `convertedField` names a field whose values must all convert to its (numeric) type.
void rebuildTable(DatabaseImpl& db, const QString& table, const std::vector<RebuildField>& fields,
                  const std::vector<IndexDef>& indexes, const QString& convertedField = {});

} // namespace nuvri::db::schema
