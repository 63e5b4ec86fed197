// The work's archive: which files go in, the AES-256 zip written in-process, and its careful
// unpacking into a staging folder.
#include "maintenance/cevrimici/CevrimiciYedek.h"

#include "platform/proc/Process.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <memory>

namespace nuvri {

namespace {

// Readers and writers share the type archive but have different free functions, hence two
// deleters. archive_write_free() also closes an archive still open, which covers the early returns
// of CalismaPaketle().
struct YazmaSilici {
    void operator()(archive* a) const { archive_write_free(a); }
};
struct OkumaSilici {
    void operator()(archive* a) const { archive_read_free(a); }
};
using YazmaArsivi = std::unique_ptr<archive, YazmaSilici>;
using OkumaArsivi = std::unique_ptr<archive, OkumaSilici>;
using Giris = std::unique_ptr<archive_entry, decltype(&archive_entry_free)>;

// libarchive gives null when it has set no error text. The text belongs to the archive, so it is
// copied into a QString while the archive still exists.
QString arsivHatasi(archive* a)
{
    const char* metin = archive_error_string(a);
    return metin ? QString::fromUtf8(metin) : QStringLiteral("bilinmeyen hata");
}

// The name of a year's database as the mask takes it: two characters, the school number and
// the year, ".mdb" in any letter case.
bool veritabaniAdiMi(const QString& ad)
{
    // Keeping both slashes out of the first two characters makes any match a bare file name
    // without a folder. "OG32025.MDB" passes with "OG" and the five digits of school 3 and year
    // 2025; five is the least a one-digit school number and a four-digit year can give.
    static const QRegularExpression bicim(QStringLiteral("^[^/\\\\]{2}[0-9]{5,}\\.mdb$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return bicim.match(ad).hasMatch() && ad != u"." && ad != u"..";
}

// Writes one file into the open archive under its bare name.
bool dosyaEkle(archive* a, const QString& yol, QString* hata)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        *hata = QStringLiteral("%1 okunamadı: %2").arg(QFileInfo(yol).fileName(), f.errorString());
        return false;
    }
    Giris giris(archive_entry_new(), &archive_entry_free);
    const QByteArray ad = QFileInfo(yol).fileName().toUtf8();
    archive_entry_set_pathname_utf8(giris.get(), ad.constData());
    // The size goes into the header before any data is read, so the file must still have this
    // length when the loop below ends.
    archive_entry_set_size(giris.get(), f.size());
    archive_entry_set_filetype(giris.get(), AE_IFREG);
    archive_entry_set_perm(giris.get(), 0644);
    archive_entry_set_mtime(giris.get(), QFileInfo(yol).lastModified().toSecsSinceEpoch(), 0);
    if (archive_write_header(a, giris.get()) != ARCHIVE_OK) {
        *hata = arsivHatasi(a);
        return false;
    }
    // One buffer of 1,048,576 bytes keeps memory use level whatever the file size: a file of 2.5
    // MiB takes three reads with data and a fourth that returns 0.
    QByteArray tampon(1 << 20, Qt::Uninitialized);
    qint64 toplam = 0;
    for (;;) {
        const qint64 n = f.read(tampon.data(), tampon.size());
        if (n < 0) {
            *hata = QStringLiteral("%1 okunamadı: %2").arg(QFileInfo(yol).fileName(), f.errorString());
            return false;
        }
        if (n == 0)
            break;
        // A count below n is a failure as well, not just a negative one: part of the block would
        // be absent from the entry.
        if (archive_write_data(a, tampon.constData(), size_t(n)) != n) {
            *hata = arsivHatasi(a);
            return false;
        }
        toplam += n;
    }
    // Catches a file that shrank after its header was written: announced with 5000 bytes and
    // ending at 4096, it fails the whole work instead of going in short.
    if (toplam != archive_entry_size(giris.get())) {
        *hata = QStringLiteral("%1 okunurken değişti.").arg(QFileInfo(yol).fileName());
        return false;
    }
    if (archive_write_finish_entry(a) != ARCHIVE_OK) {
        *hata = arsivHatasi(a);
        return false;
    }
    return true;
}

// Holds the limits set through RarAcmaSinirlariniAyarla(), empty until then. The reference to a
// local static lets the setter and rarSinirlariniBul() work on the same value.
std::optional<proc::HelperLimits>& rarSinirlari()
{
    static std::optional<proc::HelperLimits> sinir;
    return sinir;
}

// unar's limits, as the other helpers that read outside files have them: its address space, a
// minute and a second more per megabyte of the archive, and what it may write to its terminal.
proc::HelperLimits rarSinirlariniBul(const QString& arsiv)
{
    // Limits that were set replace the computed ones whole, the time by archive size included.
    if (rarSinirlari())
        return *rarSinirlari();
    proc::HelperLimits sinir;
    // Whole megabytes count, at most 3600 of them: an archive of 25 MB gets 60000 + 25000 = 85000
    // ms, one below a megabyte 60000 ms, and the cap ends at 3660000 ms, which fits an int.
    sinir.timeMs =
        60000 + int(std::min<qint64>(QFileInfo(arsiv).size() / (1024 * 1024), 3600) * 1000);
    sinir.outputBytes = 1024 * 1024;
    return sinir;
}

// Why unar did not open the work, when the cause is not the archive's content.
QString rarKesintisi(const proc::TerminalHelperResult& r, const proc::HelperLimits& sinir)
{
    // The limits are tested before the signal, so a result that carries both names the limit as
    // the cause. The seconds are rounded up: 60000 ms reads as 60, 1500 ms as 2.
    if (r.timeLimit)
        return QStringLiteral("unar %1 saniye içinde bitmediği için durduruldu")
            .arg((sinir.timeMs + 999) / 1000);
    if (r.outputLimit)
        return QStringLiteral("unar beklenenden çok çıktı yazdığı için durduruldu");
    if (r.signal != 0)
        return QStringLiteral("unar bellek sınırını aştı ya da yarıda kesildi");
    // Empty means the run was not cut short; the caller then judges it by succeeded().
    return QString();
}

}  // namespace

// A work an earlier installation stored: a password RAR archive, which unar (Debian package
// "unar") opens. It unpacks into a folder of its own, then every file must be a plain database
// file at the top; only then do they move into `klasor`.
CalismaAcmaSonucu rarCalismasiniAc(const QString& arsiv, const QString& sifre,
                                   const QString& klasor, const QString& calismaAdi)
{
    CalismaAcmaSonucu s;
    const QString unar = QStandardPaths::findExecutable(QStringLiteral("unar"));
    if (unar.isEmpty()) {
        s.hata = QStringLiteral("Bu çalışma eski kurulumun şifreli RAR arşivi olarak saklanmış. Açmak için bilgisayarda "
                                "\"unar\" paketi kurulu olmalıdır (sudo apt install unar).");
        return s;
    }
    // The unpacking folder stands beside the target as "<klasor>.rar". What an earlier run left in
    // it goes first, or its files would be taken for part of this archive.
    const QString acilan = klasor + QStringLiteral(".rar");
    QDir(acilan).removeRecursively();
    if (!QDir().mkpath(acilan) || !QDir().mkpath(klasor)) {
        s.hata = QStringLiteral("Geçici klasör oluşturulamadı: %1").arg(klasor);
        return s;
    }
    // The failures from here on leave through this: the unpacking folder goes, and the names
    // collected so far are cleared so that none is reported with an error.
    const auto basarisiz = [&](const QString& metin) {
        QDir(acilan).removeRecursively();
        s.hata = metin;
        s.dosyalar.clear();
        return s;
    };
    // unar reads the password from its terminal, as a person would type it: it never stands on
    // its command line, where every user of the machine could read it. A second prompt (the
    // password was refused) ends it.
    int istem = 0;
    // The place just behind the last prompt found. The search resumes there, which relies on
    // yazdigi holding all the output from its beginning.
    qsizetype bakilan = 0;
    // Three answers are possible: empty bytes when there is nothing to type yet, the password with
    // its line end at the first prompt, and std::nullopt to end the run.
    const auto cevap = [&](const QByteArray& yazdigi) -> std::optional<QByteArray> {
        const qsizetype yer = yazdigi.indexOf("Password", bakilan);
        if (yer < 0)
            return QByteArray();
        // 8 is the length of "Password": a prompt found at 10 moves the next search to 18, so the
        // same prompt is not counted twice.
        bakilan = yer + 8;
        if (++istem > 1)
            return std::nullopt;
        return sifre.toUtf8() + '\n';
    };
    const proc::HelperLimits sinir = rarSinirlariniBul(arsiv);
    // -D keeps unar from wrapping the files in a folder of their own, since the check below
    // accepts only files at the top. -f overwrites without asking, a question cevap would not
    // answer. Pending events are processed meanwhile, so the window stays responsive.
    const proc::TerminalHelperResult r =
        proc::runHelperOnTerminal(unar,
                                  {QStringLiteral("-q"), QStringLiteral("-D"), QStringLiteral("-f"),
                                   QStringLiteral("-o"), acilan, arsiv},
                                  sinir, cevap, [] { QCoreApplication::processEvents(); });
    // Asked before succeeded(), because a run stopped at a limit would otherwise be reported as a
    // wrong password or a damaged archive.
    if (const QString kesinti = rarKesintisi(r, sinir); !kesinti.isEmpty())
        return basarisiz(
            QStringLiteral("\"%1\" çalışması açılamadı: %2. Arşiv bozuk olabilir.")
                .arg(calismaAdi.isEmpty() ? QFileInfo(arsiv).completeBaseName() : calismaAdi,
                     kesinti));
    if (!r.succeeded()) {
        const QString cikti = QString::fromUtf8(r.output).trimmed();
        return basarisiz(QStringLiteral("Eski kurulumun RAR çalışması açılamadı (çalışma şifresi bu arşivi açmıyor ya da "
                                        "arşiv bozuk).") +
                         (cikti.isEmpty() ? QString() : u'\n' + cikti.right(400)));
    }
    // Hidden and system entries are listed too, so that an entry of an unexpected kind is refused
    // rather than overlooked.
    QSet<QString> adlar;
    for (const QFileInfo& f : QDir(acilan).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                         QDir::Name)) {
        // The link test is needed besides isFile(), which follows a link to its target. Names are
        // compared in lower case: "OG32025.mdb" and "og32025.MDB" count as the same database and
        // are refused together.
        if (f.isSymLink() || !f.isFile() || !veritabaniAdiMi(f.fileName()) || adlar.contains(f.fileName().toLower()))
            return basarisiz(QStringLiteral("Çalışma arşivinde beklenmeyen bir kayıt var: %1").arg(f.fileName()));
        adlar.insert(f.fileName().toLower());
        s.dosyalar << f.fileName();
    }
    if (s.dosyalar.isEmpty())
        return basarisiz(QStringLiteral("Eski kurulumun RAR çalışmasından hiçbir dosya çıkmadı (arşiv bozuk ya da boş)."));
    // Runs only after the whole folder has passed, so one unexpected entry keeps every file out of
    // the target.
    for (const QString& ad : std::as_const(s.dosyalar)) {
        // QFile::rename() does not overwrite, so a file of that name already in the target has to
        // go first.
        QFile::remove(QDir(klasor).filePath(ad));
        if (!QFile::rename(QDir(acilan).filePath(ad), QDir(klasor).filePath(ad)))
            return basarisiz(QStringLiteral("%1 yazılamadı.").arg(ad));
    }
    QDir(acilan).removeRecursively();
    s.basarili = true;
    return s;
}

// The value stays for later RAR works in this process; std::nullopt brings back the limits
// computed from the archive's size.
void RarAcmaSinirlariniAyarla(const std::optional<proc::HelperLimits>& sinir)
{
    rarSinirlari() = sinir;
}

// School "3" and year "2025-2026" give "YDK32025": only the first four characters of the school
// year go in.
QString CevrimiciCalismaAdi(const QString& okulNo, const QString& dersYili)
{
    return QStringLiteral("YDK") + okulNo + dersYili.left(4);
}

QStringList CevrimiciGonderilecekDosyalar(const QString& veriKlasoru, const QString& okulNo,
                                          const QString& dersYili)
{
    // The part of the name after its two leading characters: "3" and "2025-2026" give "32025.mdb".
    const QString son = okulNo + dersYili.left(4) + QStringLiteral(".mdb");
    QStringList dosyalar;
    const QDir klasor(veriKlasoru);
    for (const QFileInfo& f : klasor.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QString ad = f.fileName();
        // The exact length keeps other schools out: "OG32025.MDB" has 2 + 9 = 11 characters and
        // matches, while school 13's "OG132025.mdb" ends alike but has 12.
        if (ad.size() == 2 + son.size() && ad.mid(2).compare(son, Qt::CaseInsensitive) == 0)
            dosyalar << f.absoluteFilePath();
    }
    return dosyalar;
}

bool CalismaPaketle(const QStringList& dosyalar, const QString& arsiv, const QString& sifre, QString* hata)
{
    QString yerel;
    // A caller may pass null for hata; the messages then go to the local string, and the code
    // below needs no test.
    QString& h = hata ? *hata : yerel;
    // QSaveFile writes to a temporary file and puts it under the final name at commit(), so a
    // failure before that leaves an earlier archive at this path as it was.
    QSaveFile hedef(arsiv);
    if (!hedef.open(QIODevice::WriteOnly)) {
        h = QStringLiteral("Arşiv dosyası yazılamadı: %1").arg(hedef.errorString());
        return false;
    }
    // Declared after hedef and so destroyed before it: the writer uses hedef's descriptor and must
    // be gone before that is closed.
    YazmaArsivi a(archive_write_new());
    const QByteArray parola = sifre.toUtf8();
    // The format comes first because the encryption option belongs to it. Anything but ARCHIVE_OK
    // stops here, so the work is not written when the AES-256 option or the password is refused.
    if (archive_write_set_format_zip(a.get()) != ARCHIVE_OK ||
        archive_write_set_options(a.get(), "zip:encryption=aes256") != ARCHIVE_OK ||
        archive_write_set_passphrase(a.get(), parola.constData()) != ARCHIVE_OK ||
        archive_write_open_fd(a.get(), hedef.handle()) != ARCHIVE_OK) {
        h = QStringLiteral("Şifreli arşiv hazırlanamadı: %1").arg(arsivHatasi(a.get()));
        hedef.cancelWriting();
        return false;
    }
    for (const QString& yol : dosyalar) {
        if (!dosyaEkle(a.get(), yol, &h)) {
            h = QStringLiteral("Çalışma arşivlenemedi: %1").arg(h);
            hedef.cancelWriting();
            return false;
        }
    }
    // Closing writes the zip's directory and can still fail, so it is done and tested here, ahead
    // of commit(), rather than left to the deleter, which drops the result.
    if (archive_write_close(a.get()) != ARCHIVE_OK) {
        h = QStringLiteral("Çalışma arşivlenemedi: %1").arg(arsivHatasi(a.get()));
        hedef.cancelWriting();
        return false;
    }
    if (!hedef.commit()) {
        h = QStringLiteral("Arşiv dosyası yazılamadı: %1").arg(hedef.errorString());
        return false;
    }
    return true;
}

// The first bytes, not the file name, decide between RAR and zip. A zip is read twice: the first
// pass judges the entries and collects their names, the second writes those names out.
CalismaAcmaSonucu CalismaAc(const QString& arsiv, const QString& sifre, const QString& klasor,
                            const QString& calismaAdi)
{
    CalismaAcmaSonucu s;
    QFile dosya(arsiv);
    if (!dosya.open(QIODevice::ReadOnly)) {
        s.hata = QStringLiteral("Çalışma arşivi okunamadı: %1").arg(dosya.errorString());
        return s;
    }
    // Both tests need fewer than these 8 bytes. A shorter or empty file matches neither signature
    // and is refused as not being a work archive.
    const QByteArray imza = dosya.read(8);
    dosya.close();
    if (imza.startsWith(QByteArray("Rar!\x1a\x07", 6)))
        return rarCalismasiniAc(arsiv, sifre, klasor, calismaAdi);
    if (!imza.startsWith(QByteArray("PK\x03\x04", 4))) {
        s.hata = QStringLiteral("İnternetten gelen veri bir çalışma arşivi değil.");
        return s;
    }

    // Every entry is judged before anything is written.
    {
        // No password is given for this pass: it reads only the headers, and the zip encryption
        // CalismaPaketle() uses leaves the names readable.
        OkumaArsivi a(archive_read_new());
        archive_read_support_format_zip(a.get());
        if (archive_read_open_filename(a.get(), QFile::encodeName(arsiv).constData(), 1 << 16) != ARCHIVE_OK) {
            s.hata = QStringLiteral("Çalışma arşivi açılamadı: %1").arg(arsivHatasi(a.get()));
            return s;
        }
        QSet<QString> adlar;
        archive_entry* giris = nullptr;
        int r = ARCHIVE_OK;
        while ((r = archive_read_next_header(a.get(), &giris)) == ARCHIVE_OK) {
            // The name may be null, for instance when it cannot be given as UTF-8; ad is then
            // empty and the mask refuses the entry.
            const char* ham = archive_entry_pathname_utf8(giris);
            const QString ad = ham ? QString::fromUtf8(ham) : QString();
            if (archive_entry_filetype(giris) != AE_IFREG || !veritabaniAdiMi(ad)) {
                s.hata = QStringLiteral("Çalışma arşivinde beklenmeyen bir kayıt var: %1").arg(ad);
                return s;
            }
            if (adlar.contains(ad.toLower())) {
                s.hata = QStringLiteral("Çalışma arşivinde aynı dosya iki kez var: %1").arg(ad);
                return s;
            }
            adlar.insert(ad.toLower());
            s.dosyalar << ad;
        }
        // The loop ends at the first result other than ARCHIVE_OK. Only ARCHIVE_EOF means the list
        // was read whole; a warning counts as damage too.
        if (r != ARCHIVE_EOF) {
            s.hata = QStringLiteral("Çalışma arşivi bozuk: %1").arg(arsivHatasi(a.get()));
            s.dosyalar.clear();
            return s;
        }
        if (s.dosyalar.isEmpty()) {
            s.hata = QStringLiteral("Çalışma arşivi boş.");
            return s;
        }
    }

    if (!QDir().mkpath(klasor)) {
        s.hata = QStringLiteral("Geçici klasör oluşturulamadı: %1").arg(klasor);
        s.dosyalar.clear();
        return s;
    }
    // A reader only moves forward, so the second pass starts with a new one, this time with the
    // password for the data.
    OkumaArsivi a(archive_read_new());
    archive_read_support_format_zip(a.get());
    const QByteArray parola = sifre.toUtf8();
    archive_read_add_passphrase(a.get(), parola.constData());
    const auto basarisiz = [&](const QString& metin) {
        s.hata = metin;
        s.dosyalar.clear();
        return s;
    };
    if (archive_read_open_filename(a.get(), QFile::encodeName(arsiv).constData(), 1 << 16) != ARCHIVE_OK)
        return basarisiz(QStringLiteral("Çalışma arşivi açılamadı: %1").arg(arsivHatasi(a.get())));
    QByteArray tampon(1 << 20, Qt::Uninitialized);
    archive_entry* giris = nullptr;
    // The output paths come from the names judged above, not from the headers of this pass. This
    // relies on both passes meeting the same entries in the same order.
    for (const QString& ad : std::as_const(s.dosyalar)) {
        if (archive_read_next_header(a.get(), &giris) != ARCHIVE_OK)
            return basarisiz(QStringLiteral("Çalışma arşivi bozuk: %1").arg(arsivHatasi(a.get())));
        QFile cikti(QDir(klasor).filePath(ad));
        if (!cikti.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return basarisiz(QStringLiteral("%1 yazılamadı: %2").arg(ad, cikti.errorString()));
        qint64 toplam = 0;
        for (;;) {
            const la_ssize_t n = archive_read_data(a.get(), tampon.data(), size_t(tampon.size()));
            // A wrong password shows up only when data is read. libarchive's message is searched
            // for "passphrase" to tell that case from a damaged entry.
            if (n < 0) {
                const QString neden = arsivHatasi(a.get());
                return basarisiz(QStringLiteral("Çalışmadaki %1 açılamadı: %2.")
                                     .arg(ad, neden.contains(QStringLiteral("passphrase"), Qt::CaseInsensitive)
                                                  ? QStringLiteral("çalışma şifresi bu arşivi açmıyor")
                                                  : neden));
            }
            if (n == 0)
                break;
            if (cikti.write(tampon.constData(), n) != n)
                return basarisiz(QStringLiteral("%1 yazılamadı: %2").arg(ad, cikti.errorString()));
            toplam += n;
        }
        // A zip entry may come without a size in its header, so the count is compared only when
        // one is set.
        if (archive_entry_size_is_set(giris) && toplam != archive_entry_size(giris))
            return basarisiz(QStringLiteral("Çalışmadaki %1 eksik açıldı.").arg(ad));
        // QFile buffers its writes, so a full disk may show only now; left to the destructor, the
        // error would go unnoticed.
        if (!cikti.flush())
            return basarisiz(QStringLiteral("%1 yazılamadı: %2").arg(ad, cikti.errorString()));
    }
    s.basarili = true;
    return s;
}

}  // namespace nuvri
