// Offers the repair and compaction window (menu item 95) and the maintenance windows.
#pragma once

namespace nuvri {

void BakimPencereleriniKaydet();

}  // namespace nuvri
