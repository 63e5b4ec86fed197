// Registration of the grade windows.
#include "students/grades/PuanPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "students/grades/puan_bildirim_formu.h"

namespace nuvri {

void PuanPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("puan_bildirim_formu"), [](QWidget* ust) { return new puan_bildirim_formu(ust); });
}

} // namespace nuvri
