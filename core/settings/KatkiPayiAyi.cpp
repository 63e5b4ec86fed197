#include "core/settings/KatkiPayiAyi.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

namespace nuvri {

KatkiPayiAyi& katkiPayiAyi()
{
    static KatkiPayiAyi kayit;
    return kayit;
}

void KatkiPayiBilgisiYukle()
{
    KatkiPayiAyi& k = katkiPayiAyi();
    k.gKatkiKurumVar = false;
    k.gKatkiOdemeYapildi = false;
    k.gKatkiKurumKodlari = QString(9, u' ');

    const std::vector<QVariantList> satir = kurumDb().rows(
        QStringLiteral("SELECT KurumKodlari, OdemeYapildi, KatkiAyi30Gun, KatkiFaaliyetDahil, "
                       "KatkiOkulDevamDahil FROM KatkiPaylariKurumlari "
                       "WHERE IslemYili = ? AND IslemAyi = ? LIMIT 1"),
        {oturum().gIslemYili, oturum().gIslemAyi});
    if (satir.empty())
        return;
    const QVariantList& s = satir.front();
    k.gKatkiKurumKodlari = NullTrim(s.at(0), kirpmadan).toString();
    k.gKatkiKurumVar = NullToZero(k.gKatkiKurumKodlari) > 0;
    if (NullToZero(s.at(1)) == 0)
        return;
    k.gKatkiOdemeYapildi = true;
    k.gKatkiAyi30Gun = static_cast<int>(NullToZero(s.at(2)));
    k.gKatkiFaaliyetDahil = static_cast<int>(NullToZero(s.at(3)));
    k.gKatkiOkulDevamDahil = static_cast<int>(NullToZero(s.at(4)));
}

} // namespace nuvri
