// A database file: opening, SQL with bound parameters, transactions, and the table, field
// and index definitions the schema helpers work with. Text columns compare and sort
// case-insensitively in Turkish order in every statement (=, ORDER BY, indexes, LIKE).
#pragma once

#include "platform/db/Definitions.h"
#include "platform/db/Error.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nuvri::db {

class Recordset;
struct DatabaseImpl;

enum class OpenMode { ReadWrite, ReadOnly, Create /* read-write, creating a missing file */ };

// Kinds of recordset, as the old engine had them.
enum class RecordsetType {
    Table,    // one table, all rows; setIndex()/seek() work on its named indexes
    Dynaset,  // a query's rows, updatable when the query reads one table
    Snapshot, // a query's rows, read-only
};

class Database {
public:
    // Opens (or with OpenMode::Create makes) the file. Throws Error: FormatCorrupt for a file
    // that is not a database, Locked when another process holds it, NotFound when missing.
    static Database open(const QString& path, OpenMode mode = OpenMode::ReadWrite);
    // A private in-memory database, for tests and scratch work.
    static Database memory();
    // A function that sees the path of every existing file `open` is asked for, before the
    // engine opens it: the program converts its own files of an older format there. It may
    // throw Error, and `open` then fails with it. One per process; nullptr removes it.
    using OpenHook = void (*)(const QString& path);
    static void setOpenHook(OpenHook hook);

    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    bool isOpen() const;
    QString path() const;
    // Rolls back an open transaction, finalises every statement and closes the file.
    void close();
    // Closes every database of the process the same way, whoever opened it; the Database
    // objects stay valid but closed.
    static void closeAll();

    // --- SQL -----------------------------------------------------------------------------
    // Runs one statement with positional (?) or named (:name) parameters. With failOnError
    // (the default) a failing statement changes nothing and throws; without it, errors of
    // individual rows are skipped where the engine allows (INSERT OR IGNORE semantics are
    // not implied). Returns the number of rows changed.
    int execute(const QString& sql, const QVariantList& params = {}, bool failOnError = true);
    // Runs several statements separated by ";" (schema scripts); all or nothing.
    void executeScript(const QString& sql);
    // The first column of the first row, or a null QVariant when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // All rows of a query, each as the values of its columns in order.
    std::vector<QVariantList> rows(const QString& sql, const QVariantList& params = {});
    // The same rows given to `each` one at a time, none kept: for a pass that folds many rows
    // into a few results. The row is valid during the call only; what `each` throws ends the
    // query and reaches the caller.
    void eachRow(const QString& sql, const QVariantList& params,
                 const std::function<void(const QVariantList&)>& each);
    qint64 lastInsertId() const;

    // --- recordsets ----------------------------------------------------------------------
    // `source` is a table name (Table kind) or a SELECT statement (Dynaset/Snapshot).
    Recordset openRecordset(const QString& source, RecordsetType type = RecordsetType::Dynaset,
                            const QVariantList& params = {});

    // --- transactions --------------------------------------------------------------------
    // Nested calls become savepoints. rollback() undoes the innermost level.
    void beginTransaction();
    void commit();
    void rollback();
    int transactionDepth() const;

    // --- definitions -----------------------------------------------------------------------
    // Names are matched without regard to letter case.
    QStringList tableNames() const; // the program's tables, never the layer's own
    bool tableExists(const QString& table) const;
    std::optional<TableDef> table(const QString& table) const; // fields in position order
    bool fieldExists(const QString& table, const QString& field) const;
    std::optional<FieldDef> field(const QString& table, const QString& field) const;
    bool indexExists(const QString& table, const QString& index) const;
    std::optional<IndexDef> index(const QString& table, const QString& index) const;

    void createTable(const TableDef& def); // with its fields and indexes
    void dropTable(const QString& table);
    void renameTable(const QString& table, const QString& newName);
    void addField(const QString& table, const FieldDef& field); // appended at the end
    // Appends several fields as one change of the table (all or none).
    void addFields(const QString& table, const std::vector<FieldDef>& fields);
    // Changes several tables as one change (all or none): in each, the fields of `altered` (found
    // by name) take those definitions and the fields of `appended` are appended. When every table
    // can be changed without copying its rows, the engine reads its catalogue again once for all
    // of them; otherwise each table is changed in turn (alterFields, then addFields).
    struct TableFieldChanges {
        QString table;
        std::vector<FieldDef> altered;
        std::vector<FieldDef> appended;
    };
    void changeTables(const std::vector<TableFieldChanges>& changes);
    void renameField(const QString& table, const QString& field, const QString& newName);
    // Throws when the field is part of an index (as the old engine refused it).
    void dropField(const QString& table, const QString& field);
    // Drops several fields as one change of the table (all or none), on the same terms.
    void dropFields(const QString& table, const QStringList& fields);
    // Gives the field a new type, size or flags (the name is kept), keeping every value and
    // the field's position, in one transaction: a text field made longer or more accepting
    // in place, any other change by rebuilding the table. Throws and leaves the table as it
    // was when a value does not fit.
    void alterField(const QString& table, const QString& field, const FieldDef& newDef);
    // The same for several fields of one table (each found by its name), as one change of it.
    void alterFields(const QString& table, const std::vector<FieldDef>& newDefs);
    // Moves the field to a 0-based position among the table's fields (a table rebuild).
    void moveField(const QString& table, const QString& field, int position);
    void createIndex(const QString& table, const IndexDef& index);
    void dropIndex(const QString& table, const QString& index);

    // --- maintenance -----------------------------------------------------------------------
    void compact();     // VACUUM
    bool integrityOk(); // PRAGMA integrity_check

    DatabaseImpl* impl() const { return m_impl.get(); }

private:
    explicit Database(std::unique_ptr<DatabaseImpl> impl);
    std::unique_ptr<DatabaseImpl> m_impl;
};

// One read transaction around a loop of seeks or reads: the file is locked and checked once
// instead of once per statement, and every row comes from one state of the database. Does
// nothing when a transaction is open already. A write through this connection inside is
// committed on its own at once, as without the guard (the read transaction ends before it and
// begins again after it); other connections to the file cannot commit until the guard ends.
class ReadTransaction {
public:
    explicit ReadTransaction(Database& db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Database* m_db;
    bool m_owner = false;
};

// Rolls back unless committed. Nested guards use savepoints.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database* m_db;
    bool m_done = false;
    int m_level = 0; // the nesting depth this guard opened
};

} // namespace nuvri::db
