// Offers the spreadsheet imports to the main menu's dispatcher.
#pragma once

namespace nuvri {

// Frm_Ogrenci_Kayit_Excel (menu item 113).
void TabloAktarimPencereleriniKaydet();

} // namespace nuvri
