// Registration of the contract and internship document windows.
#include "contracts/SozlesmePencereleri.h"

#include "contracts/contract/sozlesme.h"
#include "core/startup/PencereKaydi.h"

namespace nuvri {

void SozlesmePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("sozlesme"), [](QWidget* ust) { return new sozlesme(ust); });
}

} // namespace nuvri
