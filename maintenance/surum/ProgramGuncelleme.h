// The self-update: the newest package the version page names is downloaded from the page's
// folder, checked against the maker's signature published beside it before it is unpacked,
// unpacked in-process into a private folder, and the program file it holds is checked (its
// own signature in the package, and an executable for this machine) before it replaces the
// running program's file by a rename. The program then starts again. No batch file, no shell.
#pragma once

#include "core/startup/MenuCalistir.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri::surum {

struct GuncellemeOrtami {
    QString programDosyasi;  // the file that is replaced: the running program
    QStringList argumanlar;  // given to the new version when it starts
    QString geciciKlasor;    // where the private download folder is made
    QString mevcutSurum = ProgramSurumu();  // the version of the program that is replaced
    // Starts the new version once this program has ended, and ends this program. Tests put a
    // recorder in its place.
    std::function<void(const QString& program, const QStringList& argumanlar)> yenidenBaslat;
};

// The running program, its arguments, the system's temporary folder and YeniSurumuBaslat.
GuncellemeOrtami VarsayilanGuncellemeOrtami();

// The whole update, asking first when the page names a newer version than the program's.
// True when the file was replaced and the restart asked for. Every failed stage is told and
// leaves the program file as it was.
bool ProgramiGuncelle(const GuncellemeOrtami& ortam = VarsayilanGuncellemeOrtami());

// Unpacks the package into `hedef` (emptied first) and checks that the program file
// `programAdi` stands directly in it and is an executable of the kind of `ornek`. The
// messages of a missing or unfit program file are shown here; a package that cannot be
// unpacked gives false with the reason in `hata` and no message.
bool GuncellemePaketiAc(const QString& arsiv, const QString& hedef, const QString& programAdi,
                        const QString& ornek, QString* hata = nullptr);

// Whether the file is an ELF executable of the same class, byte order and machine as
// `ornek` (the program it would replace).
bool ExeBasligiVarMi(const QString& yol, const QString& ornek);

// Writes the new program beside the old one and renames it over it (the running program
// keeps its old file open until it ends); the old file's permissions are kept, with the
// execute bits. False with the reason when anything fails; the old file is then untouched.
bool ProgramDosyasiniDegistir(const QString& yeni, const QString& programDosyasi, QString* hata = nullptr);

// Leaves a process that waits until this program has ended (so the single-copy lock is
// free) and then runs the program with the arguments; ends this program.
void YeniSurumuBaslat(const QString& program, const QStringList& argumanlar);

}  // namespace nuvri::surum
