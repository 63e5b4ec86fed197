// Offers the state-contribution payroll windows to the main menu's dispatcher.
#pragma once

namespace nuvri {

// Frm_DevletKatkisiIsletmeBordrosu ("İşletme Devlet Katkısı Bordrosu").
void DevletKatkisiPencereleriniKaydet();

} // namespace nuvri
