// Repair and compaction of a closed database file. Both need the file to themselves and hold it
// alone while they run (ExclusiveUse): a file that another copy of the program has open, that
// another connection of this process has open, or that another tool is writing gives
// ErrorKind::Locked and is left as it was.
#pragma once

#include <QString>

namespace nuvri::db {

// Checks the file with the engine's integrity check. A sound file is left untouched (false).
// A damaged one is rebuilt: every row that can still be read, table by table with its rowids,
// goes into a fresh file beside it together with the tables, indexes and triggers, and the
// fresh file replaces the damaged one only when it is complete (true). Throws Error: NotFound
// for a missing file, Locked when it is held, FormatCorrupt when not even its catalogue can
// be read (the file is then left as it was).
bool repairFile(const QString& path);

// Writes a compacted copy of the file into a temporary file beside it (VACUUM INTO) and puts
// it in the file's place only when it is complete; on any failure the file stays as it was
// and the temporary file is removed. Throws Error as repairFile.
void compactFile(const QString& path);

// The temporary file compactFile writes before it replaces `path`.
QString compactionTempPath(const QString& path);

}  // namespace nuvri::db
