// Registration of the open-high-school student import.
#include "imports/aciklise/AcikLisePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "imports/aciklise/Frm_AcikLisedenOgrenciAl.h"

namespace nuvri {

void AcikLisePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_AcikLisedenOgrenciAl"),
                  [](QWidget* ust) -> QWidget* { return new Frm_AcikLisedenOgrenciAl(ust); });
}

} // namespace nuvri
