// Bulk field and sub-field assignment.
#include "students/bulk/TopluAltBolum.h"

#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"

namespace nuvri {

namespace {

// Finds students by number and gives a list of them one field and one sub-field. The lookups share
// this SELECT, whose four columns ogrenci() reads by position, and hand out each student's key as
// stored. AltBolumleriKaydet uses that key, or finds it through numaraVeAdlarlaBul for a row that
// has none, then turns it into a row id and updates that row.
const QString kOgrenciSecimi =
    QStringLiteral("SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif FROM OgrenciBilgisi");

// The key keeps the stored texts while the other fields are trimmed: a number stored with a
// leading blank is shown without it and is still found under its stored form.
AltBolumOgrencisi ogrenci(const QVariantList& r)
{
    return {{r.value(0).toString(), r.value(1).toString(), r.value(2).toString()},
            NullTrim(r.value(0)),
            NullTrim(r.value(1)),
            NullTrim(r.value(2)),
            NullTrim(r.value(3))};
}

// A row only typed: the student of its number and of the names the row shows.
std::optional<OgrenciAnahtari> numaraVeAdlarlaBul(const AltBolumSatiri& s)
{
    // The number must match exactly once trimmed, and the names in the Turkish text order. Of
    // several matches the lowest row id is taken.
    const std::vector<QVariantList> r = ogrenciDb().rows(
        kOgrenciSecimi +
            QStringLiteral(
                " WHERE trim(Ogr_Numarasi) = ? AND trim(coalesce(Ogr_Adi, '')) = ? COLLATE TR "
                "AND trim(coalesce(Ogr_Soyadi, '')) = ? COLLATE TR ORDER BY _rowid_ LIMIT 1"),
        {s.numara.trimmed(), s.adi.trimmed(), s.soyadi.trimmed()});
    if (r.empty())
        return std::nullopt;
    return ogrenci(r.front()).kayitli;
}

} // namespace

std::optional<AltBolumOgrencisi> NumaraIleOgrenciBul(const QString& numara)
{
    // Without this, an empty cell would match a student whose stored number is blank.
    if (numara.trimmed().isEmpty())
        return std::nullopt;
    const std::vector<QVariantList> r = ogrenciDb().rows(
        kOgrenciSecimi +
            QStringLiteral(
                " WHERE trim(Ogr_Numarasi) = ? ORDER BY Ogr_Numarasi, Ogr_Soyadi, Ogr_Adi, "
                "_rowid_ LIMIT 1"),
        {numara.trimmed()});
    if (r.empty())
        return std::nullopt;
    return ogrenci(r.front());
}

QList<AltBolumOgrencisi> TumOgrenciler()
{
    QList<AltBolumOgrencisi> liste;
    for (const QVariantList& r :
         ogrenciDb().rows(kOgrenciSecimi + QStringLiteral(" ORDER BY Ogr_Numarasi, _rowid_")))
        liste.append(ogrenci(r));
    return liste;
}

TopluBilgiKayitSonucu AltBolumleriKaydet(const QList<AltBolumSatiri>& satirlar, const QString& alan,
                                    const QString& altBolum)
{
    TopluBilgiKayitSonucu sonuc;
    db::Database& db = ogrenciDb();
    for (const AltBolumSatiri& s : satirlar) {
        if (s.numara.trimmed().isEmpty())
            continue;
        OgrenciAnahtari kayitli = s.kayitli;
        QString kim = OgrenciTanimi(kayitli);
        try {
            // An empty key marks a row that was never looked up. Until its student is found, the
            // typed number is the only thing to name it by.
            if (kayitli.numara.trimmed().isEmpty()) {
                kim = s.numara.trimmed();
                const std::optional<OgrenciAnahtari> bulunan = numaraVeAdlarlaBul(s);
                if (!bulunan) {
                    sonuc.bulunamayanlar << kim;
                    continue;
                }
                kayitli = *bulunan;
                kim = OgrenciTanimi(kayitli);
            }
            const std::optional<qint64> satir = KayitliOgrenciSatiri(db, kayitli);
            if (!satir) {
                sonuc.bulunamayanlar << kim;
                continue;
            }
            // Both columns are overwritten whatever they hold, with no merge. One statement
            // changes them together or not at all.
            db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Bolum_Adi = ?, Ogr_AltBolum = "
                                      "? WHERE _rowid_ = ?"),
                       {alan.trimmed(), altBolum.trimmed(), *satir});
            ++sonuc.kaydedilen;
        } catch (const db::Error& hata) {
            sonuc.kaydedilemeyenler << kim + QStringLiteral(": ") + hata.message();
        }
    }
    return sonuc;
}

} // namespace nuvri
