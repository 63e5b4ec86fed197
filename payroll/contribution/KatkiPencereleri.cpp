// Registration of the state-contribution payroll windows.
#include "payroll/contribution/KatkiPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "payroll/contribution/Frm_DevletKatkisiIsletmeBordrosu.h"

namespace nuvri {

void DevletKatkisiPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_DevletKatkisiIsletmeBordrosu"),
                  [](QWidget* ust) { return new Frm_DevletKatkisiIsletmeBordrosu(ust); });
}

} // namespace nuvri
