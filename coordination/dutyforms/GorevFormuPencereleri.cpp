// Registration of the duty and guidance form windows.
#include "coordination/dutyforms/GorevFormuPencereleri.h"

#include "coordination/dutyforms/Frm_OgretmenGorevFormu.h"
#include "coordination/dutyforms/Frm_OgretmenIsletmeOgrenciTakipFormu.h"
#include "coordination/dutyforms/Frm_TopluGorevFormlari.h"
#include "coordination/dutyforms/koordinator_ogretmen_aylik_form.h"
#include "coordination/dutyforms/koordinator_ogretmen_haftalik_cizelgesi.h"
#include "coordination/dutyforms/rehberlik_formu.h"
#include "coordination/dutyforms/rehberlik_formu_A.h"
#include "core/startup/PencereKaydi.h"

namespace nuvri {

void GorevFormuPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("rehberlik_formu"), [](QWidget* ust) { return new rehberlik_formu(ust); });
    PencereKaydet(QStringLiteral("rehberlik_formu_A"), [](QWidget* ust) { return new rehberlik_formu_A(ust); });
    PencereKaydet(QStringLiteral("koordinator_ogretmen_aylik_form"),
                  [](QWidget* ust) { return new koordinator_ogretmen_aylik_form(ust); });
    PencereKaydet(QStringLiteral("koordinator_ogretmen_haftalik_cizelgesi"),
                  [](QWidget* ust) { return new koordinator_ogretmen_haftalik_cizelgesi(ust); });
    PencereKaydet(QStringLiteral("Frm_OgretmenIsletmeOgrenciTakipFormu"),
                  [](QWidget* ust) { return new Frm_OgretmenIsletmeOgrenciTakipFormu(ust); });
    PencereKaydet(QStringLiteral("Frm_OgretmenGorevFormu"), [](QWidget* ust) { return new Frm_OgretmenGorevFormu(ust); });
    PencereKaydet(QStringLiteral("Frm_OgretmenGorevFormuCirak"),
                  [](QWidget* ust) { return new Frm_OgretmenGorevFormu(ust, CirakFormTuru::IsletmeFormu); });
    PencereKaydet(QStringLiteral("Frm_TopluGorevFormlari"), [](QWidget* ust) { return new Frm_TopluGorevFormlari(ust); });
}

}  // namespace nuvri
