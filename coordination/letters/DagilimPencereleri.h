// Registration of the coordinator-student distribution windows.
#pragma once

namespace nuvri {

// ogretmen_ogrenci_dagilimi_ustyazili (item 92), ogretmen_ogrenci_dagilimi (105) and
// ogretmen_ogrenci_dagilimi_ustyazili_foto (42).
void DagilimPencereleriniKaydet();

}  // namespace nuvri
