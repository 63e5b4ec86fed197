#include "insurance/declaration/BeyannamePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "insurance/declaration/Frm_SGK_XML_Olusturma.h"

namespace nuvri {

void BeyannamePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_SGK_XML_Olusturma"),
                  [](QWidget* ust) -> QWidget* { return new Frm_SGK_XML_Olusturma(ust); });
}

} // namespace nuvri
