// Offers the coordinator teacher lists and forms to the main menu's dispatcher.
#pragma once

namespace nuvri {

// koordinator_ogretmen_listesi, koordinator_ogretmen_gozlemformu, koordinatorogr_ogrenci_listesi
// and Frm_Isletmeye_Atanan_Ogretmenler.
void OgretmenListePencereleriniKaydet();

}  // namespace nuvri
