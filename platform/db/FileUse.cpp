#include "platform/db/FileUse.h"

#include "platform/db/Error.h"
#include "platform/db/Internal.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nuvri::db {

namespace detail {

// One open lock file and the lock this process holds on it.
class UseLock {
public:
    UseLock(int fd, QByteArray name, bool exclusive) : m_fd(fd), m_name(std::move(name)), m_exclusive(exclusive) {}
    ~UseLock();
    UseLock(const UseLock&) = delete;
    UseLock& operator=(const UseLock&) = delete;

private:
    int m_fd;
    QByteArray m_name;
    bool m_exclusive;
};

}  // namespace detail

namespace {

using detail::UseLock;
using detail::UseLockPtr;

constexpr int kRetryMs = 20;
constexpr int kMaxRenamed = 100;

// The same file reached by different paths (a link, a relative path) meets one lock.
QString keyOf(const QString& path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return (folder.isEmpty() ? file.absolutePath() : folder) + u'/' + file.fileName();
}

// Hidden beside the file: ".OG12024.MDB-kilit".
QString lockPathOfKey(const QString& key)
{
    const qsizetype slash = key.lastIndexOf(u'/');
    return key.left(slash + 1) + u'.' + key.mid(slash + 1) + QStringLiteral("-kilit");
}

// A byte of the lock file, shared or alone, owned by the open file description (not by the
// process), so that other descriptors of the process closing never drop it.
int lockByte(int fd, bool exclusive)
{
    struct flock fl {};
    fl.l_type = exclusive ? F_WRLCK : F_RDLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &fl);
}

bool samePlace(int fd, const QByteArray& name)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

// Opens the lock file, making it with the database's permissions: whoever may write the database
// may lock it. A folder that cannot be written still gives a shared hold on a file already there.
int openLockFile(const QByteArray& name, const QString& databaseKey, bool exclusive)
{
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0) {
        struct stat database {};
        if (::stat(QFile::encodeName(databaseKey).constData(), &database) == 0)
            ::fchmod(fd, database.st_mode & 0666);  // refused unless the lock file is ours: no matter
        return fd;
    }
    if (!exclusive && (errno == EACCES || errno == EROFS))
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    return fd;
}

// Null when the folder gives no locks; throws Locked when another holder is in the way after
// `waitMs`.
UseLockPtr acquire(const QString& key, bool exclusive, int waitMs)
{
    const QByteArray name = QFile::encodeName(lockPathOfKey(key));
    const QDeadlineTimer deadline(waitMs);
    for (int renamed = 0;;) {
        const int fd = openLockFile(name, key, exclusive);
        if (fd < 0)
            return nullptr;
        if (lockByte(fd, exclusive) != 0) {
            const int error = errno;
            ::close(fd);
            if (error != EAGAIN && error != EACCES)
                return nullptr;  // no lock support here (or a lock file this user may not write)
            if (deadline.hasExpired())
                throw Error(ErrorKind::Locked, detail::lockedMessage());
            QThread::msleep(kRetryMs);
            continue;
        }
        // The lock file may have been removed by its last holder between our open and our lock:
        // then ours is a lock on a file nobody else will see, and we start again.
        if (!samePlace(fd, name)) {
            ::close(fd);
            if (++renamed > kMaxRenamed)
                return nullptr;  // the name keeps changing under us: no lock can be had here
            continue;
        }
        return UseLockPtr(new UseLock(fd, name, exclusive));
    }
}

// This process's holds of files alone, by key, with their nesting.
struct ExclusiveHold {
    UseLockPtr lock;
    int depth = 0;
};

std::map<QString, ExclusiveHold>& exclusiveHolds()
{
    static std::map<QString, ExclusiveHold> holds;
    return holds;
}

}  // namespace

namespace detail {

UseLock::~UseLock()
{
    // The last holder (the one that can take the lock alone) removes the file, while it still
    // holds it, so nobody is left with a lock on a file that no longer has a name.
    if (m_exclusive || lockByte(m_fd, true) == 0) {
        if (samePlace(m_fd, m_name))
            ::unlink(m_name.constData());
    }
    ::close(m_fd);
}

void UseLockDeleter::operator()(UseLock* lock) const noexcept
{
    delete lock;
}

UseLockPtr holdShared(const QString& databasePath, int waitMs)
{
    const QString key = keyOf(databasePath);
    if (exclusiveHolds().count(key))
        return nullptr;
    return acquire(key, false, waitMs);
}

}  // namespace detail

QString useLockPath(const QString& databasePath)
{
    return lockPathOfKey(keyOf(databasePath));
}

ExclusiveUse::ExclusiveUse(const QString& databasePath) : m_key(keyOf(databasePath))
{
    auto& holds = exclusiveHolds();
    const auto held = holds.find(m_key);
    if (held != holds.end()) {
        ++held->second.depth;
        return;
    }
    UseLockPtr lock;
    try {
        lock = acquire(m_key, true, 0);
    } catch (const Error&) {
        throw Error(ErrorKind::Locked,
                    QStringLiteral("%1 dosyası başka bir bilgisayarda ya da programda açık.").arg(databasePath));
    }
    holds.emplace(m_key, ExclusiveHold{std::move(lock), 1});
}

ExclusiveUse::~ExclusiveUse()
{
    auto& holds = exclusiveHolds();
    const auto held = holds.find(m_key);
    if (held != holds.end() && --held->second.depth == 0)
        holds.erase(held);
}

}  // namespace nuvri::db
