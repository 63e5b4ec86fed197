// Registration of the combined e-declaration window.
#include "payroll/edeclaration/TopluBeyannamePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "payroll/edeclaration/Frm_EBeyanname_Bordro_Nuvri.h"

namespace nuvri {

// Registers a factory lambda under the window's class name; each call of it builds a new window
// owned by the passed widget.
void TopluBeyannamePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_EBeyanname_Bordro_Nuvri"),
                  [](QWidget* ust) -> QWidget* { return new Frm_EBeyanname_Bordro_Nuvri(ust); });
}

} // namespace nuvri
