// Backups of the data files into the nine slot archives and their restore, with the outside
// archiver arj. The archiver is always given an argument list, never a command line.
#pragma once

#include "core/lib/GeciciIsKlasoru.h"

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

// Where the archiver writes an archive that is to replace `arsiv`: under its name in a folder
// of this user alone beside it ("<folder>/.yeni-XXXXXX"; arj makes its archive and its own
// temporary file 0644), so no other account opens the archive while it is written. Such
// folders a killed run left go first.
class ArsivYazimi {
public:
    explicit ArsivYazimi(const QString& arsiv);
    bool isValid() const { return m_klasor.isValid(); }
    QString errorString() const { return m_klasor.errorString(); }
    // Where the archiver writes.
    const QString& yol() const { return m_yol; }
    // Copies the archive it replaces there, with its mode, for the archiver to add to. Empty
    // when done, else why not.
    QString eskisiniKopyala() const;
    // Gives the finished archive the mode of the one it replaces (of a new file where none
    // stands), on its descriptor, and renames it over it. Empty when done, else why not.
    QString yerineKoy() const;

private:
    QString m_arsiv;
    GeciciIsKlasoru m_klasor;
    QString m_yol;
};

// The data files to back up: every .mdb, .bmp and .jpg (any letter case) below the root, and
// the notes beside the Jet originals kept in Data/JetOncesi, the backup folder left out, as
// paths relative to the root with "/", sorted.
QStringList YedeklenecekDosyalar(const QString& kok);

struct YedekSonucu {
    bool basarili = false;
    QString hata;  // Turkish, when not
};

// Packs the data files of the root into the slot archive in `hedefKlasor`. The databases are
// copied through the engine's backup first (an open transaction elsewhere is not taken); an
// earlier installation's Jet file not yet converted goes as it stands once the Jet reader has
// listed it, and so do the kept originals of Data/JetOncesi, unopened. A database the restore
// would refuse (neither this program's nor a readable Jet file) fails the backup, naming it.
// The archiver adds to a copy of the slot archive, and the copy replaces it only when the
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

// A year database of the data root that a restore leaves where it is but that the backup's
// Kurum.mdb does not list: the backup was taken before that school year was opened.
struct ListedeOlmayanYil {
    QString dosya;     // relative to the data root ("Data/OG32025.MDB")
    int okulNo = 0;
    QString dersYili;  // "2025-2026"
};

// What the restore asks before it changes anything.
struct GeriYuklemeSorusu {
    // The files of the data root the backup's copies replace (relative paths).
    QStringList degisecekler;
    // The backup's Jet files of an earlier installation (outside Data/JetOncesi): put in place
    // as they are, converted by their first open, which keeps the original in Data/JetOncesi.
    QStringList jetDosyalari;
    // When the backup replaces Kurum.mdb: the year databases (Data/OG<school><year>.MDB) of the
    // data root that the backup does not hold and whose school and year its Kurum.mdb does not
    // list. They stay, but the school list of their year no longer shows their school; typing
    // the school again in the school selection of that year opens the file as it stands. None
    // when that Kurum.mdb keeps its school list in the older layout, which its upgrade rebuilds
    // from the year files of the data folder.
    QList<ListedeOlmayanYil> listedeOlmayanYillar;
};

// Unpacks the archive into a staging folder and refuses it when a member is not a relative
// .mdb, .bmp or .jpg path (or a note of Data/JetOncesi), or when a database is neither one this
// program opens nor a Jet file the Jet reader can list (the originals kept in Data/JetOncesi
// are not opened). Then asks `onayla` (false: nothing happens), closes every database and
// moves the files in, Jet files unchanged, through the restore journal
// (core/startup/GeriYuklemeGunlugu): each takes the mode and group of the file it replaces,
// the replaced ones are kept with theirs under
// "Yedek/GeriAlmaOncesi/<yyyyMMddhhmmss>-<computer>", and a crash at any moment leaves the old
// files or the restored ones.
GeriYuklemeSonucu GeriYukle(const QString& kok, const QString& arsiv,
                            const std::function<bool(const GeriYuklemeSorusu&)>& onayla,
                            const std::function<void()>& bekle = {});

}  // namespace nuvri
