#include "platform/db/FileMode.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace nuvri::db {

namespace {

QByteArray yerel(const QString& path)
{
    return QFile::encodeName(path);
}

// The process umask, read without changing it (another thread may be making a file).
mode_t processUmask()
{
    if (std::FILE* f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned int mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, f))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(f);
        if (found)
            return static_cast<mode_t>(mask);
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

} // namespace

bool makeNewDatabaseFile(const QString& path)
{
    const int fd =
        ::open(yerel(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool giveModeOf(const QString& file, const QString& like)
{
    struct stat model {};
    struct stat own {};
    const QByteArray name = yerel(file);
    if (::stat(yerel(like).constData(), &model) != 0 || ::stat(name.constData(), &own) != 0)
        return false;
    // The group first: a change of group may clear the set-id bits the mode then sets. A group
    // this user is no member of cannot be given; the file then keeps the folder's group.
    if (own.st_gid != model.st_gid &&
        ::chown(name.constData(), static_cast<uid_t>(-1), model.st_gid) != 0)
        errno = 0;
    return ::chmod(name.constData(), model.st_mode & 07777) == 0;
}

bool giveNewFileMode(const QString& file)
{
    return ::chmod(yerel(file).constData(), 0666 & ~processUmask()) == 0;
}

std::error_code placeFile(const QString& from, const QString& to)
{
    const QByteArray target = yerel(to);
    struct stat replaced {};
    if (::stat(target.constData(), &replaced) == 0)
        giveModeOf(from, to);
    if (::rename(yerel(from).constData(), target.constData()) != 0)
        return std::error_code(errno, std::generic_category());
    return {};
}

} // namespace nuvri::db
