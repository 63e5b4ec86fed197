/*
 * Turns the mail password into a text that can be stored in the ini file and back, using
 * libsodium's secretbox and a key file of the current user. Protecting creates the key file when
 * it is missing, then reads it back through the same checks that decoding uses. Decoding does not
 * create a key, so a lost key file makes the stored password unreadable. The prefix on the stored
 * text separates protected values from plain ones, which are returned as they are.
 */
#include "settings/school/EPostaSifresi.h"

#include "core/startup/OturumBilgisi.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nuvri {

namespace {

// Stored texts are recognised by this prefix; after a change, values saved earlier would be taken
// for plain text.
const QString kOnEk = QStringLiteral("NVS1:");
constexpr size_t kAnahtarBoyu = crypto_secretbox_KEYBYTES;

// Closes a descriptor on every path.
class Dosya {
public:
    // Accepts the negative result of a failed open, so callers test fd() afterwards.
    explicit Dosya(int fd) : m_fd(fd) {}
    ~Dosya()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    Dosya(const Dosya&) = delete;
    Dosya& operator=(const Dosya&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Key bytes wiped when they go out of scope.
struct Anahtar {
    unsigned char bayt[kAnahtarBoyu];
    // sodium_memzero is not optimised away, as a plain memset on memory about to vanish may be.
    ~Anahtar() { sodium_memzero(bayt, sizeof bayt); }
};

bool sodyumHazir()
{
    // Runs once per process. sodium_init returns 1 when the library is already initialised, so
    // only a negative result is a failure.
    static const bool hazir = sodium_init() >= 0;
    return hazir;
}

QByteArray yerelYol(const QString& yol)
{
    return QFile::encodeName(yol);
}

// Reads the key; false with a reason when the file is missing, not ours, readable by others
// or not a key.
bool anahtarOku(const QString& yol, Anahtar& anahtar, QString& hata)
{
    // O_NOFOLLOW makes the open fail when the key's name is a symbolic link.
    Dosya dosya(::open(yerelYol(yol).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (dosya.fd() < 0) {
        hata = QStringLiteral("Şifre anahtarı okunamadı (%1).").arg(yol);
        return false;
    }
    struct stat bilgi {};
    // Checks the open descriptor rather than the path, so the file examined is the file read. Mode
    // 0600 passes; 0640 leaves 040 under the mask and is refused.
    if (::fstat(dosya.fd(), &bilgi) != 0 || !S_ISREG(bilgi.st_mode) ||
        bilgi.st_uid != ::geteuid() || (bilgi.st_mode & 077) != 0) {
        hata = QStringLiteral("Şifre anahtarı (%1) yalnızca sahibinin okuyabileceği bir dosya "
                              "değil; kullanılmadı.")
                   .arg(yol);
        return false;
    }
    if (bilgi.st_size != static_cast<off_t>(kAnahtarBoyu) ||
        ::read(dosya.fd(), anahtar.bayt, kAnahtarBoyu) != static_cast<ssize_t>(kAnahtarBoyu)) {
        hata = QStringLiteral("Şifre anahtarı (%1) bozuk; kullanılmadı.").arg(yol);
        return false;
    }
    return true;
}

// Makes the key file when there is none: written under a temporary name with mode 0600 and
// linked into place, so a second program starting at the same moment keeps the first key.
bool anahtarOlustur(const QString& yol, QString& hata)
{
    const QString klasor = QFileInfo(yol).absolutePath();
    if (!QDir().mkpath(klasor)) {
        hata = QStringLiteral("Şifre anahtarının klasörü oluşturulamadı (%1).").arg(klasor);
        return false;
    }
    // mkostemp writes the real name over the XXXXXX in this buffer, and link and unlink below use
    // that name.
    QByteArray gecici = yerelYol(yol + QStringLiteral(".XXXXXX"));
    Dosya dosya(::mkostemp(gecici.data(), O_CLOEXEC));
    if (dosya.fd() < 0) {
        hata = QStringLiteral("Şifre anahtarı oluşturulamadı (%1).").arg(yol);
        return false;
    }
    Anahtar anahtar;
    randombytes_buf(anahtar.bayt, kAnahtarBoyu);
    // fsync comes before the link, so the final name does not appear until the key's content is on
    // disk.
    const bool yazildi =
        ::fchmod(dosya.fd(), S_IRUSR | S_IWUSR) == 0 &&
        ::write(dosya.fd(), anahtar.bayt, kAnahtarBoyu) == static_cast<ssize_t>(kAnahtarBoyu) &&
        ::fsync(dosya.fd()) == 0;
    // link does not overwrite. EEXIST means another program put its key there first, which counts
    // as success because the caller reads the key from the final path and the one generated here
    // is dropped.
    const bool baglandi =
        yazildi && (::link(gecici.constData(), yerelYol(yol).constData()) == 0 || errno == EEXIST);
    ::unlink(gecici.constData());
    if (!baglandi) {
        hata = QStringLiteral("Şifre anahtarı yazılamadı (%1).").arg(yol);
        return false;
    }
    return true;
}

} // namespace

QString EPostaAnahtarDosyasi()
{
    return oturum().gProgramYolu + QStringLiteral("/Anahtar/kullanici-%1.key").arg(::geteuid());
}

std::optional<QString> EPostaSifresiKoru(const QString& sifre, QString* hata)
{
    QString neden;
    const auto basarisiz = [&]() -> std::optional<QString> {
        if (hata)
            *hata = neden;
        return std::nullopt;
    };
    if (sifre.isEmpty())
        return QString();
    if (!sodyumHazir()) {
        neden = QStringLiteral("Şifreleme kitaplığı başlatılamadı.");
        return basarisiz();
    }
    const QString yol = EPostaAnahtarDosyasi();
    if (!QFileInfo::exists(yol) && !anahtarOlustur(yol, neden))
        return basarisiz();
    Anahtar anahtar;
    if (!anahtarOku(yol, anahtar, neden))
        return basarisiz();

    // The result is nonce (24 bytes), then authentication code (16), then the encrypted text. An
    // 8-byte password gives 48 bytes, 64 Base64 characters, and 69 with the prefix.
    QByteArray acik = sifre.toUtf8();
    QByteArray kutu(
        static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) +
            acik.size(),
        Qt::Uninitialized);
    auto* nonce = reinterpret_cast<unsigned char*>(kutu.data());
    // A nonce must not repeat under the same key, so each save draws a new one and the same
    // password is stored differently each time.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(acik.constData()),
                          static_cast<unsigned long long>(acik.size()), nonce, anahtar.bayt);
    sodium_memzero(acik.data(), static_cast<size_t>(acik.size()));
    return kOnEk + QString::fromLatin1(kutu.toBase64());
}

EPostaSifresi EPostaSifresiCoz(const QString& kayitli)
{
    const QString t = kayitli.trimmed();
    if (t.isEmpty())
        return {};
    if (!t.startsWith(kOnEk))
        return {t, SifreDurumu::AcikMetin};

    // Failure is the preset result, so each early return below reports Cozulemedi with an empty
    // password.
    EPostaSifresi sonuc{QString(), SifreDurumu::Cozulemedi};
    const QByteArray kutu = QByteArray::fromBase64(t.mid(kOnEk.size()).toLatin1(),
                                                   QByteArray::AbortOnBase64DecodingErrors);
    const auto enAz =
        static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    QString neden;
    Anahtar anahtar;
    // The length is tested first because the sizes below subtract from it; a shorter text would
    // give a negative buffer size.
    if (kutu.size() < enAz || !sodyumHazir() || !anahtarOku(EPostaAnahtarDosyasi(), anahtar, neden))
        return sonuc;
    const auto* nonce = reinterpret_cast<const unsigned char*>(kutu.constData());
    QByteArray acik(kutu.size() - enAz, Qt::Uninitialized);
    // Fails when the key differs or the stored bytes were altered. For 48 stored bytes, 24 go in
    // after the nonce and 8 password bytes come out.
    if (crypto_secretbox_open_easy(
            reinterpret_cast<unsigned char*>(acik.data()), nonce + crypto_secretbox_NONCEBYTES,
            static_cast<unsigned long long>(kutu.size()) - crypto_secretbox_NONCEBYTES, nonce,
            anahtar.bayt) != 0)
        return sonuc;
    sonuc = {QString::fromUtf8(acik), SifreDurumu::Korunmus};
    sodium_memzero(acik.data(), static_cast<size_t>(acik.size()));
    return sonuc;
}

} // namespace nuvri
