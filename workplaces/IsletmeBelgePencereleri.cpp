// Registration of the official workplace form windows.
#include "workplaces/IsletmeBelgePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "workplaces/official/alan_bildirme.h"
#include "workplaces/official/frmIsletmeTalepFormu.h"
#include "workplaces/official/isletme_protokol.h"
#include "workplaces/official/isletme_protokol_FORM1A.h"
#include "workplaces/official/isletmeye_gonderilen_ogrenci_listesi.h"
#include "workplaces/official/zumre_tutanagi.h"

namespace nuvri {

// Fills the window registry with the six official form windows, each stored under a text name with
// a factory that builds the window for the parent handed in. Nothing is built here; a factory runs
// when its window is asked for by name.
void IsletmeBelgePencereleriniKaydet()
{
    // The text, not the class, is the lookup key, so renaming a class leaves the key alone, while
    // changing a key means changing it wherever the window is asked for.
    PencereKaydet(QStringLiteral("alan_bildirme"),
                  [](QWidget* ust) { return new alan_bildirme(ust); });
    PencereKaydet(QStringLiteral("isletme_protokol"),
                  [](QWidget* ust) { return new isletme_protokol(ust); });
    PencereKaydet(QStringLiteral("isletme_protokol_FORM1A"),
                  [](QWidget* ust) { return new isletme_protokol_FORM1A(ust); });
    PencereKaydet(QStringLiteral("zumre_tutanagi"),
                  [](QWidget* ust) { return new zumre_tutanagi(ust); });
    PencereKaydet(QStringLiteral("isletmeye_gonderilen_ogrenci_listesi"),
                  [](QWidget* ust) { return new isletmeye_gonderilen_ogrenci_listesi(ust); });
    PencereKaydet(QStringLiteral("frmIsletmeTalepFormu"),
                  [](QWidget* ust) { return new frmIsletmeTalepFormu(ust); });
}

} // namespace nuvri
