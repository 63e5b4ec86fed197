// Registration of the e-Okul transfer windows.
#include "eokul/aktarim/EOkulAktarimPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "eokul/aktarim/Frm_CiftOlanNumaralar.h"
#include "eokul/aktarim/Frm_EOkulNuvriKarsilastirma.h"
#include "eokul/aktarim/frmInternetBilgileriAktar.h"
#include "eokul/aktarim/frmInternetDevamsizlikAktar.h"

namespace nuvri {

// Each call pairs a window's class name with a factory. Registering builds no window: the
// constructor runs only when the factory is called, which matters because Frm_CiftOlanNumaralar
// already opens the databases and runs a scan while it is constructed. The widget given to the
// factory becomes the window's parent argument.
void EOkulAktarimPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("frmInternetBilgileriAktar"),
                  [](QWidget* ust) -> QWidget* { return new frmInternetBilgileriAktar(ust); });
    PencereKaydet(QStringLiteral("frmInternetDevamsizlikAktar"),
                  [](QWidget* ust) -> QWidget* { return new frmInternetDevamsizlikAktar(ust); });
    PencereKaydet(QStringLiteral("Frm_CiftOlanNumaralar"),
                  [](QWidget* ust) -> QWidget* { return new Frm_CiftOlanNumaralar(ust); });
    PencereKaydet(QStringLiteral("Frm_EOkulNuvriKarsilastirma"),
                  [](QWidget* ust) -> QWidget* { return new Frm_EOkulNuvriKarsilastirma(ust); });
}

} // namespace nuvri
