// Registration of the definition windows.
#include "settings/definitions/TanimPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "settings/definitions/Frm_AlanDallariTanimlama.h"
#include "settings/definitions/Frm_Isletme_Gunleri_Tanimlama.h"
#include "settings/definitions/Frm_Sinif_Tanimlama.h"
#include "settings/definitions/Frm_Tanimlama.h"

namespace nuvri {

// Pairs each window name with a function that builds the window only when it is called. The name
// is the key a caller asks by, so changing it here means changing the callers too. Each window
// gets `ust` as its parent.
void TanimPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_Tanimlama"), [](QWidget* ust) { return new Frm_Tanimlama(ust); });
    PencereKaydet(QStringLiteral("Frm_AlanDallariTanimlama"),
                  [](QWidget* ust) { return new Frm_AlanDallariTanimlama(ust); });
    PencereKaydet(QStringLiteral("Frm_Sinif_Tanimlama"), [](QWidget* ust) { return new Frm_Sinif_Tanimlama(ust); });
    PencereKaydet(QStringLiteral("Frm_Isletme_Gunleri_Tanimlama"),
                  [](QWidget* ust) { return new Frm_Isletme_Gunleri_Tanimlama(ust); });
}

}  // namespace nuvri
