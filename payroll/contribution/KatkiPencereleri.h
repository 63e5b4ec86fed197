// Offers the state-contribution payroll windows to the main menu's dispatcher.
#pragma once

namespace nuvri {

// Frm_DevletKatkisiIsletmeBordrosu ("İşletme Devlet Katkısı Bordrosu") and the payment payroll
// Frm_DevletKatkisiOdemeBordrosu, which that window opens.
void DevletKatkisiPencereleriniKaydet();

} // namespace nuvri
