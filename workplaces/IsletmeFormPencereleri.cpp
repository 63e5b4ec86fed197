// Registration of the one-page workplace form windows.
#include "workplaces/IsletmeFormPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "workplaces/forms/Frm_IsKazasiFormu.h"
#include "workplaces/forms/Frm_SaglikRaporu.h"

namespace nuvri {

void IsletmeFormPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_IsKazasiFormu"),
                  [](QWidget* ust) { return new Frm_IsKazasiFormu(ust); });
    PencereKaydet(QStringLiteral("Frm_SaglikRaporu"),
                  [](QWidget* ust) { return new Frm_SaglikRaporu(ust); });
}

} // namespace nuvri
