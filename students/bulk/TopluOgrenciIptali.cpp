// Bulk student deletion.
#include "students/bulk/TopluOgrenciIptali.h"

#include "core/lib/TextHelpers.h"
#include "core/schema/OgrenciSilmeDegistirme.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

namespace nuvri {

// Lists classes and students for deletion, then works on the rows marked "1". IptalOgrencileri
// gives each row trimmed texts for showing and the stored number and names; IptalKilitleri and
// IsaretliOgrencileriSil hand the stored ones to the cascade functions. Both test the mark in the
// same way, so a question asked from the first covers the rows the second deletes, as long as both
// get the same list.
QStringList IptalSiniflari()
{
    QStringList siniflar;
    for (const QVariantList& r :
         ogrenciDb().rows(QStringLiteral("SELECT DISTINCT Ogr_Sinif FROM OgrenciBilgisi "
                                         "WHERE trim(Ogr_Sinif) <> '' ORDER BY Ogr_Sinif")))
        siniflar << r.value(0).toString();
    return siniflar;
}

QList<IptalSatiri> IptalOgrencileri(const QStringList& siniflar)
{
    QString sql = QStringLiteral(
        "SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif FROM OgrenciBilgisi");
    QVariantList parametreler;
    if (!siniflar.isEmpty()) {
        // One placeholder for each class, so three classes give IN (?,?,?), and the loop below
        // binds the names in that order. Without a class the clause is left out, as an empty IN
        // list would match no student.
        sql += QStringLiteral(" WHERE trim(Ogr_Sinif) COLLATE TR IN (") +
               QStringList(siniflar.size(), QStringLiteral("?")).join(u',') + u')';
        for (const QString& s : siniflar)
            parametreler << s.trimmed();
    }
    QList<IptalSatiri> liste;
    // The rowid settles the order of students who share class and number, so the list comes out
    // the same on each reading.
    for (const QVariantList& r : ogrenciDb().rows(
             sql + QStringLiteral(" ORDER BY Ogr_Sinif, Ogr_Numarasi, _rowid_"), parametreler)) {
        IptalSatiri s;
        s.isaret = QStringLiteral("0");
        s.numara = SayiOlarakNumaraSifirli(NullTrim(r.value(0)));
        s.tc = NullTrim(r.value(1));
        s.adi = NullTrim(r.value(2));
        s.soyadi = NullTrim(r.value(3));
        s.sinif = NullTrim(r.value(4));
        // Not trimmed or reformatted: these three texts find the student again, and the shown 42
        // would not match a stored 0042.
        s.kayitliNo = r.value(0).toString();
        s.kayitliAdi = r.value(2).toString();
        s.kayitliSoyadi = r.value(3).toString();
        liste.append(s);
    }
    return liste;
}

QList<KilitliSilme> IptalKilitleri(const QList<IptalSatiri>& satirlar)
{
    QList<KilitliSilme> kilitliler;
    for (const IptalSatiri& s : satirlar) {
        if (s.isaret.trimmed() != u"1")
            continue;
        SilmeKilitleri k = OgrenciSilmeKilitleri({s.kayitliNo, s.kayitliAdi, s.kayitliSoyadi},
                                                 OgrenciEslesmesi::Kayitli);
        if (!k.bos())
            kilitliler.append(
                {s.numara + QStringLiteral(" - ") + s.adi + u' ' + s.soyadi, std::move(k)});
    }
    return kilitliler;
}

TopluIptalSonucu IsaretliOgrencileriSil(const QList<IptalSatiri>& satirlar)
{
    TopluIptalSonucu sonuc;
    for (const IptalSatiri& s : satirlar) {
        if (s.isaret.trimmed() != u"1")
            continue;
        const OgrenciSilmeSonucu silme =
            OgrenciSil({s.kayitliNo, s.kayitliAdi, s.kayitliSoyadi}, OgrenciEslesmesi::Kayitli);
        // A result with neither silindi nor an error text is a student no longer found; he enters
        // neither the count nor the list.
        if (silme.silindi)
            ++sonuc.silinen;
        else if (!silme.hata.isEmpty())
            sonuc.silinemeyenler << s.numara + u' ' + s.adi + u' ' + s.soyadi +
                                        QStringLiteral(": ") + silme.hata;
    }
    return sonuc;
}

} // namespace nuvri
