// What the layer's own sources share: the connection and statement owners, the statement
// cache, the error funnel and the value conversions. Never included by callers.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/FileUse.h"
#include "platform/db/Recordset.h"

#include <sqlite3.h>

#include <QHash>
#include <QVarLengthArray>

#include <exception>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

namespace nuvri::db {
struct DatabaseImpl;
}

namespace nuvri::db::detail {

struct ConnectionDeleter {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
using ConnectionPtr = std::unique_ptr<sqlite3, ConnectionDeleter>;

struct StatementDeleter {
    void operator()(sqlite3_stmt* st) const noexcept { sqlite3_finalize(st); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// Column type codes for reading values: 0 when the column has no declared type we know,
// otherwise a FieldType value.
using TypeCode = int;

// A prepared statement, shared between the cache and the recordsets that use it. Every use
// binds, steps and resets within one call, so sharing is safe on the one thread.
struct Statement {
    StatementPtr handle;
    std::vector<TypeCode> columnTypes; // filled on first read
    bool typesKnown = false;
    bool busy = false;
    bool changesSchema = false; // creates, alters or drops a table, index, trigger or view
    sqlite3_stmt* get() const { return handle.get(); }
};
using StatementRef = std::shared_ptr<Statement>;

// A connection's prepared statements, by their SQL. A text is found first by where its
// characters lie: a program asks again and again with the same literal or the same shared
// string, and an entry keeps its own copy of the text it was made for, so those characters
// stay alive and unchanged while the entry does; the same address and length are then the same
// text, found without reading it. Any other text is looked up by its characters.
class StatementCache {
public:
    StatementRef find(const QString& sql) const;
    void insert(const QString& sql, StatementRef st);
    void clear() noexcept;
    qsizetype size() const { return m_byText.size(); }

private:
    struct Entry {
        qsizetype length = 0;
        StatementRef statement;
    };
    QHash<QString, StatementRef> m_byText;
    QHash<const QChar*, Entry> m_byPlace;
};

// One use of a statement: marks it busy, and resets it and clears its bindings at the end.
class StatementUse {
public:
    explicit StatementUse(StatementRef st);
    ~StatementUse();
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return m_st->get(); }
    Statement& statement() const { return *m_st; }

private:
    StatementRef m_st;
};

// --- errors ----------------------------------------------------------------------------------
// The one funnel: anything but OK, ROW or DONE becomes an Error with the engine's codes.
void check(sqlite3* db, int rc);
[[noreturn]] void raise(ErrorKind kind, const QString& message);
Error errorFromEngine(sqlite3* db, int rc);
QString formatCorruptMessage();
QString lockedMessage(); // another connection or process holds the file
QString noCurrentRecordMessage();

// --- values ----------------------------------------------------------------------------------
// Null, or a date that is not valid: both are stored as NULL.
bool isNullValue(const QVariant& value);
void bindValue(sqlite3_stmt* st, int index, const QVariant& value);
// As bindValue(), but text is encoded into `scratch`, which must outlive the statement's step;
// spares the engine a copy on paths that run once per row.
void bindValue(sqlite3_stmt* st, int index, const QVariant& value, QByteArray& scratch);
void bindAll(sqlite3* db, sqlite3_stmt* st, const QVariantList& params);

// The texts of one run's parameters, encoded into one buffer that the engine reads in place
// instead of copying each. Declared before the run's StatementUse, it outlives the bindings
// (the use clears them when it ends).
class ParamText {
public:
    // As bindAll(): the same values bound, the same refusal of a wrong count.
    void bindAll(sqlite3_stmt* st, const QVariantList& params);

private:
    QVarLengthArray<char, 1024> m_bytes;
};
QVariant readColumn(sqlite3_stmt* st, int column, TypeCode type);

// The columns of one result row as the engine stored them, copied out before the statement
// moves on, and turned into values (readColumn's) only when a field is asked for: a seek that
// reads one field of a wide record converts that field alone.
class RawRow {
public:
    // Copies columns first .. first + count - 1 of the statement's current row.
    void capture(sqlite3_stmt* st, int first, int count);
    int size() const { return static_cast<int>(m_columns.size()); }
    // What readColumn gives for the column (0-based among those captured) read as `type`.
    QVariant value(int column, TypeCode type) const;

private:
    struct Column {
        int storage = 0; // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL
        qint64 integer = 0;
        double real = 0;
        qsizetype offset = 0; // text or blob: its bytes in m_bytes
        int length = 0;
    };
    std::vector<Column> m_columns;
    QByteArray m_bytes;
};
// The value as it is stored in a field of that type; throws when it cannot be converted.
QVariant toStored(const QVariant& value, FieldType type, const QString& fieldName);
// A stored value as a reader sees it (bool for Yes/No, QDateTime for dates, ...).
QVariant toPresented(const QVariant& stored, FieldType type);
TypeCode typeFromDeclaration(const QString& declared, int* size = nullptr);
TypeCode typeFromDeclaration(const char* declared);
void ensureColumnTypes(Statement& st);
QString isoText(const QDate& date);
QString isoText(const QDateTime& dateTime);
double roundCurrency(double value);

// --- SQL text --------------------------------------------------------------------------------
QString quoted(const QString& identifier);
QString declaredType(const FieldDef& field);
QString columnDefinition(const FieldDef& field);
QString defaultLiteral(const FieldDef& field);
QVariant defaultFromLiteral(const QString& literal, FieldType type);
QString lengthConstraintName(const QString& field, int size);
QString emptyConstraintName(const QString& field);

inline constexpr char kIndexMetaTable[] = "nuvri_index_meta";

// --- definitions -------------------------------------------------------------------------------
// A table's definition as the layer keeps it between lookups.
struct CachedTable {
    TableDef def;
    QStringList physicalIndexes; // the engine's name of each of def.indexes, in the same order
};

// The definitions read so far. They belong to one state of the schema, identified by the
// engine's schema cookie (PRAGMA schema_version): a lookup that finds another cookie starts
// afresh, so a change made by plain SQL or by another connection is never missed. The layer's
// own changes forget only the table they changed.
struct SchemaCache {
    qint64 version = -1; // the cookie of the entries; -1: nothing known
    bool namesKnown = false;
    QHash<QString, QString> names; // lower-case name -> name as stored (the program's tables)
    QHash<QString, std::shared_ptr<const CachedTable>> tables; // by lower-case name
    void clear()
    {
        version = -1;
        namesKnown = false;
        names.clear();
        tables.clear();
    }
};

// The table's name as stored, or empty when there is no such table of the program.
QString canonicalTable(DatabaseImpl& db, const QString& table);
// The table's definition, read once per state of the schema; null when there is no such table
// of the program. Valid until the next change of the schema.
const CachedTable* cachedTable(DatabaseImpl& db, const QString& table);
std::optional<TableDef> readTable(DatabaseImpl& db, const QString& table);

} // namespace nuvri::db::detail

namespace nuvri::db {

struct RecordsetImpl;

struct DatabaseImpl {
    DatabaseImpl(); // registers the connection among the program's open ones
    ~DatabaseImpl();
    DatabaseImpl(const DatabaseImpl&) = delete;
    DatabaseImpl& operator=(const DatabaseImpl&) = delete;

    detail::ConnectionPtr db;
    QString path;
    bool readOnly = false;
    int depth = 0;        // transaction nesting of beginTransaction()
    bool readTxn = false; // a ReadTransaction holds the engine's transaction under `depth`
    int internalSp = 0;   // counter for the layer's own savepoint names
    detail::StatementCache cache;
    detail::SchemaCache schema;
    // The definition a change of the layer leaves, when the change knows it exactly: kept in
    // place of reading the table again.
    std::shared_ptr<const detail::CachedTable> replacement;
    bool preparedDdl = false; // set by the authorizer while a statement is prepared
    std::unordered_set<RecordsetImpl*> recordsets;
    detail::UseLockPtr use; // says to other processes that the file is open (FileUse.h)

    sqlite3* handle() const { return db.get(); }
    void ensureOpen() const;
    detail::StatementRef prepare(const QString& sql); // cached
    detail::StatementRef prepareUncached(const QString& sql);
    void run(const QString& sql); // no parameters, no rows
    int runWithParams(const QString& sql, const QVariantList& params);
    int runStatement(const detail::StatementRef& st, const QVariantList& params);
    std::vector<QVariantList> select(const QString& sql, const QVariantList& params = {});
    void eachRow(const QString& sql, const QVariantList& params,
                 const std::function<void(const QVariantList&)>& each);
    QVariant selectValue(const QString& sql, const QVariantList& params = {});
    qint64 schemaVersion(); // the engine's schema cookie
    // Forgets every prepared statement and definition: the schema changed in a way the layer
    // did not follow (plain SQL, a rollback).
    void forgetSchema() noexcept;
    // After the layer's own change of `table`: forgets its statements and that table's
    // definition (and the list of tables when `names`), and keeps the rest; the change's
    // `replacement`, when it left one, becomes the table's definition.
    void tableChanged(const QString& table, bool names) noexcept;
    void afterError() noexcept; // notices a rolled-back transaction
    qint64 totalChanges() const { return sqlite3_total_changes64(db.get()); }
    void closeAll() noexcept;
};

namespace detail {
// Around one of the layer's changes of a table: when it ends, the prepared statements are
// forgotten (a statement prepared before the change would still describe the old columns) and
// so is the table's definition; a change that failed forgets every definition.
class SchemaChange {
public:
    SchemaChange(DatabaseImpl* db, const QString& table, bool names = false)
        : m_db(db), m_table(table), m_names(names), m_exceptions(std::uncaught_exceptions())
    {
    }
    ~SchemaChange()
    {
        if (!m_db)
            return;
        if (std::uncaught_exceptions() > m_exceptions)
            m_db->forgetSchema();
        else
            m_db->tableChanged(m_table, m_names);
    }
    SchemaChange(const SchemaChange&) = delete;
    SchemaChange& operator=(const SchemaChange&) = delete;

private:
    DatabaseImpl* m_db;
    QString m_table;
    bool m_names;
    int m_exceptions;
};
} // namespace detail

// Around a write made outside any transaction of the program while a ReadTransaction is open:
// the read transaction (which has written nothing) ends first and begins again afterwards, so
// the write is committed on its own, as it would be without the read transaction.
class ReadPause {
public:
    explicit ReadPause(DatabaseImpl& db);
    ~ReadPause();
    ReadPause(const ReadPause&) = delete;
    ReadPause& operator=(const ReadPause&) = delete;

private:
    DatabaseImpl& m_db;
    bool m_paused = false;
};

// The layer's own savepoint around a multi-statement change: rolled back unless released.
class InternalSavepoint {
public:
    explicit InternalSavepoint(DatabaseImpl& db);
    ~InternalSavepoint();
    void release();
    InternalSavepoint(const InternalSavepoint&) = delete;
    InternalSavepoint& operator=(const InternalSavepoint&) = delete;

private:
    ReadPause m_pause; // declared first: the read transaction resumes after the savepoint ends
    DatabaseImpl& m_db;
    QString m_name;
    bool m_done = false;
};

} // namespace nuvri::db
