// Registration of the month tools' windows.
#include "insurance/monthtools/SigortaAyAraclari.h"

#include "core/startup/PencereKaydi.h"
#include "insurance/monthtools/Frm_SGK_Hesap_Iptali.h"
#include "insurance/monthtools/bilgi_duzenle.h"
#include "insurance/monthtools/ogrenci_sigorta_gunu_isleme.h"

namespace nuvri {

// Ties three window names to factories, so that nothing is built at registration and each dialog
// gets the caller's widget as its parent. The delay matters: bilgi_duzenle and
// ogrenci_sigorta_gunu_isleme open the databases in their constructors.
void SigortaAyAraclariniKaydet()
{
    PencereKaydet(QStringLiteral("ogrenci_sigorta_gunu_isleme"),
                  [](QWidget* sahip) -> QWidget* { return new ogrenci_sigorta_gunu_isleme(sahip); });
    PencereKaydet(QStringLiteral("Frm_SGK_Hesap_Iptali"),
                  [](QWidget* sahip) -> QWidget* { return new Frm_SGK_Hesap_Iptali(sahip); });
    PencereKaydet(QStringLiteral("bilgi_duzenle"),
                  [](QWidget* sahip) -> QWidget* { return new bilgi_duzenle(sahip); });
}

} // namespace nuvri
