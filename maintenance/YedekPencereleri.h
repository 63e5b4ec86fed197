// Offers the backup and restore windows to the main window's toolbar and menu bar.
#pragma once

namespace nuvri {

// frmYedekAl ("Yedek Al"), frmyedekac ("Yedekleri Geri Yükle").
void YedekPencereleriniKaydet();

}  // namespace nuvri
