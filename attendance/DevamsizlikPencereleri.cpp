// Registration of the attendance windows.
#include "attendance/DevamsizlikPencereleri.h"

#include "attendance/entry/DevamsizlikGirisi.h"
#include "attendance/entry/Frm_TopluDevamsizlikIsleme.h"
#include "attendance/entry/frmOgrenciDevamsizlikIsleme.h"
#include "attendance/forms/devamsizlik_bildirme_formu.h"
#include "core/startup/PencereKaydi.h"

namespace nuvri {

void DevamsizlikPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("DevamsizlikGirisi"), [](QWidget* ust) { return new DevamsizlikGirisi(ust); });
    PencereKaydet(QStringLiteral("Frm_TopluDevamsizlikIsleme"),
                  [](QWidget* ust) { return new Frm_TopluDevamsizlikIsleme(ust); });
    PencereKaydet(QStringLiteral("frmOgrenciDevamsizlikIsleme"),
                  [](QWidget* ust) { return new frmOgrenciDevamsizlikIsleme(ust); });
    PencereKaydet(QStringLiteral("devamsizlik_bildirme_formu"),
                  [](QWidget* ust) { return new devamsizlik_bildirme_formu(ust); });
}

}  // namespace nuvri
