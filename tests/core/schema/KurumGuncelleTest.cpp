/*
 * Runs the upgrade of the school-list database, KurumVeritabaniGuncelle, on files built in several
 * states and checks the layout, the rows and the errors it reports. A test builds its file in a
 * folder of its own, either whole through YeniKurumVeritabani or table by table from catalogue
 * definitions that are cut back or narrowed first. The upgrade then works on the already open
 * handle, and the test reads the outcome through that same handle. Layouts are compared with the
 * fixture that kurumBeklentisi reads, and runs that must change nothing are checked by comparing
 * veritabaniDokumu dumps taken before and after.
 */
#include "core/schema/Catalogue.h"
#include "core/schema/KurumGuncelle.h"
#include "core/schema/Templates.h"
#include "tests/core/schema/KatalogBeklentisi.h"
#include "tests/core/schema/VeritabaniDokumu.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <tuple>

using namespace nuvri;
using namespace nuvri::schema;

namespace {

std::vector<test::BeklenenTablo> kurumBeklentisi()
{
    return test::katalogBeklentisiOku(test::sourceDir() + QStringLiteral("/tests/fixtures/schema/kurum_katalogu.txt"));
}

// Sorting by Banka_ID makes the comparison with baslangicBankalari() cover the order of the banks
// as well as their names. A bank added twice shows up as a longer list.
QStringList bankalar(db::Database& vt)
{
    QStringList adlar;
    for (const QVariantList& r : vt.rows(QStringLiteral("SELECT Banka_Adi FROM Bankalar ORDER BY Banka_ID")))
        adlar << r.at(0).toString();
    return adlar;
}

// The file stays empty, which is enough where only its name counts. A failed ASSERT in here leaves
// this helper only: the calling test is marked as failed but runs on.
void bosDosya(const QString& yol)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Only the school list, in its current layout: what the old template carried.
db::Database yalnizOkullar(const QString& yol)
{
    db::Database vt = db::Database::open(yol, db::OpenMode::Create);
    // The lookup is dereferenced at once, so the name has to be one the catalogue knows.
    vt.createTable(*kurumTablosu(QStringLiteral("Okullar")));
    return vt;
}

} // namespace

TEST(KurumGuncelle, NewFileIsCurrentAndASecondRunChangesNothing)
{
    test::TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("Kurum.mdb"));
    YeniKurumVeritabani(yol);
    db::Database vt = db::Database::open(yol);
    // Taken before the first pass and compared after the second, so a lasting change made by
    // either pass is seen.
    const QString once = test::veritabaniDokumu(vt);

    for (int calisma = 0; calisma < 2; ++calisma) {
        const KurumGuncellemeSonucu sonuc = KurumVeritabaniGuncelle(vt, tmp.path());
        EXPECT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join(QStringLiteral("\n")).toStdString();
        // A school year position is reported when an old school list is converted, as in the test
        // of the older list below. Here the list is already current and the value stays empty.
        EXPECT_FALSE(sonuc.dersYiliSirasi.has_value());
    }
    EXPECT_EQ(test::veritabaniDokumu(vt), once);
    EXPECT_EQ(bankalar(vt), baslangicBankalari());
}

TEST(KurumGuncelle, BareSchoolListGetsEveryTableAndTheBanksOnce)
{
    test::TempFolder tmp;
    db::Database vt = yalnizOkullar(tmp.file(QStringLiteral("Kurum.mdb")));
    // Stored before the upgrade, this row shows that adding the other tables leaves the school
    // list's content alone.
    vt.execute(QStringLiteral("INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES ('1', 'Atatürk MTAL', '2024-2025')"));

    ASSERT_TRUE(KurumVeritabaniGuncelle(vt, tmp.path()).hatalar.isEmpty());
    test::katalogaUyarMi(vt, kurumBeklentisi());
    EXPECT_EQ(bankalar(vt), baslangicBankalari());
    EXPECT_EQ(vt.scalar(QStringLiteral("SELECT OkulAdi FROM Okullar")).toString(), QStringLiteral("Atatürk MTAL"));

    // The dump now includes the banks just added, so a second run that added them again would
    // differ from it.
    const QString once = test::veritabaniDokumu(vt);
    ASSERT_TRUE(KurumVeritabaniGuncelle(vt, tmp.path()).hatalar.isEmpty());
    EXPECT_EQ(test::veritabaniDokumu(vt), once);
}

// A file name gives a school number and a four-digit starting year: OG102015.MDB is school 10 in
// 2015-2016. The last two names must give no row, one because its year is 1989 and the other
// because X is not a number.
TEST(KurumGuncelle, OlderSchoolListIsRebuiltFromTheYearFiles)
{
    test::TempFolder tmp;
    const QString veri = tmp.file(QStringLiteral("Data"));
    QDir().mkpath(veri);
    // School 10 and a lower-case name are found too: the list follows the files there are.
    for (const char* ad : {"OG12015.MDB", "OG22015.MDB", "og22016.mdb", "OG102015.MDB", "OG11989.MDB", "OGX2015.MDB"})
        bosDosya(veri + QLatin1Char('/') + QString::fromLatin1(ad));

    db::Database vt = db::Database::open(tmp.file(QStringLiteral("Kurum.mdb")), db::OpenMode::Create);
    db::TableDef eski;
    eski.name = QStringLiteral("Okullar");
    // In the old layout the year is a number in okul_ders_yili, where the current one has text
    // such as 2015-2016 in OkulDersYili. A Long takes no length, hence the size 0.
    for (auto [ad, tip, boyut] : {std::tuple{"OkulNo", db::FieldType::Text, 10},
                                  std::tuple{"OkulAdi", db::FieldType::Text, 50},
                                  std::tuple{"okul_ders_yili", db::FieldType::Long, 0}}) {
        db::FieldDef f;
        f.name = QString::fromLatin1(ad);
        f.type = tip;
        f.size = boyut;
        eski.fields.push_back(f);
    }
    // Unique on OkulNo alone, this index could not hold the two rows school 2 ends up with, one
    // for 2015 and one for 2016. The upgrade therefore has to extend the key to the year, which
    // the end of the test checks.
    eski.indexes = {{QStringLiteral("index"), {QStringLiteral("OkulNo")}, true, true, true}};
    vt.createTable(eski);
    vt.execute(QStringLiteral("INSERT INTO Okullar VALUES ('1', ' A ', 25), ('2', 'B', 3)"));

    const KurumGuncellemeSonucu sonuc = KurumVeritabaniGuncelle(vt, veri);
    ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(sonuc.dersYiliSirasi, 3);

    QStringList okullar;
    // OkulNo is text, and as text "10" would sort before "2". The cast puts the rows in numeric
    // order.
    for (const QVariantList& r : vt.rows(QStringLiteral(
             "SELECT OkulNo, OkulAdi, OkulDersYili FROM Okullar ORDER BY CAST(OkulNo AS INTEGER), OkulDersYili")))
        okullar << QStringLiteral("%1|%2|%3").arg(r.at(0).toString(), r.at(1).toString(), r.at(2).toString());
    // Schools 1 and 2 take their names from the old rows, with the blanks around "A" trimmed.
    // School 10 had no row, so its name is made from its number.
    EXPECT_EQ(okullar, (QStringList{QStringLiteral("1|A|2015-2016"), QStringLiteral("2|B|2015-2016"),
                                    QStringLiteral("2|B|2016-2017"), QStringLiteral("10|10. Okul|2015-2016")}));
    const auto indeks = vt.index(QStringLiteral("Okullar"), QStringLiteral("index"));
    ASSERT_TRUE(indeks.has_value());
    EXPECT_EQ(indeks->fields, (QStringList{QStringLiteral("OkulNo"), QStringLiteral("OkulDersYili")}));
    EXPECT_TRUE(indeks->primary);
}

// The catalogue's table without the columns a later step adds: a file of an older layout.
static db::TableDef eskiDuzen(const QString& tablo, const QStringList& sonradanEklenen)
{
    db::TableDef t = *kurumTablosu(tablo);
    // The comparison is case-sensitive, and a name that matches no field removes nothing and
    // raises no error. Spell the columns exactly as the catalogue does, or the table stays in its
    // current layout.
    std::erase_if(t.fields, [&](const db::FieldDef& f) { return sonradanEklenen.contains(f.name); });
    return t;
}

TEST(KurumGuncelle, AddedColumnsFillExistingRows)
{
    test::TempFolder tmp;
    db::Database vt = yalnizOkullar(tmp.file(QStringLiteral("Kurum.mdb")));
    vt.createTable(eskiDuzen(QStringLiteral("KatkiPaylariKurumlari"),
                             {QStringLiteral("KatkiAyi30Gun"), QStringLiteral("KatkiFaaliyetDahil"),
                              QStringLiteral("KatkiOkulDevamDahil")}));
    // The row goes in while the three columns are still missing, so the values read later can only
    // come from the upgrade.
    vt.execute(QStringLiteral("INSERT INTO KatkiPaylariKurumlari (IslemYili, IslemAyi, KurumKodlari, OdemeYapildi) "
                              "VALUES (2024, 10, '1', 0)"));
    vt.createTable(eskiDuzen(QStringLiteral("BEYANNAME_SABIT"),
                             {QStringLiteral("EBYN_VERSIYON_NO"), QStringLiteral("NACE_FAALIYET_KODU")}));
    vt.execute(QStringLiteral("INSERT INTO BEYANNAME_SABIT (VERGI_DAIRESI_KODU) VALUES ('006261')"));

    ASSERT_TRUE(KurumVeritabaniGuncelle(vt, tmp.path()).hatalar.isEmpty());
    EXPECT_EQ(vt.rows(QStringLiteral("SELECT KatkiAyi30Gun, KatkiFaaliyetDahil, KatkiOkulDevamDahil FROM KatkiPaylariKurumlari")),
              (std::vector<QVariantList>{{1, 1, 1}}));
    EXPECT_EQ(vt.rows(QStringLiteral("SELECT EBYN_VERSIYON_NO, NACE_FAALIYET_KODU FROM BEYANNAME_SABIT")),
              (std::vector<QVariantList>{{QStringLiteral("6"), QStringLiteral("841211")}}));
    test::katalogaUyarMi(vt, kurumBeklentisi());
}

TEST(KurumGuncelle, AStepThatKeepsFailingIsReportedAndTheOthersRun)
{
    test::TempFolder tmp;
    db::Database vt = yalnizOkullar(tmp.file(QStringLiteral("Kurum.mdb")));
    // A view holds the name of one table, so creating that table fails every time.
    vt.execute(QStringLiteral("CREATE VIEW BYN_SBT AS SELECT 1 AS x"));

    // The call returns normally although one step cannot succeed: the failure arrives in hatalar
    // and not as an exception.
    const KurumGuncellemeSonucu sonuc = KurumVeritabaniGuncelle(vt, tmp.path());
    ASSERT_EQ(sonuc.hatalar.size(), 1);
    EXPECT_TRUE(sonuc.hatalar.first().startsWith(QStringLiteral("BYN_SBT tablosu güncellenemedi")));
    // The banks and the contribution column come from other steps, so finding them shows that the
    // run went on past the failing table.
    EXPECT_EQ(bankalar(vt), baslangicBankalari());
    EXPECT_TRUE(vt.fieldExists(QStringLiteral("KatkiPaylariKurumlari"), QStringLiteral("KatkiOkulDevamDahil")));
    // A failed step must close its own transaction. Left open, it would hold the work of the steps
    // after it uncommitted.
    EXPECT_EQ(vt.transactionDepth(), 0);
}

TEST(KurumGuncelle, WorkplaceNameOfTheContributionRowsWidensKeepingTheRows)
{
    test::TempFolder tmp;
    db::Database vt = yalnizOkullar(tmp.file(QStringLiteral("Kurum.mdb")));
    db::TableDef eski = *kurumTablosu(QStringLiteral("IsletmeKatkiPaylari"));
    // Only this field is narrowed, so the table differs from the catalogue in a single length.
    for (db::FieldDef& f : eski.fields)
        if (f.name == QStringLiteral("IsletmeAdi"))
            f.size = 100;
    vt.createTable(eski);
    // Exactly as long as the narrowed field allows. Ş takes two bytes in UTF-8, so this insert
    // also shows that the length is counted in characters: in bytes it would be 200.
    const QString yuzluk = QString(100, u'Ş');
    vt.execute(QStringLiteral("INSERT INTO IsletmeKatkiPaylari (IslemYili, IslemAyi, Sira, IsletmeAdi, KatkiPayi) "
                              "VALUES (2024, 10, 1, ?, 1250.5)"),
               {yuzluk});
    const QString uzun = QString(150, u'Ç');
    // Proves that the limit of 100 is really enforced before the upgrade. Without this check, the
    // same insert succeeding at the end would say nothing about the widening.
    EXPECT_THROW(vt.execute(QStringLiteral("INSERT INTO IsletmeKatkiPaylari (IslemYili, IslemAyi, IsletmeAdi) "
                                           "VALUES (2024, 10, ?)"),
                            {uzun}),
                 db::Error);

    const KurumGuncellemeSonucu sonuc = KurumVeritabaniGuncelle(vt, tmp.path());
    ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join(QStringLiteral("\n")).toStdString();
    EXPECT_EQ(vt.field(QStringLiteral("IsletmeKatkiPaylari"), QStringLiteral("IsletmeAdi"))->size, 150);
    EXPECT_EQ(vt.rows(QStringLiteral("SELECT Sira, IsletmeAdi, KatkiPayi FROM IsletmeKatkiPaylari")),
              (std::vector<QVariantList>{{1, yuzluk, 1250.5}}));
    vt.execute(QStringLiteral("INSERT INTO IsletmeKatkiPaylari (IslemYili, IslemAyi, IsletmeAdi) VALUES (2024, 10, ?)"),
               {uzun});
    // The widening must leave the table with its index as well as its rows.
    EXPECT_TRUE(vt.indexExists(QStringLiteral("IsletmeKatkiPaylari"), QStringLiteral("INX")));
    test::katalogaUyarMi(vt, kurumBeklentisi());
}

TEST(KurumGuncelle, TheSavedLoginFieldsWidenForSealedValues)
{
    test::TempFolder tmp;
    db::Database vt = yalnizOkullar(tmp.file(QStringLiteral("Kurum.mdb")));
    db::TableDef eski = *kurumTablosu(QStringLiteral("BYN_SBT"));
    // Every text field shrinks to 30, while fields of other types keep the size they have.
    for (db::FieldDef& f : eski.fields)
        f.size = f.type == db::FieldType::Text ? 30 : f.size;
    vt.createTable(eski);
    vt.execute(QStringLiteral("INSERT INTO BYN_SBT (SIRA_NO, BYN_KRM1, BYN_KRM5) VALUES (1, 'a', '1')"));

    const KurumGuncellemeSonucu sonuc = KurumVeritabaniGuncelle(vt, tmp.path());
    ASSERT_TRUE(sonuc.hatalar.isEmpty()) << sonuc.hatalar.join(QStringLiteral("\n")).toStdString();
    for (const char* alan : {"BYN_KRM1", "BYN_KRM2", "BYN_KRM3", "BYN_KRM4"})
        EXPECT_EQ(vt.field(QStringLiteral("BYN_SBT"), QString::fromLatin1(alan))->size, 200) << alan;
    // BYN_KRM5 was narrowed like the other four and must stay at 30: the widening is meant for the
    // four fields above and not for every text field of the table.
    EXPECT_EQ(vt.field(QStringLiteral("BYN_SBT"), QStringLiteral("BYN_KRM5"))->size, 30);
    EXPECT_EQ(vt.rows(QStringLiteral("SELECT SIRA_NO, BYN_KRM1, BYN_KRM5 FROM BYN_SBT")),
              (std::vector<QVariantList>{{1, QStringLiteral("a"), QStringLiteral("1")}}));
}
