// The data repairs of the school selection and of the upgrade run.
#include "tests/core/schema/GocOrtami.h"
#include "tests/core/schema/VeritabaniDokumu.h"

#include "core/schema/VeriOnarimlari.h"
#include "core/startup/OturumBilgisi.h"

namespace nuvri::test {
namespace {

using namespace nuvri::schema;

// The helpers write straight into the tables of the year database, so names are stored exactly as
// given, with their double blanks, tabs and quotes. The repairs are then called without arguments
// and the tables read back. Where a repair must change nothing, the whole database is compared
// through its dump, which also catches changes in tables the test does not mention.
class OnarimTest : public GocOrtami {
protected:
    void isletme(const QString& ad) { sql(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi) VALUES (?)"), {ad}); }
    void ogrenci(const QString& no, const QString& isletmeAdi)
    {
        // The students share one name and differ by number and by Ogr_Mernis, which ends in the
        // last digit of the number: "2" gives 10000000002. Numbers with the same last digit, such
        // as 1 and 11, would get the same value, so keep them apart within a test.
        sql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, "
                           "ogr_calistigi_isyerinin_adi) VALUES (?, 'ALİ', 'YILMAZ', ?, ?)"),
            {no, QStringLiteral("1000000000") + no.right(1), isletmeAdi});
    }
    QString ogrenciIsletmesi(const QString& no)
    {
        return deger(QStringLiteral("SELECT ogr_calistigi_isyerinin_adi FROM OgrenciBilgisi WHERE Ogr_Numarasi = ?"), {no})
            .toString();
    }
};

TEST_F(OnarimTest, IsletmeAdlariTekilVeZincirleDegisir)
{
    // With its double blank reduced, this name equals the next one, which is already clean. The
    // clean one keeps its name and this one becomes "ABC LTD (2)", although it was stored first.
    // "Örnek Ltd (3)" has no namesake and loses its number, and "Kalan_Old" loses its ending.
    isletme(QStringLiteral("ABC  LTD"));
    isletme(QStringLiteral("ABC LTD"));
    isletme(QStringLiteral("Örnek Ltd (3)"));
    isletme(QStringLiteral("Kalan_Old"));
    ogrenci(QStringLiteral("1"), QStringLiteral("ABC  LTD"));
    ogrenci(QStringLiteral("2"), QStringLiteral("ABC LTD"));
    ogrenci(QStringLiteral("3"), QStringLiteral("Örnek Ltd (3)"));
    // This table and the two filled next refer to a workplace by its name as text, so a rename has
    // to be carried into each of them or the row loses its workplace.
    sql(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi) "
                       "VALUES ('AYŞE', 'KAYA', 'ABC  LTD')"));
    sql(QStringLiteral("INSERT INTO EvrakTakibi (Barkod_Kodu, Belge_Turu, Belge_Adi, Ogretmen_Adi, Ogretmen_Soyadi, "
                       "Isletme_Adi) VALUES ('1', '01', 'Form', 'AYŞE', 'KAYA', 'Örnek Ltd (3)')"));
    sql(QStringLiteral("INSERT INTO Ogrenci_Sayilari (Ogr_Isletme_Adi, Ogr_Bolum_Adi, Ogr_Sayi) VALUES ('ABC  LTD', 'X', 2)"));
    // Insurance rows record the name they were declared under.
    sql(QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI) "
                       "VALUES ('1', '10000000001', 2015, 10, 'ABC  LTD')"));

    // This call repairs the workplace names too, not only the names of people: the checks below
    // rest on both.
    Temizle_Koord_Ad_Soyad();

    EXPECT_EQ(sutun(QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi ORDER BY K_Adi")),
              (QStringList{QStringLiteral("ABC LTD"), QStringLiteral("ABC LTD (2)"), QStringLiteral("Kalan"),
                           QStringLiteral("Örnek Ltd")}));
    // Every workplace keeps its students, duty rows, counts and documents.
    EXPECT_EQ(ogrenciIsletmesi(QStringLiteral("1")), QStringLiteral("ABC LTD (2)"));
    // Before the repair the two students differed only by a blank in the workplace name. Had the
    // names been cleaned without renaming, both would now belong to one workplace.
    EXPECT_EQ(ogrenciIsletmesi(QStringLiteral("2")), QStringLiteral("ABC LTD"));
    EXPECT_EQ(ogrenciIsletmesi(QStringLiteral("3")), QStringLiteral("Örnek Ltd"));
    EXPECT_EQ(deger(QStringLiteral("SELECT KG_Isletme_Adi FROM Koord_GorevGiris_Cizelgesi")).toString(),
              QStringLiteral("ABC LTD (2)"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Ogr_Isletme_Adi FROM Ogrenci_Sayilari")).toString(), QStringLiteral("ABC LTD (2)"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Isletme_Adi FROM EvrakTakibi")).toString(), QStringLiteral("Örnek Ltd"));
    // The double blank is still there: this table is left out of the renaming on purpose of the
    // rule stated where the row is inserted.
    EXPECT_EQ(deger(QStringLiteral("SELECT ISLETME_ADI FROM Ogrenci_SGK")).toString(), QStringLiteral("ABC  LTD"));

    // The dump holds "ABC LTD (2)", whose number must now survive because "ABC LTD" exists beside
    // it, unlike the lone "(3)" that was dropped in the first run.
    const QString once = veritabaniDokumu(yil());
    Temizle_Koord_Ad_Soyad();
    EXPECT_EQ(veritabaniDokumu(yil()), once);
}

TEST_F(OnarimTest, NumaraliIsletmelerHerSecimdeYerDegistirmez)
{
    // More than nine namesakes: "(10)" sorts before "(2)", yet nobody is renamed.
    isletme(QStringLiteral("ABC"));
    // Together with the plain "ABC" this makes eleven names numbered without a gap. Numbering them
    // afresh in text order would give "ABC (10)" the number 2 and move its students along with it.
    for (int k = 2; k <= 11; ++k)
        isletme(QStringLiteral("ABC (%1)").arg(k));
    const QString once = veritabaniDokumu(yil());
    TemizleOgrencibilgisiIsletmeTablo();
    EXPECT_EQ(veritabaniDokumu(yil()), once);
}

// One run leaves a list the next run keeps: a number group followed by a blank is the group
// the repair gives ("ABC (2) " is the second "ABC"), and a name a workplace of another group keeps
// is not given twice ("ABC (2) (3)" is a group of its own whose first name "ABC (2)" is taken).
TEST_F(OnarimTest, IsletmeAdlariBirCalismadaYerlesirVeBirAdIkiIsletmeyeVerilmez)
{
    // In the second case "Demir (2) " keeps its number and loses only the blank. In the third, 2
    // is already held by "ABC (2)", so the name with the blank takes the next free number, 3. In
    // the fourth, the base name is "ABC (2)" itself; another workplace has it, so the result is
    // the second of that group, "ABC (2) (2)".
    const struct {
        QStringList saklanan;
        QStringList beklenen; // in the order of K_Adi
    } durumlar[] = {
        {{QStringLiteral("Örnek Ltd (3) ")}, {QStringLiteral("Örnek Ltd")}},
        {{QStringLiteral("Demir (2) "), QStringLiteral("Demir")},
         {QStringLiteral("Demir"), QStringLiteral("Demir (2)")}},
        {{QStringLiteral("ABC"), QStringLiteral("ABC (2)"), QStringLiteral("ABC (2) ")},
         {QStringLiteral("ABC"), QStringLiteral("ABC (2)"), QStringLiteral("ABC (3)")}},
        {{QStringLiteral("ABC"), QStringLiteral("ABC (2)"), QStringLiteral("ABC (2) (3)")},
         {QStringLiteral("ABC"), QStringLiteral("ABC (2)"), QStringLiteral("ABC (2) (2)")}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.saklanan.join(u'|').toStdString());
        // Numbers depend on which other names are present, so each case has to start from an empty
        // list.
        sql(QStringLiteral("DELETE FROM isletme_Bilgisi"));
        for (const QString& ad : d.saklanan)
            isletme(ad);
        TemizleOgrencibilgisiIsletmeTablo();
        EXPECT_EQ(sutun(QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi ORDER BY K_Adi")),
                  d.beklenen);
        const QString once = veritabaniDokumu(yil());
        TemizleOgrencibilgisiIsletmeTablo();
        EXPECT_EQ(veritabaniDokumu(yil()), once) << "a second run changes nothing";
    }
}

TEST_F(OnarimTest, BasarisizIsletmeOnarimiHicbirSeyiDegistirmez)
{
    isletme(QStringLiteral("ABC  LTD"));
    isletme(QStringLiteral("ABC LTD"));
    ogrenci(QStringLiteral("1"), QStringLiteral("ABC  LTD"));
    // ABORT undoes the failing statement only and leaves an open transaction open. Taking back the
    // workplace names changed before it is therefore up to the repair, and that is what this test
    // checks.
    sql(QStringLiteral("CREATE TRIGGER engel BEFORE UPDATE ON OgrenciBilgisi BEGIN SELECT RAISE(ABORT, 'engel'); END"));
    // Taken after the trigger is created, since the trigger is still there when the dumps are
    // compared.
    const QString once = veritabaniDokumu(yil());
    try {
        TemizleOgrencibilgisiIsletmeTablo();
        // Reached only if the repair returns normally. The try block is used in place of
        // EXPECT_THROW because the text of the message is checked as well.
        ADD_FAILURE() << "the repair did not report the failure";
    } catch (const db::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("değiştirilmedi"))) << e.message().toStdString();
    }
    EXPECT_EQ(veritabaniDokumu(yil()), once);
    // In LIKE the underscore stands for any single character, so this finds every name that ends
    // in "Old" after at least one other character, "_Old" included.
    EXPECT_TRUE(sutun(QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi WHERE K_Adi LIKE '%_Old'")).isEmpty());

    // With the obstacle gone the same data is repaired in full, so the failed attempt left nothing
    // behind that blocks a later one.
    sql(QStringLiteral("DROP TRIGGER engel"));
    TemizleOgrencibilgisiIsletmeTablo();
    EXPECT_EQ(ogrenciIsletmesi(QStringLiteral("1")), QStringLiteral("ABC LTD (2)"));
}

TEST_F(OnarimTest, OgrenciIsletmeMetniVeAdlarTemizlenir)
{
    ogrenci(QStringLiteral("1"), QStringLiteral(" Acme\tLtd "));
    ogrenci(QStringLiteral("2"), QStringLiteral("  Beta Ltd  "));
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Adi = 'AYŞE  NUR\"' WHERE Ogr_Numarasi = '2'"));
    Temizle_Koord_Ad_Soyad();
    // The tab is taken out without a blank in its place, giving "AcmeLtd", and the blanks around
    // that name go as well. "  Beta Ltd  " holds no such character and keeps its outer blanks: in
    // this column blanks alone do not set off the cleaning.
    EXPECT_EQ(ogrenciIsletmesi(QStringLiteral("1")), QStringLiteral("AcmeLtd"));
    EXPECT_EQ(ogrenciIsletmesi(QStringLiteral("2")), QStringLiteral("  Beta Ltd  "));
    EXPECT_EQ(deger(QStringLiteral("SELECT Ogr_Adi FROM OgrenciBilgisi WHERE Ogr_Numarasi = '2'")).toString(),
              QStringLiteral("AYŞE NUR"));
}

TEST_F(OnarimTest, OgrencininKendiVeOgretmenAdlariAyriAyriTemizlenir)
{
    ogrenci(QStringLiteral("1"), {});
    ogrenci(QStringLiteral("2"), {});
    ogrenci(QStringLiteral("3"), {});
    // Student 1 cleaned would name the same student as 2 under the unique key: it keeps its own
    // names, but its teacher's names are still cleaned; student 3 has both pairs cleaned.
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Numarasi = '7', Ogr_Adi = 'ALİ\"', Ogr_Ogretmen_Adi = "
                       "'AYŞE  NUR', Ogr_Ogretmen_Soyadi = 'KAYA ' WHERE Ogr_Numarasi = '1'"));
    // Students 1 and 2 now share the number 7 and the surname, and only the quote in "ALİ\"" keeps
    // them apart. Removing it would break the unique key.
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Numarasi = '7' WHERE Ogr_Numarasi = '2'"));
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Adi = 'VELİ\t', Ogr_Soyadi = ' DEMİR', Ogr_Ogretmen_Adi = "
                       "'MEHMET\"' WHERE Ogr_Numarasi = '3'"));
    Temizle_Koord_Ad_Soyad();
    // Joining with NULL gives NULL in SQL, so the teacher names that were never set are read as
    // empty text. The order is by rowid because two students have the same number.
    EXPECT_EQ(sutun(QStringLiteral("SELECT Ogr_Adi || '|' || Ogr_Soyadi || '|' || IFNULL(Ogr_Ogretmen_Adi, '') || '|' || "
                                   "IFNULL(Ogr_Ogretmen_Soyadi, '') FROM OgrenciBilgisi ORDER BY rowid")),
              (QStringList{QStringLiteral("ALİ\"|YILMAZ|AYŞE NUR|KAYA"), QStringLiteral("ALİ|YILMAZ||"),
                           QStringLiteral("VELİ| DEMİR|MEHMET|")}));
}

// Every character the cleaning removes, two blanks, a blank at the end and a value stored as
// something other than text are found and cleaned; a clean name, one with a blank in front and a
// number are left as they are.
TEST_F(OnarimTest, TemizlenecekHerAdBulunur)
{
    struct Durum {
        QString saklanan;
        QString temiz;
    };
    const Durum durumlar[] = {
        {QStringLiteral("A\rB"), QStringLiteral("AB")},       {QStringLiteral("A\nB"), QStringLiteral("AB")},
        {QStringLiteral("A\tB"), QStringLiteral("AB")},       {QStringLiteral("A\u00A0B"), QStringLiteral("AB")},
        {QStringLiteral("A\u200BB"), QStringLiteral("AB")},   {QStringLiteral("A\u200CB"), QStringLiteral("AB")},
        {QStringLiteral("A\u200DB"), QStringLiteral("AB")},   {QStringLiteral("A\uFEFFB"), QStringLiteral("AB")},
        {QStringLiteral("A\"B"), QStringLiteral("AB")},       {QStringLiteral("ŞÜKRÜ  CAN"), QStringLiteral("ŞÜKRÜ CAN")},
        {QStringLiteral("İPEK "), QStringLiteral("İPEK")},     {QStringLiteral(" IŞIL"), QStringLiteral(" IŞIL")},
        {QStringLiteral("ÇAĞLA"), QStringLiteral("ÇAĞLA")},
    };
    int no = 100;
    // The thirteen cases get the numbers 101 to 113, clear of the 200 and 201 used below. The
    // values stand in a braced list, which is evaluated from left to right, so the last one
    // already sees the increased number.
    for (const Durum& d : durumlar)
        sql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis) VALUES (?, ?, 'K', ?)"),
            {QString::number(++no), d.saklanan, QStringLiteral("10000000%1").arg(no)});
    sql(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis) VALUES "
                       "('200', CAST(X'41220942' AS BLOB), 'K', '10000000200'), ('201', 42, 'K', '10000000201')"));
    Temizle_Koord_Ad_Soyad();
    // Starting again from 100 pairs each case with the row it was stored in.
    no = 100;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.saklanan.toStdString());
        EXPECT_EQ(deger(QStringLiteral("SELECT Ogr_Adi FROM OgrenciBilgisi WHERE Ogr_Numarasi = ?"), {QString::number(++no)})
                      .toString(),
                  d.temiz);
    }
    // Joining turns a blob into text, so the value alone would look right even if the column still
    // held a blob. typeof shows what is really stored.
    EXPECT_EQ(deger(QStringLiteral("SELECT Ogr_Adi || '|' || typeof(Ogr_Adi) FROM OgrenciBilgisi WHERE Ogr_Numarasi = '200'"))
                  .toString(),
              QStringLiteral("AB|text"));
    EXPECT_EQ(deger(QStringLiteral("SELECT Ogr_Adi FROM OgrenciBilgisi WHERE Ogr_Numarasi = '201'")).toString(),
              QStringLiteral("42"));
}

TEST_F(OnarimTest, BagimliBayragiBosOlanlaraBirVerilir)
{
    ogrenci(QStringLiteral("1"), {});
    ogrenci(QStringLiteral("2"), {});
    ogrenci(QStringLiteral("3"), {});
    // NULL and a lone blank both count as not set and become 1. The "0" of the third student is a
    // value somebody gave and must stay.
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET check_ktr = NULL WHERE Ogr_Numarasi = '1'"));
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET check_ktr = ' ' WHERE Ogr_Numarasi = '2'"));
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET check_ktr = '0' WHERE Ogr_Numarasi = '3'"));
    check_ktr_alani_kontrol_et();
    EXPECT_EQ(sutun(QStringLiteral("SELECT check_ktr FROM OgrenciBilgisi ORDER BY Ogr_Numarasi")),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("0")}));
}

TEST_F(OnarimTest, IsletmeGunKodlariBirKezEklenirHerOgrenciyeVerilir)
{
    // The texts differ in separators, in letter case and in Turkish letters: CARSAMBA is read as
    // ÇARŞAMBA. A single day is enough for a code. "cuma" belongs to two of the groups and gets
    // ÇPC, while SALI occurs only in PSÇ.
    const QStringList metinler = {QStringLiteral("PAZARTESİ-SALI-ÇARŞAMBA"), QStringLiteral("ÇARŞAMBA PERŞEMBE CUMA"),
                                  QStringLiteral("CARSAMBA, PERSEMBE, CUMA"), QStringLiteral("cuma"),
                                  QStringLiteral("PERŞEMBE CUMA CUMARTESİ"), QStringLiteral("SALI"), QStringLiteral("  ")};
    const QStringList beklenen = {QStringLiteral("PSÇ"), QStringLiteral("ÇPC"), QStringLiteral("ÇPC"), QStringLiteral("ÇPC"),
                                  QStringLiteral("PCÇ"), QStringLiteral("PSÇ"), QString()};
    for (int i = 0; i < metinler.size(); ++i) {
        ogrenci(QString::number(i + 1), {});
        sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Isletme_Gunleri = ? WHERE Ogr_Numarasi = ?"),
            {metinler[i], QString::number(i + 1)});
    }
    IsletmeGunleriGuncelle();
    for (int i = 0; i < metinler.size(); ++i) {
        SCOPED_TRACE(metinler[i].toStdString());
        // The text of blanks names no day, so its student gets no code. toString() turns NULL into
        // an empty string, so the check accepts either form.
        EXPECT_EQ(deger(QStringLiteral("SELECT Ogr_IsletmeGunKodu FROM OgrenciBilgisi WHERE Ogr_Numarasi = ?"),
                        {QString::number(i + 1)})
                      .toString(),
                  beklenen[i]);
    }
    // The seven digits are the days from Monday on, with 1 for a day at the workplace: Thursday to
    // Saturday is 0001110. Six students received a code, yet each of the three codes has a single
    // row.
    EXPECT_EQ(sutun(QStringLiteral("SELECT IsletmeGunKodu || '=' || IsletmeGunDetay FROM IsletmeGunleri "
                                   "ORDER BY IsletmeGunDetay")),
              (QStringList{QStringLiteral("PCÇ=0001110"), QStringLiteral("ÇPC=0011100"), QStringLiteral("PSÇ=1110000")}));
}

TEST_F(OnarimTest, IcelMersinOlarakDuzeltilir)
{
    // An older year database, whose province 33 still reads İÇEL.
    sql(QStringLiteral("UPDATE Meb_Il_Tablo SET Meb_Il_Adi = 'İÇEL' WHERE Meb_Il_Kodu = 33"));
    sql(QStringLiteral("INSERT INTO Meb_Ilce_Tablo (Meb_Ilce_Il_Kodu, Meb_Ilce_Ilce_Kodu, Meb_Ilce_Ilce_Adi) "
                       "VALUES (33, 1, 'MERKEZ')"));
    // The old name appears in three spellings, İÇEL in the province table, İçel here and içel in
    // the workplace, and the repair has to find them all in spite of the dotted and dotless i.
    sql(QStringLiteral("INSERT INTO SABIT_BILGILER (SB_Okul_Kodu, SB_il_kodu, SB_il_adi, SB_ilce_kodu, SB_ilce_adi) "
                       "VALUES (1, 33, 'İçel', 1, 'Mersin')"));
    isletme(QStringLiteral("A"));
    sql(QStringLiteral("UPDATE isletme_Bilgisi SET K_il = 'içel'"));

    // The repair goes by the school year of the session. For 2014-2015 it must leave everything as
    // it is, even though the old name is present in three tables.
    oturum().gDersYili = QStringLiteral("2014-2015");
    const QString once = veritabaniDokumu(yil());
    IcelMersinDuzelt();
    EXPECT_EQ(veritabaniDokumu(yil()), once);

    oturum().gDersYili = QStringLiteral("2015-2016");
    IcelMersinDuzelt();
    EXPECT_EQ(deger(QStringLiteral("SELECT Meb_Il_Adi FROM Meb_Il_Tablo WHERE Meb_Il_Kodu = 33")).toString(),
              QStringLiteral("MERSİN"));
    // The district "Mersin" is cleared to code 0 and an empty name. Since joining with NULL would
    // give NULL, the expected text also shows that the name is empty and not NULL.
    EXPECT_EQ(deger(QStringLiteral("SELECT SB_il_adi || '/' || SB_ilce_kodu || '/' || SB_ilce_adi FROM SABIT_BILGILER"))
                  .toString(),
              QStringLiteral("MERSİN/0/"));
    EXPECT_EQ(deger(QStringLiteral("SELECT K_il FROM isletme_Bilgisi")).toString(), QStringLiteral("MERSİN"));
    // The template carries no districts: the database keeps the ones it has.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Meb_Ilce_Tablo WHERE Meb_Ilce_Il_Kodu = 33")).toInt(), 1);
}

TEST_F(OnarimTest, OgretmenAdiAyrilirVeGorevSatirlariBirKezEklenir)
{
    // The blank after AYŞE is deliberate: the students hold "AYŞE KAYA" with one blank, and the
    // teacher must be matched all the same.
    sql(QStringLiteral("INSERT INTO KoordinatorBilgisi (KO_Ogretmen_Adi, KO_Ogretmen_Soyadi) VALUES ('AYŞE ', 'KAYA')"));
    ogrenci(QStringLiteral("1"), QStringLiteral("A LTD"));
    ogrenci(QStringLiteral("2"), QStringLiteral("B LTD"));
    ogrenci(QStringLiteral("3"), QStringLiteral("B LTD"));
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_Koordinator_Ogretmen = 'AYŞE KAYA'"));
    OgretmenAdSoyadAyir();
    // A single distinct row means that all three students received the same split names.
    EXPECT_EQ(sutun(QStringLiteral("SELECT DISTINCT Ogr_Ogretmen_Adi || '|' || Ogr_Ogretmen_Soyadi FROM OgrenciBilgisi")),
              QStringList{QStringLiteral("AYŞE|KAYA")});
    // Students 2 and 3 are both at B LTD with the same teacher, so they share one duty row. A new
    // row starts with fifteen zeros as its programme.
    EXPECT_EQ(sutun(QStringLiteral("SELECT KG_Isletme_Adi || '|' || KG_Program_Saati1 FROM Koord_GorevGiris_Cizelgesi "
                                   "ORDER BY KG_Isletme_Adi")),
              (QStringList{QStringLiteral("A LTD|000000000000000"), QStringLiteral("B LTD|000000000000000")}));
    const QString once = veritabaniDokumu(yil());
    OgretmenAdSoyadAyir();
    EXPECT_EQ(veritabaniDokumu(yil()), once);
}

TEST_F(OnarimTest, IsletmeAdiAlaniGenisletilirVeAnahtarOlur)
{
    // Copying the field as it is and changing only its size keeps the rest of its definition. The
    // key is dropped as well, so the repair starts with neither the width nor the key.
    db::FieldDef dar = *yil().field(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi"));
    yil().dropIndex(QStringLiteral("isletme_Bilgisi"), QStringLiteral("PK_K_Adi"));
    dar.size = 50;
    yil().alterField(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi"), dar);
    isletme(QStringLiteral("ABC"));
    IsletmeAdiAlaniGenislet();
    const auto alan = yil().field(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi"));
    EXPECT_EQ(alan->size, 150);
    // The key was dropped above, so finding it here means the repair created it again.
    const auto pk = yil().index(QStringLiteral("isletme_Bilgisi"), QStringLiteral("PK_K_Adi"));
    ASSERT_TRUE(pk.has_value());
    EXPECT_TRUE(pk->primary && pk->unique);
    EXPECT_EQ(deger(QStringLiteral("SELECT K_Adi FROM isletme_Bilgisi")).toString(), QStringLiteral("ABC"));
    const QString once = veritabaniDokumu(yil());
    // This time the field is already 150 wide and has its key, and the repair must notice both and
    // do nothing.
    IsletmeAdiAlaniGenislet();
    EXPECT_EQ(veritabaniDokumu(yil()), once);
}

} // namespace
} // namespace nuvri::test
