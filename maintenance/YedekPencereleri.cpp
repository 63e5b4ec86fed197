// Registration of the backup windows.
#include "maintenance/YedekPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "maintenance/EskiYedekPencereleri.h"
#include "maintenance/frmYedekAl.h"
#include "maintenance/frmyedekac.h"

namespace nuvri {

// Hands over a name and a factory for each window, so no window is built at registration. The
// delay matters because constructing a YedekPenceresi already closes the databases; each factory
// passes on the parent it is called with.
void YedekPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("frmYedekAl"), [](QWidget* ust) -> QWidget* { return new frmYedekAl(ust); });
    PencereKaydet(QStringLiteral("frmyedekac"), [](QWidget* ust) -> QWidget* { return new frmyedekac(ust); });
    // The older windows; nothing in the program opens them.
    PencereKaydet(QStringLiteral("frmYedekAl_yedek"), [](QWidget* ust) -> QWidget* { return new frmYedekAl_yedek(ust); });
    PencereKaydet(QStringLiteral("frmyedekac_yedek"), [](QWidget* ust) -> QWidget* { return new frmyedekac_yedek(ust); });
    PencereKaydet(QStringLiteral("Frm_Yedek"), [](QWidget* ust) -> QWidget* { return new Frm_Yedek(ust); });
}

}  // namespace nuvri
