// Registration of the duty chart and list windows.
#include "coordination/charts/CizelgePencereleri.h"

#include "coordination/charts/Frm_KoordinatorOgretmenGorevCizelgesi.h"
#include "coordination/charts/Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci.h"
#include "coordination/charts/Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1.h"
#include "coordination/charts/Frm_OgretmenIsletmeSemtListesi.h"
#include "coordination/charts/koordinator_ogretmen_takip_cizelgesi.h"
#include "coordination/charts/koordinator_ogretmen_takip_cizelgesi_A.h"
#include "coordination/charts/koordinator_ogretmenler.h"
#include "coordination/charts/ogretmengorev_gunlerini_gosterir_form.h"
#include "core/startup/PencereKaydi.h"

namespace nuvri {

namespace {

// Ties window names to code that can make the windows later. Each call of the template hands
// PencereKaydet a name and a lambda that news a Pencere under the given parent, so registering a
// window does not yet build it. CizelgePencereleriniKaydet makes one such call per window, and the
// name is a plain string that the compiler does not check against the type.
template <typename Pencere>
void kaydet(const QString& ad)
{
    PencereKaydet(ad, [](QWidget* ust) { return new Pencere(ust); });
}

}  // namespace

void CizelgePencereleriniKaydet()
{
    // The registered text has "günlerini" with ü while the C++ type is spelled with u, so the one
    // cannot be copied from the other.
    kaydet<ogretmengorev_gunlerini_gosterir_form>(QStringLiteral("ogretmengorev_günlerini_gosterir_form"));
    kaydet<Frm_KoordinatorOgretmenGorevCizelgesi>(QStringLiteral("Frm_KoordinatorOgretmenGorevCizelgesi"));
    kaydet<Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci>(QStringLiteral("Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci"));
    kaydet<Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1>(
        QStringLiteral("Frm_KoordinatorOgretmenGorevCizelgesi_Ogrenci1"));
    kaydet<koordinator_ogretmenler>(QStringLiteral("koordinator_ogretmenler"));
    kaydet<koordinator_ogretmenler_1>(QStringLiteral("koordinator_ogretmenler_1"));
    kaydet<koordinator_ogretmen_takip_cizelgesi>(QStringLiteral("koordinator_ogretmen_takip_cizelgesi"));
    kaydet<koordinator_ogretmen_takip_cizelgesi_A>(QStringLiteral("koordinator_ogretmen_takip_cizelgesi_A"));
    kaydet<Frm_OgretmenIsletmeSemtListesi>(QStringLiteral("Frm_OgretmenIsletmeSemtListesi"));
}

}  // namespace nuvri
