// Rename and delete of a coordinator teacher across the tables that hold the name.
#include "settings/teachers/OgretmenFoto.h"
#include "settings/teachers/OgretmenKaskad.h"
#include "tests/settings/teachers/OgretmenTestVerisi.h"

#include <QFileInfo>

namespace nuvri::test {
namespace {

// Renames and deletes a teacher in a database where the name stands in several tables, then
// queries each table for what had to change and what had to stay. Ayşe is the teacher acted on;
// Mehmet has rows of the same kinds, so a statement that reaches too far shows up in his. The
// rename takes the new names by reference, hands them back cleaned and reports refusals as a
// result value, while a database failure comes out as an exception. The photo is checked along
// with the tables, since it is filed under the same names.
class OgretmenKaskadTest : public OgretmenTesti {
protected:
    void SetUp() override
    {
        OgretmenTesti::SetUp();
        ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"));
        ogretmen(QStringLiteral("Mehmet"), QStringLiteral("Öz"));
        gorevSatirlari(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), QStringLiteral("0110000001"));
        gorevSatirlari(QStringLiteral("Mehmet"), QStringLiteral("Öz"), QStringLiteral("0110000002"));
        // A stored coordinator text with trailing blanks is the same teacher.
        ogrenci(QStringLiteral("101"), QStringLiteral("Ayşe Yılmaz  "));
        // A student whose own coordinator is another teacher, with Ayşe as a further one.
        ogrenci(QStringLiteral("102"), QStringLiteral("Mehmet Öz"));
        // This is the one row in TblAtananKoord, which is why the tests can read or count that
        // table without a WHERE.
        ekKoordinator(QStringLiteral("102"), QStringLiteral("Ayşe Yılmaz"));
        // Asserted because the checks for a moved or deleted photo would mean little if there had
        // been none.
        ASSERT_TRUE(FotoKaydet(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), ornekResim()));
    }
};

TEST_F(OgretmenKaskadTest, RenameRewritesEveryTableAndMovesThePhoto)
{
    // The blanks around the name are dropped, and the cleaned form comes back through the
    // reference, as the check after the call shows.
    QString ad = QStringLiteral(" Ayşe ");
    QString soyad = QStringLiteral("Kaya");
    ASSERT_EQ(Ogretmen_Bilgileri_Degistir(db(), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), ad, soyad),
              OgretmenDegistirmeSonucu::Tamam);
    EXPECT_EQ(ad, QStringLiteral("Ayşe"));

    const QVariantList yeni{QStringLiteral("Ayşe"), QStringLiteral("Kaya")};
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM KoordinatorBilgisi WHERE KO_Ogretmen_Adi = ? AND KO_Ogretmen_Soyadi = ?"), yeni), 1);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = ? AND KG_Soyadi = ?"), yeni), 1);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM EvrakTakibi WHERE Ogretmen_Adi = ? AND Ogretmen_Soyadi = ?"), yeni), 1);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM OgretmenHaftalikZaman WHERE Ogretmen_Adi = ? AND Ogretmen_Soyadi = ?"), yeni), 1);
    // The stored text had two trailing blanks and was still matched. The two split columns are
    // rewritten as well, whatever they held: the first name goes from "Eski" to "Ayşe".
    EXPECT_EQ(metin(QStringLiteral("SELECT Ogr_Koordinator_Ogretmen || '|' || Ogr_Ogretmen_Adi || '|' || Ogr_Ogretmen_Soyadi "
                                   "FROM OgrenciBilgisi WHERE Ogr_Numarasi = '101'")),
              QStringLiteral("Ayşe Kaya|Ayşe|Kaya"));
    EXPECT_EQ(metin(QStringLiteral("SELECT KoordAdSoy FROM TblAtananKoord WHERE OgrNo = '102'")), QStringLiteral("Ayşe Kaya"));
    // The student whose own coordinator is another teacher keeps it.
    EXPECT_EQ(metin(QStringLiteral("SELECT Ogr_Koordinator_Ogretmen FROM OgrenciBilgisi WHERE Ogr_Numarasi = '102'")),
              QStringLiteral("Mehmet Öz"));
    // The other teacher's rows are untouched.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM EvrakTakibi WHERE Ogretmen_Adi = 'Mehmet'")), 1);

    // The old file must be gone too: the photo is moved, not copied.
    EXPECT_FALSE(QFileInfo::exists(OgretmenResimKlasoru() + QStringLiteral("/AyşeYılmaz.jpg")));
    EXPECT_TRUE(QFileInfo::exists(OgretmenResimKlasoru() + QStringLiteral("/AyşeKaya.jpg")));
    EXPECT_FALSE(FotoOku(QStringLiteral("Ayşe"), QStringLiteral("Kaya")).isNull());
}

TEST_F(OgretmenKaskadTest, RenameOfLetterCaseOnlyKeepsThePhoto)
{
    // The new names match the teacher's own row when case is ignored, so that row must not count
    // as another teacher with the same names. The old and new photo names match in the same way,
    // and clearing one of them must not lose the picture.
    QString ad = QStringLiteral("AYŞE");
    QString soyad = QStringLiteral("YILMAZ");
    ASSERT_EQ(Ogretmen_Bilgileri_Degistir(db(), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), ad, soyad),
              OgretmenDegistirmeSonucu::Tamam);
    // The condition is in small letters and still finds the row, while the selected columns show
    // the stored capitals.
    EXPECT_EQ(metin(QStringLiteral("SELECT KO_Ogretmen_Adi || ' ' || KO_Ogretmen_Soyadi FROM KoordinatorBilgisi "
                                   "WHERE KO_Ogretmen_Adi = 'ayşe'")),
              QStringLiteral("AYŞE YILMAZ"));
    EXPECT_EQ(metin(QStringLiteral("SELECT KoordAdSoy FROM TblAtananKoord")), QStringLiteral("AYŞE YILMAZ"));
    EXPECT_FALSE(FotoOku(QStringLiteral("AYŞE"), QStringLiteral("YILMAZ")).isNull());
    EXPECT_TRUE(QFileInfo::exists(OgretmenResimKlasoru() + QStringLiteral("/AYŞEYILMAZ.jpg")));
}

TEST_F(OgretmenKaskadTest, RenameToTheSameNamesChangesNothing)
{
    QString ad = QStringLiteral("Ayşe");
    QString soyad = QStringLiteral("Yılmaz");
    // The same two variables serve as old and new names, so the call must also cope with its
    // arguments being one and the same.
    ASSERT_EQ(Ogretmen_Bilgileri_Degistir(db(), ad, soyad, ad, soyad), OgretmenDegistirmeSonucu::Tamam);
    // The rename does run over the tables: SetUp stored this text with two trailing blanks, and
    // they are gone now.
    EXPECT_EQ(metin(QStringLiteral("SELECT Ogr_Koordinator_Ogretmen FROM OgrenciBilgisi WHERE Ogr_Numarasi = '101'")),
              QStringLiteral("Ayşe Yılmaz"));
    EXPECT_FALSE(FotoOku(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz")).isNull());
}

TEST_F(OgretmenKaskadTest, RenameIsRefusedBeforeAnyChange)
{
    // A duty row without a teacher, and one of a teacher the list does not hold.
    db().execute(
        QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi) "
                       "VALUES ('', '', 'Usta Ltd'), ('Kimse', 'Yok', 'Usta Ltd')"));
    struct Durum {
        QString eskiAd, eskiSoyad, ad, soyad;
        OgretmenDegistirmeSonucu beklenen;
    };
    const QString ayse = QStringLiteral("Ayşe");
    const QString yilmaz = QStringLiteral("Yılmaz");
    // The cases run one after another on one database, which works because each refusal leaves it
    // as it was. The last three use old names that are empty or not in the list, for which the
    // extra duty rows above are the bait.
    const Durum durumlar[] = {
        {ayse, yilmaz, QStringLiteral("  "), QStringLiteral("Kaya"),
         OgretmenDegistirmeSonucu::AdBos},
        {ayse, yilmaz, QStringLiteral("Ayşe"), QStringLiteral("\t"),
         OgretmenDegistirmeSonucu::SoyadBos},
        // Another stored teacher, in other letters' case.
        {ayse, yilmaz, QStringLiteral("mehmet"), QStringLiteral("ÖZ"),
         OgretmenDegistirmeSonucu::BaskaOgretmenVar},
        // No teacher on screen, or one whose names the list does not hold.
        {QString(), QString(), QStringLiteral("Zeynep"), QStringLiteral("Ak"),
         OgretmenDegistirmeSonucu::EskiAdBos},
        {QStringLiteral(" "), yilmaz, QStringLiteral("Zeynep"), QStringLiteral("Ak"),
         OgretmenDegistirmeSonucu::EskiAdBos},
        {QStringLiteral("Kimse"), QStringLiteral("Yok"), QStringLiteral("Zeynep"),
         QStringLiteral("Ak"), OgretmenDegistirmeSonucu::EskiOgretmenYok},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.eskiAd.toStdString() + " " + d.eskiSoyad.toStdString() + " -> " +
                     d.ad.toStdString() + " " + d.soyad.toStdString());
        // The table of cases is const and the rename needs strings it can write to, so each case
        // works on copies.
        QString ad = d.ad;
        QString soyad = d.soyad;
        EXPECT_EQ(Ogretmen_Bilgileri_Degistir(db(), d.eskiAd, d.eskiSoyad, ad, soyad), d.beklenen);
        // If empty or unknown old names got as far as the updates, the duty rows with ('', '') or
        // ('Kimse', 'Yok') would now belong to Zeynep.
        EXPECT_EQ(say(QStringLiteral(
                      "SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = 'Zeynep'")),
                  0);
        EXPECT_EQ(say(QStringLiteral(
                      "SELECT COUNT(*) FROM KoordinatorBilgisi WHERE KO_Ogretmen_Adi = 'Zeynep'")),
                  0);
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM KoordinatorBilgisi WHERE KO_Ogretmen_Adi = 'Ayşe' "
                                     "AND KO_Ogretmen_Soyadi = 'Yılmaz'")),
                  1);
        EXPECT_EQ(metin(QStringLiteral("SELECT KoordAdSoy FROM TblAtananKoord")), QStringLiteral("Ayşe Yılmaz"));
        EXPECT_FALSE(FotoOku(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz")).isNull());
    }
}

TEST_F(OgretmenKaskadTest, RenameFailingHalfwayLeavesEveryTableAsItWas)
{
    // The trigger fires per updated row, so it relies on the row SetUp put into this table. In
    // SQLite, RAISE(ABORT) undoes the failing statement but leaves an open transaction and its
    // earlier changes in place; the rename has to roll those back itself.
    db().execute(QStringLiteral("CREATE TRIGGER engel BEFORE UPDATE ON TblAtananKoord BEGIN "
                                "SELECT RAISE(ABORT, 'engellendi'); END"));
    QString ad = QStringLiteral("Ayşe");
    QString soyad = QStringLiteral("Kaya");
    EXPECT_THROW(Ogretmen_Bilgileri_Degistir(db(), QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), ad, soyad),
                 db::Error);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM KoordinatorBilgisi WHERE KO_Ogretmen_Soyadi = 'Yılmaz'")), 1);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM EvrakTakibi WHERE Ogretmen_Soyadi = 'Yılmaz'")), 1);
    // The two trailing blanks are still there, so this is the row as it was stored and not one
    // rewritten with the same name.
    EXPECT_EQ(metin(QStringLiteral("SELECT Ogr_Koordinator_Ogretmen FROM OgrenciBilgisi WHERE Ogr_Numarasi = '101'")),
              QStringLiteral("Ayşe Yılmaz  "));
    // A rollback does not reach files, so the photo must still be found under the old names after
    // the failure.
    EXPECT_FALSE(FotoOku(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz")).isNull());
    // A transaction left open would take in whatever is written next on this connection.
    EXPECT_EQ(db().transactionDepth(), 0);
}

TEST_F(OgretmenKaskadTest, DeleteClearsTheStudentsAndRemovesTheTeachersRows)
{
    // The blanks around both names must not keep the teacher from being found.
    OgretmenSil(db(), QStringLiteral(" Ayşe"), QStringLiteral("Yılmaz "));

    // Comparing with QString() accepts an empty string as well as a null one, so this does not
    // tell which of the two is stored.
    EXPECT_EQ(metin(QStringLiteral("SELECT Ogr_Koordinator_Ogretmen FROM OgrenciBilgisi WHERE Ogr_Numarasi = '101'")),
              QString());
    // The students keep the split copies of the name.
    EXPECT_EQ(metin(QStringLiteral("SELECT Ogr_Ogretmen_Adi FROM OgrenciBilgisi WHERE Ogr_Numarasi = '101'")),
              QStringLiteral("Eski"));
    EXPECT_EQ(metin(QStringLiteral("SELECT Ogr_Koordinator_Ogretmen FROM OgrenciBilgisi WHERE Ogr_Numarasi = '102'")),
              QStringLiteral("Mehmet Öz"));
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM TblAtananKoord")), 0);
    // These two tables share their column name and can share a query; the duty table calls it
    // KG_Adi and is checked by itself below.
    for (const QString& tablo : {QStringLiteral("EvrakTakibi"), QStringLiteral("OgretmenHaftalikZaman")})
        EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Ogretmen_Adi = 'Ayşe'").arg(tablo)), 0) << qPrintable(tablo);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi WHERE KG_Adi = 'Ayşe'")), 0);
    // Exactly one row is left in each of these two tables, Mehmet's, so the delete did not reach
    // beyond Ayşe.
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM KoordinatorBilgisi")), 1);
    EXPECT_EQ(say(QStringLiteral("SELECT COUNT(*) FROM EvrakTakibi")), 1);
    EXPECT_TRUE(FotoOku(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz")).isNull());
}

}  // namespace
}  // namespace nuvri::test
