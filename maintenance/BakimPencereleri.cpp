// Registration of the maintenance windows.
#include "maintenance/BakimPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "maintenance/DosyaBakimi.h"
#include "maintenance/EskiBakimPencereleri.h"
#include "maintenance/GuncellemePencereleri.h"

namespace nuvri {

void BakimPencereleriniKaydet()
{
    // Each entry ties a name to a function that makes the window, so no window is built during
    // registration.
    PencereKaydet(QStringLiteral("Frm_Bakim"), [](QWidget* ust) -> QWidget* { return new Frm_Bakim(ust); });
    PencereKaydet(QStringLiteral("Frm_bakimuyari"), [](QWidget* ust) -> QWidget* { return new Frm_bakimuyari(ust); });
    // The older windows; nothing in the program opens them.
    PencereKaydet(QStringLiteral("frmBakim"), [](QWidget* ust) -> QWidget* { return new frmBakim(ust); });
    PencereKaydet(QStringLiteral("Frm_Dosya_Bakimi1"), [](QWidget* ust) -> QWidget* { return new Frm_Dosya_Bakimi1(ust); });
    PencereKaydet(QStringLiteral("frmUpdate"), [](QWidget* ust) -> QWidget* { return new frmUpdate(ust); });
    PencereKaydet(QStringLiteral("frmUpdate1"), [](QWidget* ust) -> QWidget* { return new frmUpdate1(ust); });
    // This window takes its opener twice, as the update window it works with and as the Qt parent.
    // The cast gives null when the opener is no GuncellemePenceresi, while the parent is still
    // passed on.
    PencereKaydet(QStringLiteral("Form_PassWord"), [](QWidget* ust) -> QWidget* {
        return new Form_PassWord(qobject_cast<GuncellemePenceresi*>(ust), ust);
    });
}

}  // namespace nuvri
