#include "jobnotice/eski/EskiBildirimPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "jobnotice/eski/Frm_IseGirisCikisIslemi.h"
#include "jobnotice/eski/Frm_IseGirisCikisSabitler.h"

namespace nuvri {

void EskiBildirimPencereleriniKaydet()
{
    // No menu item opens these: they are offered through the registry by their names.
    PencereKaydet(QStringLiteral("Frm_IseGirisCikisIslemi"),
                  [](QWidget* ust) { return new Frm_IseGirisCikisIslemi(ust); });
    PencereKaydet(QStringLiteral("Frm_IseGirisCikisSabitler"),
                  [](QWidget* ust) { return new Frm_IseGirisCikisSabitler(ust); });
}

}  // namespace nuvri
