// Offers the job entry and exit notification windows to the main menu's dispatcher.
#pragma once

namespace nuvri {

// Frm_IseGirisCikisXML, as the one instance of the whole run (menu item 127 shows it; item 55
// sets its IsWindows11 without showing it).
void IseGirisCikisPencereleriniKaydet();

}  // namespace nuvri
