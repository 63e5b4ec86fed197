// Helpers shared by the test executables.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace nuvri::test {

// A fresh temporary folder per test, removed afterwards.
class TempFolder {
public:
    TempFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

// The source tree, for fixtures under tests/fixtures and layouts under reports/.
QString sourceDir();

// Runs an installed program (pdftotext, pdfinfo ...) and gives its standard output as UTF-8;
// a missing program or a failed run fails the calling test.
QString runTool(const QString& tool, const QStringList& arguments);

}  // namespace nuvri::test
