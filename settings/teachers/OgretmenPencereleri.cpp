// Registration of the coordinator teacher windows.
#include "settings/teachers/OgretmenPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "settings/teachers/Frm_Ogretmen_Kayit.h"

namespace nuvri {

void OgretmenPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_Ogretmen_Kayit"), [](QWidget* ust) { return new Frm_Ogretmen_Kayit(ust); });
}

}  // namespace nuvri
