// Offers the windows that take e-Okul's staged data into the year to the main menu's
// dispatcher.
#pragma once

namespace nuvri {

// frmInternetBilgileriAktar (menu item 32), frmInternetDevamsizlikAktar (33),
// Frm_CiftOlanNumaralar (130) and Frm_EOkulNuvriKarsilastirma (from the student transfer).
void EOkulAktarimPencereleriniKaydet();

} // namespace nuvri
