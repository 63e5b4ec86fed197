/*
 * Copies a live database page by page through the engine, not as a plain file, in three stages:
 * open and probe the source, prepare the target, then run the backup with retries while something
 * is locked. The target is not touched until the source has proved readable, so a bad source
 * leaves an existing target as it was. Each stage turns its engine code into an Error kind, and
 * the connections close themselves on every way out.
 */
#include "platform/db/Backup.h"

#include "platform/db/Error.h"
#include "platform/db/FileMode.h"

#include <QFile>

#include <sqlite3.h>

#include <memory>

namespace nuvri::db {

namespace {

constexpr int kBeklemeMs = 2500;

struct Kapat {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Baglanti = std::unique_ptr<sqlite3, Kapat>;

// The engine usually hands back a handle even when opening fails, and that handle must be closed
// too. So it is wrapped in any case, and success is judged by rc alone.
Baglanti ac(const QString& yol, int bayraklar, int* rc)
{
    sqlite3* db = nullptr;
    *rc = sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, bayraklar, nullptr);
    return Baglanti(db);
}

} // namespace

void backupFile(const QString& source, const QString& target)
{
    int rc = SQLITE_OK;
    // Read-only without the create flag, so a missing source is an error instead of a new empty
    // database.
    Baglanti kaynak = ac(source, SQLITE_OPEN_READONLY, &rc);
    if (rc != SQLITE_OK)
        throw Error(ErrorKind::NotFound, QStringLiteral("%1 açılamadı.").arg(source), rc);
    sqlite3_busy_timeout(kaynak.get(), kBeklemeMs);
    // Reading the catalogue tells a database from any other file.
    rc =
        sqlite3_exec(kaynak.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT)
        throw Error(ErrorKind::FormatCorrupt,
                    QStringLiteral("%1 bu programın veritabanı değil.").arg(source), rc);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        throw Error(ErrorKind::Locked, QStringLiteral("%1 başka bir işlemde kilitli.").arg(source),
                    rc);
    if (rc != SQLITE_OK)
        throw Error(ErrorKind::FormatCorrupt, QStringLiteral("%1 okunamadı.").arg(source), rc);

    // The copy has the database's mode from its first byte, so that no other account reads it
    // and a restore from it gives the file back as it was.
    makeWorkingFile(target, source);
    Baglanti hedef = ac(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &rc);
    if (rc != SQLITE_OK)
        throw Error(ErrorKind::ReadOnly, QStringLiteral("%1 yazılamadı.").arg(target), rc);
    sqlite3_backup* kopya = sqlite3_backup_init(hedef.get(), "main", kaynak.get(), "main");
    // The engine records a failed start on the target connection, so the code is read from there.
    if (!kopya)
        throw Error(ErrorKind::ReadOnly, QStringLiteral("%1 yazılamadı.").arg(target),
                    sqlite3_errcode(hedef.get()));
    int beklenen = 0;
    do {
        // Asks for all remaining pages in one step. When locked, it sleeps 50 ms and retries;
        // after 50 sleeps, 2500 ms, the next refusal ends the loop with rc still naming the lock.
        rc = sqlite3_backup_step(kopya, -1);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            if (beklenen >= kBeklemeMs)
                break;
            sqlite3_sleep(50);
            beklenen += 50;
        }
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    // No smart pointer owns the backup object, so it is finished before any throw and before the
    // connections close. rc keeps the result of the last step.
    sqlite3_backup_finish(kopya);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED)
        throw Error(ErrorKind::Locked, QStringLiteral("%1 başka bir işlemde kilitli.").arg(source),
                    rc);
    if (rc != SQLITE_DONE)
        throw Error(ErrorKind::ReadOnly, QStringLiteral("%1 yazılamadı.").arg(target), rc);
}

} // namespace nuvri::db
