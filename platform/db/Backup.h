// Consistent copies of database files while other connections may be writing to them.
#pragma once

#include <QString>

namespace nuvri::db {

// Writes a copy of the database file `source` into `target` (made or overwritten) with the
// engine's online backup: what other connections have committed is copied, a transaction
// still open elsewhere is not. Throws Error: FormatCorrupt when the source is no database of
// this engine, Locked when it stays held, ReadOnly when the copy cannot be written.
void backupFile(const QString& source, const QString& target);

}  // namespace nuvri::db
