// Registers the new-version notice with the main window's load and the update question with
// its menu bar.
#pragma once

namespace nuvri {

void SurumIslemleriniKaydet();

}  // namespace nuvri
