// The updater, "update.exe" in the data root, that the menu item "Versiyon Güncelle
// (INTERNET'ten)" starts as the program ends. It runs the self-update with its signature checks
// against the configured version page: the newest package is downloaded, checked, unpacked
// and its program file, checked again, replaces the program; the program then starts again. On
// every other outcome (nothing newer, no answer, a refused package, the clerk's No) the program
// starts again as it was, so the clerk is never left without it.
//
// The menu item gives it the updater key and the program number on its command line, and in
// its environment the data root (NUVRI_ROOT), the program file to replace (NUVRI_PROGRAMI) and
// that program's version (NUVRI_PROGRAM_SURUMU).
#pragma once

#include "maintenance/surum/ProgramGuncelleme.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace nuvri::surum {

// The key the updater expects first on its command line: Nuvri.ini [Uretici]
// GuncelleyiciAnahtari, "wov4484" when unset.
QString GuncelleyiciAnahtari();

// The environment variables the menu item sets for the updater.
inline QString GuncelleyiciKokDegiskeni() { return QStringLiteral("NUVRI_ROOT"); }
inline QString GuncelleyiciProgramDegiskeni() { return QStringLiteral("NUVRI_PROGRAMI"); }
inline QString GuncelleyiciSurumDegiskeni() { return QStringLiteral("NUVRI_PROGRAM_SURUMU"); }

// The updater's whole run: its arguments (the program's name first), its environment, and how
// the program starts again (YeniSurumuBaslat unless a test records it). The exit code: 0 the
// program was updated or is current, 1 nothing was updated, 2 the updater was not started by
// the program (a message says so and nothing else happens).
int GuncelleyiciCalistir(const QStringList& argumanlar, const QProcessEnvironment& ortam,
                         const std::function<void(const QString&, const QStringList&)>& yenidenBaslat = YeniSurumuBaslat);

}  // namespace nuvri::surum
