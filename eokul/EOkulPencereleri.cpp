/*
 * Hands callbacks to the startup code's registries and runs none of the work itself. Each callback
 * asks for the default environment when it is called, not at registration, so this function needs
 * no environment of its own and keeps none.
 */
#include "eokul/EOkulPencereleri.h"

#include "core/startup/KurulumDugmeleri.h"
#include "core/startup/MenuCalistir.h"
#include "core/startup/PencereKaydi.h"
#include "core/startup/frmSplash.h"
#include "eokul/AktarimKurulumu.h"
#include "eokul/AktarimOrtami.h"
#include "eokul/AktarimProgrami.h"
#include "eokul/BekleyenSilmeler.h"
#include "eokul/Frm_devamsizTipisec.h"

namespace nuvri {

void EOkulPencereleriniKaydet()
{
    AktarimProgramiAcKaydet([](const QString& sayfa) { eokul::AktarimProgramiAc(eokul::VarsayilanAktarimOrtami(), sayfa); });
    // Each call creates a new window under the parent it is given.
    PencereKaydet(QStringLiteral("Frm_devamsizTipisec"), [](QWidget* ust) { return new eokul::Frm_devamsizTipisec(ust); });
    KurulumDugmesiKaydet(QStringLiteral("btn_eokulkur"),
                         [] { eokul::AktarimKurulumu(eokul::VarsayilanAktarimOrtami()).EOkulTekrarKur(); });
    AcilisIsiKaydet(QStringLiteral("EOkulBekleyenSilmeler"),
                    [] { eokul::BekleyenSilmeleriCalistir(eokul::VarsayilanAktarimOrtami()); });
}

}  // namespace nuvri
