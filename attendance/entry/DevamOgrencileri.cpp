// Reading the students of the entry windows.
#include "attendance/entry/DevamOgrencileri.h"

#include "core/lib/TextHelpers.h"
#include "core/lib/YardimciSonuclar.h"
#include "core/settings/Aramalar.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QPair>

namespace nuvri {

std::vector<DevamOgrencisi> DevamOgrencileriniOku(const QString& kosul, const QVariantList& parametreler)
{
    const std::vector<QVariantList> satirlar = ogrenciDb().rows(
        QStringLiteral("SELECT o.Ogr_Numarasi, o.Ogr_Adi, o.Ogr_Soyadi, o.Ogr_Sinif, o.Ogr_Mernis, "
                       "o.Ogr_SurekliDevamsiz, o.Ogr_IsletmeGunKodu, o.Ogr_calistigi_isyerinin_adi, "
                       "o.Ogr_Koordinator_Ogretmen FROM OgrenciBilgisi o WHERE ")
            + kosul + QStringLiteral(" ORDER BY o.Ogr_Numarasi, o.Ogr_Soyadi, o.Ogr_Adi"),
        parametreler);

    // Few work-day codes serve many students.
    QHash<QString, QPair<QString, QString>> gunKodlari;
    std::vector<DevamOgrencisi> ogrenciler;
    ogrenciler.reserve(satirlar.size());
    for (const QVariantList& s : satirlar) {
        DevamOgrencisi o;
        o.numara = NullTrim(s.at(0));
        o.adi = NullTrim(s.at(1));
        o.soyadi = NullTrim(s.at(2));
        o.sinif = NullTrim(s.at(3));
        o.tcKimlikNo = NullTrim(s.at(4));
        o.surekliDevamsiz = static_cast<quint8>(NullToZero(s.at(5)));
        const QString kod = NullTrim(s.at(6));
        auto bulunan = gunKodlari.constFind(kod);
        if (bulunan == gunKodlari.cend()) {
            const QString aciklama = IsletmeGunKoduOku(kod);
            bulunan = gunKodlari.insert(kod, {aciklama, yardimciSonuclar().gIsletmeGunDetayi});
        }
        o.isletmeGunAciklamasi = bulunan->first;
        o.isletmeGunDeseni = bulunan->second;
        o.isletme = NullTrim(s.at(7));
        o.koordinator = NullTrim(s.at(8));
        ogrenciler.push_back(std::move(o));
    }
    return ogrenciler;
}

} // namespace nuvri
