// Registration of the coordinator teacher lists and forms.
#include "coordination/teacherlists/OgretmenListePencereleri.h"

#include "coordination/teacherlists/Frm_Isletmeye_Atanan_Ogretmenler.h"
#include "coordination/teacherlists/koordinator_ogretmen_gozlemformu.h"
#include "coordination/teacherlists/koordinator_ogretmen_listesi.h"
#include "coordination/teacherlists/koordinatorogr_ogrenci_listesi.h"
#include "core/startup/PencereKaydi.h"

namespace nuvri {

// Enters four windows by name, each with a function that creates it on a given parent. No window
// is built at this point: a constructor such as that of koordinator_ogretmen_listesi opens the
// database and loads its grid, so that work waits until the function is called.
void OgretmenListePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("koordinator_ogretmen_listesi"),
                  [](QWidget* ust) { return new koordinator_ogretmen_listesi(ust); });
    PencereKaydet(QStringLiteral("koordinator_ogretmen_gozlemformu"),
                  [](QWidget* ust) { return new koordinator_ogretmen_gozlemformu(ust); });
    PencereKaydet(QStringLiteral("koordinatorogr_ogrenci_listesi"),
                  [](QWidget* ust) { return new koordinatorogr_ogrenci_listesi(ust); });
    PencereKaydet(QStringLiteral("Frm_Isletmeye_Atanan_Ogretmenler"),
                  [](QWidget* ust) { return new Frm_Isletmeye_Atanan_Ogretmenler(ust); });
}

}  // namespace nuvri
