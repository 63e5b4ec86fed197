// Registration of the e-Okul reading windows.
#include "eokul/lise/LisePencereleri.h"

#include "core/startup/PencereKaydi.h"

namespace nuvri {

void LisePencereleriniKaydet()
{
}

} // namespace nuvri
