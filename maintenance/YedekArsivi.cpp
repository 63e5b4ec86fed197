/*
 * Packs the databases and pictures below a data root into an archive with an external archiver,
 * and puts such an archive back. A backup stages the files in a temporary folder, lets the
 * archiver add them to a copy of the slot archive and swaps that copy in only after a good run. A
 * restore judges the member names, unpacks into a temporary folder, checks what came out and asks
 * the caller; only then does it close the open databases and replace files through a journal. Both
 * directions use the same file filter and the same archiver setting.
 */
#include "maintenance/YedekArsivi.h"

#include "core/lib/FileHelpers.h"
#include "core/lib/GeciciIsKlasoru.h"
#include "core/schema/JetDonusumu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/GeriYuklemeGunlugu.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/ArjBasliklari.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/FileMode.h"
#include "platform/jet/JetKaynagi.h"
#include "platform/proc/Process.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace nuvri {

namespace {

// Names the work folder of ArsivYazimi and also finds the left-over ones in yazimUstu, so both
// must use this one value.
const QString kYeniArsivEki = QStringLiteral(".yeni");

QString& arsivciProgrami()
{
    static QString program = QStringLiteral("arj");
    return program;
}

bool uzantisi(const QString& ad, const char* uzanti)
{
    return QFileInfo(ad).suffix().compare(QLatin1String(uzanti), Qt::CaseInsensitive) == 0;
}

bool veritabaniMi(const QString& ad)
{
    return uzantisi(ad, "mdb");
}

// The originals the conversion of an earlier installation's Jet files keeps in Data/JetOncesi,
// and the notes beside them: kept files, packed and put back as they are, never opened.
bool jetOncesindeMi(const QString& goreliYol)
{
    // Exactly three parts: Data/JetOncesi/x.mdb passes, while Data/JetOncesi/alt/x.mdb has four
    // and is treated as an ordinary database.
    const QStringList parcalar = goreliYol.split(QLatin1Char('/'));
    return parcalar.size() == 3 && parcalar[0].compare(QStringLiteral("Data"), Qt::CaseInsensitive) == 0 &&
           parcalar[1].compare(QStringLiteral("JetOncesi"), Qt::CaseInsensitive) == 0;
}

// Decides both what a backup packs and what uyeKusuru lets a restore accept. A kind removed here
// makes archives that already hold it refused.
bool yedeklenecekMi(const QString& goreliYol)
{
    return veritabaniMi(goreliYol) || uzantisi(goreliYol, "bmp") || uzantisi(goreliYol, "jpg") ||
           (jetOncesindeMi(goreliYol) && uzantisi(goreliYol, "txt"));
}

// Why a database file of a backup (at `yol`, named `ad` as the archive has it) could not be
// restored, or "" when it can: it must be a database of this program, or an earlier
// installation's Jet file whose tables the Jet reader lists (under its helper's limits), which
// its first open converts. `jet` tells which of the two it is.
QString veritabaniKusuru(const QString& yol, const QString& ad, bool* jet)
{
    *jet = schema::JetDosyasiMi(yol);
    if (*jet) {
        try {
            jet::JetKaynagi okuyucu(yol);
        } catch (const jet::JetHatasi&) {
            return QStringLiteral("%1 önceki programın bir Jet (.mdb) dosyası, ama okunamıyor: dosya bozuk ya da şifreli")
                .arg(ad);
        }
        return QString();
    }
    // Read-only, because the file may be the live one in the data folder and not a staged copy.
    try {
        db::Database vt = db::Database::open(yol, db::OpenMode::ReadOnly);
        vt.close();
    } catch (const db::Error&) {
        return QStringLiteral("%1 bu programın ya da önceki programın (Jet) okunabilen bir veritabanı değil").arg(ad);
    }
    return QString();
}

// Looks at the first path part alone: Yedek/a.mdb is inside, Data/Yedek/a.mdb is not.
bool yedekKlasorundeMi(const QString& goreliYol)
{
    return goreliYol.section(QLatin1Char('/'), 0, 0).compare(QStringLiteral("Yedek"), Qt::CaseInsensitive) == 0;
}


std::filesystem::path fs(const QString& yol)
{
    return std::filesystem::path(yol.toStdString());
}

// A path below the root, each part matched to an existing entry whatever its letter case.
QString kokAltindakiYol(const QString& kok, const QString& goreliYol)
{
    QString yol = kok;
    for (const QString& parca : goreliYol.split(QLatin1Char('/')))
        yol = DosyaYoluHarfDuyarsiz(yol, parca);
    return yol;
}

// An archiver that could not be started: the message the user knows.
QString baslatilamadi()
{
    return QStringLiteral("Dosya Bulunamadı");
}

QString calistirmaHatasi(const proc::RunResult& r)
{
    return r.crashed ? QStringLiteral("arşivleyici yarıda kesildi")
                     : QStringLiteral("arşivleyici hata ile bitti (çıkış kodu %1)").arg(r.exitCode);
}

// The copy of one data file (`goreli` below the root) in the staging folder: databases through
// the engine's backup, so that a half-written transaction is never packed; an earlier
// installation's Jet files, the kept originals and pictures as they are. A database the restore
// would refuse is not packed: the archive would be refused as a whole.
bool hazirla(const QString& kok, const QString& goreli, const QString& hedef, QString* hata)
{
    const QString kaynak = kok + QLatin1Char('/') + goreli;
    QDir().mkpath(QFileInfo(hedef).absolutePath());
    const bool veritabani = veritabaniMi(goreli) && !jetOncesindeMi(goreli);
    if (veritabani && !schema::JetDosyasiMi(kaynak)) {
        try {
            db::backupFile(kaynak, hedef);
            return true;
        } catch (const db::Error& e) {
            // The name must be free again: the link or copy further down does not overwrite an
            // existing file.
            QFile::remove(hedef);
            // Only a file the engine calls corrupt goes on to the second check below; with any
            // other error the backup stops with the engine's message.
            if (e.kind() != db::ErrorKind::FormatCorrupt) {
                *hata = e.message();
                return false;
            }
        }
    }
    // Reached by Jet files and by files whose engine backup failed as corrupt. One that still
    // opens is packed byte for byte.
    if (veritabani) {
        bool jet = false;
        const QString kusur = veritabaniKusuru(kaynak, goreli, &jet);
        if (!kusur.isEmpty()) {
            *hata = kusur + QStringLiteral(". Bu dosyayla alınan bir yedek geri yüklenemez; dosyayı sağlam bir "
                                           "kopyasıyla değiştiriniz ya da veri klasöründen çıkarınız. Önceki yedek "
                                           "olduğu gibi duruyor.");
            return false;
        }
    }
    std::error_code ec;
    // A hard link needs no copying but works only within one file system; otherwise the file is
    // copied. The link shares its content with the live file, so nothing may write to it in the
    // staging folder.
    std::filesystem::create_hard_link(fs(kaynak), fs(hedef), ec);
    if (!ec || QFile::copy(kaynak, hedef))
        return true;
    *hata = QStringLiteral("%1 kopyalanamadı.").arg(kaynak);
    return false;
}

}  // namespace

namespace {

// The archive's folder, rid first of the work folders killed runs left in it.
QString yazimUstu(const QString& arsiv)
{
    const QString ust = QFileInfo(arsiv).absolutePath();
    SahipsizGeciciKlasorleriSil(ust, kYeniArsivEki);
    return ust;
}

}  // namespace

// The cleaning in yazimUstu runs before the new work folder is created, because it is evaluated as
// that folder's argument. If the folder cannot be made m_yol stays empty, so callers test isValid
// first.
ArsivYazimi::ArsivYazimi(const QString& arsiv)
    : m_arsiv(arsiv), m_klasor(yazimUstu(arsiv), kYeniArsivEki)
{
    if (m_klasor.isValid())
        m_yol = m_klasor.filePath(QFileInfo(arsiv).fileName());
}

QString ArsivYazimi::eskisiniKopyala() const
{
    return db::copyFile(m_arsiv, m_yol, m_arsiv);
}

// Returns an empty string on success, otherwise the reason. The permissions are set before
// placeFile, so the archive already has them when it appears under its final name.
QString ArsivYazimi::yerineKoy() const
{
    // Opened in the folder nobody else enters: the very file the archiver finished.
    QFile f(m_yol);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    if (!db::giveModeOf(f.handle(), m_arsiv))
        return QStringLiteral("dosyanın izinleri verilemedi");
    f.close();
    if (const std::error_code hata = db::placeFile(m_yol, m_arsiv))
        return QString::fromLocal8Bit(hata.message().c_str());
    return {};
}

QString ArsivciProgrami()
{
    return arsivciProgrami();
}

void ArsivciPrograminiAyarla(const QString& program)
{
    arsivciProgrami() = program;
}

QString YedekKlasoru(const QString& kok)
{
    return DosyaYoluHarfDuyarsiz(kok, QStringLiteral("Yedek"));
}

QString SlotArsivi(const QString& klasor, int slot)
{
    return DosyaYoluHarfDuyarsiz(klasor, QStringLiteral("yedek%1.arj").arg(slot));
}

// Monday is 1 and Sunday 7, so a Wednesday uses yedek3.arj and the next Wednesday adds to that
// same archive; an invalid date gives 0.
int GununSlotu(const QDate& tarih)
{
    return tarih.dayOfWeek();
}

// Returns sorted paths relative to the root. Leaving out the Yedek folder keeps the staging copies
// there, which are databases too, from being packed again. Links are left out, and the iterator
// does not follow linked folders.
QStringList YedeklenecekDosyalar(const QString& kok)
{
    QStringList dosyalar;
    const QDir kokKlasor(kok);
    QDirIterator it(kok, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = it.next();
        const QString goreli = kokKlasor.relativeFilePath(yol);
        if (yedeklenecekMi(goreli) && !yedekKlasorundeMi(goreli) && !it.fileInfo().isSymLink())
            dosyalar << goreli;
    }
    std::sort(dosyalar.begin(), dosyalar.end());
    return dosyalar;
}

// Returns at the first failure with the reason in hata; up to yerineKoy the slot archive itself is
// not written. bekle is called after each staged file and handed to the archiver run.
YedekSonucu YedekAl(const QString& kok, const QString& hedefKlasor, int slot, const std::function<void()>& bekle)
{
    YedekSonucu sonuc;
    const QString yedekKlasoru = YedekKlasoru(kok);
    if (!KlasorOlustur(yedekKlasoru) || !KlasorOlustur(hedefKlasor)) {
        sonuc.hata = QStringLiteral("Yedekleme klasörü oluşturulamadı: %1").arg(hedefKlasor);
        return sonuc;
    }
    // Lies in the backup folder, which YedeklenecekDosyalar skips, so the list taken after its
    // creation does not contain it.
    GeciciIsKlasoru hazirlik(yedekKlasoru, QStringLiteral(".hazirlik"));
    if (!hazirlik.isValid()) {
        sonuc.hata = QStringLiteral("Yedek hazırlanamadı: %1").arg(hazirlik.errorString());
        return sonuc;
    }
    // A subfolder of its own keeps liste.txt out of the packed tree. The archiver runs inside it,
    // so member names start at the data root, such as Data/x.mdb.
    const QString alan = hazirlik.path() + QStringLiteral("/veri");
    const QStringList dosyalar = YedeklenecekDosyalar(kok);
    for (const QString& goreli : dosyalar) {
        QString hata;
        if (!hazirla(kok, goreli, alan + QLatin1Char('/') + goreli, &hata)) {
            sonuc.hata = QStringLiteral("Yedek alınamadı: %1").arg(hata);
            return sonuc;
        }
        if (bekle)
            bekle();
    }
    QSaveFile liste(hazirlik.path() + QStringLiteral("/liste.txt"));
    if (!liste.open(QIODevice::WriteOnly)) {
        sonuc.hata = QStringLiteral("Yedek hazırlanamadı: %1").arg(liste.errorString());
        return sonuc;
    }
    for (const QString& goreli : dosyalar)
        liste.write(goreli.toLocal8Bit() + '\n');
    // QSaveFile puts the file under its name only on commit, so this has to come before the
    // archiver reads the list.
    liste.commit();

    // The archiver adds to a copy of the slot archive; only a whole run replaces it.
    const QString arsiv = SlotArsivi(hedefKlasor, slot);
    const ArsivYazimi yeni(arsiv);
    if (!yeni.isValid()) {
        sonuc.hata = QStringLiteral("Yedek alınamadı: %1. Önceki yedek olduğu gibi duruyor.")
                         .arg(yeni.errorString());
        return sonuc;
    }
    if (QFileInfo::exists(arsiv) && !yeni.eskisiniKopyala().isEmpty()) {
        sonuc.hata =
            QStringLiteral("Yedek alınamadı: %1 yazılamadı. Önceki yedek olduğu gibi duruyor.")
                .arg(yeni.yol());
        return sonuc;
    }
    proc::StartOptions secenek;
    secenek.workingFolder = alan;
    secenek.hidden = true;
    secenek.endsWithProgram = true;
    // The exclamation mark tells arj to take the file names from the list, and -y answers its
    // questions, which nobody could see in a hidden run.
    const proc::RunResult r = proc::run(ArsivciProgrami(),
                                        {QStringLiteral("a"), QStringLiteral("-y"), yeni.yol(),
                                         QLatin1Char('!') + liste.fileName()},
                                        secenek, bekle);
    if (!r.started) {
        sonuc.hata = baslatilamadi();
        return sonuc;
    }
    // A zero exit code alone is not enough: the archive must also be there as a file before it may
    // replace the old one.
    if (r.crashed || r.exitCode != 0 || !QFileInfo(yeni.yol()).isFile()) {
        sonuc.hata = QStringLiteral("Yedek alınamadı: %1. Hedefte yer kalmamış ya da bir dosya okunamamış olabilir; "
                                    "önceki yedek olduğu gibi duruyor.")
                         .arg(calistirmaHatasi(r));
        return sonuc;
    }
    if (const QString neden = yeni.yerineKoy(); !neden.isEmpty()) {
        sonuc.hata = QStringLiteral("Yedek alınamadı: %1 yazılamadı (%2).").arg(arsiv, neden);
        return sonuc;
    }
    sonuc.basarili = true;
    return sonuc;
}

QList<YedekArsivBilgisi> YedekArsivleri(const QString& klasor)
{
    QList<YedekArsivBilgisi> liste;
    const QFileInfoList girdiler = QDir(klasor).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo& f : girdiler) {
        if (f.suffix().compare(QStringLiteral("arj"), Qt::CaseInsensitive) == 0 && !f.fileName().startsWith(QLatin1Char('.')))
            liste << YedekArsivBilgisi{f.fileName(), f.size(), f.lastModified()};
    }
    // Newest first. Milliseconds are cut off, matching the precision of YedekTarihMetni, so files
    // from 10:15:30.200 and 10:15:30.900 count as equal and go by name, yedek3.arj before
    // yedek2.arj.
    std::stable_sort(liste.begin(), liste.end(), [](const YedekArsivBilgisi& a, const YedekArsivBilgisi& b) {
        const QDateTime sa = a.tarih.addMSecs(-a.tarih.time().msec());
        const QDateTime sb = b.tarih.addMSecs(-b.tarih.time().msec());
        return sa != sb ? sa > sb : a.ad > b.ad;
    });
    return liste;
}

// A size of 0 gives an empty text; others get the digit grouping of the default locale.
QString YedekBoyutMetni(qint64 boyut)
{
    return boyut == 0 ? QString() : QLocale().toString(boyut);
}

// Midnight to the second shows the date alone; 00:00:01 is already written out.
QString YedekTarihMetni(const QDateTime& tarih)
{
    const QString gun = tarih.toString(QStringLiteral("dd.MM.yyyy"));
    if (tarih.time().hour() == 0 && tarih.time().minute() == 0 && tarih.time().second() == 0)
        return gun;
    return gun + QLatin1Char(' ') + tarih.toString(QStringLiteral("HH:mm:ss"));
}

namespace {

// Why a member may not be restored, or "" when it may: only files, only relative paths
// without "..", only the kinds of file a backup holds, nothing inside the backup folder.
QString uyeKusuru(const ArjUyesi& u)
{
    const QString ad = u.ad;
    if (u.dosyaTuru != 0 && u.dosyaTuru != 1)
        return QStringLiteral("dosya olmayan bir girdi");
    // The colon rules out drive names such as C:x.mdb, and the backslash a separator that the
    // split at slashes below would not see.
    if (ad.isEmpty() || ad.startsWith(QLatin1Char('/')) || ad.contains(QLatin1Char('\\')) || ad.contains(QLatin1Char(':')))
        return QStringLiteral("göreli olmayan bir yol");
    // Data/../x.mdb is caught by its second part, Data//x.mdb and a trailing slash by an empty
    // one.
    for (const QString& parca : ad.split(QLatin1Char('/'))) {
        if (parca.isEmpty() || parca == QStringLiteral(".") || parca == QStringLiteral(".."))
            return QStringLiteral("veri klasörünün dışına çıkan bir yol");
    }
    if (!yedeklenecekMi(ad))
        return QStringLiteral("veri dosyası olmayan bir dosya");
    if (yedekKlasorundeMi(ad))
        return QStringLiteral("yedek klasöründe bir dosya");
    return QString();
}

// The schools and years the institution database lists (school number, trimmed school year),
// as the school selection reads them; nothing when its school list is in the older layout
// (without OkulDersYili: its upgrade rebuilds the list from the year files of the data folder)
// or cannot be read.
std::optional<QSet<std::pair<int, QString>>> listelenenOkulYillari(const QString& kurum)
{
    const QString tablo = QStringLiteral("Okullar");
    const QString alan = QStringLiteral("OkulDersYili");
    const QString sorgu = QStringLiteral("SELECT OkulNo, OkulDersYili FROM Okullar");
    std::vector<QVariantList> satirlar;
    // No value and an empty set differ: without a value the caller reports no years at all, while
    // an empty set makes every year file it checks unlisted.
    try {
        if (schema::JetDosyasiMi(kurum)) {
            jet::JetKaynagi okuyucu(kurum, {tablo}, {});
            const jet::JetTablosu* t = okuyucu.tablo(tablo);
            if (!t || std::none_of(t->alanlar.begin(), t->alanlar.end(), [&](const db::FieldDef& f) {
                    return f.name.compare(alan, Qt::CaseInsensitive) == 0;
                }))
                return std::nullopt;
            satirlar = okuyucu.veritabani().rows(sorgu);
        } else {
            db::Database vt = db::Database::open(kurum, db::OpenMode::ReadOnly);
            if (!vt.fieldExists(tablo, alan))
                return std::nullopt;
            satirlar = vt.rows(sorgu);
        }
    } catch (const db::Error&) {
        return std::nullopt;
    } catch (const jet::JetHatasi&) {
        return std::nullopt;
    }
    // A school number that is not a number becomes 0 and matches no file, since the file pattern
    // wants a first digit from 1 to 9.
    QSet<std::pair<int, QString>> listelenen;
    for (const QVariantList& satir : satirlar)
        listelenen.insert(
            {satir.value(0).toString().trimmed().toInt(), satir.value(1).toString().trimmed()});
    return listelenen;
}

// The year databases of the data root the restore leaves (they are not among `hedefler`) and
// the backup's Kurum.mdb (unpacked at `kurum`) does not list. Only the names the school
// selection opens: "OG", the school number as it writes it, the year's first four digits.
QList<ListedeOlmayanYil> listedeOlmayanYillar(const QString& kok, const QString& kurum,
                                              const QStringList& hedefler)
{
    QList<ListedeOlmayanYil> sonuc;
    const std::optional<QSet<std::pair<int, QString>>> listelenen = listelenenOkulYillari(kurum);
    if (!listelenen)
        return sonuc;
    // The last four digits are the year and those before them the school number: OG1232024.MDB
    // gives school 123 and 2024-2025. OG2024.MDB has no school digits left and OG0122024.MDB
    // starts with 0, so neither matches.
    static const QRegularExpression yilDosyasi(QStringLiteral("^OG([1-9]\\d*)(\\d{4})\\.MDB$"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QString veri = DosyaYoluHarfDuyarsiz(kok, QStringLiteral("Data"));
    const QSet<QString> kalmayanlar(hedefler.begin(), hedefler.end());
    for (const QFileInfo& f : QDir(veri).entryInfoList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = yilDosyasi.match(f.fileName());
        if (!m.hasMatch() || kalmayanlar.contains(f.filePath()))
            continue;
        const int okulNo = m.captured(1).toInt();
        const int yil = m.captured(2).toInt();
        const QString dersYili = QStringLiteral("%1-%2").arg(yil).arg(yil + 1);
        if (!listelenen->contains({okulNo, dersYili}))
            sonuc.append({QDir(kok).relativeFilePath(f.filePath()), okulNo, dersYili});
    }
    return sonuc;
}

GeriYuklemeSonucu sonucu(GeriYuklemeDurumu durum, const QString& mesaj)
{
    GeriYuklemeSonucu s;
    s.durum = durum;
    s.mesaj = mesaj;
    return s;
}

}  // namespace

// Checks the archive as a whole before the question to the caller. Until onayla returns true the
// unpacked files stay in a temporary folder and no data file is replaced; a no gives Vazgecildi
// without a message.
GeriYuklemeSonucu GeriYukle(const QString& kok, const QString& arsiv,
                            const std::function<bool(const GeriYuklemeSorusu&)>& onayla,
                            const std::function<void()>& bekle)
{
    const QString dokunulmadi = QStringLiteral(" Hiçbir dosya değiştirilmedi.");
    QString hata;
    const auto uyeler = ArjUyeleri(arsiv, &hata);
    if (!uyeler)
        return sonucu(GeriYuklemeDurumu::Reddedildi, hata + dokunulmadi);
    QStringList adlar;
    QSet<QString> kucukAdlar;
    for (const ArjUyesi& u : *uyeler) {
        const QString kusur = uyeKusuru(u);
        if (!kusur.isEmpty())
            return sonucu(GeriYuklemeDurumu::Reddedildi,
                          QStringLiteral("Yedek arşivinde %1 var: %2.").arg(kusur, u.ad) + dokunulmadi);
        // Compared in lower case, because Data/A.mdb and data/a.mdb can lead to one file through
        // kokAltindakiYol, and the second would overwrite the first.
        if (kucukAdlar.contains(u.ad.toLower()))
            return sonucu(GeriYuklemeDurumu::Reddedildi,
                          QStringLiteral("Yedek arşivinde aynı dosya iki kez var: %1.").arg(u.ad) + dokunulmadi);
        kucukAdlar.insert(u.ad.toLower());
        adlar << u.ad;
    }
    if (adlar.isEmpty())
        return sonucu(GeriYuklemeDurumu::Reddedildi, QStringLiteral("Yedek arşivi boş.") + dokunulmadi);

    const QString yedekKlasoru = YedekKlasoru(kok);
    if (!KlasorOlustur(yedekKlasoru))
        return sonucu(GeriYuklemeDurumu::Hata, QStringLiteral("Yedek klasörü oluşturulamadı.") + dokunulmadi);
    GeciciIsKlasoru hazirlik(yedekKlasoru, QStringLiteral(".acilis"));
    if (!hazirlik.isValid())
        return sonucu(GeriYuklemeDurumu::Hata, QStringLiteral("Yedek açılamadı: %1.").arg(hazirlik.errorString()) + dokunulmadi);
    proc::StartOptions secenek;
    secenek.workingFolder = hazirlik.path();
    secenek.hidden = true;
    secenek.endsWithProgram = true;
    // The archive path is made absolute because the archiver runs in the staging folder, where a
    // relative path would point elsewhere.
    const proc::RunResult r = proc::run(
        ArsivciProgrami(), {QStringLiteral("x"), QStringLiteral("-y"), QFileInfo(arsiv).absoluteFilePath()}, secenek, bekle);
    if (!r.started)
        return sonucu(GeriYuklemeDurumu::Hata, baslatilamadi());
    if (r.crashed || r.exitCode != 0)
        return sonucu(GeriYuklemeDurumu::Hata, QStringLiteral("Yedek açılamadı: %1.").arg(calistirmaHatasi(r)) + dokunulmadi);

    // What was unpacked must be exactly the members judged above, plain files all.
    const QDir alan(hazirlik.path());
    // The System filter also lists special files and broken links, which would otherwise escape
    // the count below.
    QDirIterator it(hazirlik.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    QSet<QString> acilan;
    while (it.hasNext()) {
        it.next();
        acilan.insert(alan.relativeFilePath(it.filePath()));
    }
    for (const QString& ad : adlar) {
        const QFileInfo f(alan.filePath(ad));
        if (!acilan.contains(ad) || f.isSymLink() || !f.isFile())
            return sonucu(GeriYuklemeDurumu::Reddedildi,
                          QStringLiteral("Yedekteki %1 arşivden çıkarılamadı.").arg(ad) + dokunulmadi);
    }
    // The member names are distinct and all were found, so equal counts mean equal sets; with 5
    // members and 6 unpacked files one is extra.
    if (acilan.size() != adlar.size())
        return sonucu(GeriYuklemeDurumu::Reddedildi, QStringLiteral("Yedek arşivi beklenmeyen dosyalar içeriyor.") + dokunulmadi);
    GeriYuklemeSorusu soru;
    for (const QString& ad : adlar) {
        // The kept originals are put back unopened, so a damaged one does not get the archive
        // refused.
        if (!veritabaniMi(ad) || jetOncesindeMi(ad))
            continue;
        bool jet = false;
        const QString kusur = veritabaniKusuru(alan.filePath(ad), ad, &jet);
        if (!kusur.isEmpty())
            return sonucu(GeriYuklemeDurumu::Reddedildi, QStringLiteral("Yedekteki %1.").arg(kusur) + dokunulmadi);
        if (jet)
            soru.jetDosyalari << ad;
    }

    // Runs parallel to adlar: the entry at i is the target of the member at i, which the list for
    // the journal relies on.
    QStringList hedefler;
    for (const QString& ad : adlar) {
        hedefler << kokAltindakiYol(kok, ad);
        if (QFileInfo::exists(hedefler.last()))
            soru.degisecekler << QDir(kok).relativeFilePath(hedefler.last());
    }
    // Only a Kurum.mdb directly at the root counts. It is read from the staging folder, so the
    // question reflects the list as it will be after the restore.
    for (const QString& ad : adlar)
        if (ad.compare(QStringLiteral("Kurum.mdb"), Qt::CaseInsensitive) == 0)
            soru.listedeOlmayanYillar = listedeOlmayanYillar(kok, alan.filePath(ad), hedefler);
    if (!onayla(soru))
        return sonucu(GeriYuklemeDurumu::Vazgecildi, QString());

    // Comes after the consent, so that giving up closes nothing, and before the swap, so that this
    // program does not hold a database whose file is being replaced.
    TumVeritabanlariniKapat();
    QList<YerineKonacakDosya> dosyalar;
    for (qsizetype i = 0; i < adlar.size(); ++i)
        dosyalar.append({alan.filePath(adlar[i]), hedefler[i]});
    const GunlukluDegisimSonucu degisim = GunlukleYerineKoy(kok, QFileInfo(arsiv).fileName(), dosyalar);
    if (degisim.baskaYerdeAcik)
        return sonucu(GeriYuklemeDurumu::Reddedildi, degisim.hata + dokunulmadi);
    // The assurance that nothing changed is added only if the journal reports the files as before.
    if (!degisim.tamam)
        return sonucu(GeriYuklemeDurumu::Hata, QStringLiteral("Yedek geri alınamadı: %1.").arg(degisim.hata) +
                                                   (degisim.dosyalarOncekiGibi ? dokunulmadi : QString()));
    GeriYuklemeSonucu s = sonucu(GeriYuklemeDurumu::Tamam, QString());
    s.oncekiKlasor = degisim.oncekiKlasor;
    return s;
}

}  // namespace nuvri
