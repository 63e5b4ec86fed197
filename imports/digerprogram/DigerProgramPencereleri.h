// Offers the whole-year import from another program to the main menu's dispatcher.
#pragma once

namespace nuvri {

// Frm_Diger_Program_Al (menu item 104).
void DigerProgramPencereleriniKaydet();

} // namespace nuvri
