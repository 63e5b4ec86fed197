// Offers the windows of tracked forms to the main menu's dispatcher.
#pragma once

namespace nuvri {

// frmBarkodOnayi and frmBarkodOnayListesi.
void EvrakTakipPencereleriniKaydet();

}  // namespace nuvri
