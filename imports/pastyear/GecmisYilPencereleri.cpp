// Registration of the carry-over window.
#include "imports/pastyear/GecmisYilPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "imports/pastyear/Frm_Gecmis_Yildan_Veri_Aktarimi.h"

namespace nuvri {

// Registers a factory, not a window: each call of the lambda makes a new instance with ust passed
// as its parent.
void GecmisYilPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_Gecmis_Yildan_Veri_Aktarimi"),
                  [](QWidget* ust) -> QWidget* { return new Frm_Gecmis_Yildan_Veri_Aktarimi(ust); });
}

}  // namespace nuvri
