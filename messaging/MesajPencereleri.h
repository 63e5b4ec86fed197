// Registration of the SMS and e-mail windows with the window registry, so the main menu and
// the form windows of later parts of the program open them by name.
#pragma once

namespace nuvri {

void MesajPencereleriniKaydet();

} // namespace nuvri
