// Helpers shared by the test executables.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/types.h>

#include <functional>
#include <initializer_list>
#include <iosfwd>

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

// The child program of a kill test prints "basladi" on a line of its own when the work to be cut
// off begins. Starts it (its errors go to the test's) and waits for that line; false when the
// line does not come.
bool cocukBaslat(QProcess& cocuk, const QString& program, const QStringList& argumanlar);
// Microseconds a whole run of the child that `baslat` starts takes from that line to its end,
// to spread the kills over; the run must end with 0, else the calling test fails.
qint64 cocukSuresi(const std::function<bool(QProcess&)>& baslat);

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

// While it lives the process makes its files with this umask; the one before is put back
// afterwards.
class UmaskKapsami {
public:
    explicit UmaskKapsami(unsigned int maske);
    ~UmaskKapsami();
    UmaskKapsami(const UmaskKapsami&) = delete;
    UmaskKapsami& operator=(const UmaskKapsami&) = delete;

private:
    unsigned int m_once = 0;
};

// The whole content of a file; empty when it cannot be read.
QByteArray DosyaIcerigi(const QString& yol);
// Writes `icerik` as the whole file (made where missing); a failure fails the calling test.
void DosyayaYaz(const QString& yol, const QByteArray& icerik);

// The permission bits of a file (07777 of its mode); -1 when it cannot be read.
int DosyaKipi(const QString& yol);
// The group of a file, as a clerk's folder gives it; -1 when it cannot be read.
gid_t DosyaGrubu(const QString& yol);
// A group this user may give a file, as the school's group: running as root any number, else
// one of the user's groups other than its own where it has one, else its own (a file then keeps
// the group it was made with, and only its mode is seen to be given).
gid_t VerilebilirGrup();

// A clerk's file as the tests set it up before a restore or a copy replaces it: its mode and
// group, and what one that replaces it must have.
struct KipVeGrup {
    int kip = -1;
    gid_t grup = gid_t(-1);
};
// The two cases that matter: a file only its owner reads (0600, this user's group) and one a
// group of clerks shares (0660, VerilebilirGrup()).
QList<KipVeGrup> OzelVeGrubunKipleri();
// Gives the file that mode and group; a failure fails the calling test.
void KipVeGrupVer(const QString& yol, const KipVeGrup& kg);
// The file's mode and group ({-1, -1} when it cannot be read).
KipVeGrup DosyaKipVeGrubu(const QString& yol);
inline bool operator==(const KipVeGrup& a, const KipVeGrup& b)
{
    return a.kip == b.kip && a.grup == b.grup;
}
// Printed as "0660 grup 4242" by the test framework.
void PrintTo(const KipVeGrup& kg, std::ostream* os);

// A picture of one colour in the format given ("PNG", "JPG", "BMP"), as a file or a page
// would hold it.
QByteArray ImageBytes(const QColor& colour, const QSize& size, const char* format);

// Why the bytes are no well-formed XML document as an XML parser (QXmlStreamReader) reads
// them: decoded from the encoding their declaration names by the C library's iconv (UTF-8
// when it names none), then parsed whole; a control character outside tab and line ends is
// an error. Then as libxml2 reads them (`xmllint --noout`, which scripts/setup installs),
// from the bytes and their declaration. Empty text for a well-formed document.
QString XmlHatasi(const QByteArray& baytlar);

} // namespace nuvri::test
