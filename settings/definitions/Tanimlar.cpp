// Fields, branches and districts and their cascades.
#include "settings/definitions/Tanimlar.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/Aramalar.h"

namespace nuvri {

std::optional<TanimTuru> TanimTuruBul(const QString& tanimlamaTuru)
{
    // Blanks and letter case are settled before the comparisons, so " semt " is found as "SEMT".
    const QString kod = TurkceBuyukHarf(tanimlamaTuru.trimmed());
    // The values fill TanimTuru by position. Two swapped strings would still compile but send the
    // updates to the wrong column, so keep the order of the struct.
    if (kod == QStringLiteral("ALAN"))
        return TanimTuru{kod,
                         QStringLiteral("Alan Tanımlama"),
                         QStringLiteral(" Alan Adı"),
                         QStringLiteral("Alan Adı"),
                         QStringLiteral("Alanlar"),
                         QStringLiteral("Alan_Adi"),
                         QStringLiteral("KO_ogretmen_bolum_adi"),
                         QStringLiteral("Ogr_Bolum_Adi"),
                         QString()};
    if (kod == QStringLiteral("DAL"))
        return TanimTuru{kod,
                         QStringLiteral("Dal Tanımlama"),
                         QStringLiteral(" Dal Adı"),
                         QStringLiteral("Dal Adı"),
                         QStringLiteral("Dallar"),
                         QStringLiteral("Dal_Adi"),
                         QStringLiteral("KO_ogretmen_dal_adi"),
                         QStringLiteral("Ogr_Dali"),
                         QString()};
    // The one kind with a workplace column, which is what makes TanimSil and Detay_Degistir touch
    // isletme_Bilgisi as well.
    if (kod == QStringLiteral("SEMT"))
        return TanimTuru{kod,
                         QStringLiteral("Semt Tanımlama"),
                         QStringLiteral(" Semt Adı"),
                         QStringLiteral("Semt Adı"),
                         QStringLiteral("Semtler"),
                         QStringLiteral("Semt_Adi"),
                         QStringLiteral("KO_ogretmen_semt"),
                         QStringLiteral("Ogr_Semt"),
                         QStringLiteral("K_Semt")};
    // Other text, even "ALANLAR", gives nothing, so a caller has to test the result before using
    // it.
    return std::nullopt;
}

QStringList TanimListesi(db::Database& db, const TanimTuru& tur)
{
    return AdListesi(db, tur.tablo, tur.adAlani);
}

KayitSonucu TanimKaydet(db::Database& db, const TanimTuru& tur, QString& ad)
{
    ad = TemizleMetin(ad.trimmed());
    // Tested after cleaning, so a text that cleaning leaves empty is not stored either.
    if (ad.isEmpty())
        return KayitSonucu::Bos;
    // Table and column names cannot be bound as SQL parameters, so they are put into the text from
    // `tur`, whose names TanimTuruBul sets as constants. The typed name is always bound.
    const QVariant var =
        db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(tur.tablo, tur.adAlani), {ad});
    if (var.toInt() > 0) {
        // The same name in another letter case takes the spelling typed last.
        db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(tur.tablo, tur.adAlani), {ad, ad});
        return KayitSonucu::Guncellendi;
    }
    db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(tur.tablo, tur.adAlani), {ad});
    return KayitSonucu::Yeni;
}

void TanimSil(db::Database& db, const TanimTuru& tur, const QString& ad)
{
    // Deleting a district touches four tables and a field or branch three. If one statement
    // throws, the commit is not reached and the name stays everywhere.
    db::Transaction islem(db);
    db.execute(QStringLiteral("UPDATE KoordinatorBilgisi SET %1 = '' WHERE %1 = ?").arg(tur.ogretmenAlani), {ad});
    db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET %1 = '' WHERE %1 = ?").arg(tur.ogrenciAlani), {ad});
    // An empty column name would make the statement invalid SQL, so the test is needed as well as
    // quick.
    if (!tur.isletmeAlani.isEmpty())
        db.execute(QStringLiteral("UPDATE isletme_Bilgisi SET %1 = '' WHERE %1 = ?").arg(tur.isletmeAlani), {ad});
    db.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(tur.tablo, tur.adAlani), {ad});
    islem.commit();
}

DegistirmeSonucu Detay_Degistir(db::Database& db, const TanimTuru& tur, const QString& eski, QString& yeni)
{
    yeni = TemizleMetin(yeni.trimmed());
    const QString eskiAd = eski.trimmed();
    if (yeni.isEmpty())
        return DegistirmeSonucu::YeniAdBos;
    db::Transaction islem(db);
    // A refusal returns before the first UPDATE, so the open transaction ends with nothing to
    // undo.
    if (const std::optional<DegistirmeSonucu> red = EskiTanimReddi(
            db, eskiAd,
            QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1").arg(tur.tablo, tur.adAlani)))
        return *red;
    // Another entry with the new name would leave two entries that cannot be told apart.
    const QVariant baska = db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND NOT (%2 = ?)")
                                         .arg(tur.tablo, tur.adAlani),
                                     {yeni, eskiAd});
    // The renamed entry itself is left out of the count, so correcting only its letter case passes
    // when the database compares both spellings as equal.
    if (baska.toInt() > 0)
        return DegistirmeSonucu::YeniAdVar;

    // All of these updates look for the old name, each in its own table, and only the commit makes
    // them visible together. A new table that holds the name needs its update here and in
    // TanimSil.
    db.execute(QStringLiteral("UPDATE KoordinatorBilgisi SET %1 = ? WHERE %1 = ?").arg(tur.ogretmenAlani),
               {yeni, eskiAd});
    db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET %1 = ? WHERE %1 = ?").arg(tur.ogrenciAlani), {yeni, eskiAd});
    if (!tur.isletmeAlani.isEmpty())
        db.execute(QStringLiteral("UPDATE isletme_Bilgisi SET %1 = ? WHERE %1 = ?").arg(tur.isletmeAlani),
                   {yeni, eskiAd});
    db.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(tur.tablo, tur.adAlani), {yeni, eskiAd});
    islem.commit();
    return DegistirmeSonucu::Tamam;
}

}  // namespace nuvri
