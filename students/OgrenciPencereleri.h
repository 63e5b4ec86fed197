// Registration of the student windows with the main menu's dispatcher.
#pragma once

namespace nuvri {

// The student record window and the student picker with its marked copy.
void OgrenciPencereleriniKaydet();

}  // namespace nuvri
