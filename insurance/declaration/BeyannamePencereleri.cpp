/*
 * Registers two factories under the windows' class names; each window is built when its factory
 * runs, with the parent handed in, and not at registration.
 */
#include "insurance/declaration/BeyannamePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "insurance/declaration/Frm_BeyannameBilgileri.h"
#include "insurance/declaration/Frm_SGK_XML_Olusturma.h"

namespace nuvri {

void BeyannamePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_SGK_XML_Olusturma"),
                  [](QWidget* ust) -> QWidget* { return new Frm_SGK_XML_Olusturma(ust); });
    PencereKaydet(QStringLiteral("Frm_BeyannameBilgileri"),
                  [](QWidget* ust) -> QWidget* { return new Frm_BeyannameBilgileri(ust); });
}

} // namespace nuvri
