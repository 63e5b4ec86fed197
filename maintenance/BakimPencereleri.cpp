// Registration of the maintenance windows.
#include "maintenance/BakimPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "maintenance/DosyaBakimi.h"

namespace nuvri {

void BakimPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_Bakim"), [](QWidget* ust) -> QWidget* { return new Frm_Bakim(ust); });
    PencereKaydet(QStringLiteral("Frm_bakimuyari"), [](QWidget* ust) -> QWidget* { return new Frm_bakimuyari(ust); });
}

}  // namespace nuvri
