// The record window's bulk age.
#include "students/extras/OgrenciYasi.h"

namespace nuvri {

namespace {

// The piece as a number; -1 when it is not all digits.
int parca(const QString& metin, qsizetype bas, qsizetype boy)
{
    const QString p = metin.mid(bas, boy);
    // mid() gives fewer characters when the text ends early, so a date cut short is refused here
    // instead of being read as a smaller number.
    if (p.size() != boy)
        return -1;
    for (QChar c : p)
        if (c < u'0' || c > u'9')
            return -1;
    return p.toInt();
}

} // namespace

QString KayitYasi(const QString& dogumTarihi, const QDate& gun)
{
    const int dGun = parca(dogumTarihi, 0, 2);
    const int dAy = parca(dogumTarihi, 2, 2);
    const int dYil = parca(dogumTarihi, 4, 4);
    if (dGun < 0 || dAy < 0 || dYil < 0 || !gun.isValid())
        return {};
    // Starts one year low and adds it back once the birthday has passed: 15062005 gives 14 on
    // 15.06.2020 and 15 on 16.06.2020.
    int yas = gun.year() - dYil - 1;
    if (dAy < gun.month() || (dAy == gun.month() && dGun < gun.day()))
        ++yas;
    return QString::number(yas);
}

YasAdimiSonucu TopluYasHesapla(bool yazmaHakki, const QDate& gun)
{
    return OgrenciYaslariniYaz(
        yazmaHakki, [gun](const QString& nufusDogumTarihi, const QString& dogumTarihi) {
            // Only an empty register date falls back to the school's.
            return KayitYasi(nufusDogumTarihi.isEmpty() ? dogumTarihi : nufusDogumTarihi, gun);
        });
}

} // namespace nuvri
