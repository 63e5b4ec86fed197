// Registration of the student list windows.
#pragma once

namespace nuvri {

// The identity and SGK number list and the lists by class.
void OgrenciListePencereleriniKaydet();

} // namespace nuvri
