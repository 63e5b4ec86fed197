// Registration of the work-safety document windows.
#pragma once

namespace nuvri {

void IsGuvenligiPencereleriniKaydet();

} // namespace nuvri
