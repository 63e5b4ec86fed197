// Registration of the job entry and exit notification windows.
#include "jobnotice/bulk/IseGirisCikisPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "jobnotice/bulk/Frm_IseGirisCikisXML.h"
#include "jobnotice/sgk/Frm_IseGirisTarihiAl_SGK.h"
#include "jobnotice/tektek/Frm_IseGirisCikisTekTek.h"

namespace nuvri {

void IseGirisCikisPencereleriniKaydet()
{
    TekPencereKaydet(QStringLiteral("Frm_IseGirisCikisXML"),
                     [](QWidget* ust) { return new Frm_IseGirisCikisXML(ust); });
    // Item 55: reading job entry and exit dates back from SGK.
    PencereKaydet(QStringLiteral("Frm_IseGirisTarihiAl_SGK"),
                  [](QWidget* ust) { return new Frm_IseGirisTarihiAl_SGK(ust); });
    // "TEK TEK SGK'YA GÖNDER": the one-by-one notification window over the notification window.
    PencereKaydet(QStringLiteral("Frm_IseGirisCikisTekTek"),
                  [](QWidget* ust) { return new Frm_IseGirisCikisTekTek(ust); });
}

}  // namespace nuvri
