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

namespace {

// Both public overloads end here; motorSatirlari decides whether the query also fetches the
// engine's columns. The text of kosul becomes the WHERE clause, so it must be a non-empty
// condition that may use the alias o, with its values passed in parametreler.
std::vector<DevamOgrencisi> ogrencileriOku(const QString& kosul, const QVariantList& parametreler,
                                           std::vector<OkunanOgrenciSatiri>* motorSatirlari)
{
    // Few work-day codes serve many students.
    QHash<QString, QPair<QString, QString>> gunKodlari;
    std::vector<DevamOgrencisi> ogrenciler;
    // Starts empty like ogrenciler, so that entry n of both vectors is the same student.
    if (motorSatirlari)
        motorSatirlari->clear();
    // The engine's columns of the student after the window's own; each row taken as the query
    // steps.
    ogrenciDb().eachRow(
        QStringLiteral(
            "SELECT o.Ogr_Numarasi, o.Ogr_Adi, o.Ogr_Soyadi, o.Ogr_Sinif, o.Ogr_Mernis, "
            "o.Ogr_SurekliDevamsiz, o.Ogr_IsletmeGunKodu, o.Ogr_calistigi_isyerinin_adi, "
            "o.Ogr_Koordinator_Ogretmen") +
            (motorSatirlari
                 ? QStringLiteral(", o.ogr_calistigi_ise_giris_tarihi, "
                                  "o.ogr_calistigi_isden_ayrilis_tarihi, "
                                  "o.Ogr_OKUL_SGK_BASLAMA_TARIHI, o.Ogr_OKUL_SGK_BITIS_TARIHI, "
                                  "o.ogr_dogum_tarihi, o.Ogr_SigortaYatmayacak")
                 : QString()) +
            QStringLiteral(" FROM OgrenciBilgisi o WHERE ") + kosul +
            QStringLiteral(" ORDER BY o.Ogr_Numarasi, o.Ogr_Soyadi, o.Ogr_Adi"),
        parametreler, [&](const QVariantList& s) {
            DevamOgrencisi o;
            o.numara = NullTrim(s.at(0));
            o.adi = NullTrim(s.at(1));
            o.soyadi = NullTrim(s.at(2));
            o.sinif = NullTrim(s.at(3));
            o.tcKimlikNo = NullTrim(s.at(4));
            o.surekliDevamsiz = static_cast<quint8>(NullToZero(s.at(5)));
            const QString kod = NullTrim(s.at(6));
            // Each distinct code is decoded once: 300 students with 4 codes need 4 decodings.
            auto bulunan = gunKodlari.constFind(kod);
            if (bulunan == gunKodlari.cend()) {
                // The call returns the description and leaves the day pattern in
                // yardimciSonuclar(). The pattern must be read after this call and before another
                // decoding replaces it, hence the separate statement.
                const QString aciklama = IsletmeGunKoduOku(kod);
                bulunan = gunKodlari.insert(kod, {aciklama, yardimciSonuclar().gIsletmeGunDetayi});
            }
            o.isletmeGunAciklamasi = bulunan->first;
            o.isletmeGunDeseni = bulunan->second;
            o.isletme = NullTrim(s.at(7));
            o.koordinator = NullTrim(s.at(8));
            ogrenciler.push_back(std::move(o));
            // Columns 9 to 14 exist only in the longer SELECT, so they are touched only here. The
            // values are passed on raw, not trimmed, and in another order than selected: surname
            // (2) before name (1), and the day code (6) last.
            if (motorSatirlari)
                motorSatirlari->push_back({s.at(0), s.at(2), s.at(1), s.at(7), s.at(9), s.at(10),
                                           s.at(11), s.at(12), s.at(13), s.at(14), s.at(6)});
        });
    return ogrenciler;
}

} // namespace

std::vector<DevamOgrencisi> DevamOgrencileriniOku(const QString& kosul,
                                                  const QVariantList& parametreler)
{
    // The null pointer selects the shorter query.
    return ogrencileriOku(kosul, parametreler, nullptr);
}

std::vector<DevamOgrencisi> DevamOgrencileriniOku(const QString& kosul,
                                                  const QVariantList& parametreler,
                                                  std::vector<OkunanOgrenciSatiri>& motorSatirlari)
{
    // The caller's vector is emptied and refilled; earlier contents are lost.
    return ogrencileriOku(kosul, parametreler, &motorSatirlari);
}

} // namespace nuvri
