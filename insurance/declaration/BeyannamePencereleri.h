// Offers the declaration desk's windows to the dispatcher: Frm_SGK_XML_Olusturma (main-menu
// item "SGK Aylık Prim ve Hizmet Belgesi") and Frm_BeyannameBilgileri (the e-declaration header data,
// opened by the desk and by the payroll's combined e-declaration).
#pragma once

namespace nuvri {

void BeyannamePencereleriniKaydet();

} // namespace nuvri
