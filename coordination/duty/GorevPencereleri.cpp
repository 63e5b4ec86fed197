// Registration of the duty-schedule windows.
#include "coordination/duty/GorevPencereleri.h"

#include "coordination/duty/FRM_GOREVSAATI_GIRISI.h"
#include "coordination/duty/GorevCizelgesi.h"
#include "coordination/duty/gorev_cizelgesi_giris_yeni2.h"
#include "core/startup/PencereKaydi.h"
#include "coordination/charts/CizelgePencereleri.h"  // the duty charts and lists

namespace nuvri {

void GorevPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("GorevCizelgesi"), [](QWidget* ust) { return new GorevCizelgesi(ust); });
    PencereKaydet(QStringLiteral("gorev_cizelgesi_giris_yeni2"),
                  [](QWidget* ust) { return new gorev_cizelgesi_giris_yeni2(ust); });
    PencereKaydet(QStringLiteral("FRM_GOREVSAATI_GIRISI"),
                  [](QWidget* ust) { return new FRM_GOREVSAATI_GIRISI(ust); });
    CizelgePencereleriniKaydet();
}

}  // namespace nuvri
