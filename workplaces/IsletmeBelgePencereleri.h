// Registration of the official workplace form windows.
#pragma once

namespace nuvri {

void IsletmeBelgePencereleriniKaydet();

} // namespace nuvri
