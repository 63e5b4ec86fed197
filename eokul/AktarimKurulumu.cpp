/*
 * Installs the transfer program from a mirror server and keeps its files up to date. An
 * installation downloads a signed archive, unpacks it and runs the setup program in it; an update
 * finds a server, compares its version list with the stored one and replaces the files that
 * differ. Each archive passes the signature check before it is unpacked, and update archives are
 * unpacked into a staging folder before they reach the installation. A lock file keeps two update
 * runs apart, and the stored list records only versions that are really in place.
 */
#include "eokul/AktarimKurulumu.h"

#include "core/lib/FileHelpers.h"
#include "eokul/AktarimSurecleri.h"
#include "eokul/AynaErisimi.h"
#include "eokul/BeklemePenceresi.h"
#include "eokul/BekleyenSilmeler.h"
#include "platform/archive/Archive.h"
#include "platform/archive/Signature.h"
#include "platform/proc/Process.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTime>
#include <QUrl>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace nuvri::eokul {

namespace {

const QString kKurulumArsivi = QStringLiteral("Zoduzar_Urazoroz_Setup.zip");
const QString kKurulumKlasoru = QStringLiteral("AktarimSetupExtract");
const QString kKurulumProgrami = QStringLiteral("Zoduzar_Urazoroz_Setup.exe");
const QString kTarayiciKlasoru = QStringLiteral("chrome-win32");
const QString kTarayiciArsivi = QStringLiteral("chrome-win32.zip");

void mesaj(const QString& metin, ui::Icon simge, const QString& baslik = QString())
{
    ui::messageBox(metin, ui::Buttons::Ok, simge, baslik);
}

// Moves the folder's content over the destination, merging folders and replacing files in one
// step each (moved, or copied beside, into place), so a running program keeps its old file.
bool klasoruTasi(const QString& kaynak, const QString& hedef)
{
    // Also succeeds when the folder exists already, which is the usual case when a merge goes down
    // into subfolders.
    if (!QDir().mkpath(hedef))
        return false;
    const QFileInfoList girdiler = QDir(kaynak).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& g : girdiler) {
        const QString yeni = hedef + u'/' + g.fileName();
        // A link in the source ends the move, because following it would bring in files from
        // outside the unpacked folder. Entries moved before it stay moved.
        if (g.isSymLink())
            return false;
        if (g.isDir()) {
            // A destination folder that is a link is refused, since the files would land wherever
            // it points.
            if (QFileInfo(yeni).isSymLink() || !klasoruTasi(g.filePath(), yeni))
                return false;
            continue;
        }
        // A file cannot replace a real folder, so the move stops here instead of failing at the
        // rename.
        if (QFileInfo(yeni).isDir() && !QFileInfo(yeni).isSymLink())
            return false;
        const QByteArray hedefAdi = QFile::encodeName(yeni);
        // On one file system, rename swaps the new file in as a single step, so a reader sees
        // either the old file or the new one.
        if (std::rename(QFile::encodeName(g.filePath()).constData(), hedefAdi.constData()) == 0)
            continue;
        // Another file system: a copy beside, then moved into place.
        const QString gecici = yeni + QStringLiteral(".new");
        // Clears a leftover of an earlier run, because QFile::copy does not overwrite.
        QFile::remove(gecici);
        if (!QFile::copy(g.filePath(), gecici))
            return false;
        if (std::rename(QFile::encodeName(gecici).constData(), hedefAdi.constData()) != 0) {
            QFile::remove(gecici);
            return false;
        }
    }
    return true;
}

// The free space of the file system the path lies on (its nearest existing folder).
qint64 bosAlan(const QString& yol)
{
    // The path may not exist yet, so the loop climbs to the first parent that does. For /a/b/c.zip
    // with only /a present, it asks about /a. At the root the parent equals the path itself, which
    // ends the loop.
    QFileInfo f(yol);
    while (!f.exists() && f.absolutePath() != f.absoluteFilePath())
        f = QFileInfo(f.absolutePath());
    const QStorageInfo disk(f.absoluteFilePath());
    // An unknown file system counts as having no space, so the callers' checks fail rather than
    // pass.
    return disk.isValid() ? disk.bytesAvailable() : 0;
}

// Gives a number from 0 to 86399999 that changes with each millisecond and starts over at
// midnight, so it tells apart only moments of one day.
int gununMilisaniyesi()
{
    return QTime::currentTime().msecsSinceStartOfDay();
}

}  // namespace

// The position in this list is the server number that SunucuTabanAdresi takes, and the search for
// a server tries the names in this order.
const QStringList& SunucuAdlari()
{
    static const QStringList adlar = {
        QStringLiteral("bir"),     QStringLiteral("iki"),     QStringLiteral("uc"),      QStringLiteral("dort"),
        QStringLiteral("bes"),     QStringLiteral("alti"),    QStringLiteral("yedi"),    QStringLiteral("sekiz"),
        QStringLiteral("dokuz"),   QStringLiteral("on"),      QStringLiteral("onbir"),   QStringLiteral("oniki"),
        QStringLiteral("onuc"),    QStringLiteral("ondort"),  QStringLiteral("onbes"),   QStringLiteral("onalti"),
        QStringLiteral("onyedi"),  QStringLiteral("onsekiz"), QStringLiteral("ondokuz"), QStringLiteral("yirmi")};
    return adlar;
}

// Picks out the pairs of quoted texts and ignores everything around them, so it is no full JSON
// reader: a number, a nested object or an empty text gives no pair. The order of the text is kept,
// and a name that comes twice keeps its first place with its last value.
VersiyonListesi VersiyonListesiOku(const AktarimOrtami& ortam, const QString& metin)
{
    static const QRegularExpression cift(QStringLiteral(R"re("([^"]+)"\s*:\s*"([^"]+)")re"));
    VersiyonListesi liste;
    for (auto i = cift.globalMatch(metin); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        const QString ad = m.captured(1);
        const QString surum = m.captured(2);
        auto var = std::find_if(liste.begin(), liste.end(), [&ad](const auto& p) { return p.first == ad; });
        if (var != liste.end())
            var->second = surum;
        else
            liste.append({ad, surum});
        GuncellemeLoguYaz(ortam, QStringLiteral("JsonParse OK: ") + ad + QStringLiteral(" = ") + surum);
    }
    return liste;
}

// Writes one pair a line, with a comma after each but the last. Names and versions need no
// escaping when they come from VersiyonListesiOku, whose pattern lets no quotation mark into
// either.
QByteArray VersiyonListesiMetni(const VersiyonListesi& liste)
{
    QByteArray metin = "{\n";
    for (qsizetype i = 0; i < liste.size(); ++i)
        metin += "    \"" + liste[i].first.toUtf8() + "\": \"" + liste[i].second.toUtf8() + '"'
                 + (i + 1 < liste.size() ? ",\n" : "\n");
    return metin + "}\n";
}

// Lists the archives that may hold a file, the most exact name first. For "arac-x64.exe" the
// ending is cut off, which gives "arac-x64.zip" and then "arac.zip".
QStringList ArsivAdayAdlari(const QString& ad)
{
    QString kok = ad;
    // The endings are tried one after the other on what is left, so "a.enc.exe" loses .exe and
    // then .enc, and its archive is "a.zip".
    for (const QString& son : {QStringLiteral(".exe"), QStringLiteral(".dll"), QStringLiteral(".enc")})
        if (kok.toLower().endsWith(son))
            kok.chop(son.size());
    QStringList adaylar{kok + QStringLiteral(".zip")};
    if (kok.left(6).toLower() == u"python")
        adaylar << QStringLiteral("python.zip");
    if (kok.contains(u'-'))
        adaylar << kok.section(u'-', 0, 0) + QStringLiteral(".zip");
    return adaylar;
}

// The names come from the server's list and become parts of addresses and paths. Separators,
// control characters and two dots in a row are therefore refused, so "a..b" fails as well.
bool DuzDosyaAdiMi(const QString& ad)
{
    if (ad.trimmed().isEmpty() || ad.contains(u'/') || ad.contains(u'\\') || ad.contains(QStringLiteral("..")))
        return false;
    return std::none_of(ad.begin(), ad.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Searches all depths, since an archive may wrap its files in a folder. Letter case does not
// matter, hidden files count and links do not.
bool KlasordeDosyaVarMi(const QString& klasor, const QString& ad)
{
    QDirIterator i(klasor, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (i.hasNext()) {
        i.next();
        if (i.fileName().compare(ad, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

AktarimKurulumu::AktarimKurulumu(AktarimOrtami ortam)
    : m_ortam(std::move(ortam))
{
}

// Builds the base address with a closing slash, so callers can append a file name directly. It is
// empty when no domain is set or the number is outside the list, and callers must test for that.
QString AktarimKurulumu::SunucuTabanAdresi(int sira) const
{
    if (m_ortam.alan.isEmpty() || sira < 0 || sira >= SunucuAdlari().size())
        return {};
    const QString ad = m_ortam.onek + SunucuAdlari().at(sira);
    // With the file scheme, the domain setting is a local folder and each server is a subfolder of
    // it, which lets a run work without a network.
    if (m_ortam.sema == u"file")
        return QUrl::fromLocalFile(QDir(m_ortam.alan).filePath(ad) + u'/').toString(QUrl::FullyEncoded);
    QString alan = m_ortam.alan;
    // Closing slashes of the setting are cut, because one is added at the end and two would change
    // the address.
    while (alan.endsWith(u'/'))
        alan.chop(1);
    return m_ortam.sema + QStringLiteral("://") + ad + u'.' + alan + u'/';
}

// ---- installation ----

bool AktarimKurulumu::AktarimProgramiHazirla()
{
    // An existing folder counts as installed. The update tells its own failures, so the program is
    // reported ready even when the update did not go through.
    if (QFileInfo(m_ortam.kurulumKlasoru).isDir()) {
        AktarimProgramiGuncelle();
        return true;
    }
    if (!KurulumIcinYerVarMi()) {
        mesaj(QStringLiteral("C: sürücüsünde en az 5 GB boş alan olmalıdır!\nLütfen diskten yer açtıktan sonra tekrar deneyiniz."),
              ui::Icon::Critical, QStringLiteral("Yetersiz Disk Alanı"));
        return false;
    }
    if (kurulumuIndirCalistir() != KurulumSonucu::Calisti)
        return false;
    BeklemePenceresiKapat();
    // The setup's exit code is not looked at; the folder being there is the sign that it did its
    // work.
    if (!QFileInfo(m_ortam.kurulumKlasoru).isDir()) {
        mesaj(QStringLiteral("Kurulum başarısız görünüyor. Lütfen tekrar deneyin."), ui::Icon::Critical);
        return false;
    }
    // The setup may bring older files than the server holds, so an update follows at once.
    AktarimProgramiGuncelle();
    return true;
}

// Runs the setup even when the program is installed already, without the space check and without
// an update afterwards.
bool AktarimKurulumu::EOkulTekrarKur()
{
    if (kurulumuIndirCalistir() != KurulumSonucu::Calisti)
        return false;
    BeklemePenceresiKapat();
    QCoreApplication::processEvents();
    QFile::remove(m_ortam.geciciDosya(kKurulumArsivi));
    mesaj(QStringLiteral("Kurulum işlemi tamamlandı."), ui::Icon::Information);
    return true;
}

// The steps both share: the download with its signature check, the expansion into a fresh
// folder, and the setup program run and waited for. Every failure is told; the wait window is
// closed on every failure and left open after the setup program ran.
AktarimKurulumu::KurulumSonucu AktarimKurulumu::kurulumuIndirCalistir()
{
    mesaj(QStringLiteral("Kurulum dosyası indirilecek. Lütfen bekleyiniz..."), ui::Icon::Information,
          QStringLiteral("İndiriliyor"));
    BeklemeMesajiYaz(QStringLiteral("Kurulum dosyası indiriliyor. Lütfen bekleyiniz..."));
    QCoreApplication::processEvents();

    const QString adres = SunucuTabanAdresi(0) + kKurulumArsivi;
    const QString arsiv = m_ortam.geciciDosya(kKurulumArsivi);
    QString neden;
    // Both the private temporary folder and a server address must exist before anything is
    // fetched; the lines below turn whichever is missing into the reason shown.
    bool indi = !m_ortam.geciciKlasor.isEmpty() && !SunucuTabanAdresi(0).isEmpty();
    if (!indi)
        neden = m_ortam.geciciKlasor.isEmpty()
                    ? QStringLiteral("Geçici klasör kullanılamıyor.")
                    : QStringLiteral("Güncelleme sunucusu tanımlı değil (Nuvri.ini, [Uretici] bölümü, %1).").arg(SunucuAlaniAyari());
    indi = indi && AynaIndir(adres, arsiv, &neden);
    // The signature is fetched from the archive's own address with ".sig" added. An archive that
    // fails is deleted before it can be unpacked.
    if (indi && !ImzaDogru(arsiv, adres)) {
        QFile::remove(arsiv);
        indi = false;
        neden = QStringLiteral("İndirilen dosyanın imzası doğrulanamadı.");
    }
    if (!indi) {
        BeklemePenceresiKapat();
        mesaj(QStringLiteral("Dosya indirilemedi, lütfen tekrar deneyin.\n") + neden, ui::Icon::Critical, QStringLiteral("Hata"));
        return KurulumSonucu::Basarisiz;
    }

    // Always a fresh folder: a program left in it earlier must never be the one that runs.
    const QString klasor = m_ortam.geciciDosya(kKurulumKlasoru);
    const archive::ExpandResult cikan = archive::expandFresh(arsiv, klasor);
    if (!cikan.ok) {
        BeklemePenceresiKapat();
        mesaj(QStringLiteral("ZIP dosyası açılamadı!\n") + cikan.error, ui::Icon::Critical, QStringLiteral("Hata"));
        return KurulumSonucu::Basarisiz;
    }
    const QString kurulum = klasor + u'/' + kKurulumProgrami;
    if (!QFileInfo(kurulum).isFile()) {
        mesaj(kKurulumProgrami + QStringLiteral(" bulunamadı! Klasörü açıyorum."), ui::Icon::Critical);
        DosyaAc(klasor);
        BeklemePenceresiKapat();
        return KurulumSonucu::Basarisiz;
    }
    // Linux starts a file only with its execute bit set, and unpacking may not have set it.
    QFile::setPermissions(kurulum, QFile::permissions(kurulum) | QFile::ExeOwner | QFile::ExeUser);
    proc::StartOptions secenek;
    secenek.workingFolder = klasor;
    secenek.hidden = false;
    // Hands the installation folder to the setup, so it installs into the same place that is
    // checked afterwards.
    secenek.environment = {QStringLiteral("NUVRI_EOKUL_KLASORU=") + m_ortam.kurulumKlasoru};
    // The callback keeps the windows painted while this call waits for the setup to end.
    const proc::RunResult calisma = proc::run(kurulum, {}, secenek, [] { QCoreApplication::processEvents(); });
    if (!calisma.started) {
        BeklemePenceresiKapat();
        mesaj(calisma.error, ui::Icon::Critical, QStringLiteral("Hata"));
        return KurulumSonucu::Basarisiz;
    }
    return KurulumSonucu::Calisti;
}

bool AktarimKurulumu::KurulumIcinYerVarMi() const
{
    return bosAlan(m_ortam.kurulumKlasoru) >= m_ortam.kurulumEsigi;
}

// ---- one update run ----

void AktarimKurulumu::AktarimProgramiGuncelle()
{
    // When the lock is not gained, the function leaves without deleting the file, since it may
    // belong to a run still at work.
    if (!GuncellemeKilidiAl()) {
        mesaj(QStringLiteral("Güncelleme zaten çalışıyor olabilir. Biraz sonra tekrar deneyin."), ui::Icon::Warning);
        return;
    }
    // Catching here makes sure the lock file is removed after a failure too; a lock left behind
    // would block updates for hours.
    try {
        calistir();
    } catch (const std::exception& e) {
        const QString aciklama = QString::fromUtf8(e.what());
        BeklemePenceresiKapat();
        log(QStringLiteral("HATA (EokulGuncelleKontrol): ") + aciklama);
        mesaj(QStringLiteral("Güncelleme sırasında hata oluştu!\n") + aciklama, ui::Icon::Critical);
    }
    QFile::remove(m_ortam.kilitDosyasi());
}

void AktarimKurulumu::calistir()
{
    // Each run starts a new log, so the file tells about the last run only.
    QFile::remove(m_ortam.logDosyasi());
    log(QStringLiteral("=== GÜNCELLEME BAŞLADI ==="));
    QDir().mkpath(m_ortam.kurulumKlasoru);
    // The exception goes to the caller, which logs it, shows it and removes the lock.
    if (m_ortam.geciciKlasor.isEmpty())
        throw std::runtime_error("Geçici klasör kullanılamıyor (başka bir kullanıcıya ait ya da herkese açık).");

    BeklemeMesajiYaz(QStringLiteral("Sunucular taranıyor..."));
    const QString taban = GuncellemeSunucusuBul();
    if (taban.isEmpty()) {
        BeklemePenceresiKapat();
        mesaj(QStringLiteral("Hiçbir güncelleme sunucusuna bağlanılamadı!"), ui::Icon::Critical);
        return;
    }
    BeklemeMesajiYaz(QStringLiteral("Sunucu bulundu: ") + taban);
    TasinabilirTarayiciKur(taban);

    BeklemeMesajiYaz(QStringLiteral("Versiyon bilgisi alınıyor..."));
    // The changing number in the query makes each address new, so a cache on the way does not
    // answer with an old list.
    const QString metin = MetinIndir(taban + QStringLiteral("versions.json?ts=%1").arg(gununMilisaniyesi()));
    if (metin.isEmpty()) {
        BeklemePenceresiKapat();
        mesaj(QStringLiteral("Sunucudan versiyon bilgisi okunamadı!"), ui::Icon::Critical);
        return;
    }
    // A list without a single pair (an error page, say) is no version list: taking it would
    // forget every installed version.
    const VersiyonListesi sunucu = VersiyonListesiOku(m_ortam, metin);
    if (sunucu.isEmpty()) {
        BeklemePenceresiKapat();
        mesaj(QStringLiteral("Sunucu JSON geçersiz!"), ui::Icon::Critical);
        return;
    }
    // Stays unset when no list is stored, which makes every file count as needing an update; a
    // stored list without pairs is a different case.
    std::optional<VersiyonListesi> yerel;
    if (QFileInfo::exists(m_ortam.surumDosyasi()))
        yerel = VersiyonListesiOku(m_ortam, MetinDosyasiOku(m_ortam.surumDosyasi()));
    // May be called only while the local list is set, as it reads it without a test.
    auto yerelSurum = [&yerel](const QString& ad) -> std::optional<QString> {
        for (const auto& [a, s] : *yerel)
            if (a == ad)
                return s;
        return std::nullopt;
    };

    BeklemePenceresiAc(static_cast<int>(sunucu.size()));
    VersiyonListesi yeni;
    int guncellenen = 0;
    // The new list is built from the server's names alone, so a name the server no longer carries
    // drops out of the stored list.
    for (const auto& [ad, sunucuDegeri] : sunucu) {
        const QString sunucuSurumu = sunucuDegeri.trimmed();
        const std::optional<QString> eski = yerel ? yerelSurum(ad) : std::nullopt;
        bool gerekli = true;
        if (!yerel) {
            log(QStringLiteral("Karşılaştırma: ") + ad + QStringLiteral(" (local yok) › server=") + sunucuSurumu);
        } else if (!eski) {
            log(QStringLiteral("Karşılaştırma: ") + ad + QStringLiteral(" (localde yok) › server=") + sunucuSurumu);
        } else {
            const QString yerelSurumu = eski->trimmed();
            // Any difference leads to an update, a lower version on the server included, so "2.0"
            // goes back to "1.9" if the server says so. Letter case and blanks at the ends do not
            // count.
            gerekli = yerelSurumu.compare(sunucuSurumu, Qt::CaseInsensitive) != 0;
            log(QStringLiteral("Karşılaştırma: ") + ad + QStringLiteral(" local=") + yerelSurumu + QStringLiteral(" server=")
                + sunucuSurumu + QStringLiteral(" › needsUpdate=") + (gerekli ? QStringLiteral("True") : QStringLiteral("False")));
        }
        if (!gerekli) {
            log(QStringLiteral("UPDATE GEREKMİYOR: ") + ad);
            yeni.append({ad, sunucuDegeri});
        } else if (dosyaGuncelle(taban, ad)) {
            ++guncellenen;
            yeni.append({ad, sunucuDegeri});
        } else if (eski) {
            // After a failed update the old version is written back, so the next run sees the
            // difference and tries again. A file that was never installed is left out with the
            // same effect.
            yeni.append({ad, *eski});
        }
        IlerlemeArtir();
    }

    // Written after the whole loop, so a run that breaks off leaves the earlier list and the next
    // run compares again.
    VersiyonListesiYaz(m_ortam.surumDosyasi(), yeni);
    BeklemePenceresiKapat();
    mesaj(QStringLiteral("Güncelleme tamamlandı! (%1 dosya güncellendi)").arg(guncellenen), ui::Icon::Information);
}

// One file of the version list that needs updating: its candidate archives in turn.
bool AktarimKurulumu::dosyaGuncelle(const QString& taban, const QString& ad)
{
    BeklemeMesajiYaz(QStringLiteral("Güncelleniyor: ") + ad);
    log(QStringLiteral("UPDATE GEREKLİ: ") + ad);
    // Checked before the name is used for ending a process, for an address or for a path.
    if (!DuzDosyaAdiMi(ad)) {
        log(QStringLiteral("HATA: Geçersiz dosya adı, atlandı: ") + ad);
        log(QStringLiteral("UPDATE HATALI: ") + ad);
        return false;
    }
    // A running program is ended first, and the three seconds give it time to let go of its files.
    if (ad.toLower().endsWith(QStringLiteral(".exe"))) {
        IslemSonlandir(m_ortam, ad);
        m_ortam.duraklat(3000);
    }
    // The first archive that downloads, verifies and unpacks wins; each failure only moves on to
    // the next candidate.
    for (const QString& aday : ArsivAdayAdlari(ad)) {
        const QString adres = taban + aday;
        const QString dosyaAdi = adres.section(u'/', -1);
        const QString yol = m_ortam.geciciDosya(dosyaAdi);
        BeklemeMesajiYaz(QStringLiteral("Hazırlık: ") + dosyaAdi);
        // A size of zero or less stands for unknown here, and both the space check and the length
        // check then let the file pass.
        const qint64 boyut = AynaBoyutu(adres);
        if (!YeterliAlanVarMi(yol, boyut)) {
            log(QStringLiteral("YETERSİZ DİSK: ") + dosyaAdi);
            continue;
        }
        if (!DosyaIndir(adres, yol, boyut)) {
            ArsivSil(yol);
            continue;
        }
        if (!ImzaDogru(yol, adres)) {
            ArsivSil(yol);
            continue;
        }
        // The archive is deleted inside this call whatever the outcome, so no branch cleans up
        // after it.
        if (ArsiviKlasoreAc(yol, m_ortam.kurulumKlasoru, ad)) {
            log(QStringLiteral("UPDATE BAŞARILI: ") + ad);
            return true;
        }
    }
    log(QStringLiteral("UPDATE HATALI: ") + ad);
    return false;
}

// The lock is a file in the installation folder, judged by its time of change. One younger than 4
// * 3600 = 14400 seconds stops the run; an older one is taken for a leftover and overwritten.
bool AktarimKurulumu::GuncellemeKilidiAl() const
{
    const QString yol = m_ortam.kilitDosyasi();
    const QDateTime simdi = m_ortam.simdi();
    const QFileInfo kilit(yol);
    if (kilit.exists() && kilit.lastModified().secsTo(simdi) < 4 * 3600)
        return false;
    QDir().mkpath(m_ortam.kurulumKlasoru);
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The seconds since midnight are only a note; this class judges the lock by the file's time
    // alone.
    return f.write(QByteArray::number(simdi.time().msecsSinceStartOfDay() / 1000)) >= 0;
}

// Returns the first server whose version list answers with status 200. Another status moves on to
// the next name, while getting no answer at all ends the search with an empty text.
QString AktarimKurulumu::GuncellemeSunucusuBul()
{
    for (int i = 0; i < SunucuAdlari().size(); ++i) {
        const QString taban = SunucuTabanAdresi(i);
        if (taban.isEmpty()) {
            log(QStringLiteral("HATA (GetAvailableServerUrl): güncelleme sunucusu tanımlı değil (%1) (0)").arg(SunucuAlaniAyari()));
            return {};
        }
        const QString adres = taban + QStringLiteral("versions.json");
        log(QStringLiteral("Sunucu dene: ") + adres);
        const AynaCevabi c = AynaGetir(adres, {std::chrono::seconds(6), std::chrono::seconds(5), std::chrono::seconds(16)});
        if (!c.cevapVar) {
            log(QStringLiteral("HATA (GetAvailableServerUrl): %1 (%2)").arg(c.hata).arg(c.hataKodu));
            return {};
        }
        if (c.durum == 200) {
            log(QStringLiteral("Sunucu OK: ") + adres);
            return taban;
        }
        log(QStringLiteral("Sunucu RED (%1): %2").arg(c.durum).arg(adres));
    }
    return {};
}

// Tries three times while the server answers with something other than 200, waiting 500, 1000 and
// 1500 ms. A missing answer ends it at once. Callers see every failure as an empty text.
QString AktarimKurulumu::MetinIndir(const QString& adres)
{
    for (int deneme = 1; deneme <= 3; ++deneme) {
        const AynaCevabi c = AynaGetir(adres, {std::chrono::seconds(10), std::chrono::seconds(15), std::chrono::seconds(30)});
        if (!c.cevapVar) {
            log(QStringLiteral("HATA (DownloadText): ") + c.hata + QStringLiteral(" URL=") + adres);
            return {};
        }
        if (c.durum == 200)
            return QString::fromUtf8(c.govde);
        m_ortam.duraklat(deneme * 500);
    }
    return {};
}

// An unreadable file gives an empty text, which the caller parses to a list without pairs; each
// file then counts as not installed.
QString AktarimKurulumu::MetinDosyasiOku(const QString& yol) const
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        log(QStringLiteral("HATA (ReadTextFile): %1 (%2) Path=%3").arg(f.errorString()).arg(int(f.error())).arg(yol));
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

bool AktarimKurulumu::VersiyonListesiYaz(const QString& yol, const VersiyonListesi& liste) const
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    // The list is replaced in one step at commit, so a failed write cannot leave half a list.
    QSaveFile f(yol);
    if (f.open(QIODevice::WriteOnly) && f.write(VersiyonListesiMetni(liste)) >= 0 && f.commit())
        return true;
    log(QStringLiteral("HATA (WriteJsonPretty): %1 (%2)").arg(f.errorString()).arg(int(f.error())));
    return false;
}

// Asks for more than twice the archive's size, room for the archive and for its unpacked content.
// A 100 MB archive needs more than 200 MB free; exactly 200 MB is refused.
bool AktarimKurulumu::YeterliAlanVarMi(const QString& yol, qint64 boyut) const
{
    return boyut <= 0 || bosAlan(yol) > 2 * boyut;
}

bool AktarimKurulumu::DosyaIndir(const QString& adres, const QString& yol, qint64 beklenen)
{
    for (int deneme = 1; deneme <= 3; ++deneme) {
        BeklemeMesajiYaz(QStringLiteral("İndiriliyor (%1/3)...").arg(deneme));
        QString neden;
        const bool indi = AynaIndir(adres, yol, &neden) && QFileInfo(yol).isFile();
        // A file shorter than announced counts as cut off and is fetched again. A longer one
        // passes, because the signature check afterwards judges the content.
        if (indi && (beklenen <= 0 || QFileInfo(yol).size() >= beklenen))
            return true;
        ArsivSil(yol);
        // The wait grows with each attempt: one, two, then three seconds.
        m_ortam.duraklat(deneme * 1000);
    }
    return false;
}

// True only when the signature was fetched and fits the file and the configured key. A missing
// key, no answer or another status all count as a failed check, and the reason goes to the log.
bool AktarimKurulumu::ImzaDogru(const QString& dosya, const QString& adres) const
{
    QString neden;
    bool dogru = false;
    if (m_ortam.anahtar.isEmpty()) {
        neden = QStringLiteral("imza anahtarı tanımlı değil");
    } else {
        const AynaCevabi imza =
            AynaGetir(adres + QStringLiteral(".sig"), {std::chrono::seconds(10), std::chrono::seconds(15), std::chrono::seconds(60)});
        if (!imza.cevapVar)
            neden = imza.hata;
        else if (imza.durum != 200)
            neden = QStringLiteral("imza dosyası alınamadı (durum %1)").arg(imza.durum);
        else
            dogru = archive::verifyFileSignature(dosya, imza.govde, m_ortam.anahtar, &neden);
    }
    if (!dogru)
        log(QStringLiteral("HATA: İmza doğrulanamadı: ") + QFileInfo(dosya).fileName() + QStringLiteral(" (") + neden + u')');
    return dogru;
}

void AktarimKurulumu::ArsivSil(const QString& yol) const
{
    if (yol.isEmpty() || !QFileInfo::exists(yol))
        return;
    for (int deneme = 1; deneme <= 3; ++deneme) {
        // Write permission is added first, so a file marked read-only does not resist removal on
        // that account.
        QFile::setPermissions(yol, QFile::permissions(yol) | QFile::WriteOwner | QFile::WriteUser);
        QFile::remove(yol);
        // Success is judged by the file being gone, not by the result of the removal.
        if (!QFileInfo::exists(yol)) {
            log(QStringLiteral("ZIP silindi: ") + yol);
            return;
        }
        m_ortam.duraklat(500);
    }
    // After three attempts half a second apart, the file is put on the list of removals for the
    // next restart instead.
    if (YenidenBaslatmadaSil(m_ortam, yol))
        log(QStringLiteral("ZIP kilitli, yeniden başlatmada silinecek: ") + yol);
    else
        log(QStringLiteral("UYARI: ZIP silinemedi ve reboot'a da yazılamadı: ") + yol);
}

// Unpacks into a staging folder, checks that the wanted file is there, and only then moves the
// content over the installation. A broken or wrong archive thus leaves the installed files as they
// were; a move that fails halfway may have replaced some.
bool AktarimKurulumu::ArsiviKlasoreAc(const QString& arsiv, const QString& hedef, const QString& kontrolDosyasi)
{
    const QString sahne = m_ortam.geciciDosya(QStringLiteral("stage_%1").arg(gununMilisaniyesi()));
    bool sonuc = false;
    try {
        QDir().mkpath(hedef);
        BeklemeMesajiYaz(QStringLiteral("Çıkarılıyor..."));
        const archive::ExpandResult cikan = archive::expandFresh(arsiv, sahne);
        // Without a file to look for, the version list serves as the proof that the archive holds
        // the expected content.
        const QString kontrol = kontrolDosyasi.isEmpty() ? QStringLiteral("versions.json") : kontrolDosyasi;
        if (!cikan.ok) {
            log(QStringLiteral("HATA: Expand-Archive retCode=1 (") + cikan.error + u')');
        } else if (!KlasordeDosyaVarMi(sahne, kontrol)) {
            log(QStringLiteral("HATA: ZIP çıkarıldı ama kontrol dosyası bulunamadı (staging)."));
        } else {
            BeklemeMesajiYaz(QStringLiteral("Dosyalar kopyalanıyor..."));
            sonuc = klasoruTasi(sahne, hedef);
            if (!sonuc)
                log(QStringLiteral("HATA: ZIP çıkarıldı ama kontrol dosyası bulunamadı (staging)."));
        }
    } catch (const std::exception& e) {
        log(QStringLiteral("HATA (ExpandZipToFolder): ") + QString::fromUtf8(e.what()));
        sonuc = false;
    }
    BeklemeMesajiYaz(QStringLiteral("Temizleniyor..."));
    // Clean-up is reached on success, on failure and after a caught exception alike, so neither
    // the archive nor the staging folder is kept for a later run.
    ArsivSil(arsiv);
    QDir(sahne).removeRecursively();
    if (QFileInfo::exists(sahne))
        YenidenBaslatmadaSil(m_ortam, sahne);
    return sonuc;
}

// ---- the portable browser ----

void AktarimKurulumu::TasinabilirTarayiciKur(const QString& taban)
{
    // The folder alone decides whether the browser is installed; its version is not compared, so
    // an existing one is never renewed here.
    const QString klasor = m_ortam.kurulumDosyasi(kTarayiciKlasoru);
    if (QFileInfo(klasor).isDir()) {
        log(QStringLiteral("chrome-win32 klasörü zaten mevcut, indirme atlandı."));
        return;
    }
    const QString arsiv = m_ortam.geciciDosya(kTarayiciArsivi);
    // The common end of a failed step: it tells the user, logs, deletes the archive and closes the
    // wait window. Nothing is thrown, so the update goes on without the browser.
    auto basarisiz = [&](const QString& metin, const QString& baslik, const QString& logSatiri) {
        mesaj(metin, ui::Icon::Critical, baslik);
        log(logSatiri);
        QFile::remove(arsiv);
        BeklemePenceresiKapat();
    };
    // The four steps match the four progress calls below: downloaded, unpacked, program found,
    // archive removed.
    BeklemePenceresiAc(4);
    BeklemeMesajiYaz(QStringLiteral("chrome-win32 paketi indiriliyor..."));
    log(QStringLiteral("chrome-win32 indirilmeye hazırlanıyor."));
    const QString adres = taban + kTarayiciArsivi;
    QString neden;
    if (!AynaIndir(adres, arsiv, &neden) || !ImzaDogru(arsiv, adres)) {
        // An empty reason means that the download worked and the signature check failed, since
        // only the download fills it in.
        if (neden.isEmpty())
            neden = QStringLiteral("imza doğrulanamadı");
        basarisiz(QStringLiteral("chrome-win32.zip indirilemedi, lütfen internet bağlantınızı kontrol edin."),
                  QStringLiteral("İndirme Hatası"), QStringLiteral("HATA: chrome-win32.zip indirilemedi! Hata kodu: ") + neden);
        return;
    }
    log(QStringLiteral("BİLGİ: chrome-win32.zip indirildi: ") + arsiv);
    IlerlemeArtir();
    BeklemeMesajiYaz(QStringLiteral("chrome-win32 çıkarılıyor..."));
    // Unpacks straight into the installation folder without staging, so the archive must bring the
    // browser's folder itself; the test below shows whether it did.
    if (!archive::expand(arsiv, m_ortam.kurulumKlasoru).ok) {
        basarisiz(QStringLiteral("chrome-win32.zip açılamadı!"), QStringLiteral("Arşiv Hatası"),
                  QStringLiteral("HATA: chrome-win32.zip açılamadı."));
        return;
    }
    log(QStringLiteral("BİLGİ: chrome-win32 başarıyla çıkarıldı."));
    IlerlemeArtir();
    if (!QFileInfo(klasor + QStringLiteral("/chrome.exe")).isFile()) {
        basarisiz(QStringLiteral("Kurulum başarısız. chrome.exe bulunamadı."), QStringLiteral("Kurulum Hatası"),
                  QStringLiteral("HATA: chrome.exe bulunamadı!"));
        return;
    }
    log(QStringLiteral("BİLGİ: chrome.exe bulundu."));
    IlerlemeArtir();
    QFile::remove(arsiv);
    log(QStringLiteral("BİLGİ: chrome-win32.zip temizlendi."));
    IlerlemeArtir();
    BeklemePenceresiKapat();
    mesaj(QStringLiteral("chrome-win32 başarıyla indirildi ve kuruldu."), ui::Icon::Information);
}

}  // namespace nuvri::eokul
