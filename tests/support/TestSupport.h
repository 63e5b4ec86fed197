// Helpers shared by the test executables.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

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

// The installed word processor's program, empty when there is none.
QString wordProcessor();

// No program on the search path and no browser named in the environment while it lives, so
// the desktop has nothing to open a file or an address with.
class ProgramsizOrtam {
public:
    ProgramsizOrtam();
    ~ProgramsizOrtam();

private:
    struct Eski {
        const char* ad;
        QByteArray deger;
        bool vardi;
    };
    std::vector<Eski> m_eski;
    TempFolder m_bos;
};

// While it lives, no file of the process may grow past `bytes` bytes: a write beyond fails as on
// a full disk (the signal the kernel sends then is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long m_before = 0;
    void (*m_signal)(int) = nullptr;
};

}  // namespace nuvri::test
