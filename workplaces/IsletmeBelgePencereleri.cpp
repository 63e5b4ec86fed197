// Registration of the official workplace form windows.
#include "workplaces/IsletmeBelgePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "workplaces/official/alan_bildirme.h"
#include "workplaces/official/isletme_protokol.h"

namespace nuvri {

void IsletmeBelgePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("alan_bildirme"), [](QWidget* ust) { return new alan_bildirme(ust); });
    PencereKaydet(QStringLiteral("isletme_protokol"), [](QWidget* ust) { return new isletme_protokol(ust); });
}

} // namespace nuvri
