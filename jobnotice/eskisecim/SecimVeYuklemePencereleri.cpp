#include "jobnotice/eskisecim/SecimVeYuklemePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "jobnotice/ebildirge/Frm_SGK_XML_Gonder.h"
#include "jobnotice/eskisecim/Frm_IseGirisCikisOgrenciSecimi.h"

namespace nuvri {

void SecimVeYuklemePencereleriniKaydet()
{
    // The older notification window's "Öğrenci Seçimi" opens it by this name.
    PencereKaydet(QStringLiteral("Frm_IseGirisCikisOgrenciSecimi"),
                  [](QWidget* ust) { return new Frm_IseGirisCikisOgrenciSecimi(ust); });
    PencereKaydet(QStringLiteral("Frm_SGK_XML_Gonder"), [](QWidget* ust) { return new Frm_SGK_XML_Gonder(ust); });
}

}  // namespace nuvri
