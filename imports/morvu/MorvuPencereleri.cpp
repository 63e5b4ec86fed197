// Registration of the Morvu imports.
#include "imports/morvu/MorvuPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "imports/morvu/Frm_Morvu_Devamsizlik_Al.h"
#include "imports/morvu/Frm_Morvu_Ogrenci_Al.h"

namespace nuvri {

// Hands over factories under the names the windows are asked for; no window is built here. Each
// lambda creates a new window on every call, with the given widget as parent.
void MorvuPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_Morvu_Ogrenci_Al"),
                  [](QWidget* ust) -> QWidget* { return new Frm_Morvu_Ogrenci_Al(ust); });
    PencereKaydet(QStringLiteral("Frm_Morvu_Devamsizlik_Al"),
                  [](QWidget* ust) -> QWidget* { return new Frm_Morvu_Devamsizlik_Al(ust); });
}

} // namespace nuvri
