// Registration of the assignment windows.
#include "coordination/assignments/AtamaPencereleri.h"

#include "coordination/assignments/Frm_OgretmeneIsletmeAtama.h"
#include "coordination/assignments/Frm_OgretmeneIsletmeOgrenciAtama.h"
#include "core/startup/PencereKaydi.h"

namespace nuvri {

// Registers the two assignment windows under their class names, each with a function that builds
// the window for a given parent, so no window exists until its function is called.
void AtamaPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_OgretmeneIsletmeOgrenciAtama"),
                  [](QWidget* ust) { return new Frm_OgretmeneIsletmeOgrenciAtama(ust); });
    PencereKaydet(QStringLiteral("Frm_OgretmeneIsletmeAtama"),
                  [](QWidget* ust) { return new Frm_OgretmeneIsletmeAtama(ust); });
}

}  // namespace nuvri
