#include "platform/db/Repair.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FileMode.h"
#include "platform/db/FileUse.h"
#include "platform/db/Internal.h"

#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace nuvri::db {

namespace {

using detail::quoted;

// Opens the file, which the caller holds alone (ExclusiveUse: no other copy of the program has
// it open), and makes sure no other tool is inside a transaction on it: the engine's exclusive
// lock is taken and given back at once.
Database openAlone(const QString& path)
{
    if (!QFileInfo::exists(path))
        throw Error(ErrorKind::NotFound, QStringLiteral("%1 bulunamadı.").arg(path));
    Database db = Database::open(path);
    db.impl()->run(QStringLiteral("BEGIN EXCLUSIVE"));
    db.impl()->run(QStringLiteral("ROLLBACK"));
    return db;
}

// Moves `from` over `to` in one step (the engine's files are closed); `from` was made with the
// mode of `to`.
void replaceFile(const QString& from, const QString& to)
{
    if (placeFile(from, to)) {
        QFile::remove(from);
        throw Error(ErrorKind::ReadOnly,
                    QStringLiteral("%1 yerine yeni dosya konulamadı.").arg(to));
    }
}

bool soundFile(Database& db)
{
    try {
        return db.integrityOk();
    } catch (const Error& e) {
        if (e.kind() == ErrorKind::Locked)
            throw;
        return false;
    }
}

// Copies the rows of one table that can be read, keeping their rowids; a damaged page ends
// the table's scan, the rows before it are kept.
void copyRows(sqlite3* from, sqlite3* to, const QString& table)
{
    sqlite3_stmt* read = nullptr;
    const QByteArray sel = QStringLiteral("SELECT rowid, * FROM %1").arg(quoted(table)).toUtf8();
    if (sqlite3_prepare_v2(from, sel.constData(), -1, &read, nullptr) != SQLITE_OK) {
        sqlite3_finalize(read);
        return;
    }
    const int n = sqlite3_column_count(read);
    QStringList names{QStringLiteral("rowid")};
    QStringList marks{QStringLiteral("?")};
    for (int i = 1; i < n; ++i) {
        names << quoted(QString::fromUtf8(sqlite3_column_name(read, i)));
        marks << QStringLiteral("?");
    }
    const QByteArray ins =
        QStringLiteral("INSERT OR IGNORE INTO %1(%2) VALUES(%3)")
            .arg(quoted(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
            .toUtf8();
    sqlite3_stmt* write = nullptr;
    if (sqlite3_prepare_v2(to, ins.constData(), -1, &write, nullptr) != SQLITE_OK) {
        sqlite3_finalize(read);
        sqlite3_finalize(write);
        throw Error(ErrorKind::FormatCorrupt,
                    QStringLiteral("%1 tablosu yeniden kurulamadı.").arg(table));
    }
    int rc = SQLITE_DONE;
    while (sqlite3_step(read) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i)
            sqlite3_bind_value(write, i + 1, sqlite3_column_value(read, i));
        rc = sqlite3_step(write);
        sqlite3_reset(write);
        sqlite3_clear_bindings(write);
        if (rc != SQLITE_DONE)
            break;
    }
    sqlite3_finalize(read);
    sqlite3_finalize(write);
    // A row the fresh file could not take (a full disk) makes the whole rebuild fail: the
    // damaged file then stays as it is rather than be replaced by one with rows missing.
    if (rc != SQLITE_DONE)
        throw Error(ErrorKind::ReadOnly,
                    QStringLiteral("%1 tablosu yeni dosyaya yazılamadı.").arg(table), rc);
}

void rebuild(Database& source, const QString& target)
{
    std::vector<QVariantList> objects;
    try {
        objects = source.impl()->select(
            QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL "
                           "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"));
    } catch (const Error&) {
        throw Error(ErrorKind::FormatCorrupt,
                    QStringLiteral("%1 onarılamadı: dosyanın tablo listesi okunamıyor.")
                        .arg(source.path()));
    }
    // The fresh file has the damaged one's mode from its first byte, its journal too.
    QFile::remove(target);
    if (!makeWorkingFile(target, source.path()))
        throw Error(ErrorKind::ReadOnly, QStringLiteral("%1 yazılamadı.").arg(target));
    Database fresh = Database::open(target, OpenMode::Create);
    sqlite3* from = source.impl()->handle();
    sqlite3* to = fresh.impl()->handle();
    fresh.impl()->run(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    fresh.impl()->run(QStringLiteral("BEGIN"));
    for (const auto& o : objects)
        if (o.value(0).toString() == u"table")
            fresh.impl()->run(o.value(2).toString());
    for (const auto& o : objects)
        if (o.value(0).toString() == u"table")
            copyRows(from, to, o.value(1).toString());
    for (const auto& o : objects)
        if (o.value(0).toString() != u"table")
            fresh.impl()->run(o.value(2).toString());
    // The counters' high-water marks and the file's version number.
    try {
        const auto counters =
            source.impl()->select(QStringLiteral("SELECT name, seq FROM sqlite_sequence"));
        for (const auto& c : counters)
            fresh.impl()->runWithParams(
                QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"),
                {c.value(1), c.value(0)});
    } catch (const Error&) {
        // no counters, or their table is unreadable: the copied rows set them
    }
    try {
        const QVariant version = source.impl()->selectValue(QStringLiteral("PRAGMA user_version"));
        fresh.impl()->run(QStringLiteral("PRAGMA user_version = %1").arg(version.toLongLong()));
    } catch (const Error&) {
    }
    fresh.impl()->run(QStringLiteral("COMMIT"));
    fresh.close();
}

} // namespace

QString compactionTempPath(const QString& path)
{
    return path + QStringLiteral(".sikistirma.tmp");
}

bool repairFile(const QString& path)
{
    const ExclusiveUse alone(path);
    Database db = openAlone(path);
    if (soundFile(db))
        return false;
    const QString temp = path + QStringLiteral(".onarim.tmp");
    try {
        rebuild(db, temp);
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    db.close();
    replaceFile(temp, path);
    return true;
}

void compactFile(const QString& path)
{
    const ExclusiveUse alone(path);
    const QString temp = compactionTempPath(path);
    {
        Database db = openAlone(path);
        QFile::remove(temp);
        // Made with the database's mode before the engine writes into it (an empty file is
        // what VACUUM INTO takes): the copy is never more open than the file it replaces.
        if (!makeWorkingFile(temp, path))
            throw Error(ErrorKind::ReadOnly, QStringLiteral("%1 yazılamadı.").arg(temp));
        try {
            db.impl()->runWithParams(QStringLiteral("VACUUM INTO ?"), {temp});
        } catch (...) {
            db.close();
            QFile::remove(temp);
            throw;
        }
    }
    replaceFile(temp, path);
}

} // namespace nuvri::db
