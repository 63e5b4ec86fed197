// Registration of the workplace lists and statistics windows.
#include "workplaces/lists/IsletmeListePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "workplaces/lists/IsletmeIstatistigi.h"

namespace nuvri {

void IsletmeListePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("isletme_ogrenci_istatistik1"),
                  [](QWidget* ust) { return new isletme_ogrenci_istatistik1(ust); });
    PencereKaydet(QStringLiteral("isletme_ogrenci_istatistik2"),
                  [](QWidget* ust) { return new isletme_ogrenci_istatistik2(ust); });
}

} // namespace nuvri
