// Registration of the job entry and exit notification windows.
#include "jobnotice/bulk/IseGirisCikisPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "jobnotice/bulk/Frm_IseGirisCikisXML.h"

namespace nuvri {

void IseGirisCikisPencereleriniKaydet()
{
    TekPencereKaydet(QStringLiteral("Frm_IseGirisCikisXML"),
                     [](QWidget* ust) { return new Frm_IseGirisCikisXML(ust); });
}

}  // namespace nuvri
