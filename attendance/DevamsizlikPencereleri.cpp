// Registration of the attendance windows.
#include "attendance/DevamsizlikPencereleri.h"

#include "attendance/entry/DevamsizlikGirisi.h"
#include "attendance/entry/Frm_TopluDevamsizlikIsleme.h"
#include "attendance/entry/frmOgrenciDevamsizlikIsleme.h"
#include "core/startup/PencereKaydi.h"

namespace nuvri {

void DevamsizlikPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("DevamsizlikGirisi"), [](QWidget* ust) { return new DevamsizlikGirisi(ust); });
    PencereKaydet(QStringLiteral("Frm_TopluDevamsizlikIsleme"),
                  [](QWidget* ust) { return new Frm_TopluDevamsizlikIsleme(ust); });
    PencereKaydet(QStringLiteral("frmOgrenciDevamsizlikIsleme"),
                  [](QWidget* ust) { return new frmOgrenciDevamsizlikIsleme(ust); });
}

}  // namespace nuvri
