// The modes of the database files on a folder that several clerks share: a group of users
// that may read and write the folder and its files. The engine makes a new database file 0644
// whatever the umask says, and a file written beside a database and renamed over it keeps the
// mode it was made with instead of the database's: either way the group loses its write right
// and the other computers can no longer save. Every database file the program makes, or puts
// in the place of another, takes its mode from here.
#pragma once

#include <QString>

#include <system_error>

namespace nuvri::db {

// Makes an empty file at `path` where nothing stands, with the mode any new file of the folder
// gets: 0666 less the umask (with the folder's default ACL and group, where it sets them). The
// engine takes an empty file as a new database. False when the file could not be made (a file
// already there, a missing or read-only folder): the engine's open then says why.
bool makeNewDatabaseFile(const QString& path);

// Gives `file` the permission bits of `like`, and its group where this user may set it. False
// when either cannot be read or the bits cannot be set.
bool giveModeOf(const QString& file, const QString& like);

// Gives `file` the mode a new file of its folder gets (0666 less the umask): for a new database
// copied from a file made for another use (a template). False when it cannot be set.
bool giveNewFileMode(const QString& file);

// Renames `from` over `to` in one step, `from` first taking the mode (and the group) of the file
// it replaces; where nothing stands at `to`, `from` keeps its own mode. The error of the rename,
// or none.
std::error_code placeFile(const QString& from, const QString& to);

} // namespace nuvri::db
