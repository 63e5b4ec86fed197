#include "jobnotice/eskisecim/SecimVeYuklemePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "jobnotice/eskisecim/Frm_IseGirisCikisOgrenciSecimi.h"

namespace nuvri {

void SecimVeYuklemePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_IseGirisCikisOgrenciSecimi"),
                  [](QWidget* ust) { return new Frm_IseGirisCikisOgrenciSecimi(ust); });
}

}  // namespace nuvri
