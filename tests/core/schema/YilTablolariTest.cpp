/*
 * Runs the schema upgrade functions against small databases built in a temporary folder and checks
 * the resulting rows, columns and indexes. The first test starts from an old-style settings file,
 * upgrades it, then repeats the calls and compares text dumps of the database to show that a
 * second run changes nothing. The second test starts from a newly created year database and checks
 * how attendance rows are matched to students.
 */
#include "core/schema/Templates.h"
#include "core/schema/YilTablolari.h"
#include "tests/core/schema/VeritabaniDokumu.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace nuvri;
using namespace nuvri::schema;

namespace {

// The size matters for the text columns; the numeric and boolean ones in these tests leave it at
// 0.
db::FieldDef alan(const QString& ad, db::FieldType tip, int boyut = 0)
{
    db::FieldDef f;
    f.name = ad;
    f.type = tip;
    f.size = boyut;
    return f;
}

// An older per-entity settings file: the settings row with its heading and approval texts,
// an older wage table and its month locks.
db::Database eskiAyarDosyasi(const QString& yol)
{
    db::Database vt = db::Database::open(yol, db::OpenMode::Create);
    db::TableDef sb{QStringLiteral("SabitBilgiler"), {}, {}};
    // Six of these eight columns are expected to disappear in the upgrade; the school code and
    // SB_il_adi must survive it.
    sb.fields = {alan(QStringLiteral("SB_Okul_Kodu"), db::FieldType::Byte),
                 alan(QStringLiteral("SB_baslik"), db::FieldType::Text, 255),
                 alan(QStringLiteral("SB_baslik1"), db::FieldType::Text, 60),
                 alan(QStringLiteral("SB_onay1"), db::FieldType::Text, 90),
                 alan(QStringLiteral("SB_onay2"), db::FieldType::Text, 90),
                 alan(QStringLiteral("SB_Program1"), db::FieldType::Text, 20),
                 alan(QStringLiteral("SB_morvu_Yer"), db::FieldType::Text, 20),
                 alan(QStringLiteral("SB_il_adi"), db::FieldType::Text, 30)};
    vt.createTable(sb);
    db::TableDef au{QStringLiteral("AsgariUcret"), {}, {}};
    au.fields = {alan(QStringLiteral("AsgariUcret_Sira"), db::FieldType::Byte),
                 alan(QStringLiteral("AsgariUcret_YilKodu"), db::FieldType::Long),
                 alan(QStringLiteral("AsgariUcret_AyKodu"), db::FieldType::Byte)};
    vt.createTable(au);
    db::TableDef kilit{QStringLiteral("AyKitleme"), {}, {}};
    kilit.fields = {alan(QStringLiteral("Yil_Kilit"), db::FieldType::Text, 4),
                    alan(QStringLiteral("Ay_kod"), db::FieldType::Text, 2),
                    alan(QStringLiteral("Kilit"), db::FieldType::Boolean)};
    vt.createTable(kilit);
    // The values are given by position, so they depend on the field order declared above:
    // sequence, year, month.
    vt.execute(QStringLiteral("INSERT INTO AsgariUcret VALUES (1, 2024, 9), (2, 2024, 10), (3, 2024, 11)"));
    // Year and month are text here but numbers in the wage table, so matching has to bridge the
    // types. The 2023 row shares month 9 with the first wage row but not its year, which catches a
    // match on month alone.
    vt.execute(QStringLiteral("INSERT INTO AyKitleme VALUES ('2024', '10', 1), ('2023', '9', 1)"));
    return vt;
}

TEST(YilTablolari, OlderSettingsFileGetsTheHeadingsAndWageTablesOnce)
{
    test::TempFolder tmp;
    db::Database kurum = db::Database::open(tmp.file(QStringLiteral("Kurum.mdb")), db::OpenMode::Create);
    // A wage table in the shared file, which the upgrade is expected to remove from there. Closing
    // the handle comes before the upgrade, which is given only the folder and not this connection.
    kurum.createTable({QStringLiteral("AsgariUcret"), {alan(QStringLiteral("Eski"), db::FieldType::Long)}, {}});
    kurum.close();

    db::Database vt = eskiAyarDosyasi(tmp.file(QStringLiteral("SB12024.MDB")));
    // 130 characters of heading: pieces of 60, each trimmed
    const QString baslik = QStringLiteral("A").repeated(59) + QStringLiteral(" ") + QStringLiteral("B").repeated(58) +
                           QStringLiteral("  ") + QStringLiteral("Ç").repeated(10);
    ASSERT_EQ(baslik.size(), 130);
    // The first approval text is 16 characters plus 14 spaces, then a name, so the name starts
    // exactly at position 30, the second slot. The second approval text is NULL to cover the empty
    // case.
    vt.execute(QStringLiteral("INSERT INTO SabitBilgiler (SB_Okul_Kodu, SB_baslik, SB_onay1, SB_onay2, SB_il_adi) "
                              "VALUES (3, ?, ?, NULL, 'ANKARA')"),
               {baslik, QStringLiteral("Müdür Yardımcısı") + QStringLiteral(" ").repeated(14) + QStringLiteral("Ad Soyad")});

    BaslikOnayTablosuEkle(vt, 3);
    AsgariUcretTablosuEkle(vt, tmp.path());

    const auto r = vt.rows(QStringLiteral("SELECT OkulKodu, Baslik1, Baslik2, Baslik3, Baslik4, Onay11, Onay12, "
                                          "Onay13, Onay21 FROM BaslikOnay"));
    // An assertion that stops the test, since the lines below index r[0].
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0][0].toInt(), 3);
    EXPECT_EQ(r[0][1].toString(), QStringLiteral("A").repeated(59));
    EXPECT_EQ(r[0][2].toString(), QStringLiteral("B").repeated(58));
    EXPECT_EQ(r[0][3].toString(), QStringLiteral("Ç").repeated(10));
    // An empty QString equals a null one, so this passes whether the unused fourth heading is
    // stored as NULL or as empty text.
    EXPECT_EQ(r[0][4].toString(), QString());
    EXPECT_EQ(r[0][5].toString(), QStringLiteral("Müdür Yardımcısı") + QStringLiteral(" ").repeated(14));
    // Approval pieces keep their padding, unlike the headings: 8 characters of name plus 22 spaces
    // fill the 30. A missing piece or a NULL source becomes 30 spaces.
    EXPECT_EQ(r[0][6].toString(), QStringLiteral("Ad Soyad") + QStringLiteral(" ").repeated(22));
    EXPECT_EQ(r[0][7].toString(), QStringLiteral(" ").repeated(30));
    EXPECT_EQ(r[0][8].toString(), QStringLiteral(" ").repeated(30));
    const std::optional<db::TableDef> sb = vt.table(QStringLiteral("SabitBilgiler"));
    ASSERT_TRUE(sb.has_value());
    ASSERT_EQ(sb->fields.size(), 2u); // the heading columns went, the others stayed
    EXPECT_EQ(sb->fields[1].name, QStringLiteral("SB_il_adi"));
    EXPECT_TRUE(vt.indexExists(QStringLiteral("BaslikOnay"), QStringLiteral("INX")));

    QStringList kilitler;
    for (const QVariantList& x : vt.rows(QStringLiteral("SELECT AsgariUcret_Kilit FROM AsgariUcret ORDER BY AsgariUcret_Sira")))
        kilitler << x[0].toString();
    // Only 2024/10 has a lock row matching both year and month, so just the second of the three
    // wage rows is locked.
    EXPECT_EQ(kilitler.join(QLatin1Char(',')), QStringLiteral("false,true,false"));
    EXPECT_FALSE(vt.tableExists(QStringLiteral("AyKitleme")));
    EXPECT_TRUE(vt.indexExists(QStringLiteral("AsgariUcret"), QStringLiteral("INX")));
    EXPECT_FALSE(db::Database::open(tmp.file(QStringLiteral("Kurum.mdb"))).tableExists(QStringLiteral("AsgariUcret")));

    // The dump is taken after the first upgrade and compared after the second, when the source
    // columns and the lock table are already gone.
    const QString once = test::veritabaniDokumu(vt);
    BaslikOnayTablosuEkle(vt, 3);
    AsgariUcretTablosuEkle(vt, tmp.path());
    EXPECT_EQ(test::veritabaniDokumu(vt), once);

    EvrakTakibiTablosuEkle(vt);
    OgretmenHaftalikZamanTablosuEkle(vt);
    // A new baseline is needed because the two calls above add tables that the earlier dump lacks.
    const QString sonra = test::veritabaniDokumu(vt);
    EXPECT_TRUE(vt.indexExists(QStringLiteral("EvrakTakibi"), QStringLiteral("INX")));
    EXPECT_FALSE(vt.fieldExists(QStringLiteral("EvrakTakibi"), QStringLiteral("Okula_Teslim_Tarihi")));
    EXPECT_TRUE(vt.indexExists(QStringLiteral("OgretmenHaftalikZaman"), QStringLiteral("INX")));
    EvrakTakibiTablosuEkle(vt);
    OgretmenHaftalikZamanTablosuEkle(vt);
    BaslikOnayTablosuEkle(vt, 3);
    EXPECT_EQ(test::veritabaniDokumu(vt), sonra);
}

TEST(YilTablolari, StagedAttendanceTakesTheTcNumberOfTheMatchingStudent)
{
    test::TempFolder tmp;
    const QString yol = tmp.file(QStringLiteral("OG12024.MDB"));
    // Creates the file along with the student and attendance tables that the inserts below rely
    // on, so it must run before the open.
    YeniYilVeritabani(yol);
    db::Database vt = db::Database::open(yol);
    // Both students share number 5 and the surname, leaving the first name to tell them apart. The
    // spaces around the first identity number check that it is trimmed when copied.
    vt.execute(QStringLiteral("INSERT INTO EOkulOgrenci (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_MernisNo) VALUES "
                              "('5', 'Ali', 'Kaya', ' 11111111111 '), ('5', 'Veli', 'Kaya', '22222222222')"));
    // Attendance lists Veli before Ali, the reverse of the student order, so pairing rows by
    // position would fail. Number 6 has no student at all.
    vt.execute(QStringLiteral("INSERT INTO EOkulDevam (D_Ogr_Numarasi, D_Ogr_Adi, D_OGR_SOYADI, D_YIL, D_AY, "
                              "D_Ogr_MernisNo) VALUES ('5', 'Veli', 'Kaya', 2024, 9, ''), ('5', 'Ali', 'Kaya', 2024, 9, ''), "
                              "('6', 'Can', 'Er', 2024, 9, '')"));
    EOkulDevamTcDoldur(vt);
    QStringList tc;
    for (const QVariantList& r : vt.rows(QStringLiteral("SELECT D_Ogr_MernisNo FROM EOkulDevam ORDER BY rowid")))
        tc << r[0].toString();
    // Results follow insertion order through rowid. The unmatched third row must stay blank, and
    // NULL or empty text both satisfy that.
    EXPECT_EQ(tc, (QStringList{QStringLiteral("22222222222"), QStringLiteral("11111111111"), QString()}));
}

} // namespace
