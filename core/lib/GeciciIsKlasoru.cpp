#include "core/lib/GeciciIsKlasoru.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nuvri {

namespace {

const QString kKilitEki = QStringLiteral("-kilit");
// A folder an earlier version left without a lock may still be in use by it on another computer
// of a shared folder; one that has not changed for this long is not.
constexpr qint64 kKilitsizOmurSaniye = 24 * 60 * 60;

// The first byte of the lock file, held alone, owned by the open file description (not the
// process): it ends with the process, and no other descriptor of this process closing drops it.
int kilitle(int fd)
{
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = 0;
    fl.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &fl);
}

bool ayniDosya(int fd, const QByteArray& ad)
{
    struct stat tutulan {};
    struct stat adlandirilan {};
    return ::fstat(fd, &tutulan) == 0 && ::lstat(ad.constData(), &adlandirilan) == 0 &&
           tutulan.st_dev == adlandirilan.st_dev && tutulan.st_ino == adlandirilan.st_ino;
}

QString rastgeleParca()
{
    static const char harfler[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString p;
    for (int i = 0; i < 6; ++i)
        p += QLatin1Char(harfler[QRandomGenerator::system()->bounded(int(sizeof harfler - 1))]);
    return p;
}

// Removes the folder; an archiver that died a moment ago may still be finishing a file in it.
void klasoruSil(const QString& yol)
{
    for (int deneme = 0; deneme < 5 && QFileInfo::exists(yol); ++deneme) {
        if (QDir(yol).removeRecursively())
            return;
        QThread::msleep(50);
    }
}

} // namespace

GeciciIsKlasoru::GeciciIsKlasoru(const QString& ust, const QString& onEk)
{
    if (!QDir().mkpath(ust)) {
        m_hata = QStringLiteral("%1 klasörü oluşturulamadı").arg(QDir::toNativeSeparators(ust));
        return;
    }
    for (int deneme = 0; deneme < 100; ++deneme) {
        const QString yol = QDir(ust).absoluteFilePath(onEk + u'-' + rastgeleParca());
        const QByteArray kilitYolu = QFile::encodeName(yol + kKilitEki);
        const int fd =
            ::open(kilitYolu.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            m_hata = QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        if (kilitle(fd) != 0 && (errno == EAGAIN || errno == EACCES)) {
            // Someone clearing leftovers took it between our making it and our lock: its name
            // is theirs to remove.
            ::close(fd);
            continue;
        }
        // Where the folder gives no locks the work goes on all the same; nobody can then tell
        // the folder from a leftover, and so nobody removes it.
        if (::mkdir(QFile::encodeName(yol).constData(), 0700) != 0) {
            const int hata = errno;
            ::unlink(kilitYolu.constData());
            ::close(fd);
            if (hata == EEXIST)
                continue;
            m_hata = QString::fromLocal8Bit(std::strerror(hata));
            return;
        }
        m_yol = yol;
        m_kilitYolu = kilitYolu;
        m_kilit = fd;
        return;
    }
    m_hata = QStringLiteral("%1 içinde boş bir ad bulunamadı").arg(QDir::toNativeSeparators(ust));
}

GeciciIsKlasoru::~GeciciIsKlasoru()
{
    if (m_kilit < 0)
        return;
    klasoruSil(m_yol);
    // A folder that could not be removed keeps its lock file: the next start clears both.
    if (!QFileInfo::exists(m_yol) && ayniDosya(m_kilit, m_kilitYolu))
        ::unlink(m_kilitYolu.constData());
    ::close(m_kilit);
}

int SahipsizGeciciKlasorleriSil(const QString& ust, const QString& onEk)
{
    const QRegularExpression bicim(
        QStringLiteral("^%1-[A-Za-z0-9]{6}(%2)?$")
            .arg(QRegularExpression::escape(onEk), QRegularExpression::escape(kKilitEki)));
    const QDir klasor(ust);
    int silinen = 0;
    for (const QFileInfo& f : klasor.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QRegularExpressionMatch m = bicim.match(f.fileName());
        if (!m.hasMatch() || f.isSymLink())
            continue;
        const bool kilitDosyasi = !m.captured(1).isEmpty();
        const QString yol =
            kilitDosyasi ? f.absoluteFilePath().chopped(kKilitEki.size()) : f.absoluteFilePath();
        if (kilitDosyasi ? !f.isFile() : !f.isDir())
            continue;
        // A lock file whose folder stands is dealt with together with its folder.
        if (kilitDosyasi && QFileInfo(yol).isDir())
            continue;
        const QByteArray kilitYolu = QFile::encodeName(yol + kKilitEki);
        int fd = ::open(kilitYolu.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0 && errno == ENOENT && !kilitDosyasi) {
            // No lock file: a folder of an earlier version, which locked nothing.
            if (f.lastModified().secsTo(QDateTime::currentDateTime()) < kKilitsizOmurSaniye)
                continue;
            fd = ::open(kilitYolu.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                        0600);
        }
        if (fd < 0)
            continue;
        // Held by its maker, or a lock that cannot be tried here (no lock support): it stays.
        if (kilitle(fd) != 0) {
            ::close(fd);
            continue;
        }
        // Its maker is gone (the lock is ours now). The name must still be the file we hold.
        if (ayniDosya(fd, kilitYolu)) {
            if (!kilitDosyasi) {
                klasoruSil(yol);
                silinen += QFileInfo::exists(yol) ? 0 : 1;
            }
            if (!QFileInfo::exists(yol))
                ::unlink(kilitYolu.constData());
        }
        ::close(fd);
    }
    return silinen;
}

} // namespace nuvri
