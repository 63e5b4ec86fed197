// Offers the older notification's student selection and the e-Bildirge upload window to the
// registry, by their established names.
#pragma once

namespace nuvri {

// Frm_IseGirisCikisOgrenciSecimi (opened by the older notification window, which asks for it as
// "frmIseGirisOgrenciSec") and
// Frm_SGK_XML_Gonder (its property XMLDosya names the file to upload).
void SecimVeYuklemePencereleriniKaydet();

}  // namespace nuvri
