// Registration of the duty and guidance form windows.
#pragma once

namespace nuvri {

void GorevFormuPencereleriniKaydet();

}  // namespace nuvri
