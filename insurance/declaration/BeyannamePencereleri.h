// Offers the declaration desk's windows to the dispatcher: Frm_SGK_XML_Olusturma (main-menu
// item "SGK Aylık Prim ve Hizmet Belgesi").
#pragma once

namespace nuvri {

void BeyannamePencereleriniKaydet();

} // namespace nuvri
