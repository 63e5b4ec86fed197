// Offers the bank windows to the main menu's dispatcher and to later subsystems.
#pragma once

namespace nuvri {

// Frm_BankaTanimlari and the picker Frm_BankaSec.
void BankaPencereleriniKaydet();

}  // namespace nuvri
