// Registration of the backup windows.
#include "maintenance/YedekPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "maintenance/frmYedekAl.h"
#include "maintenance/frmyedekac.h"

namespace nuvri {

void YedekPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("frmYedekAl"), [](QWidget* ust) -> QWidget* { return new frmYedekAl(ust); });
    PencereKaydet(QStringLiteral("frmyedekac"), [](QWidget* ust) -> QWidget* { return new frmyedekac(ust); });
}

}  // namespace nuvri
