// Offers the workplace windows to the main menu's dispatcher and to later subsystems.
#pragma once

namespace nuvri {

// Frm_Isletme_Kayit, toplu_isletmesemtkodu_isle and the picker isletme_genel_liste.
void IsletmePencereleriniKaydet();

}  // namespace nuvri
