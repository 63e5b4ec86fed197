// The windows our e-Okul transfer program opens by name.
#pragma once

namespace nuvri {

// Registers frmInternettenBilgiAlma. Opened by name it only shows; it loads the page map and
// connects through MEBBİS at its first showing when the opener sets its property
// IlkAcilistaBaglan (the transfer program does).
void EOkulProgramPencereleriniKaydet();

}  // namespace nuvri
