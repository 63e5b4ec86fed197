// Registration of the student document windows.
#include "students/documents/OgrenciBelgePencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "students/documents/Frm_Isletme_StajTalepFormu.h"
#include "students/documents/Frm_OgrenciCalismaIzinBelgesi.h"
#include "students/documents/Frm_StajSonaErmeBelgesi.h"
#include "students/documents/frm_AskerlikDurumBelgesi.h"
#include "students/documents/frm_ogrenciBelgesi.h"
#include "students/documents/ogrenci_is_gunlugu.h"
#include "students/documents/ogrenci_isdosyasi.h"
#include "students/documents/ogrenci_tanitim_karti.h"

namespace nuvri {

// Registers the student document windows, each under a text key with a function that creates it.
// No window is built here: the constructors, which may create widgets and read data, run only when
// a registered function is called with its parent widget. The keys equal the class names letter
// for letter, including their mixed capitals, but nothing ties the two together at compile time. A
// renamed class therefore leaves its key as it was, and a mistyped key still compiles.
void OgrenciBelgePencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("ogrenci_tanitim_karti"),
                  [](QWidget* ust) { return new ogrenci_tanitim_karti(ust); });
    PencereKaydet(QStringLiteral("ogrenci_isdosyasi"),
                  [](QWidget* ust) { return new ogrenci_isdosyasi(ust); });
    PencereKaydet(QStringLiteral("ogrenci_is_gunlugu"),
                  [](QWidget* ust) { return new ogrenci_is_gunlugu(ust); });
    // This class has no header of its own name among the includes above; it comes in through one
    // of the others.
    PencereKaydet(QStringLiteral("islem_takip_formu"),
                  [](QWidget* ust) { return new islem_takip_formu(ust); });
    PencereKaydet(QStringLiteral("frm_ogrenciBelgesi"),
                  [](QWidget* ust) { return new frm_ogrenciBelgesi(ust); });
    PencereKaydet(QStringLiteral("Frm_OgrenciCalismaIzinBelgesi"),
                  [](QWidget* ust) { return new Frm_OgrenciCalismaIzinBelgesi(ust); });
    PencereKaydet(QStringLiteral("Frm_Isletme_StajTalepFormu"),
                  [](QWidget* ust) { return new Frm_Isletme_StajTalepFormu(ust); });
    PencereKaydet(QStringLiteral("Frm_StajSonaErmeBelgesi"),
                  [](QWidget* ust) { return new Frm_StajSonaErmeBelgesi(ust); });
    PencereKaydet(QStringLiteral("frm_AskerlikDurumBelgesi"),
                  [](QWidget* ust) { return new frm_AskerlikDurumBelgesi(ust); });
}

} // namespace nuvri
