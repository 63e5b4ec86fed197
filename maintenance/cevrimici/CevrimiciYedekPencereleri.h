// Registration of the online backup windows.
#pragma once

namespace nuvri {

// frmSendCalismaToKemru (menu item 107) and frmReceiveCalismaFromKemru (item 108).
void CevrimiciYedekPencereleriniKaydet();

}  // namespace nuvri
