// Field and branch links.
#include "settings/definitions/AlanDallari.h"

#include "core/lib/TextHelpers.h"

namespace nuvri {

// Links branches to fields through table Alan_Dallari, using names as keys instead of ids. The
// fill function splits all branches into linked and unlinked ones for a field. Before removing a
// link, a caller can look up its use and build the question from the result; DalCikar itself does
// not ask. Names passed in are trimmed, and database exceptions go to the caller.
AlanDallariBolumu AlanDallariDoldur(db::Database& db, const QString& alan)
{
    AlanDallariBolumu sonuc;
    const QString a = alan.trimmed();
    // EXISTS yields 1 or 0 for each branch, so a link stored twice does not list the branch twice.
    // The order by name carries over to both lists.
    const auto satirlar = db.rows(QStringLiteral(
        "SELECT d.Dal_Adi, EXISTS (SELECT 1 FROM Alan_Dallari ad WHERE ad.Alan_Adi = ? AND ad.Dal_Adi = trim(d.Dal_Adi)) "
        "FROM Dallar d ORDER BY d.Dal_Adi"), {a});
    for (const QVariantList& satir : satirlar) {
        const QString dal = NullTrim(satir.value(0));
        if (satir.value(1).toInt() != 0)
            sonuc.bagli << dal;
        else
            sonuc.bagliOlmayan << dal;
    }
    return sonuc;
}

// Both names are stored trimmed, the form in which the other functions look them up.
void DalEkle(db::Database& db, const QString& alan, const QString& dal)
{
    db.execute(QStringLiteral("INSERT INTO Alan_Dallari (Alan_Adi, Dal_Adi) VALUES (?, ?)"),
               {alan.trimmed(), dal.trimmed()});
}

DalKullanimi DalKullanimiBul(db::Database& db, const QString& alan, const QString& dal)
{
    DalKullanimi k;
    // One parameter list serves both queries, so field comes before branch in each.
    const QVariantList p{alan.trimmed(), dal.trimmed()};
    k.gelisim = db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Gelisim_Tablosu WHERE Alan_Adi = ? AND Dal_Adi = ?)"),
                          p).toInt() != 0;
    k.ogrenci = db.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM OgrenciBilgisi WHERE ogr_bolum_adi = ? "
                                         "AND ogr_altbolum = ?)"),
                          p).toInt() != 0;
    return k;
}

// For branch "X" used in both places the text begins "X, Öğrenci Bilgilerinde ve Gelişim
// Tablosunda Kullanılmış."; used only in the second, it begins "X, Gelişim Tablosunda
// Kullanılmış."
QString DalCikarSorusu(const QString& dal, const DalKullanimi& kullanim)
{
    QString metin = dal.trimmed();
    if (kullanim.ogrenci)
        metin += QStringLiteral(", Öğrenci Bilgilerinde");
    if (kullanim.gelisim)
        metin += kullanim.ogrenci ? QStringLiteral(" ve Gelişim Tablosunda") : QStringLiteral(", Gelişim Tablosunda");
    metin += QStringLiteral(" Kullanılmış.\n\nKaldırmak İstediğinize Emin misiniz?");
    return metin;
}

void DalCikar(db::Database& db, const QString& alan, const QString& dal)
{
    const QVariantList p{alan.trimmed(), dal.trimmed()};
    // The three changes succeed or fail together, so no student keeps a branch whose link is gone.
    // Students stay in their field and lose only the branch name, while the Gelisim_Tablosu rows
    // are deleted. The branch itself remains in Dallar.
    db::Transaction islem(db);
    db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET ogr_altbolum = '' WHERE ogr_bolum_adi = ? AND ogr_altbolum = ?"),
               p);
    db.execute(QStringLiteral("DELETE FROM Gelisim_Tablosu WHERE Alan_Adi = ? AND Dal_Adi = ?"), p);
    db.execute(QStringLiteral("DELETE FROM Alan_Dallari WHERE Alan_Adi = ? AND Dal_Adi = ?"), p);
    islem.commit();
}

}  // namespace nuvri
