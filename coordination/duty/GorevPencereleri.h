// Offers the duty-schedule windows, and the other coordination windows, to the main menu's
// dispatcher.
#pragma once

namespace nuvri {

// GorevCizelgesi and gorev_cizelgesi_giris_yeni2 (the menu chooses one by the school's duty
// model) and FRM_GOREVSAATI_GIRISI; with them the assignment windows (AtamaPencereleriniKaydet)
// and the windows of tracked forms (EvrakTakipPencereleriniKaydet).
void GorevPencereleriniKaydet();

}  // namespace nuvri
