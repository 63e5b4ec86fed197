// Coordinator teacher rename and delete.
#include "settings/teachers/OgretmenKaskad.h"

#include "core/lib/TextHelpers.h"
#include "settings/teachers/OgretmenFoto.h"
#include "settings/teachers/OgretmenKayit.h"

namespace nuvri {

namespace {

// Trimmed stored names compared with the given ones, Turkish letter case ignored.
QString ayniAd(const QString& adAlani, const QString& soyadAlani)
{
    // Yields two placeholders, first name and then surname, and callers must bind in that order.
    // Only the columns are trimmed in SQL, so the values must arrive trimmed. The column names go
    // into the text as they are and therefore have to be fixed names from the code.
    return QStringLiteral("trim(%1) COLLATE TR = ? AND trim(%2) COLLATE TR = ?").arg(adAlani, soyadAlani);
}

}  // namespace

EskiAdDurumu EskiOgretmeniDenetle(db::Database& db, const QString& eskiAd, const QString& eskiSoyad)
{
    // One matching row settles the question, hence SELECT 1 with LIMIT 1.
    return EskiAdDenetle(
        db, {eskiAd.trimmed(), eskiSoyad.trimmed()},
        QStringLiteral("SELECT 1 FROM KoordinatorBilgisi WHERE ") +
            ayniAd(QStringLiteral("KO_Ogretmen_Adi"), QStringLiteral("KO_Ogretmen_Soyadi")) +
            QStringLiteral(" LIMIT 1"));
}

// Checks first and writes after: each refusal returns before the first UPDATE. The tables are then
// changed in one transaction, and the photo follows once it is committed.
OgretmenDegistirmeSonucu Ogretmen_Bilgileri_Degistir(db::Database& db, const QString& eskiAd,
                                                     const QString& eskiSoyad, QString& yeniAd, QString& yeniSoyad)
{
    // The arguments themselves are overwritten, so the caller can show exactly the names that were
    // stored.
    yeniAd = TemizleMetin(yeniAd.trimmed());
    yeniSoyad = TemizleMetin(yeniSoyad.trimmed());
    if (yeniAd.isEmpty())
        return OgretmenDegistirmeSonucu::AdBos;
    if (yeniSoyad.isEmpty())
        return OgretmenDegistirmeSonucu::SoyadBos;
    const QString ad = eskiAd.trimmed();
    const QString soyad = eskiSoyad.trimmed();
    // The student table and TblAtananKoord hold the teacher as one combined text, so their rows
    // are matched by this text instead of by the two names.
    const QString eskiMetin = OgretmenMetni(ad, soyad);
    const QString yeniMetin = OgretmenMetni(yeniAd, yeniSoyad);

    {
        db::Transaction islem(db);
        // Repeats the window's check inside the transaction, since time has passed while the clerk
        // was answering.
        if (const std::optional<OgretmenDegistirmeSonucu> red =
                EskiAdReddi(EskiOgretmeniDenetle(db, ad, soyad), OgretmenDegistirmeSonucu::EskiAdBos,
                            OgretmenDegistirmeSonucu::EskiOgretmenYok))
            return *red;
        // Renaming onto another stored teacher would merge two teachers for good.
        const bool ayniOgretmen = TurkceBuyukHarf(ad) == TurkceBuyukHarf(yeniAd) &&
                                  TurkceBuyukHarf(soyad) == TurkceBuyukHarf(yeniSoyad);
        // Changing only the letter case, as from "ayşe" to "Ayşe", must skip this count: the query
        // ignores case and would find the teacher's own row and refuse the rename.
        if (!ayniOgretmen &&
            db.scalar(QStringLiteral("SELECT COUNT(*) FROM KoordinatorBilgisi WHERE ") +
                          ayniAd(QStringLiteral("KO_Ogretmen_Adi"),
                                 QStringLiteral("KO_Ogretmen_Soyadi")),
                      {yeniAd, yeniSoyad})
                    .toInt() > 0)
            return OgretmenDegistirmeSonucu::BaskaOgretmenVar;

        // The order follows the placeholders: the two new names for SET, then the two old ones for
        // WHERE. The next four updates share this list, so their statements must keep that shape.
        const QVariantList adlar{yeniAd, yeniSoyad, ad, soyad};
        db.execute(QStringLiteral("UPDATE KoordinatorBilgisi SET KO_Ogretmen_Adi = ?, KO_Ogretmen_Soyadi = ? WHERE ") +
                       ayniAd(QStringLiteral("KO_Ogretmen_Adi"), QStringLiteral("KO_Ogretmen_Soyadi")),
                   adlar);
        db.execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET KG_Adi = ?, KG_Soyadi = ? WHERE ") +
                       ayniAd(QStringLiteral("KG_Adi"), QStringLiteral("KG_Soyadi")),
                   adlar);
        db.execute(QStringLiteral("UPDATE EvrakTakibi SET Ogretmen_Adi = ?, Ogretmen_Soyadi = ? WHERE ") +
                       ayniAd(QStringLiteral("Ogretmen_Adi"), QStringLiteral("Ogretmen_Soyadi")),
                   adlar);
        db.execute(QStringLiteral("UPDATE OgretmenHaftalikZaman SET Ogretmen_Adi = ?, Ogretmen_Soyadi = ? WHERE ") +
                       ayniAd(QStringLiteral("Ogretmen_Adi"), QStringLiteral("Ogretmen_Soyadi")),
                   adlar);
        // Here the combined text finds the student, and the combined text and both split names are
        // rewritten together so that they stay in agreement.
        db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Koordinator_Ogretmen = ?, Ogr_Ogretmen_Adi = ?, "
                                  "Ogr_Ogretmen_Soyadi = ? WHERE trim(Ogr_Koordinator_Ogretmen) COLLATE TR = ?"),
                   {yeniMetin, yeniAd, yeniSoyad, eskiMetin});
        db.execute(QStringLiteral("UPDATE TblAtananKoord SET KoordAdSoy = ? WHERE trim(KoordAdSoy) COLLATE TR = ?"),
                   {yeniMetin, eskiMetin});
        islem.commit();
    }
    // A file move cannot be rolled back with the database, so it waits for the commit. If it
    // fails, the new names stand and the result says that the photo did not follow.
    if (!FotoAdDegistir(ad, soyad, yeniAd, yeniSoyad))
        return OgretmenDegistirmeSonucu::FotoTasinamadi;
    return OgretmenDegistirmeSonucu::Tamam;
}

// Students are kept and only lose their coordinator text, while the rows about the teacher are
// deleted. As all of it is one transaction, no row is left naming a teacher whose own record is
// gone.
void OgretmenSil(db::Database& db, const QString& ad, const QString& soyad)
{
    const QString a = ad.trimmed();
    const QString s = soyad.trimmed();
    const QString metin = OgretmenMetni(a, s);
    {
        db::Transaction islem(db);
        // Rows are found by the combined text here and in TblAtananKoord; the deletes after those
        // match the two names separately.
        db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Koordinator_Ogretmen = '' "
                                  "WHERE trim(Ogr_Koordinator_Ogretmen) COLLATE TR = ?"),
                   {metin});
        db.execute(QStringLiteral("DELETE FROM TblAtananKoord WHERE trim(KoordAdSoy) COLLATE TR = ?"), {metin});
        db.execute(QStringLiteral("DELETE FROM EvrakTakibi WHERE ") +
                       ayniAd(QStringLiteral("Ogretmen_Adi"), QStringLiteral("Ogretmen_Soyadi")),
                   {a, s});
        db.execute(QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi WHERE ") +
                       ayniAd(QStringLiteral("KG_Adi"), QStringLiteral("KG_Soyadi")),
                   {a, s});
        db.execute(QStringLiteral("DELETE FROM OgretmenHaftalikZaman WHERE ") +
                       ayniAd(QStringLiteral("Ogretmen_Adi"), QStringLiteral("Ogretmen_Soyadi")),
                   {a, s});
        db.execute(QStringLiteral("DELETE FROM KoordinatorBilgisi WHERE ") +
                       ayniAd(QStringLiteral("KO_Ogretmen_Adi"), QStringLiteral("KO_Ogretmen_Soyadi")),
                   {a, s});
        islem.commit();
    }
    // Reached only after the commit: if a statement throws, the teacher keeps both the record and
    // the photo.
    FotoSil(a, s);
}

}  // namespace nuvri
