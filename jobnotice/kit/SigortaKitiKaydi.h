// What the helper kit's part offers the rest of the program: the preparation of main-menu item
// 55, the browser choice of the one-by-one command, the main window's "Sigorta Tekrar Kur"
// button, and the kit's left-over work at the next start of the program.
#pragma once

#include "core/startup/KurulumDugmeleri.h"

namespace nuvri {

// The "Sigorta Tekrar Kur" row of the main window's download-and-install buttons.
KurulumPaketi SigortaKurulumPaketi();

void SigortaKitiniKaydet();

}  // namespace nuvri
