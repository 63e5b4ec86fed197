// A school year in the older four-file layout (OG, IS, KO and SB files, the calendar in
// Kurum.mdb, attendance rows holding whole years) carried into the year database.
#include "tests/core/schema/GocOrtami.h"
#include "tests/core/schema/VeritabaniDokumu.h"

#include "core/schema/EskiDuzenGocu.h"
#include "core/schema/YilGuncelle.h"
#include "core/schema/YilTablolari.h"
#include "tests/core/schema/KatalogBeklentisi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace nuvri::test {
namespace {

using namespace nuvri::schema;

// A file that cannot be opened gives an empty array, the same result as a file with no content.
QByteArray dosyaIcerigi(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class GocDortDosyaTest : public GocOrtami {
protected:
    // The base fixture has to run first: it sets the session's school and year, from which the
    // names of the four files are built, and opens the databases that dortDosyaDuzeniKur then
    // rebuilds.
    void SetUp() override
    {
        GocOrtami::SetUp();
        dortDosyaDuzeniKur();
    }

    static QString EskiYol(const QString& onEk) { return eskiDosyaYolu(onEk); }
};

// Walks the whole move by its separate steps: prepare the old files, merge them, then move the
// settings. Each group of checks below answers to rows that dortDosyaDuzeniKur planted.
TEST_F(GocDortDosyaTest, DortDosyaBirYilVeritabaninaTasinir)
{
    EskiDosyalariHazirla();
    const QStringList notlar = EskiDosyalariBirlestir();
    EXPECT_TRUE(notlar.isEmpty()) << notlar.join(QLatin1Char('\n')).toStdString();
    SabitBilgilerTasi();

    for (const QString& onEk : {QStringLiteral("IS"), QStringLiteral("KO"), QStringLiteral("SB")})
        EXPECT_FALSE(QFileInfo::exists(EskiYol(onEk))) << onEk.toStdString();
    const QStringList yedekler = QDir(VersiyonYedekKlasoru()).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(yedekler.size(), 4) << yedekler.join(QLatin1Char(' ')).toStdString();
    // An old file's stem, such as IS12015, is 2 + 1 + 4 = 7 characters long. What follows it in a
    // backup's name is the stamp, and all four backups of one run have to share it.
    const QString damga = yedekler.front().mid(7);
    for (const QString& y : yedekler)
        EXPECT_EQ(y.mid(7), damga) << y.toStdString();

    // The fixture inserts BETA before ACME, yet ACME is expected at the lower rowid: the rows
    // arrive in the order of their key, K_Adi.
    EXPECT_EQ(sutun(QStringLiteral("SELECT K_Adi || '|' || K_Telefon FROM isletme_Bilgisi ORDER BY rowid")),
              (QStringList{QStringLiteral("ACME|111"), QStringLiteral("BETA|222")}));
    // K_Semt was left out when the IS file was built, so its presence here shows that the column
    // was added on the way; the old code column must not come along.
    EXPECT_TRUE(yil().fieldExists(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Semt")));
    EXPECT_FALSE(yil().fieldExists(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Semt_Kodu")));
    // The fixture stored MERKEZ in KO_Ogretmen_Semt_Kodu, a column of 10 characters. The text has
    // to turn up under the new name, in a field of 50.
    EXPECT_EQ(deger(QStringLiteral("SELECT KO_Ogretmen_Semt FROM KoordinatorBilgisi")).toString(), QStringLiteral("MERKEZ"));
    EXPECT_EQ(yil().field(QStringLiteral("KoordinatorBilgisi"), QStringLiteral("KO_Ogretmen_Semt"))->size, 50);
    EXPECT_FALSE(yil().fieldExists(QStringLiteral("KoordinatorBilgisi"), QStringLiteral("okul_no")));
    // The fixture also holds a MEHMET row whose surname is only blanks; it is not carried over.
    EXPECT_EQ(sutun(QStringLiteral("SELECT Ogretmen_Adi FROM OgretmenHaftalikZaman")), QStringList{QStringLiteral("AYŞE")});
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Koord_GorevGiris_Cizelgesi")).toInt(), 1);
    EXPECT_EQ(sutun(QStringLiteral("SELECT kullanici_adi FROM kullanici")), QStringList{QStringLiteral("admin")});
    EXPECT_FALSE(yil().tableExists(QStringLiteral("Ogrenci_Prim")));
    EXPECT_FALSE(yil().tableExists(QStringLiteral("SabitBilgiler")));
    EXPECT_FALSE(yil().tableExists(QStringLiteral("Okullar")));

    // ANKARA was stored with a blank on either side and comes out trimmed. The two rates and
    // SB_Sgk_Tescil_Turu have no column in the old table, so their values are filled in by the
    // move. One Null among the joined columns would make the whole text Null and fail the
    // comparison.
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_Okul_Kodu || '|' || SB_il_kodu || '|' || SB_il_adi || '|' || SB_Sgk_Tescil_Turu "
                                   "|| '|' || SB_SGK_Saglik_Orani || '|' || SB_SGK_Meslek_Orani || '|' || SB_Rapor_Dusumu "
                                   "FROM SABIT_BILGILER"))
                  .toString(),
              QStringLiteral("1|6|ANKARA|1|5.0|1.0|1"));

    // The calendar: twelve months of the school year and September, October of the next.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Sb_Takvim")).toInt(), 14);
    // The calendar's year string starts in September: block 0 is 'A', so January, four months on,
    // is 'E'. By the same count December is block 3, the 'd' checked next.
    EXPECT_EQ(deger(QStringLiteral("SELECT Takvim_Gun FROM Sb_Takvim WHERE Takvim_YilKodu = 2016 AND Takvim_AyKodu = 1"))
                  .toString(),
              QString(31, QLatin1Char('E')));
    EXPECT_EQ(deger(QStringLiteral("SELECT Takvim_Tatil FROM Sb_Takvim WHERE Takvim_YilKodu = 2015 AND Takvim_AyKodu = 12"))
                  .toString(),
              QString(31, QLatin1Char('d')));
    // October 2016 lies beyond the old string's twelve blocks, so its marks are worked out from
    // the date. Index n stands for day n + 1.
    const QString ekim =
        deger(QStringLiteral("SELECT Takvim_Tatil FROM Sb_Takvim WHERE Takvim_YilKodu = 2016 AND Takvim_AyKodu = 10")).toString();
    ASSERT_EQ(ekim.size(), 31);
    EXPECT_EQ(ekim.at(0), QLatin1Char('C')); // Saturday 1 October 2016
    EXPECT_EQ(ekim.at(1), QLatin1Char('P'));
    EXPECT_EQ(ekim.at(27), QLatin1Char('Y')); // Friday 28
    // The 29th is a Saturday as well, but 'T' takes precedence over the 'C' that the 1st has.
    EXPECT_EQ(ekim.at(28), QLatin1Char('T'));
    EXPECT_EQ(ekim.at(2), QLatin1Char('0'));
    // The last two characters belong to the 30th, a Friday, and to the 31st day that September
    // does not have.
    EXPECT_EQ(deger(QStringLiteral("SELECT Takvim_Gun FROM Sb_Takvim WHERE Takvim_YilKodu = 2016 AND Takvim_AyKodu = 9"))
                  .toString()
                  .right(2),
              QStringLiteral("5X"));
    EXPECT_FALSE(kurumDb().tableExists(QStringLiteral("Sb_Takvim")));

    // The attendance row of October keeps October's 31 days of each year string.
    EXPECT_EQ(sutun(QStringLiteral("SELECT D_OgrNo FROM Ogrenci_Devamsizlik")), QStringList{QStringLiteral("0042")});
    // Attendance strings count their blocks from January, unlike the calendar: month 10 is block
    // 9, characters 279 to 309, which gives 'a' + 9 = 'j' and 'A' + 9 = 'J'. The third string was
    // cut at 300 characters, so only 300 - 279 = 21 of its days exist and ten blanks fill the
    // rest.
    const auto satir = yil().rows(QStringLiteral("SELECT d_isletme_devamsizlik, d_okul_devamsizlik, D_toplam_devamsizlik, "
                                                 "D_Devamsizlik FROM Ogrenci_Devamsizlik"));
    // Only the row of 0042 is left; the one of 0043 had an empty month, so no block could be
    // chosen for it.
    ASSERT_EQ(satir.size(), 1u);
    EXPECT_EQ(satir[0][0].toString(), QString(31, QLatin1Char('j')));
    EXPECT_EQ(satir[0][1].toString(), QString(31, QLatin1Char('J')));
    EXPECT_EQ(satir[0][2].toString(), QString(21, QLatin1Char('9')) + QString(10, QLatin1Char(' ')));
    EXPECT_EQ(satir[0][3].toString(), satir[0][2].toString() + QLatin1Char(' '));
    // The fixture had turned this column into a Memo to hold a year; afterwards it is a text field
    // of one month's length.
    EXPECT_EQ(yil().field(QStringLiteral("Ogrenci_Devamsizlik"), QStringLiteral("d_okul_devamsizlik"))->size, 31);

    // A second run changes nothing.
    const QString once = veritabaniDokumu(yil());
    EskiDosyalariHazirla();
    SabitBilgilerTasi();
    // The months were already split above without this call. Run again on a text of 31 characters,
    // a cut at offset 279 would find nothing, so the split must recognise rows it has already
    // handled.
    DevamsizlikAylaraBol();
    EXPECT_EQ(veritabaniDokumu(yil()), once);
}

// A merge that fails part way must leave the year database and the three source files as they
// were, and must be repeatable once the obstacle is gone.
TEST_F(GocDortDosyaTest, BasarisizBirlestirmeHerSeyiOlduguGibiBirakir)
{
    EskiDosyalariHazirla();
    // Makes the first insert into the target table abort. The trigger is created before the dump
    // below, so it is part of the state being compared.
    sql(QStringLiteral("CREATE TRIGGER engel BEFORE INSERT ON isletme_Bilgisi BEGIN SELECT RAISE(ABORT, 'engel'); END"));
    const QString once = veritabaniDokumu(yil());
    QHash<QString, QByteArray> dosyalar;
    // The contents are read after the preparation, which itself alters the old files; read
    // earlier, they would differ for that reason alone.
    for (const QString& onEk : {QStringLiteral("IS"), QStringLiteral("KO"), QStringLiteral("SB")})
        dosyalar.insert(onEk, dosyaIcerigi(EskiYol(onEk)));

    try {
        EskiDosyalariBirlestir();
        // Reached only when no exception came; without it a merge that silently succeeded would
        // pass this block.
        ADD_FAILURE() << "the merge did not report the failure";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("değiştirilmedi"))) << e.message().toStdString();
    }
    EXPECT_EQ(veritabaniDokumu(yil()), once);
    for (auto it = dosyalar.cbegin(); it != dosyalar.cend(); ++it)
        EXPECT_EQ(dosyaIcerigi(EskiYol(it.key())), it.value()) << it.key().toStdString();
    // No working file with the ending .goc may stay behind in the data folder.
    EXPECT_TRUE(QDir(VeriKlasoru()).entryList({QStringLiteral("*.goc")}, QDir::Files).isEmpty());

    sql(QStringLiteral("DROP TRIGGER engel"));
    EskiDosyalariBirlestir();
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM isletme_Bilgisi")).toInt(), 2);
    EXPECT_FALSE(QFileInfo::exists(EskiYol(QStringLiteral("IS"))));
}

// Covers both outcomes of CopyStruct: false when the target table exists and is only completed,
// true when it has to be created.
TEST_F(GocDortDosyaTest, CopyStructEksikAlanVeIndeksleriEkler)
{
    db::Database kaynak = db::Database::memory();
    tabloYap(kaynak, QStringLiteral("Tablo"),
             {QStringLiteral("A:t10"), QStringLiteral("B:t20"), QStringLiteral("C:l"), QStringLiteral("D:y")});
    db::IndexDef ix;
    ix.name = QStringLiteral("IX");
    ix.fields = {QStringLiteral("B")};
    ix.unique = ix.ignoreNulls = true;
    kaynak.createIndex(QStringLiteral("Tablo"), ix);
    db::Database hedef = db::Database::memory();
    tabloYap(hedef, QStringLiteral("Tablo"), {QStringLiteral("A:t50")});
    db::FieldDef a = *hedef.field(QStringLiteral("Tablo"), QStringLiteral("A"));
    // Set stricter than in the source, so that the check below can show the existing field being
    // loosened.
    a.allowZeroLength = false;
    hedef.alterField(QStringLiteral("Tablo"), QStringLiteral("A"), a);

    // Differs from the existing table only in case; the call must still find that table and not
    // create a second one.
    QString ad = QStringLiteral("TABLO");
    EXPECT_FALSE(CopyStruct(kaynak, hedef, QStringLiteral("Tablo"), ad, true));
    const auto t = hedef.table(QStringLiteral("Tablo"));
    ASSERT_EQ(t->fields.size(), 4u);
    // The target's 50 stays although the source has 10: an existing field is not narrowed.
    EXPECT_EQ(t->fields[0].size, 50);
    EXPECT_TRUE(t->fields[0].allowZeroLength);
    EXPECT_EQ(t->fields[1].size, 20);
    // A Yes/No field never holds Null, and the index keeps its ignore-nulls setting.
    EXPECT_EQ(t->fields[3].defaultValue.toInt(), 0);
    EXPECT_FALSE(t->fields[3].defaultValue.isNull());
    const auto ixHedef = std::find_if(t->indexes.begin(), t->indexes.end(),
                                      [](const db::IndexDef& x) { return x.name == QStringLiteral("IX"); });
    ASSERT_NE(ixHedef, t->indexes.end());
    EXPECT_TRUE(ixHedef->ignoreNulls);

    // The name is passed by reference and changed in place: the part up to the dot is removed, and
    // the table is created under what is left.
    QString noktali = QStringLiteral("Owner.Yeni");
    EXPECT_TRUE(CopyStruct(kaynak, hedef, QStringLiteral("Tablo"), noktali, true));
    EXPECT_EQ(noktali, QStringLiteral("Yeni"));
    EXPECT_TRUE(hedef.indexExists(QStringLiteral("Yeni"), QStringLiteral("IX")));
    EXPECT_FALSE(hedef.field(QStringLiteral("Yeni"), QStringLiteral("D"))->defaultValue.isNull());
}

// Runs the same move through the full upgrade, which also brings the tables to the present
// catalogue. The test opens the year database again after each run, before it queries it.
TEST_F(GocDortDosyaTest, YukseltmeSonrasiGuncelKatalogaUyar)
{
    const YilGuncellemeSonucu sonuc = YilVeritabaniGuncelle();
    ASSERT_TRUE(sonuc.tamam()) << sonuc.hatalar.join(QLatin1Char('\n')).toStdString();
    YilVeritabaniniAc();
    for (const QString& onEk : {QStringLiteral("IS"), QStringLiteral("KO"), QStringLiteral("SB")})
        EXPECT_FALSE(QFileInfo::exists(EskiYol(onEk))) << onEk.toStdString();
    // The IS file had type 2 for ACME and 1 for BETA: the 2 becomes 0 and the 1 stays. The account
    // holder is filled with the firm's own name.
    EXPECT_EQ(sutun(QStringLiteral("SELECT K_Adi || '|' || K_isletme_Tipi || '|' || K_HesapSahibi || '|' || "
                                   "K_KatkiPayiIstemiyor FROM isletme_Bilgisi ORDER BY K_Adi")),
              (QStringList{QStringLiteral("ACME|0|ACME|0"), QStringLiteral("BETA|1|BETA|0")}));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Sb_Takvim")).toInt(), 14);
    // SB_MeslekKodu has no counterpart in the old settings table, so 0000.00 is a value supplied
    // by the upgrade.
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_Okul_Kodu || '|' || SB_il_adi || '|' || SB_MeslekKodu FROM SABIT_BILGILER"))
                  .toString(),
              QStringLiteral("1|ANKARA|0000.00"));
    EXPECT_EQ(sutun(QStringLiteral("SELECT KO_Ogretmen_Adi || '|' || KO_ogretmen_semt FROM KoordinatorBilgisi")),
              QStringList{QStringLiteral("AYŞE|MERKEZ")});
    EXPECT_EQ(sutun(QStringLiteral("SELECT kullanici_adi FROM kullanici")), QStringList{QStringLiteral("admin")});

    // A second run on the migrated database changes nothing.
    const QString once = veritabaniDokumu(yil());
    const YilGuncellemeSonucu ikinci = YilVeritabaniGuncelle();
    EXPECT_TRUE(ikinci.tamam()) << ikinci.hatalar.join(QLatin1Char('\n')).toStdString();
    YilVeritabaniniAc();
    EXPECT_EQ(veritabaniDokumu(yil()).toStdString(), once.toStdString());

    // The older premium columns of the attendance rows stay, as in every older layout; without
    // them the file is the current layout exactly.
    for (const char* eski : {"d_gunluk_prim_miktari", "d_toplu_prim_miktari", "D_Prim_Gunu"}) {
        EXPECT_TRUE(yil().fieldExists(QStringLiteral("Ogrenci_Devamsizlik"), QString::fromLatin1(eski))) << eski;
        yil().dropField(QStringLiteral("Ogrenci_Devamsizlik"), QString::fromLatin1(eski));
    }
    katalogaUyarMi(yil(), katalogBeklentisiOku(sourceDir() + QStringLiteral("/tests/fixtures/schema/yil_katalogu.txt")));
}

TEST(GocDamgaTest, DamgaSifirsizYazilir)
{
    // Month, hour and second carry no leading zero: 2015, 9, 14 gives 2015914 and 9, 30, 5 gives
    // 9305. The stamp's length therefore varies, and its parts cannot be read by position.
    EXPECT_EQ(VersiyonDamgasi(QDateTime(QDate(2015, 9, 14), QTime(9, 30, 5))), QStringLiteral("_2015914_9305"));
}

} // namespace
} // namespace nuvri::test
