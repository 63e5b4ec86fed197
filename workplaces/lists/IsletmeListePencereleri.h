// Registration of the workplace lists and statistics windows.
#pragma once

namespace nuvri {

void IsletmeListePencereleriniKaydet();

} // namespace nuvri
