// Opening and closing a database file, running SQL with bound parameters, and transactions.
#include "platform/db/Database.h"

#include "platform/db/FileMode.h"
#include "platform/db/Internal.h"
#include "platform/db/RecordsetImpl.h"
#include "platform/db/TurkishCollation.h"

#include <QFileInfo>

#include <deque>
#include <optional>

namespace nuvri::db {

using namespace detail;

namespace {

constexpr int kBusyTimeoutMs = 2500;
// Pages a connection keeps, in KiB. The engine's 2 MB is less than the year database of a large
// school; with this much a loop over many rows reads each page from the file once, not again each
// time it has dropped out of a cache too small for the file. The memory is taken only as pages
// are read, and the setting is not stored in the file.
constexpr int kPageCacheKib = 16384;
constexpr qsizetype kCacheLimit = 256;
// A connection, its statements and its recordsets are used by one thread at a time (the one
// that opened it; nothing of the program hands a connection to another thread): the engine's
// lock of the connection, taken and given back in every call into it (each step, bound value
// and column read), is left out.
constexpr int kConnectionFlags = SQLITE_OPEN_NOMUTEX;

// Without failOnError a statement skips the rows it cannot write instead of failing.
QString skippingRowErrors(const QString& sql)
{
    const QString trimmed = sql.trimmed();
    for (const QString& keyword : {QStringLiteral("INSERT"), QStringLiteral("UPDATE")}) {
        if (!trimmed.startsWith(keyword, Qt::CaseInsensitive) || trimmed.size() <= keyword.size() ||
            !trimmed[keyword.size()].isSpace())
            continue;
        const QString rest = trimmed.mid(keyword.size()).trimmed();
        if (rest.startsWith(QStringLiteral("OR "), Qt::CaseInsensitive))
            return sql;
        return keyword + QStringLiteral(" OR IGNORE ") + rest;
    }
    return sql;
}

// Consulted by the engine while it prepares a statement: notes statements that change the
// schema, so the layer forgets what it knew of it once such a statement has run. Allows all.
int noticeSchemaChanges(void* impl, int action, const char*, const char*, const char*, const char*)
{
    switch (action) {
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_ALTER_TABLE:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE:
        static_cast<DatabaseImpl*>(impl)->preparedDdl = true;
        break;
    default:
        break;
    }
    return SQLITE_OK;
}

void prepareConnection(DatabaseImpl& impl)
{
    sqlite3* db = impl.handle();
    sqlite3_extended_result_codes(db, 1);
    sqlite3_set_authorizer(db, noticeSchemaChanges, &impl);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    check(db, registerTurkishFunctions(db));
    impl.run(QStringLiteral("PRAGMA cache_size = -%1").arg(kPageCacheKib));
    // Reading the catalogue tells a database from any other file.
    impl.run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    if (!impl.readOnly) {
        impl.run(QStringLiteral("PRAGMA journal_mode = DELETE"));
        // Files made before the layer kept ignore-nulls as a flag of its own.
        const bool metaWithoutFlag =
            !impl.selectValue(QStringLiteral(
                                  "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1"),
                              {QString::fromLatin1(kIndexMetaTable)})
                 .isNull() &&
            impl.selectValue(QStringLiteral(
                                 "SELECT 1 FROM pragma_table_info(?1) WHERE name = 'ignore_nulls'"),
                             {QString::fromLatin1(kIndexMetaTable)})
                .isNull();
        if (metaWithoutFlag)
            impl.run(
                QStringLiteral("ALTER TABLE %1 ADD COLUMN ignore_nulls INTEGER NOT NULL DEFAULT 0")
                    .arg(QString::fromLatin1(kIndexMetaTable)));
    }
}

} // namespace

// --- DatabaseImpl ----------------------------------------------------------------------------

namespace {

// Every connection of the process, so the program can close them all before it ends or
// before files are backed up, whoever opened them.
std::unordered_set<DatabaseImpl*>& liveConnections()
{
    static std::unordered_set<DatabaseImpl*> connections;
    return connections;
}

} // namespace

DatabaseImpl::DatabaseImpl()
{
    liveConnections().insert(this);
}

DatabaseImpl::~DatabaseImpl()
{
    liveConnections().erase(this);
}

void DatabaseImpl::ensureOpen() const
{
    if (!db)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
}

StatementRef DatabaseImpl::prepareUncached(const QString& sql)
{
    ensureOpen();
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    preparedDdl = false;
    const int rc = sqlite3_prepare_v3(db.get(), text.constData(), int(text.size()),
                                      SQLITE_PREPARE_PERSISTENT, &raw, &tail);
    auto st = std::make_shared<Statement>();
    st->handle.reset(raw);
    st->changesSchema = preparedDdl;
    check(db.get(), rc);
    if (!raw)
        raise(ErrorKind::Misuse, QStringLiteral("Boş SQL cümlesi çalıştırılamaz."));
    for (const char* p = tail; p && p < text.constData() + text.size(); ++p)
        if (*p != ';' && !QChar::isSpace(uchar(*p)))
            raise(ErrorKind::Misuse,
                  QStringLiteral("Tek bir SQL cümlesi bekleniyordu; birden fazla cümle "
                                 "için executeScript() kullanılmalı."));
    return st;
}

StatementRef StatementCache::find(const QString& sql) const
{
    if (const auto placed = m_byPlace.constFind(sql.constData());
        placed != m_byPlace.cend() && placed->length == sql.size())
        return placed->statement;
    const auto it = m_byText.constFind(sql);
    return it == m_byText.cend() ? StatementRef() : *it;
}

void StatementCache::insert(const QString& sql, StatementRef st)
{
    // The key shares the caller's characters: their address finds the entry next time.
    const auto it = m_byText.insert(sql, std::move(st));
    m_byPlace.insert(it.key().constData(), {it.key().size(), *it});
}

void StatementCache::clear() noexcept
{
    m_byPlace.clear();
    m_byText.clear();
}

StatementRef DatabaseImpl::prepare(const QString& sql)
{
    if (StatementRef cached = cache.find(sql)) {
        if (!cached->busy)
            return cached;
        return prepareUncached(sql); // already in use further up the stack
    }
    StatementRef st = prepareUncached(sql);
    if (cache.size() >= kCacheLimit)
        cache.clear();
    cache.insert(sql, st);
    return st;
}

int DatabaseImpl::runWithParams(const QString& sql, const QVariantList& params)
{
    return runStatement(prepare(sql), params);
}

int DatabaseImpl::runStatement(const StatementRef& st, const QVariantList& params)
{
    std::optional<ReadPause> pause;
    if (readTxn && !sqlite3_stmt_readonly(st->get()))
        pause.emplace(*this);
    ParamText text;
    StatementUse use(st);
    text.bindAll(use.get(), params);
    int rc;
    while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        Error e = errorFromEngine(db.get(), rc);
        afterError();
        throw e;
    }
    return sqlite3_stmt_readonly(use.get()) ? 0 : sqlite3_changes(db.get());
}

QVariant DatabaseImpl::selectValue(const QString& sql, const QVariantList& params)
{
    ParamText text;
    StatementUse use(prepare(sql));
    text.bindAll(use.get(), params);
    const int rc = sqlite3_step(use.get());
    if (rc == SQLITE_ROW) {
        ensureColumnTypes(use.statement());
        return readColumn(use.get(), 0, use.statement().columnTypes.at(0));
    }
    if (rc != SQLITE_DONE) {
        Error e = errorFromEngine(db.get(), rc);
        afterError();
        throw e;
    }
    return {};
}

std::vector<QVariantList> DatabaseImpl::select(const QString& sql, const QVariantList& params)
{
    ParamText text;
    StatementUse use(prepare(sql));
    text.bindAll(use.get(), params);
    ensureColumnTypes(use.statement());
    const std::vector<TypeCode>& types = use.statement().columnTypes;
    std::vector<QVariantList> result;
    int rc;
    while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(qsizetype(types.size()));
        for (int i = 0; i < int(types.size()); ++i)
            row << readColumn(use.get(), i, types[i]);
        result.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        Error e = errorFromEngine(db.get(), rc);
        afterError();
        throw e;
    }
    return result;
}

void DatabaseImpl::eachRow(const QString& sql, const QVariantList& params,
                           const std::function<void(const QVariantList&)>& each)
{
    ParamText text;
    StatementUse use(prepare(sql));
    text.bindAll(use.get(), params);
    ensureColumnTypes(use.statement());
    const std::vector<TypeCode>& types = use.statement().columnTypes;
    // One list for every row: its values are replaced row by row.
    QVariantList row(qsizetype(types.size()));
    int rc;
    while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
        for (int i = 0; i < int(types.size()); ++i)
            row[i] = readColumn(use.get(), i, types[i]);
        each(row);
    }
    if (rc != SQLITE_DONE) {
        Error e = errorFromEngine(db.get(), rc);
        afterError();
        throw e;
    }
}

void DatabaseImpl::run(const QString& sql)
{
    runWithParams(sql, {});
}

qint64 DatabaseImpl::schemaVersion()
{
    return selectValue(QStringLiteral("PRAGMA schema_version")).toLongLong();
}

void DatabaseImpl::forgetSchema() noexcept
{
    cache.clear();
    schema.clear();
    replacement.reset();
}

void DatabaseImpl::tableChanged(const QString& table, bool names) noexcept
{
    cache.clear();
    const QString key = table.toLower();
    const std::shared_ptr<const CachedTable> kept = std::move(replacement);
    replacement.reset();
    schema.tables.remove(key);
    if (names) {
        schema.namesKnown = false;
        schema.names.clear();
    }
    try {
        schema.version = schemaVersion();
        if (kept && kept->def.name.toLower() == key)
            schema.tables.insert(key, kept);
    } catch (...) {
        schema.clear();
    }
}

void DatabaseImpl::afterError() noexcept
{
    // Some failures (disk full, interrupted I/O) roll the whole transaction back.
    if (db && depth > 0 && sqlite3_get_autocommit(db.get())) {
        depth = 0;
        forgetSchema();
    }
}

void DatabaseImpl::closeAll() noexcept
{
    if (!db)
        return;
    const auto open = recordsets;
    for (RecordsetImpl* rs : open)
        rs->detach();
    recordsets.clear();
    if (!sqlite3_get_autocommit(db.get()))
        sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    depth = 0;
    readTxn = false;
    forgetSchema();
    db.reset();
    use.reset();
}

ReadPause::ReadPause(DatabaseImpl& db) : m_db(db)
{
    // Only the read transaction itself is ended, never a transaction or savepoint inside it.
    if (m_db.readTxn && m_db.depth == 0 && m_db.internalSp == 0 && m_db.db &&
        !sqlite3_get_autocommit(m_db.handle())) {
        sqlite3_exec(m_db.handle(), "COMMIT", nullptr, nullptr, nullptr);
        m_paused = true;
    }
}

ReadPause::~ReadPause()
{
    if (m_paused && m_db.readTxn && m_db.db && sqlite3_get_autocommit(m_db.handle()))
        sqlite3_exec(m_db.handle(), "BEGIN", nullptr, nullptr, nullptr);
}

InternalSavepoint::InternalSavepoint(DatabaseImpl& db) : m_pause(db), m_db(db)
{
    m_name = QStringLiteral("nuvri_sp") + QString::number(++m_db.internalSp);
    try {
        m_db.run(QStringLiteral("SAVEPOINT ") + m_name);
    } catch (...) {
        --m_db.internalSp;
        throw;
    }
}

InternalSavepoint::~InternalSavepoint()
{
    if (!m_done) {
        try {
            if (m_db.db && !sqlite3_get_autocommit(m_db.handle())) {
                m_db.run(QStringLiteral("ROLLBACK TO ") + m_name);
                m_db.run(QStringLiteral("RELEASE ") + m_name);
            }
        } catch (...) {
        }
        m_db.forgetSchema();
        m_db.afterError();
    }
    --m_db.internalSp;
}

void InternalSavepoint::release()
{
    m_db.run(QStringLiteral("RELEASE ") + m_name);
    m_done = true;
}

// --- Database --------------------------------------------------------------------------------

namespace {

// After the outermost transaction has ended: an open read transaction begins again.
void resumeRead(DatabaseImpl& impl)
{
    if (impl.depth == 0 && impl.readTxn && impl.db && sqlite3_get_autocommit(impl.handle()))
        sqlite3_exec(impl.handle(), "BEGIN", nullptr, nullptr, nullptr);
}

} // namespace

Database::Database(std::unique_ptr<DatabaseImpl> impl) : m_impl(std::move(impl)) {}

Database::Database(Database&&) noexcept = default;

Database& Database::operator=(Database&& other) noexcept
{
    if (this != &other) {
        if (m_impl)
            m_impl->closeAll();
        m_impl = std::move(other.m_impl);
    }
    return *this;
}

Database::~Database()
{
    if (m_impl)
        m_impl->closeAll();
}

namespace {

Database::OpenHook& openHook()
{
    static Database::OpenHook hook = nullptr;
    return hook;
}

} // namespace

void Database::setOpenHook(OpenHook hook)
{
    openHook() = hook;
}

Database Database::open(const QString& path, OpenMode mode)
{
    const bool exists = QFileInfo::exists(path);
    if (mode != OpenMode::Create && !exists)
        raise(ErrorKind::NotFound,
              QStringLiteral("'%1' veri tabanı dosyası bulunamadı.").arg(path));
    if (exists && openHook())
        openHook()(path);
    int flags = SQLITE_OPEN_READWRITE;
    if (mode == OpenMode::ReadOnly)
        flags = SQLITE_OPEN_READONLY;
    else if (mode == OpenMode::Create)
        flags |= SQLITE_OPEN_CREATE;
    flags |= kConnectionFlags;
    // A new file is made with the folder's mode before the engine makes it 0644.
    if (mode == OpenMode::Create && !exists)
        makeNewDatabaseFile(path);
    auto impl = std::make_unique<DatabaseImpl>();
    impl->path = path;
    impl->readOnly = mode == OpenMode::ReadOnly;
    // Before the file is opened, so that it cannot be replaced under the new connection.
    impl->use = holdShared(path, kBusyTimeoutMs);
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, flags, nullptr);
    impl->db.reset(raw);
    check(raw, rc);
    prepareConnection(*impl);
    return Database(std::move(impl));
}

Database Database::memory()
{
    auto impl = std::make_unique<DatabaseImpl>();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kConnectionFlags,
                                   nullptr);
    impl->db.reset(raw);
    check(raw, rc);
    prepareConnection(*impl);
    return Database(std::move(impl));
}

bool Database::isOpen() const
{
    return m_impl && m_impl->db;
}

QString Database::path() const
{
    return m_impl ? m_impl->path : QString();
}

void Database::close()
{
    if (m_impl)
        m_impl->closeAll();
}

void Database::closeAll()
{
    const auto open = liveConnections();
    for (DatabaseImpl* impl : open)
        impl->closeAll();
}

int Database::execute(const QString& sql, const QVariantList& params, bool failOnError)
{
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    const StatementRef st = m_impl->prepare(failOnError ? sql : skippingRowErrors(sql));
    if (!st->changesSchema)
        return m_impl->runStatement(st, params);
    // Whatever the statement did to the schema, what the layer knew of it is forgotten.
    struct Forget {
        DatabaseImpl* impl;
        ~Forget() { impl->forgetSchema(); }
    } forget{m_impl.get()};
    return m_impl->runStatement(st, params);
}

void Database::executeScript(const QString& sql)
{
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    m_impl->ensureOpen();
    struct Forget {
        DatabaseImpl* impl;
        ~Forget() { impl->forgetSchema(); }
    } forget{m_impl.get()};
    sqlite3* db = m_impl->handle();
    InternalSavepoint sp(*m_impl);
    const QByteArray text = sql.toUtf8();
    const char* p = text.constData();
    const char* end = p + text.size();
    while (p < end) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(db, p, int(end - p), &raw, &tail);
        StatementPtr st(raw);
        check(db, rc);
        p = tail;
        if (!st)
            continue;
        int step;
        while ((step = sqlite3_step(st.get())) == SQLITE_ROW) {
        }
        if (step != SQLITE_DONE)
            throw errorFromEngine(db, step);
    }
    sp.release();
}

QVariant Database::scalar(const QString& sql, const QVariantList& params)
{
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    return m_impl->selectValue(sql, params);
}

std::vector<QVariantList> Database::rows(const QString& sql, const QVariantList& params)
{
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    return m_impl->select(sql, params);
}

void Database::eachRow(const QString& sql, const QVariantList& params,
                       const std::function<void(const QVariantList&)>& each)
{
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    m_impl->eachRow(sql, params, each);
}

qint64 Database::lastInsertId() const
{
    return isOpen() ? sqlite3_last_insert_rowid(m_impl->handle()) : 0;
}

Recordset Database::openRecordset(const QString& source, RecordsetType type,
                                  const QVariantList& params)
{
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    m_impl->ensureOpen();
    return Recordset(RecordsetImpl::open(*m_impl, source, type, params));
}

namespace {

// The statements of the savepoint a transaction opens at `depth`, made once per depth: every
// nested transaction (one a student, in the month runs) runs them.
struct SavepointSql {
    QString begin;
    QString release;
    QString rollbackTo;
};

const SavepointSql& savepointSql(int depth)
{
    static std::deque<SavepointSql> made; // what it gave stays where it is
    while (made.size() <= std::size_t(depth)) {
        const QString name = QStringLiteral("nuvri_tx") + QString::number(made.size());
        made.push_back({QStringLiteral("SAVEPOINT ") + name, QStringLiteral("RELEASE ") + name,
                        QStringLiteral("ROLLBACK TO ") + name});
    }
    return made[std::size_t(depth)];
}

} // namespace

void Database::beginTransaction()
{
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    if (m_impl->depth == 0) {
        // An open read transaction has written nothing: it ends, and begins again once this
        // transaction has ended.
        if (m_impl->readTxn && !sqlite3_get_autocommit(m_impl->handle()))
            m_impl->run(QStringLiteral("COMMIT"));
        m_impl->run(m_impl->readOnly ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        m_impl->run(savepointSql(m_impl->depth).begin);
    }
    ++m_impl->depth;
}

void Database::commit()
{
    if (!m_impl || m_impl->depth == 0)
        raise(ErrorKind::Misuse, QStringLiteral("Onaylanacak açık bir işlem yok."));
    if (m_impl->depth == 1)
        m_impl->run(QStringLiteral("COMMIT"));
    else
        m_impl->run(savepointSql(m_impl->depth - 1).release);
    --m_impl->depth;
    resumeRead(*m_impl);
}

void Database::rollback()
{
    if (!m_impl || m_impl->depth == 0)
        raise(ErrorKind::Misuse, QStringLiteral("Geri alınacak açık bir işlem yok."));
    m_impl->forgetSchema(); // the schema may go back to an earlier state
    if (sqlite3_get_autocommit(m_impl->handle())) {
        m_impl->depth = 0; // the engine has already rolled it back
        resumeRead(*m_impl);
        return;
    }
    if (m_impl->depth == 1) {
        m_impl->run(QStringLiteral("ROLLBACK"));
    } else {
        const SavepointSql& sql = savepointSql(m_impl->depth - 1);
        m_impl->run(sql.rollbackTo);
        m_impl->run(sql.release);
    }
    --m_impl->depth;
    resumeRead(*m_impl);
}

int Database::transactionDepth() const
{
    return m_impl ? m_impl->depth : 0;
}

void Database::compact()
{
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    if (m_impl->depth > 0)
        raise(ErrorKind::Misuse,
              QStringLiteral("Açık bir işlem varken veri tabanı sıkıştırılamaz."));
    ReadPause pause(*m_impl);
    m_impl->run(QStringLiteral("VACUUM"));
}

bool Database::integrityOk()
{
    const auto result = rows(QStringLiteral("PRAGMA integrity_check"));
    return result.size() == 1 && result.front().value(0).toString() == u"ok";
}

// --- Transaction -----------------------------------------------------------------------------

ReadTransaction::ReadTransaction(Database& db) : m_db(&db)
{
    DatabaseImpl* impl = db.impl();
    if (!impl || !impl->db)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    if (impl->depth > 0 || impl->readTxn || !sqlite3_get_autocommit(impl->handle()))
        return; // a transaction is open already: its reads are consistent and cheap as they are
    impl->run(QStringLiteral("BEGIN"));
    impl->readTxn = true;
    m_owner = true;
}

ReadTransaction::~ReadTransaction()
{
    DatabaseImpl* impl = m_db->impl();
    if (!m_owner || !impl || !impl->db || !impl->readTxn)
        return;
    impl->readTxn = false;
    // Every write inside was committed on its own (see ReadPause), so this ends a transaction
    // that only read.
    if (impl->depth == 0 && !sqlite3_get_autocommit(impl->handle()) &&
        sqlite3_exec(impl->handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        sqlite3_exec(impl->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

Transaction::Transaction(Database& db) : m_db(&db)
{
    db.beginTransaction();
    m_level = db.transactionDepth();
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        while (m_db->isOpen() && m_db->transactionDepth() >= m_level)
            m_db->rollback();
    } catch (...) {
    }
}

void Transaction::commit()
{
    if (m_done)
        raise(ErrorKind::Misuse, QStringLiteral("İşlem zaten tamamlandı."));
    m_db->commit();
    m_done = true;
}

} // namespace nuvri::db
