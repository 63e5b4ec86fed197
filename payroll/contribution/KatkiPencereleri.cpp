// Registration of the state-contribution payroll windows.
#include "payroll/contribution/KatkiPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "payroll/contribution/Frm_DevletKatkisiIsletmeBordrosu.h"
#include "payroll/payment/Frm_DevletKatkisiOdemeBordrosu.h"

namespace nuvri {

void DevletKatkisiPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_DevletKatkisiIsletmeBordrosu"),
                  [](QWidget* ust) { return new Frm_DevletKatkisiIsletmeBordrosu(ust); });
    // No menu item: the payroll window's "KATKI PAYI ÖDEME BORDROSU" opens it.
    PencereKaydet(QStringLiteral("Frm_DevletKatkisiOdemeBordrosu"),
                  [](QWidget* ust) { return new Frm_DevletKatkisiOdemeBordrosu(ust); });
}

} // namespace nuvri
