#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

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

}  // namespace nuvri::test
