// Offers the teacher imports to the windows that open them by name: Frm_Lorvek_Program_Al
// (duty-schedule window), Frm_Lorvek_Ogretmen_Al and Frm_DevamdanOgretmenAl (teacher record
// window).
#pragma once

namespace nuvri {

void OgretmenAktarimPencereleriniKaydet();

} // namespace nuvri
