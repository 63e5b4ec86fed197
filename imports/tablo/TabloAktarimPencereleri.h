// Offers the spreadsheet imports to the main menu's dispatcher.
#pragma once

namespace nuvri {

// Frm_Ogrenci_Kayit_Excel (menu item 113), Frm_Isletme_Kayit_Excel (menu item 111),
// exceldenDevamsizlikAl (menu item 20).
void TabloAktarimPencereleriniKaydet();

} // namespace nuvri
