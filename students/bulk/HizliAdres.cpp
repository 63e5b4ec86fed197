// Quick address editing.
#include "students/bulk/HizliAdres.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace nuvri {

QList<AdresSatiri> IsletmeOgrencileriAdresleri(const QStringList& isletmeler)
{
    QList<AdresSatiri> liste;
    db::Database& db = ogrenciDb();
    db::ReadTransaction okuma(db);
    for (const QString& isletme : isletmeler) {
        for (const QVariantList& r : db.rows(
                 QStringLiteral(
                     "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Bolum_Adi, "
                     "Ogr_calistigi_isyerinin_adi, Ogr_Adresi1, Ogr_Adresi2, Ogr_Semt, Ogr_Ili "
                     "FROM OgrenciBilgisi WHERE trim(Ogr_calistigi_isyerinin_adi) COLLATE TR = ? "
                     "ORDER BY Ogr_Numarasi, _rowid_"),
                 {isletme.trimmed()})) {
            AdresSatiri s;
            s.kayitli = {r.value(0).toString(), r.value(1).toString(), r.value(2).toString()};
            s.sinif = r.value(3).toString();
            s.bolum = NullTrim(r.value(4));
            s.isletme = r.value(5).toString();
            for (int i = 0; i < 4; ++i)
                s.adres[i] = NullTrim(r.value(6 + i));
            liste.append(s);
        }
    }
    return liste;
}

TopluBilgiKayitSonucu AdresleriKaydet(const QList<AdresKaydi>& satirlar)
{
    TopluBilgiKayitSonucu sonuc;
    db::Database& db = ogrenciDb();
    for (const AdresKaydi& s : satirlar) {
        if (OgrenciTanimi(s.kayitli).isEmpty())
            continue;
        try {
            const std::optional<qint64> satir = KayitliOgrenciSatiri(db, s.kayitli);
            if (!satir) {
                sonuc.bulunamayanlar << OgrenciTanimi(s.kayitli);
                continue;
            }
            db.execute(
                QStringLiteral(
                    "UPDATE OgrenciBilgisi SET Ogr_Adresi1 = ?, Ogr_Adresi2 = ?, Ogr_Semt = ?, "
                    "Ogr_Ili = ? WHERE _rowid_ = ?"),
                {s.adres[0], s.adres[1], s.adres[2], s.adres[3], *satir});
            ++sonuc.kaydedilen;
        } catch (const db::Error& hata) {
            sonuc.kaydedilemeyenler
                << OgrenciTanimi(s.kayitli) + QStringLiteral(": ") + hata.message();
        }
    }
    return sonuc;
}

} // namespace nuvri
