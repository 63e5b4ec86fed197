// The modes of the database files on a folder that several clerks share: a group of users
// that may read and write the folder and its files. The engine makes a new database file 0644
// whatever the umask says, and a file written beside a database and renamed over it keeps the
// mode it was made with instead of the database's: either way the group loses its write right
// and the other computers can no longer save, or every account of the computer may read a copy
// of a database kept from it. Every database file the program makes, and every file it writes
// under another name to put in the place of a database or an archive (or to keep as its copy),
// takes its mode from here, from its first byte.
#pragma once

#include <QString>

#include <system_error>

namespace nuvri::db {

// Makes an empty file at `path` where nothing stands, with the mode any new file of the folder
// gets: 0666 less the umask (with the folder's default ACL and group, where it sets them). The
// engine takes an empty file as a new database. False when the file could not be made (a file
// already there, a missing or read-only folder): the engine's open then says why.
bool makeNewDatabaseFile(const QString& path);

// Opens a new file at `path` for reading and writing (nothing may stand there, not even a
// link) that from its first byte has the mode of the file `like` it is written to replace or
// to copy: its permission bits with its owner's read and write (the engine opens it again by
// its name), never a set-id or sticky bit, and its group where this user may give it. The file
// is made its owner's alone and given the rest on the open descriptor, never by its name,
// which another user of a group-writable folder could swap for a link; where the file system
// keeps no modes it stays its owner's. Where `like` is empty or missing it gets the mode a new
// file of the folder gets, as makeNewDatabaseFile. The descriptor (close-on-exec; the caller
// closes it), or -1 with errno.
int openWorkingFile(const QString& path, const QString& like);

// The same, closed at once: an empty file, which the engine takes as a new database (opened,
// or the target of a VACUUM INTO or a backup) and whose journal it makes with the file's mode.
bool makeWorkingFile(const QString& path, const QString& like);

// Copies `source` byte for byte into a working file beside `target` (openWorkingFile, with the
// mode of `like`), flushed to the disk, then gives it the name `target` where nothing stands
// there: a file under that name is a whole copy, and a file that appeared there meanwhile is
// never replaced. Empty when done, else why not (the working file is then gone).
QString copyFile(const QString& source, const QString& target, const QString& like);

// The same, renamed over a file that stands at `target` (in one step: the old file or the
// whole copy, never half of it).
QString copyFileOver(const QString& source, const QString& target, const QString& like);

// Removes, from `folder`, what copyFile left of its working copies when it was cut off (a killed
// program) for targets whose names match `targetPattern` (a wildcard such as "A_*.MDB"). Only
// for a caller that alone copies to such names: another program's copy in progress would go.
void removeLeftWorkingCopies(const QString& folder, const QString& targetPattern);

// Gives the open file the permission bits and the group of `like` (no set-id or sticky bit;
// where `like` is missing, the mode and group a new file made there gets: 0666 less the umask,
// and its folder's group where the folder is set-group-id): for a file another program wrote
// in a folder of this user alone (the archiver's archive, a restore's unpacked files), before
// it is renamed into place. False when the bits cannot be set: the file must then not leave
// that folder.
bool giveModeOf(int fd, const QString& like);

// Renames `from` over `to` in one step; `from` was made with the mode of `to`
// (openWorkingFile). The error of the rename, or none.
std::error_code placeFile(const QString& from, const QString& to);

// Gives `from` the name `to` only where nothing stands there (a link, so a file that appeared
// meanwhile stays; a plain rename where the file system has no links), and removes the name
// `from`. The error, or none (`file_exists` when `to` stands).
std::error_code placeNewFile(const QString& from, const QString& to);

} // namespace nuvri::db
