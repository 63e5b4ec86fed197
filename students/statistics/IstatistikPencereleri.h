// Registration of the statistics and workplace form windows of subsystem 14.
#pragma once

namespace nuvri {

void IstatistikPencereleriniKaydet();

} // namespace nuvri
