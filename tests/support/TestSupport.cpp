#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <sys/resource.h>

namespace nuvri::test {

TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/nuvri-test-XXXXXX")) {}

QString sourceDir()
{
    return QStringLiteral(NUVRI_SOURCE_DIR);
}

QString runTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is not installed (scripts/setup installs poppler-utils)";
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
    return office.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("libreoffice")) : office;
}

OrtamDegiskenleri::OrtamDegiskenleri(std::initializer_list<std::pair<const char*, QString>> degerler)
{
    for (const auto& [ad, deger] : degerler) {
        m_eski.push_back({ad, qgetenv(ad), qEnvironmentVariableIsSet(ad)});
        if (deger.isEmpty())
            qunsetenv(ad);
        else
            qputenv(ad, QFile::encodeName(deger));
    }
}

OrtamDegiskenleri::~OrtamDegiskenleri()
{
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
    m_signal = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_before;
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

bool startKillableChild(QProcess& child, const QString& program, const QStringList& arguments)
{
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForStarted(10000))
        return false;
    while (!child.canReadLine()) {
        if (!child.waitForReadyRead(20000))
            return false;
    }
    return child.readLine().trimmed() == "basladi";
}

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

}  // namespace nuvri::test
