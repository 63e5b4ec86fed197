// Offers the open-high-school update from the ministry's site to the main menu's dispatcher.
#pragma once

namespace nuvri {

// FrmMAOLInternet (menu item 114, modeless).
void MaolPencereleriniKaydet();

}  // namespace nuvri
