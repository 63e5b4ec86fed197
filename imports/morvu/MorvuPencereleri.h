// Offers the Morvu student and absence imports to the main menu's dispatcher.
#pragma once

namespace nuvri {

// Frm_Morvu_Ogrenci_Al (menu item 121) and Frm_Morvu_Devamsizlik_Al (menu item 122).
void MorvuPencereleriniKaydet();

} // namespace nuvri
