// Registers the e-Okul transfer program's entries: main-menu item 31 (the start on the
// students page), the attendance-kind window of item 129, the main window's "Eokul Tekrar
// Kur" button, and the deletions left for the next start.
#pragma once

namespace nuvri {

void EOkulPencereleriniKaydet();

}  // namespace nuvri
