// Helpers shared by the test executables.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <initializer_list>

class QProcess;
#include <utility>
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

// Environment variables set while it lives (an empty value unsets one); each is put back
// afterwards as it was.
class OrtamDegiskenleri {
public:
    OrtamDegiskenleri(std::initializer_list<std::pair<const char*, QString>> degerler);
    ~OrtamDegiskenleri();
    OrtamDegiskenleri(const OrtamDegiskenleri&) = delete;
    OrtamDegiskenleri& operator=(const OrtamDegiskenleri&) = delete;

private:
    struct Eski {
        const char* ad;
        QByteArray deger;
        bool vardi;
    };
    std::vector<Eski> m_eski;
};

// While it lives the process may take only `extra` bytes of address space more than it holds
// now; beyond, an allocation fails (not under the address sanitizer, which reserves far more
// than any such limit allows).
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(long long extra);
    ~AddressSpaceLimit();
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    unsigned long long m_before = 0;
};

// Starts a child program of the kill tests and waits until it prints "basladi" on its own
// line, the moment from which it may be killed. False when it does not get that far.
bool startKillableChild(QProcess& child, const QString& program, const QStringList& arguments);

// No program on the search path and no browser named in the environment while it lives, so
// the desktop has nothing to open a file or an address with.
class ProgramsizOrtam {
public:
    ProgramsizOrtam();

private:
    TempFolder m_bos;
    OrtamDegiskenleri m_ortam;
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

// A picture of one colour in the format given ("PNG", "JPG", "BMP"), as a file or a page
// would hold it.
QByteArray ImageBytes(const QColor& colour, const QSize& size, const char* format);

}  // namespace nuvri::test
