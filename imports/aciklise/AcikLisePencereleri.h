// Offers the open-high-school student import to the main menu's dispatcher.
#pragma once

namespace nuvri {

// Frm_AcikLisedenOgrenciAl (menu item 103).
void AcikLisePencereleriniKaydet();

} // namespace nuvri
