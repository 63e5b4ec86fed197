// Offers the window of the carry-over from an earlier year to the main menu's dispatcher.
#pragma once

namespace nuvri {

// Frm_Gecmis_Yildan_Veri_Aktarimi (menu item 98).
void GecmisYilPencereleriniKaydet();

}  // namespace nuvri
