// Offers the e-Okul reading windows to the window registry, where the e-Okul browser window
// opens them by name.
#pragma once

namespace nuvri {

void LisePencereleriniKaydet();

} // namespace nuvri
