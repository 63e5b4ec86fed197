// Registration of the one-page workplace form windows.
#pragma once

namespace nuvri {

void IsletmeFormPencereleriniKaydet();

} // namespace nuvri
