// Registers the new-version notice with the main window's load.
#pragma once

namespace nuvri {

void SurumIslemleriniKaydet();

}  // namespace nuvri
