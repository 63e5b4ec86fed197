/*
 * Supports the tests with process, file, environment and resource-limit helpers that report
 * failures through GoogleTest. Scope objects record the process-wide setting they change in their
 * constructor and put it back in their destructor, so a test can fail early without affecting the
 * next one. The child helpers work as a pair: one starts a program and waits for its first line,
 * the other measures from that moment to the end. File modes and groups are read and set with
 * POSIX calls. XML is checked by two independent parsers, one after the other.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <csignal>
#include <iconv.h>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nuvri::test {

TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/nuvri-test-XXXXXX")) {}

QString sourceDir()
{
    return QStringLiteral(NUVRI_SOURCE_DIR);
}

bool cocukBaslat(QProcess& cocuk, const QString& program, const QStringList& argumanlar)
{
    // Standard error is passed straight through, so an error line of the child cannot be taken for
    // the line awaited below.
    cocuk.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    cocuk.start(program, argumanlar);
    if (!cocuk.waitForStarted(10000))
        return false;
    // The 20 seconds limit each silence, not the whole wait: any output that does not yet complete
    // a line starts a new wait.
    while (!cocuk.canReadLine()) {
        if (!cocuk.waitForReadyRead(20000))
            return false;
    }
    // Only the first line counts; a child that prints some other line before "basladi" gives
    // false.
    return cocuk.readLine().trimmed() == "basladi";
}

qint64 cocukSuresi(const std::function<bool(QProcess&)>& baslat)
{
    QProcess cocuk;
    if (!baslat(cocuk)) {
        ADD_FAILURE() << "the child did not begin";
        return 0;
    }
    // The clock starts after `baslat` has returned, so with cocukBaslat() the child's loading time
    // is not part of the result. Nanoseconds divided by 1000 give the microseconds.
    QElapsedTimer saat;
    saat.start();
    EXPECT_TRUE(cocuk.waitForFinished(120000));
    const qint64 sure = saat.nsecsElapsed() / 1000;
    EXPECT_EQ(cocuk.exitCode(), 0) << cocuk.readAll().toStdString();
    return sure;
}

QString runTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString()
                      << " is not installed (scripts/setup installs poppler-utils)";
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString wordProcessor()
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    return office.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("libreoffice"))
                            : office;
}

OrtamDegiskenleri::OrtamDegiskenleri(
    std::initializer_list<std::pair<const char*, QString>> degerler)
{
    for (const auto& [ad, deger] : degerler) {
        // The old value is saved before the change, together with whether the variable existed,
        // because qgetenv() gives an empty array both for an unset and for an empty variable.
        m_eski.push_back({ad, qgetenv(ad), qEnvironmentVariableIsSet(ad)});
        if (deger.isEmpty())
            qunsetenv(ad);
        else
            qputenv(ad, QFile::encodeName(deger));
    }
}

UmaskKapsami::UmaskKapsami(unsigned int maske) : m_once(::umask(static_cast<mode_t>(maske))) {}

UmaskKapsami::~UmaskKapsami()
{
    ::umask(static_cast<mode_t>(m_once));
}

QByteArray DosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void DosyayaYaz(const QString& yol, const QByteArray& icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << yol.toStdString();
    ASSERT_EQ(f.write(icerik), icerik.size()) << yol.toStdString();
}

int DosyaKipi(const QString& yol)
{
    struct stat durum {};
    if (::stat(QFile::encodeName(yol).constData(), &durum) != 0)
        return -1;
    // The mask removes the file type: a regular file's 0100660 becomes 0660.
    return static_cast<int>(durum.st_mode & 07777);
}

gid_t DosyaGrubu(const QString& yol)
{
    struct stat durum {};
    return ::stat(QFile::encodeName(yol).constData(), &durum) == 0 ? durum.st_gid : gid_t(-1);
}

gid_t VerilebilirGrup()
{
    // Root may give a file any group number, even one no group on the machine has.
    if (::geteuid() == 0)
        return gid_t(4242);
    const gid_t kendi = ::getegid();
    gid_t gruplar[256];
    // With more than 256 groups getgroups() gives -1; the loop then does not run and the user's
    // own group is returned.
    const int n = ::getgroups(256, gruplar);
    for (int i = 0; i < n; ++i)
        if (gruplar[i] != kendi)
            return gruplar[i];
    return kendi;
}

QList<KipVeGrup> OzelVeGrubunKipleri()
{
    return {{0600, ::getegid()}, {0660, VerilebilirGrup()}};
}

void KipVeGrupVer(const QString& yol, const KipVeGrup& kg)
{
    const QByteArray ad = QFile::encodeName(yol);
    // The group goes first, since chown() may clear the set-user and set-group bits that chmod()
    // then sets. The owner argument -1 leaves the owner as it is.
    ASSERT_EQ(::chown(ad.constData(), uid_t(-1), kg.grup), 0) << yol.toStdString();
    ASSERT_EQ(::chmod(ad.constData(), mode_t(kg.kip)), 0) << yol.toStdString();
}

KipVeGrup DosyaKipVeGrubu(const QString& yol)
{
    return {DosyaKipi(yol), DosyaGrubu(yol)};
}

void PrintTo(const KipVeGrup& kg, std::ostream* os)
{
    *os << '0' << std::oct << kg.kip << std::dec << " grup " << kg.grup;
}

OrtamDegiskenleri::~OrtamDegiskenleri()
{
    // Backwards, so that a name given twice ends with its first saved value: with A=x before and
    // {A=1, A=2} given, 1 is put back first and then x.
    for (auto e = m_eski.rbegin(); e != m_eski.rend(); ++e) {
        if (e->vardi)
            qputenv(e->ad, e->deger);
        else
            qunsetenv(e->ad);
    }
}

FileSizeLimit::FileSizeLimit(unsigned long long bytes)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_before = limit.rlim_cur;
    // Ignored before the limit is lowered; the signal's default action would end the process
    // instead of letting the write fail with an error.
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is changed. The hard one stays, so the destructor may raise the soft
    // limit again without special rights.
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_before;
    // The limit is lifted before the signal handler returns, so no write meets the low limit with
    // the old handler in place.
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_signal);
}

AddressSpaceLimit::AddressSpaceLimit(long long extra)
{
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    m_before = limit.rlim_cur;
#if !defined(__SANITIZE_ADDRESS__)
    QFile status(QStringLiteral("/proc/self/status"));
    long long now = 0;
    if (status.open(QIODevice::ReadOnly)) {
        // A line such as "VmSize:   2048 kB" loses its first seven characters, and the first word
        // of the rest, 2048, times 1024 gives 2097152 bytes.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmSize:"))
                now = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    EXPECT_GT(now, 0) << "no VmSize in /proc/self/status";
    if (now <= 0)
        return;
    limit.rlim_cur = rlim_t(now + extra);
    EXPECT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
#else
    (void)extra;
#endif
}

AddressSpaceLimit::~AddressSpaceLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = m_before;
    setrlimit(RLIMIT_AS, &limit);
}

// m_bos is declared before m_ortam, so its folder exists when its path is put in PATH and outlives
// the change. The empty strings unset the two browser variables; PATH gets an empty folder
// instead, as C library searches fall back to a default path when it is unset.
ProgramsizOrtam::ProgramsizOrtam()
    : m_ortam({{"PATH", m_bos.path()}, {"BROWSER", QString()}, {"DEFAULT_BROWSER", QString()}})
{
}

QByteArray ImageBytes(const QColor& colour, const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QString XmlHatasi(const QByteArray& baytlar)
{
    // Latin-1 turns each byte into one character, so the declaration can be searched before the
    // encoding is known.
    const QRegularExpressionMatch bildirim =
        QRegularExpression(QStringLiteral("^<\\?xml[^>]*encoding=\"([^\"]+)\""))
            .match(QString::fromLatin1(baytlar.left(200)));
    const QByteArray kodlama =
        bildirim.hasMatch() ? bildirim.captured(1).toLatin1().toUpper() : QByteArray("UTF-8");
    iconv_t cd = iconv_open("UTF-8", kodlama.constData());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QStringLiteral("bilinmeyen kodlama: ") + QString::fromLatin1(kodlama);
    // Four bytes is the longest UTF-8 character, so there is room even if each input byte becomes
    // one.
    QByteArray utf8(baytlar.size() * 4 + 4, '\0');
    char* giris = const_cast<char*>(baytlar.constData());
    char* cikis = utf8.data();
    size_t girisKalan = static_cast<size_t>(baytlar.size());
    size_t cikisKalan = static_cast<size_t>(utf8.size());
    // iconv() moves the pointers and lowers the remaining counts. On a bad byte the input size
    // less what remains is its position: 100 bytes with 40 left gives 60.
    const size_t sonuc = iconv(cd, &giris, &girisKalan, &cikis, &cikisKalan);
    iconv_close(cd);
    if (sonuc == static_cast<size_t>(-1))
        return QStringLiteral("%1 olarak çözülemeyen bayt, konum %2")
            .arg(QString::fromLatin1(kodlama))
            .arg(baytlar.size() - qsizetype(girisKalan));
    // Cuts off the unused zero bytes, which the parser would otherwise read as characters of the
    // document.
    utf8.truncate(utf8.size() - qsizetype(cikisKalan));
    QXmlStreamReader r(QString::fromUtf8(utf8));
    while (!r.atEnd())
        r.readNext();
    if (r.hasError())
        return QStringLiteral("%1. satır, %2. sütun: %3")
            .arg(r.lineNumber())
            .arg(r.columnNumber())
            .arg(r.errorString());
    // The same bytes as libxml2's reader takes them, with their own declaration.
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    // A missing xmllint counts as an error text, so a test cannot pass with the second check left
    // out.
    if (xmllint.isEmpty())
        return QStringLiteral("xmllint bulunamadı (scripts/setup libxml2-utils paketini kurar)");
    QProcess lint;
    lint.start(xmllint,
               {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("-")});
    if (!lint.waitForStarted(10000))
        return QStringLiteral("xmllint başlatılamadı");
    lint.write(baytlar);
    // Without the end of input xmllint would go on waiting for more of the document.
    lint.closeWriteChannel();
    if (!lint.waitForFinished(30000) || lint.exitStatus() != QProcess::NormalExit ||
        lint.exitCode() != 0)
        return QStringLiteral("xmllint: ") +
               QString::fromLocal8Bit(lint.readAllStandardError()).trimmed();
    return QString();
}

} // namespace nuvri::test
