// Registration of the workplace lists and statistics windows.
#include "workplaces/lists/IsletmeListePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "workplaces/lists/DagilimFormlari.h"
#include "workplaces/lists/GenelBilgiListesi.h"
#include "workplaces/lists/IsletmeIstatistigi.h"
#include "workplaces/lists/IsletmeListesi.h"

namespace nuvri {

// Each window is registered under a text key spelled like its class. The lambda beside it builds
// the window for the parent it is given. Nothing is constructed at this point: a constructor, with
// any database reads it makes, runs when its lambda is called.
void IsletmeListePencereleriniKaydet()
{
    // Key and class are tied by hand alone. The compiler accepts a key paired with another
    // window's class, so change both together.
    PencereKaydet(QStringLiteral("isletme_ogrenci_istatistik1"),
                  [](QWidget* ust) { return new isletme_ogrenci_istatistik1(ust); });
    PencereKaydet(QStringLiteral("isletme_ogrenci_istatistik2"),
                  [](QWidget* ust) { return new isletme_ogrenci_istatistik2(ust); });
    PencereKaydet(QStringLiteral("isletme_listesi_dagilim"),
                  [](QWidget* ust) { return new isletme_listesi_dagilim(ust); });
    PencereKaydet(QStringLiteral("isletme_listesi_dagilim_personel"),
                  [](QWidget* ust) { return new isletme_listesi_dagilim_personel(ust); });
    PencereKaydet(QStringLiteral("isletme_listesi"),
                  [](QWidget* ust) { return new isletme_listesi(ust); });
    PencereKaydet(QStringLiteral("isletme_listesi_genelbilgi"),
                  [](QWidget* ust) { return new isletme_listesi_genelbilgi(ust); });
}

} // namespace nuvri
