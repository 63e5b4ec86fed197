// Registration of the whole-year import.
#include "imports/digerprogram/DigerProgramPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "imports/digerprogram/Frm_Diger_Program_Al.h"

namespace nuvri {

void DigerProgramPencereleriniKaydet()
{
    // Registering builds no window: a new one is created each time the callback runs, with the
    // widget passed in as parent.
    PencereKaydet(QStringLiteral("Frm_Diger_Program_Al"),
                  [](QWidget* ust) -> QWidget* { return new Frm_Diger_Program_Al(ust); });
}

} // namespace nuvri
