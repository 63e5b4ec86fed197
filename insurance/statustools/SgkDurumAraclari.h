// The student SGK status tools offered to the main menu: the workplace premium list, the
// bulk dependent flag and the petition / status certificate.
#pragma once

namespace nuvri {

void SgkDurumAraclariniKaydet();

} // namespace nuvri
