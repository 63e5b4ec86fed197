// Registration of the coordinator-student distribution windows.
#include "coordination/letters/DagilimPencereleri.h"

#include "coordination/letters/TekOkulDagilimPenceresi.h"
#include "coordination/letters/ogretmen_ogrenci_dagilimi_ustyazili.h"
#include "core/startup/PencereKaydi.h"

namespace nuvri {

// Links three text keys to factories, each of which builds a new window with the parent it is
// given; no window is created here. Each key repeats its class name, but as separate text, so
// renaming a class leaves its key unchanged.
void DagilimPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("ogretmen_ogrenci_dagilimi_ustyazili"),
                  [](QWidget* ust) { return new ogretmen_ogrenci_dagilimi_ustyazili(ust); });
    PencereKaydet(QStringLiteral("ogretmen_ogrenci_dagilimi"),
                  [](QWidget* ust) { return new ogretmen_ogrenci_dagilimi(ust); });
    PencereKaydet(QStringLiteral("ogretmen_ogrenci_dagilimi_ustyazili_foto"),
                  [](QWidget* ust) { return new ogretmen_ogrenci_dagilimi_ustyazili_foto(ust); });
}

}  // namespace nuvri
