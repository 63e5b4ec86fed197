// Registration of the student windows with the main menu's dispatcher.
#pragma once

namespace nuvri {

// The student record window, the student picker with its marked copy, and the bulk number
// and name change and bulk deletion windows.
void OgrenciPencereleriniKaydet();

}  // namespace nuvri
