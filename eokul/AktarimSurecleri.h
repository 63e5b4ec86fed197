// The processes of the e-Okul transfer program: the processes whose program file lies in the
// install folder. A program of the same name elsewhere on the machine is never looked at or
// ended. The starter waits for them and the updater ends them before it replaces files.
#pragma once

#include "eokul/AktarimOrtami.h"

#include <QString>

namespace nuvri::eokul {

// Whether a process of that image name runs from the install folder.
bool IslemCalisiyorMu(const AktarimOrtami& ortam, const QString& imajAdi);
// Ends the processes of that image name that run from the install folder, with the
// processes they started; logged.
void IslemSonlandir(const AktarimOrtami& ortam, const QString& imajAdi);
// Waits until a process of that image name runs from the install folder, stepping the wait
// window (BeklemePenceresi); false after `saniye` seconds (0 or less: without end).
bool IslemBaslamasiniBekle(const AktarimOrtami& ortam, const QString& imajAdi, int saniye);

}  // namespace nuvri::eokul
