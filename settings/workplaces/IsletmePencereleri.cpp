// Registration of the workplace windows.
#include "settings/workplaces/IsletmePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "settings/workplaces/Frm_Isletme_Kayit.h"
#include "settings/workplaces/isletme_genel_liste.h"
#include "settings/workplaces/toplu_isletmesemtkodu_isle.h"

namespace nuvri {

// Registers the workplace windows under their class names, each with a function that creates the
// window for the parent it is given, so that no window is built until its function is called.
void IsletmePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_Isletme_Kayit"), [](QWidget* ust) { return new Frm_Isletme_Kayit(ust); });
    PencereKaydet(QStringLiteral("toplu_isletmesemtkodu_isle"),
                  [](QWidget* ust) { return new toplu_isletmesemtkodu_isle(ust); });
    PencereKaydet(QStringLiteral("isletme_genel_liste"), [](QWidget* ust) { return new isletme_genel_liste(ust); });
}

}  // namespace nuvri
