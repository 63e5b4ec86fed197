#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace nuvri::test {

TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/nuvri-test-XXXXXX")) {}

QString sourceDir()
{
    return QStringLiteral(NUVRI_SOURCE_DIR);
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

}  // namespace nuvri::test
