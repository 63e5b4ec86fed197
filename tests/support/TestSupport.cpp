#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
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

ProgramsizOrtam::ProgramsizOrtam()
{
    for (const char* ad : {"PATH", "BROWSER", "DEFAULT_BROWSER"}) {
        m_eski.push_back({ad, qgetenv(ad), qEnvironmentVariableIsSet(ad)});
        qunsetenv(ad);
    }
    qputenv("PATH", QFile::encodeName(m_bos.path()));
}

ProgramsizOrtam::~ProgramsizOrtam()
{
    for (const Eski& e : m_eski) {
        if (e.vardi)
            qputenv(e.ad, e.deger);
        else
            qunsetenv(e.ad);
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

}  // namespace nuvri::test
