// Registration of the older single-window job notification and its constants window.
#pragma once

namespace nuvri {

void EskiBildirimPencereleriniKaydet();

}  // namespace nuvri
