// Offers the school settings windows to the main menu's dispatcher: the settings window
// (sabit_bilgiler), the working calendar (Frm_Takvim) and the mail account settings
// (Frm_EMailProperties, which the mail windows open too).
#pragma once

namespace nuvri {

void OkulAyarPencereleriniKaydet();

} // namespace nuvri
