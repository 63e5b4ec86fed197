// Registration of the statistics and workplace form windows.
#include "students/statistics/IstatistikPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "students/statistics/Frm_GelisimTablosuBilgileri.h"
#include "students/statistics/istatistik.h"
#include "students/statistics/ogrenci_degerlendirme.h"
#include "students/statistics/ogrenci_gelisim_formu.h"

namespace nuvri {

// Ties five window names to factories, each of which makes its window with the parent it is given.
// The names of istatistik1, istatistik2 and ogrenci_degerlendirme also stand in their
// constructors, as the name passed to the base class, so a renaming has to change both places.
void IstatistikPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_GelisimTablosuBilgileri"),
                  [](QWidget* ust) { return new Frm_GelisimTablosuBilgileri(ust); });
    PencereKaydet(QStringLiteral("istatistik1"), [](QWidget* ust) { return new istatistik1(ust); });
    PencereKaydet(QStringLiteral("istatistik2"), [](QWidget* ust) { return new istatistik2(ust); });
    PencereKaydet(QStringLiteral("ogrenci_degerlendirme"),
                  [](QWidget* ust) { return new ogrenci_degerlendirme(ust); });
    PencereKaydet(QStringLiteral("ogrenci_gelisim_formu"),
                  [](QWidget* ust) { return new ogrenci_gelisim_formu(ust); });
}

} // namespace nuvri
