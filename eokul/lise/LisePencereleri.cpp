// Registration of the e-Okul reading windows.
#include "eokul/lise/LisePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "eokul/lise/frmLiseDevamsizlikAktar_Yeni.h"

namespace nuvri {

void LisePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("frmLiseDevamsizlikAktar_Yeni"),
                  [](QWidget* ust) { return new eokul::frmLiseDevamsizlikAktar_Yeni(ust); });
}

} // namespace nuvri
