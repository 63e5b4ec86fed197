// Offers the coordinator teacher record window to the main menu's dispatcher.
#pragma once

namespace nuvri {

void OgretmenPencereleriniKaydet();

}  // namespace nuvri
