// Registration of the contract and internship document windows.
#pragma once

namespace nuvri {

void SozlesmePencereleriniKaydet();

} // namespace nuvri
