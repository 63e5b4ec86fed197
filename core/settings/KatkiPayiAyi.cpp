/*
 * Keeps one shared record of the working month's contribution state and refills it from that
 * month's row in the institution database. The month comes from the session, so the load has to be
 * repeated after the working year or month changes.
 */
#include "core/settings/KatkiPayiAyi.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/TurkishCollation.h"

namespace nuvri {

KatkiPayiAyi& katkiPayiAyi()
{
    static KatkiPayiAyi kayit;
    return kayit;
}

bool KatkiKodlariKilitli(const QString& kurumKodlari)
{
    // Read as the month picker's query reads them (Val): blanks skipped, so "1 3      " is 13.
    return db::leadingNumber(kurumKodlari) > 0;
}

void KatkiPayiBilgisiYukle()
{
    KatkiPayiAyi& k = katkiPayiAyi();
    // Reset before the query, so a month without a row does not keep the last month's lock or
    // payment mark.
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
    // The lock and the payment mark are independent: codes "1 3      " with OdemeYapildi 0 lock
    // the month yet leave gKatkiOdemeYapildi false.
    k.gKatkiKurumVar = KatkiKodlariKilitli(k.gKatkiKurumKodlari);
    if (NullToZero(s.at(1)) == 0)
        return;
    k.gKatkiOdemeYapildi = true;
    k.gKatkiAyi30Gun = static_cast<int>(NullToZero(s.at(2)));
    k.gKatkiFaaliyetDahil = static_cast<int>(NullToZero(s.at(3)));
    k.gKatkiOkulDevamDahil = static_cast<int>(NullToZero(s.at(4)));
}

} // namespace nuvri
