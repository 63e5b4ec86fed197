/*
 * Registers under the name FrmMAOLInternet a maker that creates the update window with the given
 * parent.
 */
#include "imports/aciklise/MaolPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "imports/aciklise/FrmMAOLInternet.h"

namespace nuvri {

void MaolPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("FrmMAOLInternet"),
                  [](QWidget* ust) -> QWidget* { return new aciklise::FrmMAOLInternet(ust); });
}

}  // namespace nuvri
