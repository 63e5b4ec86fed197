// Registration of the duty-schedule windows.
#include "coordination/duty/GorevPencereleri.h"

#include "coordination/assignments/AtamaPencereleri.h"
#include "coordination/charts/CizelgePencereleri.h"
#include "coordination/duty/FRM_GOREVSAATI_GIRISI.h"
#include "coordination/duty/GorevCizelgesi.h"
#include "coordination/duty/gorev_cizelgesi_giris_yeni2.h"
#include "coordination/teacherlists/OgretmenListePencereleri.h"
#include "coordination/tracking/EvrakTakipPencereleri.h"
#include "core/startup/PencereKaydi.h"

namespace nuvri {

// Registers three duty windows under the names by which they are requested, then calls the
// registration functions of the assignment, form-tracking, chart and teacher-list windows, so that
// one call covers the whole coordination part.
void GorevPencereleriniKaydet()
{
    // The lambda captures nothing and makes a new window on each call, handing ust to the
    // constructor.
    PencereKaydet(QStringLiteral("GorevCizelgesi"), [](QWidget* ust) { return new GorevCizelgesi(ust); });
    PencereKaydet(QStringLiteral("gorev_cizelgesi_giris_yeni2"),
                  [](QWidget* ust) { return new gorev_cizelgesi_giris_yeni2(ust); });
    PencereKaydet(QStringLiteral("FRM_GOREVSAATI_GIRISI"),
                  [](QWidget* ust) { return new FRM_GOREVSAATI_GIRISI(ust); });
    // The other window families of the coordination part come with the duty windows.
    AtamaPencereleriniKaydet();
    EvrakTakipPencereleriniKaydet();
    CizelgePencereleriniKaydet();
    OgretmenListePencereleriniKaydet();
}

}  // namespace nuvri
