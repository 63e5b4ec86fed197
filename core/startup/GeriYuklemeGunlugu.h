// Replacing data files of the data root with the files of a backup so that a crash or a power
// cut at any moment leaves either the old files or the restored ones, whole.
//
// Each restore works in a folder of its own, "Yedek/GeriYukleme/<yyyyMMdd-hhmmss>-<computer>-<random>",
// locked by the computer doing it (QLockFile "kilit"). Each restored file first takes the mode
// and group of the file it replaces (where none stands, those of a new file of that folder;
// never the mode the archive recorded) while it is still in the caller's private folder; the
// restored files are then moved into it ("yeni/1", "yeni/2", ...) and forced to the disk; then
// the journal "gunluk.json" is written (atomically) before the first data file changes. Each
// current file then moves aside, with its own mode, into
// "Yedek/GeriAlmaOncesi/<yyyyMMddhhmmss>-<computer>", and the restored one into its place; a
// database's leftover engine journals (-journal, -wal, -shm) go aside with it, so they are
// never played into the restored file. Which step a file had reached is read from where its two
// copies stand, so the journal is never rewritten.
//
// What must be on the disk, and when: the staged files and their names (with the journal's
// folder) before the journal, the journal before the first data file changes, every current
// file's move aside before any restored file moves into a place, and every folder the moves
// changed before the journal is removed. Each of those is one sync of each changed folder, not
// one per file moved: a power cut leaves each file at one of its steps, as a kill does, and the
// next start finishes or rolls back from there.
//
// At the next start, before anything opens a database, every journal this computer left, and
// every one another computer left whose lock has gone stale, is finished (or rolled back when
// it had not changed a file yet, or when it cannot be finished). A journal another computer
// holds locked is left to it.
//
// Every database a restore replaces is held alone (db::ExclusiveUse) from before the first
// file changes to the end, by the restore and by the start that finishes one: while another
// copy of the program (on any computer of a shared folder) or another tool has one of them
// open, nothing is changed and the user is told so; meanwhile no copy can open them.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace nuvri {

// One file of a restore: the restored file (already complete, on the data root's file system,
// in a folder of this user alone) and the place below the data root it goes to.
struct YerineKonacakDosya {
    QString yeni;
    QString hedef;
};

struct GunlukluDegisimSonucu {
    bool tamam = false;
    // False only when the restore could neither be finished nor undone: the journal stays and
    // the next start takes it up again.
    bool dosyalarOncekiGibi = true;
    // A database to be replaced is open in another copy of the program or another tool: nothing
    // was changed, and `hata` says so with the file's name.
    bool baskaYerdeAcik = false;
    QString hata;          // Turkish, when not tamam
    QString oncekiKlasor;  // where the replaced files were kept ("" when none was replaced)
};

// Replaces the files as described above. `kaynak` names the backup in the journal and in the
// messages of a later start ("yedek3.arj"). On a failure every file is put back as it was.
GunlukluDegisimSonucu GunlukleYerineKoy(const QString& kok, const QString& kaynak,
                                        const QList<YerineKonacakDosya>& dosyalar);

// What the start did with one unfinished restore.
struct YarimGeriYukleme {
    enum class Sonuc {
        Tamamlandi,   // every restored file is in its place
        GeriAlindi,   // every data file is as it was before the restore
        Basarisiz,    // neither could be done; the journal stays for the next start
        BaskasiSuruyor,  // another computer is doing it now
    };
    Sonuc sonuc = Sonuc::Basarisiz;
    QString mesaj;  // Turkish, for the user
};

// Finishes or rolls back every unfinished restore of the data root (see above) and cleans up
// what a restore cut off before its journal left. Nothing opens a database here.
QList<YarimGeriYukleme> YarimKalanGeriYuklemeleriBitir(const QString& kok);

// At the start: the outcome of each unfinished restore, one message box each.
void YarimKalanGeriYuklemeleriBildir(const QList<YarimGeriYukleme>& sonuclar);

// When the file is missing because an unfinished restore holds it (set aside, or not yet moved
// in): the message that says so. A missing year database must then not be created empty.
std::optional<QString> GeriYuklemeninBekledigiDosya(const QString& kok, const QString& yol);

// Tests: called with the number of each step (a rename, a journal write or removal) just
// before it is done, counting from 0 within one call of GunlukleYerineKoy.
void GeriYuklemeAdimKancasiKur(std::function<void(int adim)> kanca);

}  // namespace nuvri
