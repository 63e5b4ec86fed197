// Offers the windows of coordinator assignments to the main menu's dispatcher.
#pragma once

namespace nuvri {

// Frm_OgretmeneIsletmeOgrenciAtama and Frm_OgretmeneIsletmeAtama.
void AtamaPencereleriniKaydet();

}  // namespace nuvri
