// Registration of the e-Okul reading windows.
#include "eokul/lise/LisePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "eokul/lise/frmLiseOgrenci.h"
#include "eokul/lise/frmLiseSinif.h"
#include "eokul/lise/frmLiseDevamsizlikAktar_Yeni.h"

namespace nuvri {

// The registry gets factories, not windows: nothing is built here, and each call of a factory
// makes a new window with `ust` as its parent. A window can be opened only by the exact name given
// here.
void LisePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("frmLiseSinif"), [](QWidget* ust) -> QWidget* { return new eokul::frmLiseSinif(ust); });
    PencereKaydet(QStringLiteral("frmLiseOgrenci"),
                  [](QWidget* ust) -> QWidget* { return new eokul::frmLiseOgrenci(ust); });
    PencereKaydet(QStringLiteral("frmLiseDevamsizlikAktar_Yeni"),
                  [](QWidget* ust) { return new eokul::frmLiseDevamsizlikAktar_Yeni(ust); });
}

} // namespace nuvri
