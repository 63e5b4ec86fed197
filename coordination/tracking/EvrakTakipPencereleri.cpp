// Registration of the windows of tracked forms.
#include "coordination/tracking/EvrakTakipPencereleri.h"

#include "coordination/tracking/frmBarkodOnayListesi.h"
#include "coordination/tracking/frmBarkodOnayi.h"
#include "core/startup/PencereKaydi.h"

namespace nuvri {

// Registers the two windows of tracked forms by name, each with a function that creates the window
// under the given parent; no window is created here.
void EvrakTakipPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("frmBarkodOnayi"), [](QWidget* ust) { return new frmBarkodOnayi(ust); });
    PencereKaydet(QStringLiteral("frmBarkodOnayListesi"),
                  [](QWidget* ust) { return new frmBarkodOnayListesi(ust); });
}

}  // namespace nuvri
