// The windows of the core that the main menu opens through the window registry.
#pragma once

namespace nuvri {

// Registers Form_Kullanici1 (users and rights).
void CekirdekPencereleriniKaydet();

}  // namespace nuvri
