// Registration of the one-page workplace form windows.
#include "workplaces/IsletmeFormPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "workplaces/forms/Frm_IsKazasiFormu.h"
#include "workplaces/forms/Frm_IsletmeBelirlemeKomisyonTutanagi.h"
#include "workplaces/forms/Frm_IsletmeBilgiFormu.h"
#include "workplaces/forms/Frm_IsletmeTanitimFormu.h"
#include "workplaces/forms/Frm_SaglikRaporu.h"
#include "workplaces/forms/frm_isletmeuygunluk.h"

namespace nuvri {

// Fills the window registry with the six one-page form windows, each as a name and a factory
// taking the parent widget. Registering builds no window, so the forms' constructors, which read
// settings and files, run when a form is opened and not at this point.
void IsletmeFormPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_IsKazasiFormu"),
                  [](QWidget* ust) { return new Frm_IsKazasiFormu(ust); });
    PencereKaydet(QStringLiteral("Frm_SaglikRaporu"),
                  [](QWidget* ust) { return new Frm_SaglikRaporu(ust); });
    PencereKaydet(QStringLiteral("Frm_IsletmeTanitimFormu"),
                  [](QWidget* ust) { return new Frm_IsletmeTanitimFormu(ust); });
    PencereKaydet(QStringLiteral("Frm_IsletmeBilgiFormu"),
                  [](QWidget* ust) { return new Frm_IsletmeBilgiFormu(ust); });
    PencereKaydet(QStringLiteral("Frm_IsletmeBelirlemeKomisyonTutanagi"),
                  [](QWidget* ust) { return new Frm_IsletmeBelirlemeKomisyonTutanagi(ust); });
    // This key begins with a small f, unlike the five before it; keep it letter for letter, since
    // windows are asked for by this text.
    PencereKaydet(QStringLiteral("frm_isletmeuygunluk"),
                  [](QWidget* ust) { return new frm_isletmeuygunluk(ust); });
}

} // namespace nuvri
