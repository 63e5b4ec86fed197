// Files, folders and paths; opening files and addresses with the desktop's default program;
// starting a program and waiting for it; placing windows on the screen.
#pragma once

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

class QWidget;

namespace nuvri {

// With `klasorDe`: true when a file or a folder of that name exists. Without it: true when
// it is a file that can be opened for reading.
bool DosyaVarmi(const QString& yol, bool klasorDe = false);

// Deletes the file, read-only or not. Wildcards ("*", "?") in the file-name part delete every
// matching file of the folder, letter case ignored ("*.*" is every file). Folders are never
// deleted; errors are ignored.
void DosyaSil(const QString& yol);

// Names of the "*.MDB" entries (any letter case) of the data folder (the program folder's
// "Data", VeriKlasoru() of the working context), sorted by exact text comparison, at most 255.
QStringList VeriDosyalariListele(const QString& veriKlasoru);

// The picture (its content decides the format, whatever the extension says), or a null
// image, with the reader's reason in `hata`, when it cannot be loaded.
QImage ResimYukle(const QString& yol, QString* hata = nullptr);
// Writes the picture as a JPEG file through a temporary file renamed into place, making the
// folder when it is missing. False with the reason in `hata` when it could not be written.
bool ResimJpgYaz(const QString& yol, const QImage& resim, QString* hata = nullptr);

// Forces a file's content, or a folder's entries (a rename in it), to the disk. False when it
// cannot be opened or synced.
bool DiskeYaz(const QString& yol);

// Copies the file under a temporary name beside the target and renames it into place, so a
// copy cut off at any moment never leaves a half-written file under the target's name. With
// `degistir` an existing target is replaced; without it an existing one is kept and the copy
// fails. The copy has the mode and group of the file it replaces (a new file's of that folder
// where none stands; never the source's), given before it takes the name
// (db::copyFile). The target's folder is made when missing. False (and the reason in `hata`)
// on failure.
bool DosyaKopyalaYerineKoy(const QString& kaynak, const QString& hedef, bool degistir, QString* hata = nullptr);

// "Yedek1.Arj" (Monday) ... "Yedek7.Arj" (Sunday).
QString YedekDosyaAdi(const QDate& tarih);

// A part of a file name taken from what a user typed (a teacher's name): trimmed, with path
// separators (/ \ :), control characters and ".." dropped; Turkish letters and blanks stay.
QString GuvenliDosyaAdiParcasi(const QString& metin);
// True when the path names a file directly inside the folder.
bool DosyaKlasorunIcinde(const QString& klasor, const QString& yol);

// Creates every missing level of the folder. True when the folder is there afterwards (made
// now or before); false when it could not be made (a file in the way, no right to write, an
// empty path).
bool KlasorOlustur(const QString& klasor);

// Deletes the folder's files and sub-folders with their content; the folder itself stays.
// The first failure ends the deletion (what was deleted stays deleted); false then.
// Symbolic links are removed, never followed.
bool KlasorIcerigiSil(const QString& klasor);

// Pieces of a path, in Turkish upper case: 1 the folder with its trailing "/" (the whole
// path when it has no "/"), 2 the file name, 3 the server part "//SERVER/" of a network
// path ("" otherwise; there are no drive letters here). Other part numbers give "".
QString YolParcasi(const QString& yol, int parca);

// Opens a file, a folder or a web address with the desktop's default program. When that
// fails, a warning says what could not be opened and why, and the program goes on.
// True when it was handed over.
bool Gotoweb(const QString& hedef);

// Opens a file or an address with its default program, silently. As the callers test it:
// above 32 means it was handed over; 2 when the file does not exist, 31 when no program took it.
long DosyaAc(const QString& hedef);

// The warning for a target DosyaAc could not open, by its result code.
QString AcilamadiMesaji(const QString& hedef, long sonucKodu);

// Starts the program with its arguments (no shell) and waits until it ends, letting the
// window's queued events run meanwhile. A program that cannot be started gets a warning;
// false then.
bool ShellBekle(const QString& program, const QStringList& argumanlar = {});

// Starts the program with its arguments (no shell) in the folder and does not wait. A
// program that cannot be started gets a warning; false then.
bool ProgramBaslat(const QString& program, const QStringList& argumanlar = {}, const QString& klasor = {});

// One program the desktop may have: its name on PATH and its arguments.
struct MasaustuAraci {
    QString program;
    QStringList argumanlar;
};
// Starts the first of the tools that is installed (found on PATH), without a shell and
// without waiting. False, and nothing said, when none is installed or it cannot start.
bool IlkBulunaniBaslat(const QList<MasaustuAraci>& araclar);
// The desktop's word processor and spreadsheet (LibreOffice Writer and Calc), silently
// false when they are not installed.
bool WordAc();
bool ExcelAc();

// Centres the window over the main window "ANA_FORM" (the main window itself on the screen).
void FormuOrtala(QWidget* pencere);
// Centres the window on its screen.
void FormuEkranaOrtala(QWidget* pencere);

}  // namespace nuvri
