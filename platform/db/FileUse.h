// Who has a database file open, across processes and computers on a shared folder.
//
// Every connection to a file holds a shared lock on a small hidden lock file beside it,
// ".<file>-kilit", for as long as it is open (the old engine's .ldb file did this part); work
// that replaces or moves the file (repair, compaction, moving it away) holds the lock alone and
// so knows that no other copy of the program has the file open, and no copy can open it
// meanwhile. The locks are the operating system's own (open file
// description locks, which a network share with working file locks carries between computers):
// they end with the process that holds them, so a copy that crashed, or a computer that went
// off, never keeps anyone out. The last holder removes the lock file. The engine's own locks
// still guard each transaction; these only say "open".
#pragma once

#include <QString>

#include <memory>

namespace nuvri::db {

// The lock file of a database file.
QString useLockPath(const QString& databasePath);

// Holds the database file for this process alone while the object lives: no other process has
// it open (the connections of this process opened before count too), and no other process can
// open it; connections this process opens meanwhile go on as usual. Holding it again in the same
// process nests. Throws Error Locked when the file is open elsewhere. Where the folder gives no
// file locks the object holds nothing and the engine's own locks are the only guard.
class ExclusiveUse {
public:
    explicit ExclusiveUse(const QString& databasePath);
    ~ExclusiveUse();
    ExclusiveUse(const ExclusiveUse&) = delete;
    ExclusiveUse& operator=(const ExclusiveUse&) = delete;

private:
    QString m_key;
};

namespace detail {

class UseLock;
struct UseLockDeleter {
    void operator()(UseLock* lock) const noexcept;
};
using UseLockPtr = std::unique_ptr<UseLock, UseLockDeleter>;

// The shared hold of one connection: waits up to `waitMs` while another process holds the file
// alone, then throws Error Locked. Null where no lock can be taken (no lock support, a folder
// that cannot be written and no lock file in it) or when this process holds the file alone.
UseLockPtr holdShared(const QString& databasePath, int waitMs);

}  // namespace detail

}  // namespace nuvri::db
