// Starts the e-Okul transfer program "UI.exe" on the page asked for ("pageone" students,
// "pagethree" workplace attendance, "pagefour" school attendance), after installing or
// updating it, and waits until its process runs. The program gets its install folder, the
// flag that tells it who started it and the page as separate arguments, and the data root,
// school and year in its environment (NUVRI_ROOT, NUVRI_OKUL_NO, NUVRI_DERS_YILI).
//
// Its processes are those of AktarimSurecleri (the processes whose program file lies in the
// install folder), its please-wait window that of BeklemePenceresi.
#pragma once

#include "eokul/AktarimOrtami.h"
#include "eokul/AktarimSurecleri.h"
#include "eokul/BeklemePenceresi.h"

#include <QString>

namespace nuvri::eokul {

// Installs or updates, then starts the program. A second call while one runs (it yields to
// the event loop while it waits) returns at once.
void AktarimProgramiAc(const AktarimOrtami& ortam, const QString& sayfa);

}  // namespace nuvri::eokul
