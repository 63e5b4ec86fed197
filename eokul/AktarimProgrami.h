// Starts the e-Okul transfer program "UI.exe" on the page asked for ("pageone" students,
// "pagethree" workplace attendance, "pagefour" school attendance), after installing or
// updating it, and waits until its process runs. The program gets its install folder, the
// flag that tells it who started it and the page as separate arguments, and the data root,
// school and year in its environment (NUVRI_ROOT, NUVRI_OKUL_NO, NUVRI_DERS_YILI).
//
// Its processes are the processes whose program file lies in the install folder: a program of
// the same name elsewhere on the machine is never looked at or ended.
#pragma once

#include "eokul/AktarimOrtami.h"

#include <QString>

namespace nuvri::eokul {

// Installs or updates, then starts the program. A second call while one runs (it yields to
// the event loop while it waits) returns at once.
void AktarimProgramiAc(const AktarimOrtami& ortam, const QString& sayfa);

// Whether a process of that image name runs from the install folder.
bool IslemCalisiyorMu(const AktarimOrtami& ortam, const QString& imajAdi);
// Waits until it does, stepping the wait window; false after `saniye` seconds (0 or less:
// without end).
bool IslemBaslamasiniBekle(const AktarimOrtami& ortam, const QString& imajAdi, int saniye);
// Ends the processes of that image name that run from the install folder, with the
// processes they started; logged.
void IslemSonlandir(const AktarimOrtami& ortam, const QString& imajAdi);

// The please-wait window.
void BeklemePenceresiAc(int adim);
void IlerlemeArtir();
void BeklemeMesajiYaz(const QString& metin);
void BeklemePenceresiKapat();

}  // namespace nuvri::eokul
