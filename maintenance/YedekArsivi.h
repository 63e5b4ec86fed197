// Backups of the data files into the nine slot archives and their restore, with the outside
// archiver arj. The archiver is always given an argument list, never a command line.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri {

// The archiver program: "arj" from the search path unless a test or the installation names
// another one.
QString ArsivciProgrami();
void ArsivciPrograminiAyarla(const QString& program);

// The folder "Yedek" of the data root (found whatever its letter case; "Yedek" when new).
QString YedekKlasoru(const QString& kok);
// The archive of slot n (1..9) in the folder: an existing "yedek<n>.arj" in any letter case,
// else "yedek<n>.arj".
QString SlotArsivi(const QString& klasor, int slot);
// The slot of today's weekday: Monday 1 ... Sunday 7.
int GununSlotu(const QDate& tarih);

// The data files to back up: every .mdb, .bmp and .jpg (any letter case) below the root,
// the backup folder left out, as paths relative to the root with "/", sorted.
QStringList YedeklenecekDosyalar(const QString& kok);

struct YedekSonucu {
    bool basarili = false;
    QString hata;  // Turkish, when not
};

// Packs the data files of the root into the slot archive in `hedefKlasor`. The databases are
// copied through the engine's backup first (an open transaction elsewhere is not taken), the
// archiver adds to a copy of the slot archive, and the copy replaces it only when the
// archiver succeeded: a failed run leaves the earlier archive as it was. `bekle` runs while
// the archiver works.
YedekSonucu YedekAl(const QString& kok, const QString& hedefKlasor, int slot,
                    const std::function<void()>& bekle = {});

// One archive of a listing.
struct YedekArsivBilgisi {
    QString ad;
    qint64 boyut = 0;
    QDateTime tarih;
};
// The ".arj" files (any letter case) of the folder, newest first.
QList<YedekArsivBilgisi> YedekArsivleri(const QString& klasor);
// The listing's texts: the length as "###,###,###" (empty for zero) and the date and time.
QString YedekBoyutMetni(qint64 boyut);
QString YedekTarihMetni(const QDateTime& tarih);

enum class GeriYuklemeDurumu { Tamam, Vazgecildi, Reddedildi, Hata };
struct GeriYuklemeSonucu {
    GeriYuklemeDurumu durum = GeriYuklemeDurumu::Hata;
    QString mesaj;           // Turkish: the refusal or the failure
    QString oncekiKlasor;    // where the replaced files were kept
};

// Unpacks the archive into a staging folder, refuses members that are not relative .mdb,
// .bmp or .jpg paths and databases this program cannot open, asks `onayla` with the files
// that will be replaced (false: nothing happens), closes every database and moves the files
// in through the restore journal (core/startup/GeriYuklemeGunlugu): the replaced ones are kept
// under "Yedek/GeriAlmaOncesi/<yyyyMMddhhmmss>-<computer>", and a crash at any moment leaves the
// old files or the restored ones.
GeriYuklemeSonucu GeriYukle(const QString& kok, const QString& arsiv,
                            const std::function<bool(const QStringList&)>& onayla,
                            const std::function<void()>& bekle = {});

}  // namespace nuvri
