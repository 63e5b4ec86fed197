#include "platform/db/FileMode.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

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

// The group first: a change of group may clear bits the mode then sets. A group this user is
// no member of cannot be given; the file then keeps the folder's group.
bool giveModeOfStat(int fd, const struct stat& model, mode_t bits)
{
    struct stat own {};
    if (::fstat(fd, &own) != 0)
        return false;
    if (own.st_gid != model.st_gid && ::fchown(fd, static_cast<uid_t>(-1), model.st_gid) != 0)
        errno = 0;
    return ::fchmod(fd, bits) == 0;
}

// The group a new file made at `path` gets: that of its folder (of the first one that exists:
// the folders made on the way take it on) where the folder passes its group on (set-group-id),
// this user's own otherwise.
gid_t newFileGroup(const QString& path)
{
    struct stat folder {};
    QString dir = QFileInfo(path).absolutePath();
    while (::stat(yerel(dir).constData(), &folder) != 0) {
        if (QDir(dir).isRoot())
            return ::getegid();
        dir = QFileInfo(dir).absolutePath();
    }
    return (folder.st_mode & S_ISGID) ? folder.st_gid : ::getegid();
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

const QString kWorkingCopyMark = QStringLiteral(".kopya-");

// Hidden beside the target, a name of its own for each copy: two computers copying to one
// name never write into each other's file.
QString workingCopyName(const QString& target)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo fi(target);
    QString name = fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + kWorkingCopyMark;
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))]);
    return name;
}

} // namespace

bool makeNewDatabaseFile(const QString& path)
{
    return makeWorkingFile(path, QString());
}

int openWorkingFile(const QString& path, const QString& like)
{
    const QByteArray name = yerel(path);
    struct stat model {};
    const bool modelled = !like.isEmpty() && ::stat(yerel(like).constData(), &model) == 0;
    // Its owner's alone until it has the group it stands for: whoever opened it before would
    // keep reading it. Its owner always reads and writes it, as the engine and the archiver
    // open it again by its name, even where the file it stands for is read-only. Where the
    // file system keeps no modes the bits cannot be given: the file then stays its owner's.
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                          modelled ? S_IRUSR | S_IWUSR : 0666);
    if (fd >= 0 && modelled)
        giveModeOfStat(fd, model, (model.st_mode & 0777) | S_IRUSR | S_IWUSR);
    return fd;
}

bool makeWorkingFile(const QString& path, const QString& like)
{
    const int fd = openWorkingFile(path, like);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

namespace {

// Copies `source` into a new working file beside `target` with the mode of `like`, flushed to
// the disk, and gives it its place with `place`. Empty when done, else why not (the working
// file is then gone). Read to the end of the source, whatever it is (a pipe too).
QString copyAndPlace(const QString& source, const QString& target, const QString& like,
                     std::error_code (*place)(const QString&, const QString&))
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    QString working;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        working = workingCopyName(target);
        fd = openWorkingFile(working, like);
        if (fd < 0 && errno != EEXIST)
            return errnoText(errno);
    }
    if (fd < 0)
        return errnoText(EEXIST);
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        QFile::remove(working);
        return out.errorString();
    }
    QString why;
    for (;;) {
        const QByteArray piece = in.read(1 << 20);
        if (piece.isEmpty()) {
            if (in.error() != QFileDevice::NoError)
                why = in.errorString();
            break;
        }
        if (out.write(piece) != piece.size()) {
            why = out.errorString();
            break;
        }
    }
    if (why.isEmpty() && !out.flush())
        why = out.errorString();
    if (why.isEmpty() && ::fsync(out.handle()) != 0)
        why = errnoText(errno);
    out.close();
    if (why.isEmpty()) {
        if (const std::error_code placed = place(working, target))
            why = QString::fromLocal8Bit(placed.message().c_str());
    }
    if (!why.isEmpty())
        QFile::remove(working);
    return why;
}

} // namespace

QString copyFile(const QString& source, const QString& target, const QString& like)
{
    return copyAndPlace(source, target, like, &placeNewFile);
}

QString copyFileOver(const QString& source, const QString& target, const QString& like)
{
    return copyAndPlace(source, target, like, &placeFile);
}

void removeLeftWorkingCopies(const QString& folder, const QString& targetPattern)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList({u'.' + targetPattern + kWorkingCopyMark + u'*'},
                                             QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(name));
}

bool giveModeOf(int fd, const QString& like)
{
    struct stat model {};
    if (::stat(yerel(like).constData(), &model) == 0)
        return giveModeOfStat(fd, model, model.st_mode & 0777);
    model.st_gid = newFileGroup(like);
    return giveModeOfStat(fd, model, 0666 & ~processUmask());
}

std::error_code placeFile(const QString& from, const QString& to)
{
    if (::rename(yerel(from).constData(), yerel(to).constData()) != 0)
        return std::error_code(errno, std::generic_category());
    return {};
}

std::error_code placeNewFile(const QString& from, const QString& to)
{
    const QByteArray source = yerel(from);
    const QByteArray target = yerel(to);
    if (::link(source.constData(), target.constData()) == 0) {
        ::unlink(source.constData());
        return {};
    }
    const int error = errno;
    struct stat standing {};
    if (error == EEXIST || ::lstat(target.constData(), &standing) == 0)
        return std::make_error_code(std::errc::file_exists);
    if (::rename(source.constData(), target.constData()) != 0)
        return std::error_code(errno, std::generic_category());
    return {};
}

} // namespace nuvri::db
