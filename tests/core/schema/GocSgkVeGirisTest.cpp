// The rebuild of the monthly insurance rows and the login's column upgrade.
#include "tests/core/schema/GocOrtami.h"
#include "tests/core/schema/VeritabaniDokumu.h"

#include "core/schema/GirisAlanGuncellemesi.h"
#include "core/schema/SgkSatirlariniYenidenKur.h"

namespace nuvri::test {
namespace {

using namespace nuvri::schema;

// Checks the rebuild of Ogrenci_SGK from the students' and attendance rows, and the column upgrade
// of the students' table. For the rebuild, ogrenci() and devam() fill the two source tables in the
// open year database. OGRENCI_SGK_TABLOSU_OLUSTUR() then runs on that same database, and sutun()
// and deger() read back what it wrote. The source rows must therefore be in place before the
// rebuild is called. Where nothing may change, a dump taken before the call is compared with one
// taken after it.
class GocSgkTest : public GocOrtami {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since yil() below needs the year database it opens.
        GocOrtami::SetUp();
        // The older layout kept the month's insured days on the attendance row.
        db::FieldDef prim;
        prim.name = QStringLiteral("D_Prim_Gunu");
        prim.type = db::FieldType::Long;
        // devam() names this column in its INSERT, so without it that statement would fail.
        yil().addField(QStringLiteral("Ogrenci_Devamsizlik"), prim);
    }
    // The first name is fixed to the one devam() writes, so number and surname decide whether the
    // two rows match. The workplace carries blanks on both sides to show that the rebuild trims
    // it. The three dates are passed as day, month, year text without separators.
    void ogrenci(const QString& no, const QString& soyadi, const QString& tc, const QString& giris,
                 const QString& sigorta, const QString& cikis)
    {
        sql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, "
                           "ogr_calistigi_isyerinin_adi, ogr_calistigi_ise_giris_tarihi, ogr_sigorta_giris_tarihi, "
                           "ogr_calistigi_isden_ayrilis_tarihi) VALUES (?, 'ALİ', ?, ?, ' ACME ', ?, ?, ?)"),
            {no, soyadi, tc, giris, sigorta, cikis});
    }
    // The calendar year follows from the month within 2015-2016: "09" to "12" give 2015, and a
    // month such as "03" would give 2016. Pay and report count are the same on every row, so rows
    // differ in days, month and the last flag.
    void devam(const QString& no, const QString& soyadi, const QString& ay, int prim, const QString& istirahat = {})
    {
        sql(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, D_Ogr_Adi, D_Ogr_Soyadi, "
                           "D_Prim_Gunu, D_AYLIK_UCRET, D_GUNLUK_UCRET, D_Rapor_Sayisi, "
                           "D_ISTIRAHAT_SURESINDE_CALISMADI) VALUES (?, ?, ?, 'ALİ', ?, ?, 1100.5, 36.68, 2, ?)"),
            {ay.toInt() >= 9 ? QStringLiteral("2015") : QStringLiteral("2016"), ay, no, soyadi, prim, istirahat});
    }
};

TEST_F(GocSgkTest, SatirlarDevamsizliktanKurulur)
{
    // The leading blank of the identity number must be gone in the result. Both start dates are
    // given and differ: the work start 14092015 is the one expected (20150914), not the insurance
    // start 01092015.
    ogrenci(QStringLiteral("0042"), QStringLiteral("YILMAZ"), QStringLiteral(" 1234567890"), QStringLiteral("14092015"),
            QStringLiteral("01092015"), QStringLiteral("30062016"));
    // The flag is written as EH and expected back as E.
    devam(QStringLiteral("0042"), QStringLiteral("YILMAZ"), QStringLiteral("09"), 12, QStringLiteral("EH"));
    devam(QStringLiteral("0042"), QStringLiteral("YILMAZ"), QStringLiteral("10"), 20);
    // With no work start the insurance start steps in: 01102015 becomes 20151001. The missing
    // leaving date stays empty.
    ogrenci(QStringLiteral("7"), QStringLiteral("KAYA"), QStringLiteral("22222222222"), QString(),
            QStringLiteral("01102015"), QString());
    devam(QStringLiteral("7"), QStringLiteral("KAYA"), QStringLiteral("10"), 8);
    // A surname typed with a trailing blank in the attendance row does not belong to the student.
    devam(QStringLiteral("7"), QStringLiteral("KAYA "), QStringLiteral("11"), 9);
    // This student has no identity number, so the attendance row below must yield no insurance
    // row.
    ogrenci(QStringLiteral("8"), QStringLiteral("ÖZ"), QString(), QStringLiteral("14092015"), QString(), QString());
    devam(QStringLiteral("8"), QStringLiteral("ÖZ"), QStringLiteral("10"), 8);
    // Both start dates are too short to convert (seven and four digits). The row is still built,
    // with an empty start date.
    ogrenci(QStringLiteral("9"), QStringLiteral("AK"), QStringLiteral("33333333333"), QStringLiteral("1409201"),
            QStringLiteral("0110"), QString());
    devam(QStringLiteral("9"), QStringLiteral("AK"), QStringLiteral("10"), 3);
    // A leftover row that no student accounts for; the rebuild must remove it, or it would show up
    // in the list below.
    sql(QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY) VALUES ('1', '1', 2000, 1)"));

    const SgkYenidenKurmaSonucu sonuc = OGRENCI_SGK_TABLOSU_OLUSTUR();
    // Six attendance rows went in; the one with the blank after KAYA and the one of student 8 drop
    // out.
    EXPECT_EQ(sonuc.eklenenSatir, 4);
    EXPECT_TRUE(sonuc.cakisanlar.isEmpty());
    // In SQL a NULL operand makes the whole || chain NULL, so the expected lines also prove that
    // the empty fields hold empty text. September sorting before October shows that AY compares as
    // a number, since as text "10" would come before "9".
    EXPECT_EQ(sutun(QStringLiteral(
                  "SELECT ORENCI_NUMARASI || '|' || TC_KIMLIK_NO || '|' || ISLETME_ADI || '|' || ISE_GIRIS_TARIHI || '|' "
                  "|| ISTEN_CIKIS_TARIHI || '|' || YIL || '|' || AY || '|' || SGK_GUNU || '|' || RAPOR_SAYISI || '|' || "
                  "ISTIRAHAT_SURESINDE_CALISMADI FROM Ogrenci_SGK ORDER BY TC_KIMLIK_NO, YIL, AY")),
              (QStringList{
                  QStringLiteral("0042|1234567890|ACME|20150914|20160630|2015|9|12|2|E"),
                  QStringLiteral("0042|1234567890|ACME|20150914|20160630|2015|10|20|2|"),
                  QStringLiteral("7|22222222222|ACME|20151001||2015|10|8|2|"),
                  QStringLiteral("9|33333333333|ACME|||2015|10|3|2|"),
              }));
    // Every attendance row has the same pay, so it does not matter which row LIMIT 1 picks.
    EXPECT_DOUBLE_EQ(deger(QStringLiteral("SELECT AYLIK_UCRET FROM Ogrenci_SGK LIMIT 1")).toDouble(), 1100.5);

    // A second rebuild over its own result must end in the same database, without doubled rows.
    const QString once = veritabaniDokumu(yil());
    OGRENCI_SGK_TABLOSU_OLUSTUR();
    EXPECT_EQ(veritabaniDokumu(yil()), once);
}

TEST_F(GocSgkTest, AyniAnahtarIlkSatirdaKalirDigerleriKurulur)
{
    // Two students share one identity number, so their October rows claim the same key of identity
    // number, year and month.
    ogrenci(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("11111111111"), QStringLiteral("14092015"), {}, {});
    ogrenci(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("11111111111"), QStringLiteral("14092015"), {}, {});
    devam(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("10"), 5);
    devam(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("10"), 6);
    devam(QStringLiteral("2"), QStringLiteral("B"), QStringLiteral("11"), 7);
    const SgkYenidenKurmaSonucu sonuc = OGRENCI_SGK_TABLOSU_OLUSTUR();
    EXPECT_EQ(sonuc.eklenenSatir, 2);
    // A clash is reported as student number, year and month, and does not stop the run: student 2
    // loses October but still gets November.
    EXPECT_EQ(sonuc.cakisanlar, QStringList{QStringLiteral("2 2015/10")});
    // October keeps the 5 days of the first student, not the 6 of the second; the 7 is November.
    EXPECT_EQ(sutun(QStringLiteral("SELECT SGK_GUNU FROM Ogrenci_SGK ORDER BY AY")),
              (QStringList{QStringLiteral("5"), QStringLiteral("7")}));
}

TEST_F(GocSgkTest, BasarisizYenidenKurmaEskiSatirlariKorur)
{
    ogrenci(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("11111111111"), QStringLiteral("14092015"), {}, {});
    // At least one row has to be built here, otherwise no insert would reach the trigger and
    // nothing would fail.
    devam(QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("10"), 5);
    sql(QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY) VALUES ('1', '1', 2000, 1)"));
    // The trigger aborts every insert, so the rebuild fails once it starts writing. The old row
    // survives only if its removal is undone together with the failed insert. The trigger is
    // created before the dump, so it cannot itself cause a difference.
    sql(QStringLiteral("CREATE TRIGGER engel BEFORE INSERT ON Ogrenci_SGK BEGIN SELECT RAISE(ABORT, 'engel'); END"));
    const QString once = veritabaniDokumu(yil());
    EXPECT_THROW(OGRENCI_SGK_TABLOSU_OLUSTUR(), db::Error);
    EXPECT_EQ(veritabaniDokumu(yil()), once);
}

// Attendance rows belong to a student as the columns compare: in Turkish order without regard
// to case (ı/I and i/İ are pairs), and a student whose key another student shares finds the
// same rows.
TEST_F(GocSgkTest, SatirlarSutunlarinKarsilastirmasiylaBulunur)
{
    // These unique indexes would stand in the way of students whose keys compare equal. Indexes
    // SQLite makes by itself have no SQL text, so the LIKE leaves them out.
    for (const QString& dizin : sutun(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                                     "tbl_name = 'OgrenciBilgisi' AND sql LIKE 'CREATE UNIQUE%'")))
        sql(QStringLiteral("DROP INDEX \"%1\"").arg(dizin));
    const QString ogrenciEkle = QStringLiteral(
        "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis) VALUES ('5', ?, 'ak', ?)");
    sql(ogrenciEkle, {QStringLiteral("yılmaz"), QStringLiteral("11111111111")});
    sql(ogrenciEkle, {QStringLiteral("YILMAZ"), QStringLiteral("22222222222")});
    sql(ogrenciEkle, {QStringLiteral("yilmaz"), QStringLiteral("33333333333")});
    const QString devamEkle = QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, D_Ogr_Adi, "
                                             "D_Ogr_Soyadi, D_Prim_Gunu) VALUES ('2015', ?, '5', ?, 'AK', ?)");
    // This row belongs to both yılmaz and YILMAZ, the next one to yilmaz alone. Two attendance
    // rows thus give three insurance rows; comparing by ASCII case would wrongly pair YILMAZ with
    // yilmaz.
    sql(devamEkle, {QStringLiteral("10"), QStringLiteral("YILMAZ"), 4});
    sql(devamEkle, {QStringLiteral("11"), QStringLiteral("YİLMAZ"), 6});

    const SgkYenidenKurmaSonucu sonuc = OGRENCI_SGK_TABLOSU_OLUSTUR();
    // Sharing an attendance row is no clash, because the three identity numbers differ.
    EXPECT_TRUE(sonuc.cakisanlar.isEmpty());
    EXPECT_EQ(sutun(QStringLiteral("SELECT TC_KIMLIK_NO || ' ' || AY || ' ' || SGK_GUNU FROM Ogrenci_SGK ORDER BY rowid")),
              (QStringList{QStringLiteral("11111111111 10 4"), QStringLiteral("22222222222 10 4"),
                           QStringLiteral("33333333333 11 6")}));
}

// A student number an older file keeps in a number column is compared as the attendance
// column reads it (as text): 42 finds "42" but not "042".
TEST_F(GocSgkTest, OgrenciNumarasiDevamSutununTuruyleKarsilastirilir)
{
    // The table is made anew with a numeric student number. It also lacks the workplace and date
    // columns, so the rebuild has to manage without them.
    yil().dropTable(QStringLiteral("OgrenciBilgisi"));
    sql(QStringLiteral("CREATE TABLE OgrenciBilgisi (Ogr_Numarasi INTEGER, Ogr_Adi VARCHAR(50) COLLATE TR, "
                       "Ogr_Soyadi VARCHAR(50) COLLATE TR, Ogr_Mernis VARCHAR(11) COLLATE TR)"));
    sql(QStringLiteral("INSERT INTO OgrenciBilgisi VALUES (42, 'ALİ', 'YILMAZ', '11111111111')"));
    devam(QStringLiteral("42"), QStringLiteral("YILMAZ"), QStringLiteral("10"), 9);
    // Compared as numbers, "042" would equal 42 and bring in a second row.
    devam(QStringLiteral("042"), QStringLiteral("YILMAZ"), QStringLiteral("11"), 3);

    const SgkYenidenKurmaSonucu sonuc = OGRENCI_SGK_TABLOSU_OLUSTUR();
    EXPECT_EQ(sonuc.eklenenSatir, 1);
    EXPECT_EQ(sutun(QStringLiteral("SELECT ORENCI_NUMARASI || ' ' || AY || ' ' || SGK_GUNU FROM Ogrenci_SGK")),
              QStringList{QStringLiteral("42 10 9")});
}

// Many students: each keeps its own rows, in the order the attendance table holds them (here
// the later month first), and the insurance rows follow the students' order.
TEST_F(GocSgkTest, CokOgrencideHerSatirKendiOgrencisineGider)
{
    constexpr int kOgrenci = 650;
    QStringList beklenen;
    {
        // One transaction spares a separate commit for each of the 1950 inserts.
        db::Transaction t(yil());
        for (int i = 0; i < kOgrenci; ++i) {
            const QString no = QString::number(i);
            // Gives each student a distinct number of eleven digits, which needs a 64-bit type.
            const QString tc = QString::number(10000000000LL + i);
            sql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis) "
                               "VALUES (?, ?, 'S', ?)"),
                {no, QStringLiteral("AD%1").arg(i), tc});
            // The days run from 1 to 30 and differ between a student's two months: student 0 has 1
            // and 8, student 29 has 30 and 7. A row given to a neighbour or to the wrong month
            // therefore shows.
            beklenen << tc + QStringLiteral(" 11 ") + QString::number(i % 30 + 1)
                     << tc + QStringLiteral(" 10 ") + QString::number((i + 7) % 30 + 1);
        }
        const QString devamEkle = QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, D_Ogr_Adi, "
                                                 "D_Ogr_Soyadi, D_Prim_Gunu) VALUES ('2015', ?, ?, ?, 'S', ?)");
        // November goes in from the last student to the first, October afterwards from first to
        // last. Insurance rows written in plain attendance order would not match the expected
        // list.
        for (int i = kOgrenci - 1; i >= 0; --i)
            sql(devamEkle, {QStringLiteral("11"), QString::number(i), QStringLiteral("AD%1").arg(i), i % 30 + 1});
        for (int i = 0; i < kOgrenci; ++i)
            sql(devamEkle, {QStringLiteral("10"), QString::number(i), QStringLiteral("AD%1").arg(i), (i + 7) % 30 + 1});
        t.commit();
    }
    const SgkYenidenKurmaSonucu sonuc = OGRENCI_SGK_TABLOSU_OLUSTUR();
    EXPECT_EQ(sonuc.eklenenSatir, 2 * kOgrenci);
    // Reading by rowid checks the order of writing as well as the contents.
    EXPECT_EQ(sutun(QStringLiteral("SELECT TC_KIMLIK_NO || ' ' || AY || ' ' || SGK_GUNU FROM Ogrenci_SGK ORDER BY rowid")),
              beklenen);
}

TEST(GocTarihTest, GunAyYilCevrilir)
{
    EXPECT_EQ(GunAyYilTarihiCevir(QStringLiteral("14092015")), QStringLiteral("20150914"));
    EXPECT_EQ(GunAyYilTarihiCevir(QStringLiteral(" 30062016 ")), QStringLiteral("20160630"));
    // Seven digits cannot be split into day, month and year, so the result is empty. QString
    // compares null and empty text as equal, so either would pass.
    EXPECT_EQ(GunAyYilTarihiCevir(QStringLiteral("1409201")), QString());
    EXPECT_EQ(GunAyYilTarihiCevir(QString()), QString());
}

// Uses the context as it is, without the extra attendance column of GocSgkTest.
class GocGirisAlanTest : public GocOrtami {};

TEST_F(GocGirisAlanTest, EskiAdresAlanlariAlinirEksiklerEklenir)
{
    const QString t = QStringLiteral("OgrenciBilgisi");
    // An older students' table: address columns under their older names, no notes, no flag.
    yil().renameField(t, QStringLiteral("Ogr_Bulvar"), QStringLiteral("Adres_Bulvar"));
    db::FieldDef sokak;
    sokak.name = QStringLiteral("Adres_Sokak");
    sokak.size = 50;
    // Ogr_Sokak is still there, so here the older name meets a column that already has the newer
    // one, unlike Adres_Bulvar above.
    yil().addField(t, sokak);
    for (const char* a : {"ogr_Dusunceler", "check_ktr", "Ogr_CepTel", "Ogr_IsletmeGunKodu", "Ogr_Baba_Cep_Telefon"})
        yil().dropField(t, QString::fromLatin1(a));
    // Starts from the column's present definition so that only the size changes; the upgrade must
    // widen it from 30 to 100 again.
    db::FieldDef dal = *yil().field(t, QStringLiteral("Ogr_Dali"));
    dal.size = 30;
    yil().alterField(t, QStringLiteral("Ogr_Dali"), dal);
    // The row exists before the upgrade, so the checks below show what happens to stored values
    // and not just to the columns.
    sql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Adres_Bulvar, Adres_Sokak, "
                       "Ogr_Sokak, Ogr_Isletme_Gunleri) VALUES ('1', 'A', 'B', 'Atatürk Blv.', 'eski', 'yeni', 'CUMA')"));

    GirisAlanGuncellemesi();

    // The value arriving under the new name shows that the column was taken over, not replaced by
    // an empty one.
    EXPECT_EQ(deger(QStringLiteral("SELECT Ogr_Bulvar FROM OgrenciBilgisi")).toString(), QStringLiteral("Atatürk Blv."));
    EXPECT_FALSE(yil().fieldExists(t, QStringLiteral("Adres_Bulvar")));
    // Both sokak columns stay as they are.
    EXPECT_EQ(deger(QStringLiteral("SELECT Adres_Sokak || '/' || Ogr_Sokak FROM OgrenciBilgisi")).toString(),
              QStringLiteral("eski/yeni"));
    // The flag column is new to this row, yet it must hold 1 and not Null.
    EXPECT_EQ(deger(QStringLiteral("SELECT check_ktr FROM OgrenciBilgisi")).toString(), QStringLiteral("1"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Ogr_IsletmeGunKodu FROM OgrenciBilgisi")).toString(), QStringLiteral("ÇPC"));
    EXPECT_EQ(yil().field(t, QStringLiteral("Ogr_Dali"))->size, 100);
    for (const char* a : {"ogr_Dusunceler", "Ogr_CepTel", "Ogr_Baba_Cep_Telefon"})
        EXPECT_TRUE(yil().fieldExists(t, QString::fromLatin1(a))) << a;
    // The work-day table the year upgrade made (code of 10 characters) is left as it is.
    EXPECT_EQ(yil().field(QStringLiteral("IsletmeGunleri"), QStringLiteral("IsletmeGunKodu"))->size, 10);

    // The leftover Adres_Sokak makes this a real test of a second run: it must again be left
    // alone.
    const QString once = veritabaniDokumu(yil());
    GirisAlanGuncellemesi();
    EXPECT_EQ(veritabaniDokumu(yil()), once);
}

TEST_F(GocGirisAlanTest, GuncelVeritabaniDegismez)
{
    // Nothing was aged here, so the upgrade must find nothing to add, rename, widen or refill.
    const QString once = veritabaniDokumu(yil());
    GirisAlanGuncellemesi();
    EXPECT_EQ(veritabaniDokumu(yil()), once);
}

} // namespace
} // namespace nuvri::test
