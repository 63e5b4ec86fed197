/*
 * Passes commands to the kit's programs as files in a channel folder, starts those programs and
 * waits for the query answer. Each command first readies or checks the folder and then goes
 * through KanalDosyasiYaz, directly or by way of a temporary file that is renamed. A channel has
 * one command file, so each command replaces the one before it. The answer comes back through
 * sonuclar.json, which SonucBekle rereads until it holds the end marker. The channel objects keep
 * only their KitOrtami, so the files carry everything between calls.
 */
#include "jobnotice/sgk/KitKanali.h"

#include "core/lib/Cp1254.h"
#include "core/lib/ImzaliIndirme.h"
#include "core/startup/OturumBilgisi.h"
#include "jobnotice/kit/KitIslemleri.h"
#include "platform/proc/Process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nuvri::sigortakiti {

namespace {

const QString kSonIsaret = QStringLiteral("\"end\"");
constexpr int kYoklamaAraligi = 500;

}  // namespace

bool KanalKlasoruHazirla(const QString& klasor)
{
    const QFileInfo bilgi(klasor);
    if (!bilgi.isDir() && !QDir().mkpath(klasor))
        return false;
    // mkpath creates the folder with rights that depend on the umask, and an existing folder may
    // have wider ones, so the mode is set on every call. If that fails the result is false and the
    // callers write no command.
    return ::chmod(QFile::encodeName(klasor).constData(), S_IRWXU) == 0;
}

bool KanalDosyasiYaz(const QString& yol, const QByteArray& bayt)
{
    const QByteArray ad = QFile::encodeName(yol);
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. The mode
    // given here applies only to a file that is being created.
    const int fd = ::open(ad.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    // An existing file keeps its old mode through open, so it is narrowed here before the first
    // byte is written.
    bool tamam = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    qsizetype yazilan = 0;
    // One write may take fewer bytes than asked. If 60 of 100 bytes go out, the next round starts
    // at offset 60 and asks for the remaining 40.
    while (tamam && yazilan < bayt.size()) {
        const ssize_t n = ::write(fd, bayt.constData() + yazilan, static_cast<size_t>(bayt.size() - yazilan));
        tamam = n > 0;
        yazilan += tamam ? n : 0;
    }
    // close stands first in the condition so that the descriptor is released even when a write has
    // failed.
    return ::close(fd) == 0 && tamam;
}

bool KanalDosyasiTasiyarakYaz(const QString& gecici, const QString& yol, const QByteArray& bayt)
{
    if (!KanalDosyasiYaz(gecici, bayt))
        return false;
    // The rename swaps the complete file in at once, so a reader of yol does not meet a
    // half-written command. Both paths must lie on the same file system.
    if (std::rename(QFile::encodeName(gecici).constData(), QFile::encodeName(yol).constData()) != 0) {
        QFile::remove(gecici);
        return false;
    }
    return true;
}

QString KitProgrami(const KitOrtami& ortam, const QString& ad)
{
    return DosyaYoluHarfDuyarsiz(ortam.kitKlasoru, ad);
}

int SorguBeklemeSiniriMs()
{
    bool sayi = false;
    const int saniye = UreticiAyari(QStringLiteral("SigortaSorguSuresi")).trimmed().toInt(&sayi);
    // Text that is not a whole number above zero falls back to 300 seconds; 45 gives 45000 ms.
    return (sayi && saniye > 0 ? saniye : 300) * 1000;
}

// ---- query channel ----

SorguKanali::SorguKanali(KitOrtami ortam) : m_ortam(std::move(ortam)) {}

QString SorguKanali::klasor() const
{
    return m_ortam.kitDosyasi(QStringLiteral("modernkontrol"));
}

QString SorguKanali::komutDosyasi() const
{
    return klasor() + QStringLiteral("/kontrolkomut.json");
}

QString SorguKanali::sonucDosyasi() const
{
    return klasor() + QStringLiteral("/sonuclar.json");
}

QString SorguKanali::sorguProgrami() const
{
    return KitProgrami(m_ortam, QStringLiteral("quenvira.exe"));
}

bool SorguKanali::AcilisYaz() const
{
    return KanalKlasoruHazirla(klasor()) &&
           KanalDosyasiTasiyarakYaz(klasor() + QStringLiteral("/kontrolkomut.tmp"), komutDosyasi(), AcilisKomutu());
}

bool SorguKanali::AramaYaz(const SgkGirisBilgisi& giris) const
{
    return KanalKlasoruHazirla(klasor()) && KanalDosyasiYaz(komutDosyasi(), AramaKomutu(giris));
}

bool SorguKanali::KapanisYaz() const
{
    return QFileInfo(klasor()).isDir() && KanalDosyasiYaz(komutDosyasi(), KapanisKomutu());
}

bool SorguKanali::SorguYaz(SorguYonu yon, const QStringList& tcler) const
{
    return KanalKlasoruHazirla(klasor()) && KanalDosyasiYaz(komutDosyasi(), TcSorguKomutu(yon, tcler));
}

bool SorguKanali::SorguProgramiBaslat(QString* hata) const
{
    const KitIslemleri islemler(m_ortam);
    islemler.KitSurecleriniKapat(QStringLiteral("quenvira.exe"));
    islemler.KitSurecleriniKapat(QStringLiteral("chromedriver.exe"));
    // The pause function may be unset, in which case the start follows without waiting.
    if (m_ortam.bekle)
        m_ortam.bekle(kYoklamaAraligi);
    const QString program = sorguProgrami();
    if (!QFileInfo(program).isFile()) {
        if (hata)
            *hata = QStringLiteral("Çalıştırılacak dosya bulunamadı: ") + QDir::toNativeSeparators(program);
        return false;
    }
    proc::StartOptions secenek;
    secenek.workingFolder = m_ortam.kitKlasoru;
    QString neden;
    if (!proc::startDetached(program, {}, secenek, nullptr, &neden)) {
        if (hata)
            *hata = neden;
        return false;
    }
    return true;
}

std::optional<QString> SorguKanali::SonucBekle(int limitMs, const std::function<bool()>& birak) const
{
    // gecen adds up the pauses asked for, not the time on a clock. With a limit of 1000 the file
    // is tried at 0, 500 and 1000; with a limit of 0 it is still tried once, because the limit is
    // tested after the read.
    for (int gecen = 0;; gecen += kYoklamaAraligi) {
        if (birak && birak())
            return std::nullopt;
        QFile dosya(sonucDosyasi());
        if (dosya.open(QIODevice::ReadOnly)) {
            QByteArray icerik = dosya.readAll();
            // CR LF pairs must go before lone LFs, otherwise their CR would stay in the text.
            icerik.replace("\r\n", "");
            icerik.replace('\n', "");
            const QString metin = fromCp1254(icerik);
            // A file without the marker counts as unfinished and is read again from the start in
            // the next round.
            if (metin.contains(kSonIsaret))
                return metin;
        }
        if (gecen >= limitMs)
            return std::nullopt;
        if (m_ortam.bekle)
            m_ortam.bekle(kYoklamaAraligi);
    }
}

// ---- browser-automation channel ----

TarayiciKanali::TarayiciKanali(KitOrtami ortam) : m_ortam(std::move(ortam)) {}

QString TarayiciKanali::klasor() const
{
    return m_ortam.kitDosyasi(QStringLiteral("modernbw"));
}

QString TarayiciKanali::komutDosyasi() const
{
    return klasor() + QStringLiteral("/command.json");
}

bool TarayiciKanali::AcilisYaz() const
{
    return KanalKlasoruHazirla(klasor()) &&
           KanalDosyasiTasiyarakYaz(klasor() + QStringLiteral("/command.tmp"), komutDosyasi(), AcilisKomutu());
}

bool TarayiciKanali::AramaYaz(const SgkGirisBilgisi& giris) const
{
    return KanalKlasoruHazirla(klasor()) && KanalDosyasiYaz(komutDosyasi(), AramaKomutu(giris));
}

bool TarayiciKanali::KomutYaz(const QByteArray& komut) const
{
    return KanalKlasoruHazirla(klasor()) && KanalDosyasiYaz(komutDosyasi(), komut);
}

bool TarayiciKanali::KapanisYaz() const
{
    return QDir().mkpath(m_ortam.kitKlasoru) && QFileInfo(klasor()).isDir() &&
           KanalDosyasiYaz(komutDosyasi(), KapanisKomutu());
}

bool TarayiciKanali::KitTarayiciBaslat(QString* hata) const
{
    const KitIslemleri islemler(m_ortam);
    islemler.KitSurecleriniKapat(QStringLiteral("SigortaliTescil.exe"));
    islemler.KitSurecleriniKapat(QStringLiteral("chromedriver.exe"));
    if (m_ortam.bekle)
        m_ortam.bekle(kYoklamaAraligi);
    QString program = KitProgrami(m_ortam, QStringLiteral("SigortaliTescil.exe"));
    if (!QFileInfo(program).isFile())
        program = KitProgrami(m_ortam, QStringLiteral("Pelvanor.exe"));
    // By now program holds the fallback's path if the first name was missing, so this test fails
    // only when neither program is there.
    if (!QFileInfo(program).isFile()) {
        if (hata)
            *hata = QStringLiteral("Çalıştırılacak uygulama bulunamadı.");
        return false;
    }
    proc::StartOptions secenek;
    secenek.workingFolder = m_ortam.kitKlasoru;
    proc::startDetached(program, {}, secenek);
    return AcilisYaz();
}

}  // namespace nuvri::sigortakiti
