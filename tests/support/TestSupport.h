// Helpers shared by the test executables.
#pragma once

#include <QString>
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

}  // namespace nuvri::test
