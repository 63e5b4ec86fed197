// Registration of the photo windows.
#include "students/photos/FotografPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "students/photos/FotografBasimi.h"
#include "students/photos/FotografTarama.h"
#include "students/photos/FotografliKartlar.h"

namespace nuvri {

// Pairs a string key with a lambda for each of the six photo windows; the lambda creates the
// window with the `ust` it is handed. The key is the same text as the class name but is not
// derived from it, so a renamed class keeps its old key until the text is changed too.
void FotografPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_resimtarama"), [](QWidget* ust) { return new Frm_resimtarama(ust); });
    PencereKaydet(QStringLiteral("Frm_resimtarama_ogrt"), [](QWidget* ust) { return new Frm_resimtarama_ogrt(ust); });
    PencereKaydet(QStringLiteral("ogrenci_Fotograf_Basimi"),
                  [](QWidget* ust) { return new ogrenci_Fotograf_Basimi(ust); });
    PencereKaydet(QStringLiteral("ogretmen_Fotograf_Basimi"),
                  [](QWidget* ust) { return new ogretmen_Fotograf_Basimi(ust); });
    PencereKaydet(QStringLiteral("ogrenci_tanitim_karti_fotografli"),
                  [](QWidget* ust) { return new ogrenci_tanitim_karti_fotografli(ust); });
    PencereKaydet(QStringLiteral("Frm_Kimlik_Karti"), [](QWidget* ust) { return new Frm_Kimlik_Karti(ust); });
}

}  // namespace nuvri
