/*
 * Adds one factory to the window registry; it makes the window with connecting off, which an
 * opener's property can turn on before showing.
 */
#include "eokul/program/EOkulProgramPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "eokul/sayfa/frmInternettenBilgiAlma.h"

namespace nuvri {

void EOkulProgramPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("frmInternettenBilgiAlma"), [](QWidget* ust) {
        auto* pencere = new eokul::frmInternettenBilgiAlma(ust);
        pencere->IlkAcilistaBaglan = false;
        return pencere;
    });
}

}  // namespace nuvri
