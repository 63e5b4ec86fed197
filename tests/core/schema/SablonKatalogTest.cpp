// The empty templates against the layouts written down in tests/fixtures/schema, and the
// rules the layouts carry (keys, required columns, the bank list).
#include "core/schema/Catalogue.h"
#include "core/schema/Templates.h"
#include "tests/core/schema/KatalogBeklentisi.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <functional>

using namespace nuvri;
using namespace nuvri::schema;

namespace {

// The path starts from the source tree, so the fixtures are read where they are kept and need no
// copy in the temporary folder.
QString fixture(const QString& ad)
{
    return test::sourceDir() + QStringLiteral("/tests/fixtures/schema/") + ad;
}

// Each fixture column's origin as the catalogue gives it, asked in another letter case.
void kokenlerUyarMi(
    const std::vector<test::BeklenenTablo>& beklenen,
    const std::function<std::optional<Koken>(const QString&, const QString&)>& kokenBul)
{
    for (const test::BeklenenTablo& t : beklenen) {
        for (const test::BeklenenAlan& a : t.alanlar) {
            SCOPED_TRACE((t.ad + QLatin1Char('.') + a.ad).toStdString());
            // The table name goes in upper case and the column in lower case, so a lookup that
            // compared letters exactly would find nothing here.
            const std::optional<Koken> k = kokenBul(t.ad.toUpper(), a.ad.toLower());
            // Ends this helper at the first column without an origin, because the next line reads
            // the optional. The calling test itself runs on.
            ASSERT_TRUE(k.has_value());
            EXPECT_EQ(kokenAdi(*k).toStdString(), a.koken.toStdString());
        }
    }
}

// Names the files directly in the folder, hidden ones included, so a leftover side file would
// break a comparison with the one expected name. Subfolders are not listed.
QStringList klasordekiler(const QString& klasor)
{
    return QDir(klasor).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

TEST(SablonKatalogTest, YilSablonuBeklenenDuzendedir)
{
    test::TempFolder kok;
    const QString yol = YilSablonuOlustur(kok.path());
    // Canonical paths take symbolic links and path spelling out of the comparison. Both sides
    // would be empty if the file were missing, so the folder listing that follows is what proves
    // it exists.
    EXPECT_EQ(QFileInfo(yol).canonicalFilePath(),
              QFileInfo(kok.file(QStringLiteral("Mdx/ogrenci.mdx"))).canonicalFilePath());
    EXPECT_EQ(klasordekiler(kok.file(QStringLiteral("Mdx"))),
              QStringList{QStringLiteral("ogrenci.mdx")});

    const auto beklenen = test::katalogBeklentisiOku(fixture(QStringLiteral("yil_katalogu.txt")));
    // An empty expectation would let the loop over its tables pass without checking a single
    // column.
    ASSERT_FALSE(beklenen.empty());
    db::Database vt = db::Database::open(yol, db::OpenMode::ReadOnly);
    test::katalogaUyarMi(vt, beklenen);
    kokenlerUyarMi(beklenen, yilAlanKokeni);
}

TEST(SablonKatalogTest, KurumSablonuBeklenenDuzendedirVeBankalarlaBaslar)
{
    test::TempFolder kok;
    const QString yol = KurumSablonuOlustur(kok.path());
    EXPECT_TRUE(yol.endsWith(QStringLiteral("/Mdx/kurum.mdx")));
    EXPECT_EQ(klasordekiler(kok.file(QStringLiteral("Mdx"))),
              QStringList{QStringLiteral("kurum.mdx")});

    const auto beklenen = test::katalogBeklentisiOku(fixture(QStringLiteral("kurum_katalogu.txt")));
    ASSERT_FALSE(beklenen.empty());
    db::Database vt = db::Database::open(yol, db::OpenMode::ReadOnly);
    test::katalogaUyarMi(vt, beklenen);
    kokenlerUyarMi(beklenen, kurumAlanKokeni);

    // Sorted by key, because the names are compared below in order as well as in content.
    const auto satirlar = vt.rows(
        QStringLiteral("SELECT Banka_ID, Banka_Adi, Banka_Subesi FROM Bankalar ORDER BY Banka_ID"));
    QStringList adlar;
    for (const QVariantList& s : satirlar) {
        adlar << s[1].toString();
        // Null is tested apart from the text: a null value also turns into an empty string, so the
        // next check alone would accept it.
        EXPECT_FALSE(s[2].isNull());
        EXPECT_EQ(s[2].toString(), QString());
    }
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("Ziraat Bankası"), QStringLiteral("Halkbank"),
                                  QStringLiteral("Türkiye İş Bankası"), QStringLiteral("VakıfBank"),
                                  QStringLiteral("Akbank"), QStringLiteral("Garanti Bankası"),
                                  QStringLiteral("Yapı Kredi Bankası")}));
}

TEST(SablonKatalogTest, KatalogAramalariHarfBuyuklugunuGozetmez)
{
    // A failure has to stop the test here, because the same table is dereferenced further down.
    ASSERT_NE(yilTablosu(QStringLiteral("ogrencibilgisi")), nullptr);
    // The catalogue's own spelling comes back, not the spelling that was asked for.
    EXPECT_EQ(yilTablosu(QStringLiteral("OGRENCI_SGK"))->name, QStringLiteral("Ogrenci_SGK"));
    // The two catalogues are separate: Okullar gives a null pointer in this lookup and a table in
    // the kurum lookup.
    EXPECT_EQ(yilTablosu(QStringLiteral("Okullar")), nullptr);
    EXPECT_NE(kurumTablosu(QStringLiteral("okullar")), nullptr);

    const db::TableDef& ogrenci = *yilTablosu(QStringLiteral("OgrenciBilgisi"));
    const db::FieldDef* adi = katalogAlani(ogrenci, QStringLiteral("OGR_ADI"));
    ASSERT_NE(adi, nullptr);
    EXPECT_EQ(adi->size, 50);
    EXPECT_EQ(katalogAlani(ogrenci, QStringLiteral("Ogr_Sinifi")), nullptr);
    ASSERT_NE(katalogIndeksi(ogrenci, QStringLiteral("pk_ogrnumarasi")), nullptr);
    EXPECT_FALSE(
        yilAlanKokeni(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Yok")).has_value());
}

// Keys and required columns of the template, each case a pair of inserts.
TEST(SablonKatalogTest, AnahtarlarVeZorunluAlanlar)
{
    // One case: ilk must go in without an error, and ikinci is then accepted or refused as
    // ikinciKabul says.
    struct Durum {
        const char* ad;
        QString ilk;
        QString ikinci;
        bool ikinciKabul;
    };
    // The quotes around %1 belong to the argument and not to the pattern, which lets the same kind
    // of pattern take a bare NULL further down.
    const QString ogr = QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, "
                                       "Ogr_Soyadi) VALUES ('0042', %1, 'Yılmaz')");
    // Only the entry date varies, so it alone decides whether two rows clash: 20240301 and
    // 20240315 can both stay, 20240301 twice cannot.
    const QString sgk = QStringLiteral(
        "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
        "ISE_GIRIS_TARIHI) VALUES ('42', '12345678901', 2024, 3, 'Usta Oto', %1)");
    const QString eokul = QStringLiteral(
        "INSERT INTO EOkulOgrenci (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi) VALUES ('42', %1, 'Kaya')");
    const std::vector<Durum> durumlar = {
        {"same number, another name", ogr.arg(QStringLiteral("'Ali'")),
         ogr.arg(QStringLiteral("'Ayşe'")), true},
        {"same number and name", ogr.arg(QStringLiteral("'Ali'")), ogr.arg(QStringLiteral("'Ali'")),
         false},
        {"same name in other letter case", ogr.arg(QStringLiteral("'Işık'")),
         ogr.arg(QStringLiteral("'IŞIK'")), false},
        {"insurance rows with other entry dates", sgk.arg(QStringLiteral("'20240301'")),
         sgk.arg(QStringLiteral("'20240315'")), true},
        {"insurance rows with the same entry date", sgk.arg(QStringLiteral("'20240301'")),
         sgk.arg(QStringLiteral("'20240301'")), false},
        {"staged student without first name", eokul.arg(QStringLiteral("'Can'")),
         eokul.arg(QStringLiteral("NULL")), false},
        {"staged student with empty first name", eokul.arg(QStringLiteral("'Can'")),
         eokul.arg(QStringLiteral("''")), false},
        {"insurance row with empty TC number", sgk.arg(QStringLiteral("'20240301'")),
         QString(sgk)
             .replace(QStringLiteral("'12345678901'"), QStringLiteral("''"))
             .arg(QStringLiteral("'20240401'")),
         false},
    };

    test::TempFolder kok;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Each case needs its own file, since creating a database over an existing one throws.
        // "same number and name" becomes same_number_and_name.mdb, so case names must differ and
        // be usable as file names.
        const QString yol =
            kok.file(QString::fromLatin1(d.ad).replace(QLatin1Char(' '), QLatin1Char('_')) +
                     QStringLiteral(".mdb"));
        YeniYilVeritabani(yol);
        db::Database vt = db::Database::open(yol);
        // Stays outside the try block, so a refused first row fails the test instead of passing
        // for the expected refusal.
        vt.execute(d.ilk);
        bool kabul = true;
        try {
            vt.execute(d.ikinci);
        } catch (const db::Error&) {
            kabul = false;
        }
        EXPECT_EQ(kabul, d.ikinciKabul);
    }
}

TEST(SablonKatalogTest, EvetHayirAlanlariBosKalmaz)
{
    test::TempFolder kok;
    const QString yol = kok.file(QStringLiteral("OG12024.MDB"));
    YeniYilVeritabani(yol);
    db::Database vt = db::Database::open(yol);
    // GirisHakki and YazmaHakki are left out, so the values read back are the ones the table fills
    // in by itself.
    vt.execute(
        QStringLiteral("INSERT INTO ProgramHaklari (KullaniciAdi, ProgramAdi) VALUES (?, ?)"),
        {QStringLiteral("ADMIN"), QStringLiteral("Öğrenci Bilgileri")});
    const auto satir = vt.rows(QStringLiteral("SELECT GirisHakki, YazmaHakki FROM ProgramHaklari"));
    ASSERT_EQ(satir.size(), 1u);
    for (const QVariant& v : satir[0]) {
        // toBool gives false for null too, so this check is the one that shows a real value was
        // stored.
        EXPECT_FALSE(v.isNull());
        EXPECT_FALSE(v.toBool());
    }
}

TEST(SablonKatalogTest, YeniVeritabaniVarOlanDosyayaDokunmaz)
{
    test::TempFolder kok;
    const QString yol = kok.file(QStringLiteral("Kurum.mdb"));
    YeniKurumVeritabani(yol);
    {
        db::Database vt = db::Database::open(yol);
        EXPECT_EQ(vt.scalar(QStringLiteral("SELECT COUNT(*) FROM Bankalar")).toInt(), 7);
        // This row marks the file, so a later overwrite would be noticed. The inner scope closes
        // the database before creation is tried again on the same path.
        vt.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES "
                                  "('1', 'Meslek Lisesi', '2024-2025')"));
    }
    EXPECT_THROW(YeniKurumVeritabani(yol), db::Error);
    // The other kind of database is refused too, so the refusal does not depend on the tables the
    // file already holds.
    EXPECT_THROW(YeniYilVeritabani(yol), db::Error);

    db::Database vt = db::Database::open(yol);
    EXPECT_EQ(vt.scalar(QStringLiteral("SELECT OkulAdi FROM Okullar")).toString(),
              QStringLiteral("Meslek Lisesi"));
    EXPECT_FALSE(vt.tableExists(QStringLiteral("OgrenciBilgisi")));
    // Closed before the listing, so files that may sit beside an open database are not counted.
    vt.close();
    EXPECT_EQ(klasordekiler(kok.path()), QStringList{QStringLiteral("Kurum.mdb")});
}

TEST(SablonKatalogTest, SablonYenidenYazilinca)
{
    test::TempFolder kok;
    const QString yol = YilSablonuOlustur(kok.path());
    {
        db::Database vt = db::Database::open(yol);
        // The extra table marks the first template. If it were still there after the second call,
        // the file would have been reused and not written anew.
        vt.execute(QStringLiteral("CREATE TABLE Artik (a INTEGER)"));
    }
    EXPECT_EQ(YilSablonuOlustur(kok.path()), yol);
    db::Database vt = db::Database::open(yol);
    EXPECT_FALSE(vt.tableExists(QStringLiteral("Artik")));
    EXPECT_TRUE(vt.tableExists(QStringLiteral("OgrenciBilgisi")));
    vt.close();
    EXPECT_EQ(klasordekiler(kok.file(QStringLiteral("Mdx"))),
              QStringList{QStringLiteral("ogrenci.mdx")});
}

TEST(SablonKatalogTest, SablonOlusturHepsiniYaDaHicbiriniYapar)
{
    db::Database vt = db::Database::memory();
    // Two good tables come first, so the failure strikes when there is already something to undo.
    std::vector<db::TableDef> tablolar = {*yilTablosu(QStringLiteral("Alanlar")),
                                          *yilTablosu(QStringLiteral("Dallar"))};
    db::TableDef bozuk;
    bozuk.name = QStringLiteral("Bozuk");
    db::FieldDef alan;
    alan.name = QStringLiteral("A");
    alan.size = 10;
    bozuk.fields.push_back(alan);
    db::IndexDef indeks;
    indeks.name = QStringLiteral("INX");
    // The broken table has only the field A, so an index on Olmayan cannot be built.
    indeks.fields = {QStringLiteral("Olmayan")};
    bozuk.indexes.push_back(indeks);
    tablolar.push_back(bozuk);

    EXPECT_THROW(SablonOlustur(vt, tablolar), db::Error);
    // Alanlar and Dallar must be gone as well, not just the table that failed.
    EXPECT_TRUE(vt.tableNames().isEmpty());
}
