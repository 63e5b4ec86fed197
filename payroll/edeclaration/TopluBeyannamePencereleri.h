// Offers the combined e-declaration window to the main menu's dispatcher.
#pragma once

namespace nuvri {

// Frm_EBeyanname_Bordro_Nuvri ("E_Beyanname XML (Bordro ve Nuvri)").
void TopluBeyannamePencereleriniKaydet();

} // namespace nuvri
