// Registration of the work-safety document windows.
#include "workplaces/IsGuvenligiPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "workplaces/safety/Frm_IsGuvenligiEgitimBelgesi.h"

namespace nuvri {

void IsGuvenligiPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_IsGuvenligiEgitimBelgesi"),
                  [](QWidget* ust) { return new Frm_IsGuvenligiEgitimBelgesi(ust); });
}

} // namespace nuvri
