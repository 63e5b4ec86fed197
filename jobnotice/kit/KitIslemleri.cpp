/*
 * Carries out the kit's file, process and download work on the places held in one KitOrtami copy.
 * Failures are reported through the return value and the kit's log rather than by exceptions. What
 * cannot be replaced or deleted now is handed to the pending list through BekleyenIslemEkle and
 * finished at a later start. Pauses go through the environment's own callback, so the caller
 * decides whether windows repaint meanwhile.
 */
#include "jobnotice/kit/KitIslemleri.h"

#include "core/lib/FileHelpers.h"
#include "jobnotice/kit/BekleyenIslemler.h"
#include "platform/archive/Archive.h"
#include "platform/net/Download.h"
#include "platform/proc/Process.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTime>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace nuvri::sigortakiti {

namespace {

// The kit processes of that image name: the program file lies in the kit folder.
QList<proc::ProcessInfo> kitSurecleri(const KitOrtami& ortam, const QString& imajAdi)
{
    return proc::processesNamedIn(imajAdi, ortam.kitKlasoru);
}

// Copies the folder's content into the destination, merging folders and overwriting files.
bool klasoruKopyala(const QString& kaynak, const QString& hedef)
{
    if (!QDir().mkpath(hedef))
        return false;
    // Hidden entries must be asked for, as Qt leaves them out otherwise.
    const QFileInfoList girdiler = QDir(kaynak).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& g : girdiler) {
        const QString yeni = hedef + u'/' + g.fileName();
        // Links are not copied, so the destination gets no entry that points elsewhere.
        if (g.isSymLink())
            continue;
        if (g.isDir()) {
            if (!klasoruKopyala(g.filePath(), yeni))
                return false;
            continue;
        }
        // A folder standing where a file should go cannot be overwritten and ends the copy; what
        // was copied before it stays.
        if (QFileInfo(yeni).isDir())
            return false;
        // QFile::copy refuses an existing destination, so the old file goes first.
        QFile::remove(yeni);
        if (!QFile::copy(g.filePath(), yeni))
            return false;
    }
    return true;
}

// A file of that name (letter case ignored) anywhere below the folder.
bool altindaDosyaVar(const QString& klasor, const QString& ad)
{
    QDirIterator i(klasor, {ad}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        i.next();
        // The iterator takes the name as a wildcard pattern, so one holding * or ? could match
        // other files; this comparison accepts the literal name alone.
        if (i.fileName().compare(ad, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Uses the C call because it overwrites the destination, which QFile::rename does not. It works
// within one file system, which the ".new" copies meet by lying beside their destination.
bool tasi(const QString& kaynak, const QString& hedef)
{
    return std::rename(QFile::encodeName(kaynak).constData(), QFile::encodeName(hedef).constData()) == 0;
}

}  // namespace

KitIslemleri::KitIslemleri(KitOrtami ortam)
    : m_ortam(std::move(ortam))
{
}

// An environment without a pause callback does not wait at all; the retry loops then run straight
// on.
void KitIslemleri::bekle(int ms) const
{
    if (m_ortam.bekle)
        m_ortam.bekle(ms);
}

void KitIslemleri::GuncellemeLogYaz(const QString& metin) const
{
    KitLogYaz(m_ortam, metin);
}

bool KitIslemleri::AtomicReplaceInPlace(const QString& kaynak, const QString& hedef) const
{
    const QString yeni = hedef + QStringLiteral(".new");
    // A ".new" file left from an earlier attempt would make the copy fail.
    QFile::remove(yeni);
    QFile kopya(kaynak);
    if (!kopya.copy(yeni)) {
        GuncellemeLogYaz(QStringLiteral("HATA: AtomicReplaceInPlace: %1 (%2)").arg(kopya.errorString()).arg(int(kopya.error())));
        QFile::remove(yeni);
        return false;
    }
    // The content is on the disk before the file is moved into place.
    DiskeYaz(yeni);
    // One step: the destination is either the old file or the new one, never half of either.
    if (tasi(yeni, hedef))
        return true;
    // Saved at once, since the calls that follow may change errno; the log then names the cause of
    // the first failed move.
    const int hata = errno;
    QFile::remove(hedef);
    if (tasi(yeni, hedef))
        return true;
    GuncellemeLogYaz(QStringLiteral("HATA: AtomicReplaceInPlace: %1 (%2)").arg(QString::fromLocal8Bit(std::strerror(hata))).arg(hata));
    QFile::remove(yeni);
    return false;
}

bool KitIslemleri::ScheduleReplaceAtReboot(const QString& kaynak, const QString& hedef) const
{
    const QString yeni = hedef + QStringLiteral(".new");
    QFile::remove(yeni);
    // The entry is queued after the copy exists, so the list does not name a ".new" file that was
    // never made.
    const bool tamam = QFile::copy(kaynak, yeni) && BekleyenIslemEkle(m_ortam, BekleyenTur::Degistir, yeni, hedef);
    if (tamam) {
        GuncellemeLogYaz(QStringLiteral("BİLGİ: Reboot sonrası değişim planlandı: ") + QFileInfo(hedef).fileName());
    } else {
        // With no entry in the list nothing would ever pick this copy up.
        QFile::remove(yeni);
        GuncellemeLogYaz(QStringLiteral("HATA: ScheduleReplaceAtReboot başarısız: %1 -> %2").arg(kaynak, hedef));
    }
    return tamam;
}

bool KitIslemleri::ProcessCalisiyorMu(const QString& imajAdi) const
{
    return !kitSurecleri(m_ortam, imajAdi).isEmpty();
}

// Looks before it pauses, so it returns at once when nothing runs. The caller is not told whether
// the processes ended or the time ran out, and must check again where that matters.
void KitIslemleri::ProcessBitmesiniBekle(const QStringList& imajAdlari) const
{
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        bool calisan = false;
        for (const QString& ad : imajAdlari)
            calisan = calisan || ProcessCalisiyorMu(ad);
        if (!calisan || sure.elapsed() >= 20000)
            return;
        bekle(300);
    }
}

// Sends the signal and returns without waiting for the processes to end; callers that need them
// gone call ProcessBitmesiniBekle afterwards.
int KitIslemleri::KitSurecleriniKapat(const QString& imajAdi) const
{
    int sayi = 0;
    for (const proc::ProcessInfo& p : kitSurecleri(m_ortam, imajAdi))
        sayi += proc::sendSignal(p.pid, proc::Signal::Kill) ? 1 : 0;
    return sayi;
}

bool KitIslemleri::DosyaKilitliMi(const QString& yol)
{
    return DosyaKullanimdaMi(yol);
}

bool KitIslemleri::ExpandZipToFolder(const QString& arsiv, const QString& hedef, const QString& beklenenGirdi) const
{
    // The staging folder is the call's own (made atomically, for this user alone): what is
    // copied into the kit is only what the archive brought.
    QTemporaryDir ozel(m_ortam.geciciDosya(QStringLiteral("stage-XXXXXX")));
    const QString sahne = ozel.filePath(QStringLiteral("stage"));
    // Stays false unless the chain below reaches its last branch. The expected entry is looked for
    // in the staging folder before anything is copied, so an archive with the wrong content
    // changes nothing in the kit.
    bool sonuc = false;
    if (!ozel.isValid() || !QDir().mkpath(hedef)) {
        GuncellemeLogYaz(QStringLiteral("HATA (ExpandZipToFolder): klasör oluşturulamadı: ") +
                         (ozel.isValid() ? hedef : ozel.path()));
    } else if (const archive::ExpandResult cikan = archive::expand(arsiv, sahne); !cikan.ok) {
        GuncellemeLogYaz(QStringLiteral("HATA: Arşiv çıkarılamadı: ") + cikan.error);
    } else if (!beklenenGirdi.isEmpty() && !QFileInfo::exists(sahne + u'/' + beklenenGirdi)
               && !altindaDosyaVar(sahne, beklenenGirdi)) {
        // Not logged here; EnsureChromeWin32_Sigorta logs the failure itself.
        sonuc = false;
    } else if (!klasoruKopyala(sahne, hedef)) {
        GuncellemeLogYaz(QStringLiteral("HATA: Kopyalama başarısız."));
    } else {
        sonuc = true;
    }
    // The archive goes after a failure too, so another attempt has to download it again.
    ZipSil(arsiv);
    return sonuc;
}

bool KitIslemleri::DownloadBinaryFile(const QString& adres, const QString& dosya) const
{
    net::HttpRequest istek;
    istek.url = adres;
    istek.localFiles = true;
    istek.followRedirects = true;
    const net::DownloadResult r = net::download(istek, dosya);
    if (r.ok)
        return true;
    // A status of 0 says nothing about the cause, so the error text is logged instead.
    if (r.status != 0)
        GuncellemeLogYaz(QStringLiteral("HATA: DownloadBinaryFile HTTP Status: %1 URL: %2").arg(r.status).arg(adres));
    else
        GuncellemeLogYaz(QStringLiteral("HATA: DownloadBinaryFile: %1 URL: %2").arg(r.error, adres));
    return false;
}

qint64 KitIslemleri::UzakDosyaBoyutu(const QString& adres) const
{
    net::HttpRequest istek;
    istek.url = adres;
    istek.localFiles = true;
    istek.headers = {{"Cache-Control", "no-cache"}};
    istek.connectTimeout = std::chrono::seconds(10);
    istek.stallTimeout = std::chrono::seconds(3);
    istek.totalTimeout = std::chrono::seconds(16);
    // A negative answer becomes 0, which IndirYenidenDene takes as no minimum size.
    return std::max<qint64>(0, net::remoteSize(istek));
}

bool KitIslemleri::IndirYenidenDene(const QString& adres, const QString& dosya, qint64 enAzBoyut) const
{
    for (int deneme = 1; deneme <= 3; ++deneme) {
        net::HttpRequest istek;
        istek.url = adres;
        istek.localFiles = true;
        istek.followRedirects = true;
        const net::DownloadResult r = net::download(istek, dosya);
        // With enAzBoyut 5000 a file of 4999 bytes fails and one of 5000 passes. A longer file
        // passes as well.
        if (r.ok && QFileInfo(dosya).isFile() && (enAzBoyut <= 0 || QFileInfo(dosya).size() >= enAzBoyut))
            return true;
        ZipSil(dosya);
        // The pause follows the third failure too, so giving up costs about six seconds besides
        // the downloads.
        bekle(1000 * deneme);
    }
    return false;
}

QString KitIslemleri::ReadTextFile(const QString& yol) const
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        GuncellemeLogYaz(QStringLiteral("HATA: ReadTextFile: %1 | %2 (%3)").arg(yol, f.errorString()).arg(int(f.error())));
        return {};
    }
    QByteArray veri = f.readAll();
    // A leading UTF-8 byte order mark is not part of the text.
    if (veri.startsWith("\xEF\xBB\xBF"))
        veri.remove(0, 3);
    return QString::fromUtf8(veri);
}

bool KitIslemleri::WriteTextFile(const QString& yol, const QString& metin) const
{
    QSaveFile f(yol);
    // The file is not opened in text mode, so the CR LF is written exactly as given.
    if (f.open(QIODevice::WriteOnly) && f.write((metin + QStringLiteral("\r\n")).toUtf8()) >= 0 && f.commit())
        return true;
    GuncellemeLogYaz(QStringLiteral("HATA: WriteTextFile: %1 | %2 (%3)").arg(yol, f.errorString()).arg(int(f.error())));
    return false;
}

void KitIslemleri::ZipSil(const QString& yol) const
{
    // Makes a second call for an archive already deleted harmless and keeps it out of the pending
    // list.
    if (yol.isEmpty() || !QFileInfo::exists(yol))
        return;
    for (int deneme = 1; deneme <= 3; ++deneme) {
        QFile::setPermissions(yol, QFile::permissions(yol) | QFile::WriteOwner | QFile::WriteUser);
        QFile::remove(yol);
        if (!QFileInfo::exists(yol)) {
            GuncellemeLogYaz(QStringLiteral("BİLGİ: ZIP silindi: ") + yol);
            return;
        }
        bekle(500);
    }
    if (BekleyenIslemEkle(m_ortam, BekleyenTur::DosyaSil, yol))
        GuncellemeLogYaz(QStringLiteral("UYARI: ZIP kilitli, yeniden başlatmada silinecek: ") + yol);
    else
        GuncellemeLogYaz(QStringLiteral("HATA: ZIP silinemedi ve reboot'a da yazılamadı: ") + yol);
}

void KitIslemleri::KlasorSilZorla(const QString& yol) const
{
    if (yol.isEmpty() || !QFileInfo::exists(yol))
        return;
    // For a link just the link is removed; the folder it points to keeps its content.
    if (QFileInfo(yol).isSymLink()) {
        QFile::remove(yol);
        return;
    }
    QDir(yol).removeRecursively();
    // removeRecursively deletes what it can even when part of the tree resists, so the second try
    // after a short pause has less left to do.
    if (QFileInfo::exists(yol)) {
        bekle(400);
        QDir(yol).removeRecursively();
    }
    if (QFileInfo::exists(yol))
        BekleyenIslemEkle(m_ortam, BekleyenTur::KlasorSil, yol);
}

}  // namespace nuvri::sigortakiti
