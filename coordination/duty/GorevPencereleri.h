// Offers the duty-schedule windows to the main menu's dispatcher.
#pragma once

namespace nuvri {

// GorevCizelgesi and gorev_cizelgesi_giris_yeni2 (the menu chooses one by the school's duty
// model) and FRM_GOREVSAATI_GIRISI.
void GorevPencereleriniKaydet();

}  // namespace nuvri
