/*
 * Registers a factory for each settings window under the window's class name. No window is built
 * here: each factory makes a new one on the parent it is given, and Qt deletes it with that
 * parent.
 */
#include "settings/school/OkulAyarPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "settings/school/Frm_EMailProperties.h"
#include "settings/school/Frm_Takvim.h"
#include "settings/school/sabit_bilgiler.h"

namespace nuvri {

void OkulAyarPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("sabit_bilgiler"),
                  [](QWidget* ust) -> QWidget* { return new sabit_bilgiler(ust); });
    PencereKaydet(QStringLiteral("Frm_Takvim"),
                  [](QWidget* ust) -> QWidget* { return new Frm_Takvim(ust); });
    PencereKaydet(QStringLiteral("Frm_EMailProperties"),
                  [](QWidget* ust) -> QWidget* { return new Frm_EMailProperties(ust); });
}

} // namespace nuvri
