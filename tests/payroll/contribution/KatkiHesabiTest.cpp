// The month's contribution computed over two schools, worked by hand, and what the full run
// stores.
#include "payroll/contribution/KatkiHesabi.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/KatkiDonemi.h"
#include "payroll/contribution/KatkiKayitlari.h"
#include "tests/payroll/contribution/KatkiAyiOrtami.h"

#include <algorithm>

using namespace nuvri;
using namespace nuvri::test;

namespace {

using KatkiAyiTest = KatkiAyiOrtami;

// A wage or contribution for 30 or 31 days is the monthly amount untouched. For fewer days it is a
// thirtieth of that amount, held to 4 decimals, times the days, then rounded to cents. The divisor
// is 30 whatever the month's length, so 28 days of 6000 give 28 × 200 = 5600.
TEST(KatkiTutari, FullMonthFromThirtyDaysOtherwiseDailyAmountsRoundedToCents)
{
    // Each row holds the days, the monthly wage and contribution, then the two expected amounts.
    // Wage and contribution are rounded separately: in the row with 3333,33 the daily contribution
    // is 111,1110, and 29 × 111,1110 = 3.222,219 becomes 3.222,22. Zero days give zero, not an
    // error.
    const struct {
        int gun;
        double ucret;
        double katki;
        double beklenenUcret;
        double beklenenKatki;
    } durumlar[] = {
        {31, 10000, 3000, 10000, 3000},
        {30, 10000, 3000, 10000, 3000},
        // The daily wage is held to 4 decimals: 29 × 333,3333 = 9.666,6657.
        {29, 10000, 3000, 9666.67, 2900},
        {28, 6000, 1500, 5600, 1400},
        {1, 10000, 3000, 333.33, 100},
        {29, 10000, 3333.33, 9666.67, 3222.22},
        // Half a kuruş goes up: 7 × (1000,05 / 30 = 33,3350) = 233,345.
        {7, 1000.05, 0, 233.35, 0},
        {0, 10000, 3000, 0, 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.gun);
        const KatkiTutari t = KatkiTutariHesapla(d.gun, d.ucret, d.katki);
        EXPECT_DOUBLE_EQ(t.ucret, d.beklenenUcret);
        EXPECT_DOUBLE_EQ(t.katki, d.beklenenKatki);
    }
}

// The code string is nine characters wide and school n writes its digit at index n - 1, so {1, 3}
// fills index 0 and index 2 and leaves blanks elsewhere. Numbers outside 1 to 9 leave no mark, and
// no schools at all still give nine blanks.
TEST(KatkiKodlari, DigitOfEachSchoolAtItsPosition)
{
    EXPECT_EQ(KurumKodlariYap({1, 3}), QStringLiteral("1 3      "));
    EXPECT_EQ(KurumKodlariYap({9, 10, 0}), QStringLiteral("        9"));
    EXPECT_EQ(KurumKodlariYap({}), QString(9, u' '));
    EXPECT_EQ(KurumKodlariOkullari(QStringLiteral("1 3      ")), (std::vector<int>{1, 3}));
    // Reading back skips blanks and the digit 0, and takes a string shorter than nine characters:
    // here only the 4 at index 3 names a school.
    EXPECT_EQ(KurumKodlariOkullari(QStringLiteral("0  4")), (std::vector<int>{4}));
    EXPECT_TRUE(KurumKodlariOkullari(QString(9, u' ')).empty());
}

// One expected student row: identity number, days paid, wage, contribution, and the school whose
// amounts apply. The school matters because one workplace can hold students of several schools.
struct BeklenenOgrenci {
    QString tc;
    int gun;
    double ucret;
    double katki;
    int okulNo;
};

// Compares a workplace's students with the expected ones position by position, so the order of the
// rows is tested as well as their content.
void ogrencilerUyar(const KatkiIsletmeSonucu& s, const std::vector<BeklenenOgrenci>& beklenen)
{
    // The sizes must agree before the loop indexes both lists. A failed ASSERT leaves only this
    // helper; the calling test carries on with its next check.
    ASSERT_EQ(s.ogrenciler.size(), beklenen.size()) << s.isletme.ad.toStdString();
    for (std::size_t i = 0; i < beklenen.size(); ++i) {
        SCOPED_TRACE(beklenen[i].tc.toStdString());
        const KatkiOgrenciSatiri& o = s.ogrenciler[i];
        EXPECT_EQ(o.tcKimlikNo, beklenen[i].tc);
        EXPECT_EQ(o.gun, beklenen[i].gun);
        EXPECT_DOUBLE_EQ(o.ucret, beklenen[i].ucret);
        EXPECT_DOUBLE_EQ(o.katki, beklenen[i].katki);
        EXPECT_EQ(o.okulNo, beklenen[i].okulNo);
        // A freshly computed row has no receipt value yet, so this holds for whichever student is
        // compared.
        EXPECT_EQ(o.dekont, 0);
    }
}

// Gathering walks the ticked schools in turn and joins workplaces of equal name into one entry.
// The tests below rely on the resulting order by index: the shared workplace keeps the place
// school 1 gave it, and the one known only to school 3 comes last.
TEST_F(KatkiAyiTest, WorkplacesOfTheTickedSchoolsMergedByNameWithoutPublicAndDeclinedOnes)
{
    const std::vector<KatkiOkulu> o = okullar();
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[0].kurumAdi(), QStringLiteral("1-ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ"));
    EXPECT_TRUE(o[0].isaretli && o[1].isaretli);
    EXPECT_DOUBLE_EQ(o[1].buyukUcret, 10500);
    EXPECT_DOUBLE_EQ(o[1].kucukKatki, 1600);

    const std::vector<KatkiIsletmesi> isletmeler = KatkiIsletmeleriniTopla(o, false);
    ASSERT_EQ(isletmeler.size(), 3u);
    EXPECT_EQ(isletmeler[0].ad, QStringLiteral("KÜÇÜK ATÖLYE"));
    EXPECT_EQ(isletmeler[1].ad, QStringLiteral("ORTAK OTOMOTİV"));
    // School 1 alone gives 19 for this workplace, as the test with school 3 unticked shows, so the
    // 20 can only come from the merge.
    EXPECT_EQ(isletmeler[1].personelSayisi, 20) << "the larger count of the two schools";
    EXPECT_EQ(isletmeler[1].sgkNo, QStringLiteral("3400012345"))
        << "an empty number is filled from a later school";
    // The size class follows the merged count: 20 is large while 19 is still small. The merge
    // therefore decides which wage every student of this workplace gets.
    EXPECT_TRUE(isletmeler[1].buyuk());
    EXPECT_EQ(isletmeler[2].ad, QStringLiteral("BÜYÜK FABRİKA"));

    // The working school is back, with its own settings.
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    // The session's month has to survive the visit to the other school too, since the computation
    // that follows works on it.
    EXPECT_EQ(oturum().gIslemAyi, 3);
}

// Each workplace carries its own bank's name and branch, however many share a bank and in
// whichever order they come: two at one bank, one at another, one at none and one at a bank
// the table does not hold.
TEST_F(KatkiAyiTest, EachWorkplaceCarriesItsOwnBank)
{
    db::Database kurum = kurumBaglantisi();
    // Emptying the table first frees the IDs 1 and 2 for the rows below and makes sure that ID 9,
    // used further down, belongs to no bank.
    kurum.execute(QStringLiteral("DELETE FROM Bankalar"));
    // The blanks around the second branch are deliberate: the expected text is "Halkbank Ulus",
    // with a single space between name and branch and none at the end.
    kurum.execute(QStringLiteral("INSERT INTO Bankalar (Banka_ID, Banka_Adi, Banka_Subesi) VALUES "
                                 "(1, 'Ziraat Bankası', 'Kızılay'), (2, 'Halkbank', ' Ulus ')"));
    isletmeEkle(1, QStringLiteral("AYNI BANKA LTD"), 7);
    isletmeEkle(1, QStringLiteral("BANKASIZ LTD"), 7);
    isletmeEkle(3, QStringLiteral("KAYITSIZ BANKA LTD"), 7);
    // Each row gives the school whose file is changed, the workplace, the bank ID to set and the
    // text expected after gathering. ID 0 stands for no bank and 9 for one the table lacks; both
    // must end in an empty text, not in the bank of a neighbouring workplace.
    const struct {
        int okul;
        const char* ad;
        int banka;
        const char* metin;
    } durumlar[] = {
        {1, "ORTAK OTOMOTİV", 1, "Ziraat Bankası Kızılay"}, {1, "KÜÇÜK ATÖLYE", 2, "Halkbank Ulus"},
        {1, "AYNI BANKA LTD", 1, "Ziraat Bankası Kızılay"}, {1, "BANKASIZ LTD", 0, ""},
        {3, "BÜYÜK FABRİKA", 2, "Halkbank Ulus"},           {3, "KAYITSIZ BANKA LTD", 9, ""},
    };
    // All bank IDs have to be in the school files before the workplaces are gathered, because the
    // bank text is filled in during gathering.
    for (const auto& d : durumlar)
        okulSql(d.okul, QStringLiteral("UPDATE isletme_Bilgisi SET K_BankaID = ? WHERE K_Adi = ?"),
                {d.banka, QString::fromUtf8(d.ad)});

    const std::vector<KatkiIsletmesi> isletmeler = KatkiIsletmeleriniTopla(okullar(), false);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The search goes by name, so this test does not depend on where the added workplaces land
        // in the list.
        const auto bulunan =
            std::find_if(isletmeler.cbegin(), isletmeler.cend(),
                         [&](const KatkiIsletmesi& i) { return i.ad == QString::fromUtf8(d.ad); });
        ASSERT_NE(bulunan, isletmeler.cend());
        EXPECT_EQ(bulunan->bankaMetni, QString::fromUtf8(d.metin));
    }
}

// Size class and amounts come from different places: the class from the merged staff count, the
// amounts from the student's own school. In the shared workplace a full month is therefore 10000
// for a student of school 1 and 10500 for one of school 3.
TEST_F(KatkiAyiTest, StudentsPaidFromTheirOwnSchoolsAmountsAtTheMergedSizeClass)
{
    const KatkiHesapSonucu s = hesapla();
    ASSERT_EQ(s.isletmeler.size(), 3u);

    // KÜÇÜK ATÖLYE: small amounts of school 1.
    ogrencilerUyar(s.isletmeler[0], {{kucuk.tc, 31, 6000, 1500, 1}});
    EXPECT_EQ(s.isletmeler[0].kurumKodlari, QStringLiteral("1        "));

    // ORTAK OTOMOTİV, 20 staff: large amounts, each of the student's own school; a month of 31
    // days and one of 29 (W 10000, C 3000: 9.666,67 and 2.900,00); 12 days on the second period.
    ogrencilerUyar(s.isletmeler[1], {{tam.tc, 31, 10000, 3000, 1},
                                     {ikiGunYok.tc, 29, 9666.67, 2900, 1},
                                     {ikiDonem.tc, 12, 4000, 1200, 1},
                                     {ucuncuOrtak.tc, 31, 10500, 3100, 3}});
    const KatkiIsletmeSonucu& ortak = s.isletmeler[1];
    EXPECT_EQ(ortak.kurumKodlari, QStringLiteral("1 3      "));
    // The sum of the rounded student amounts: 10000 + 9666,67 + 4000 + 10500 = 34.166,67. The 4000
    // is itself rounded, from 12 × 333,3333 = 3.999,9996. The contributions add up to 3000 + 2900
    // + 1200 + 3100 = 10.200.
    EXPECT_DOUBLE_EQ(ortak.ucretToplami, 34166.67);
    EXPECT_DOUBLE_EQ(ortak.katkiToplami, 10200);
    EXPECT_EQ(ortak.ogrenciler[0].kurumAdi,
              QStringLiteral("1-ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ"));
    EXPECT_EQ(ortak.ogrenciler[0].adSoyad, QStringLiteral("Öğrenci101 Işık"));
    EXPECT_EQ(ortak.ogrenciler[0].personelSayisi, 20);
    EXPECT_EQ(ortak.ogrenciler[3].ogrNo, QStringLiteral("0042")) << "the number stays text";
    EXPECT_EQ(ortak.ogrenciler[0].koordinator, QStringLiteral("Ayşe Demir"));

    // BÜYÜK FABRİKA: a school absence does not count without the option.
    ogrencilerUyar(s.isletmeler[2], {{fabrika.tc, 31, 10500, 3100, 3}});

    // Unpaid students workplace by workplace; one without any period once for the run; no TC
    // number, a public and a declining workplace: not listed.
    QStringList hatalar;
    // Number and reason are joined into one text each, so a single comparison covers who is
    // reported, why, and in which order.
    for (const HesaplanamayanOgrenci& h : s.hatalar)
        hatalar << h.ogrNo + u':' + h.aciklama;
    EXPECT_EQ(hatalar, (QStringList{QStringLiteral("105:İşletmeye Hiç Gitmemiş"),
                                    QStringLiteral("109:İşletme Girilmemiş"),
                                    QStringLiteral("104:Öğrenci Sürekli Devamsız")}));
    EXPECT_EQ(s.hatalar[0].kurumAdi, QStringLiteral("1-ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ"));
    EXPECT_EQ(s.hatalar[0].sinif, QStringLiteral("11-A"));
}

// The label counts each school's students as its roster lists them, one without an identity
// number too (it is not computed).
TEST_F(KatkiAyiTest, TheLabelCountsEverySchoolsStudentsInTurn)
{
    QStringList etiketler;
    KatkiIlerlemesi ilerleme;
    // The label callback also gets texts of other steps, so only those with the computation's
    // prefix are kept. The prefix has 23 characters and a space follows, hence mid(24) leaves just
    // the counter, such as "(1/10)".
    ilerleme.etiket = [&](const QString& e) {
        if (e.startsWith(QStringLiteral("KATKI PAYI HESAPLANIYOR")))
            etiketler << e.mid(24);
    };
    const std::vector<KatkiOkulu> o = okullar();
    const KatkiHesapSonucu s =
        KatkiOgrencileriniHesapla(KatkiIsletmeleriniTopla(o, false), o, {}, ilerleme);
    QStringList beklenen;
    // The counter starts again for the second school instead of running on to 12: ten students in
    // school 1, then two in school 3.
    for (int i = 1; i <= 10; ++i)
        beklenen << QStringLiteral("(%1/10)").arg(i);
    beklenen << QStringLiteral("(1/2)") << QStringLiteral("(2/2)");
    EXPECT_EQ(etiketler, beklenen);
    EXPECT_EQ(s.isletmeler.size(), 3u);
}

// The computation reads: the engine's own rows of the month stay as they were in every school,
// and no school's file is left in a transaction or locked once it is done.
TEST_F(KatkiAyiTest, TheComputationWritesNothingAndLetsTheSchoolsFilesGo)
{
    // Flattens the two tables of both schools into one list of texts. The fixed row order makes
    // two snapshots comparable; a changed value, an added row or a removed one shows up as a
    // difference.
    const auto motorSatirlari = [this] {
        QStringList s;
        for (int no : {1, 3})
            for (const char* tablo : {"Ogrenci_SGK", "Ogrenci_Devamsizlik"})
                for (const QVariantList& r :
                     okulSatirlari(no, QStringLiteral("SELECT * FROM %1 ORDER BY _rowid_")
                                           .arg(QString::fromLatin1(tablo))))
                    for (const QVariant& v : r)
                        s << v.toString();
        return s;
    };
    const QStringList once = motorSatirlari();
    // Without rows to begin with, the comparison after the run would hold for two empty lists and
    // prove nothing.
    ASSERT_FALSE(once.isEmpty());
    ASSERT_EQ(hesapla().isletmeler.size(), 3u);
    EXPECT_EQ(motorSatirlari(), once);
    EXPECT_EQ(ogrenciDb().transactionDepth(), 0);
    for (int no : {1, 3}) {
        SCOPED_TRACE(no);
        // A second connection to the same school file begins a transaction of its own, which a
        // lock left over from the computation could prevent. It is rolled back at once, so the
        // file is left as it was found.
        db::Database baska = okulDb(no);
        EXPECT_NO_THROW(baska.beginTransaction());
        baska.rollback();
    }
}

TEST_F(KatkiAyiTest, OptionsOfTheComputation)
{
    KatkiSecenekleri okulDevam;
    okulDevam.okulDevamDahil = true;
    // The same student has 31 days without the option, so exactly one day of school absence is
    // taken off. At 30 days he would still be paid the full month.
    EXPECT_EQ(hesapla(okulDevam).isletmeler[2].ogrenciler.at(0).gun, 30)
        << "the school absence counts";

    // February 2023: a full month is 28 days, paid as 28 days; with the option 30, a full month.
    calismaAyi(2023, 2);
    KatkiHesapSonucu subat = hesapla();
    ASSERT_FALSE(subat.isletmeler[0].ogrenciler.empty());
    EXPECT_EQ(subat.isletmeler[0].ogrenciler[0].gun, 28);
    EXPECT_DOUBLE_EQ(subat.isletmeler[0].ogrenciler[0].ucret, 5600);
    EXPECT_DOUBLE_EQ(subat.isletmeler[0].ogrenciler[0].katki, 1400);
    KatkiSecenekleri otuz;
    // The option counts the full February as 30 days, which reaches the full-month rule: 6000
    // instead of 28 × 200 = 5600.
    otuz.ay30Gun = true;
    subat = hesapla(otuz);
    EXPECT_EQ(subat.isletmeler[0].ogrenciler[0].gun, 30);
    EXPECT_DOUBLE_EQ(subat.isletmeler[0].ogrenciler[0].ucret, 6000);
}

// A full run replaces the month's rows in each school and in Kurum and leaves other months alone.
// The March rows inserted here must vanish and the February ones must stay.
TEST_F(KatkiAyiTest, FullRunStoresTheMonthInEverySchoolAndKurum)
{
    // Rows of an earlier run of the month, and of another month, in both schools and Kurum.
    okulSql(1, QStringLiteral(
                   "INSERT INTO OgrenciKatkiPaylari (IslemYili, IslemAyi, IsletmeAdi, TCKimlikNo) "
                   "VALUES (2023, 3, 'ESKİ', '1'), (2023, 2, 'ŞUBAT', '2')"));
    okulSql(3, QStringLiteral(
                   "INSERT INTO OgrenciKatkiPaylari (IslemYili, IslemAyi, IsletmeAdi, TCKimlikNo) "
                   "VALUES (2023, 3, 'ESKİ', '3')"));
    kurumBaglantisi().execute(
        QStringLiteral("INSERT INTO IsletmeKatkiPaylari (IslemYili, IslemAyi, IsletmeAdi, Sira) "
                       "VALUES (2023, 3, 'ESKİ', 1), (2023, 2, 'ŞUBAT', 1)"));

    const KatkiDonemi donem = KatkiDonemiOku();
    ASSERT_FALSE(donem.kilitli);
    const KatkiAyiSonucu sonuc = KatkiPaylariniHesapla(donem, okullar(), KatkiSecenekleri{});
    ASSERT_TRUE(sonuc.tamam);
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    ASSERT_EQ(sonuc.isletmeler.size(), 3u);

    // The February row comes back with nulls because only four of its columns were filled. Missing
    // days count within the student's period only: 29 days of 31 give 2, while the student with 12
    // days on his second period has 0.
    EXPECT_EQ(
        okulSatirlari(
            1, QStringLiteral("SELECT IslemYili, IslemAyi, IsletmeAdi, TCKimlikNo, IslemGunSayisi, "
                              "EksikGunSayisi, EnAzUcret, KatkiPayi, OdemeYapildi FROM "
                              "OgrenciKatkiPaylari ORDER BY _rowid_")),
        (std::vector<QVariantList>{
            {2023, 2, QStringLiteral("ŞUBAT"), QStringLiteral("2"), QVariant(), QVariant(),
             QVariant(), QVariant(), QVariant()},
            {2023, 3, QStringLiteral("KÜÇÜK ATÖLYE"), kucuk.tc, 31, 0, 6000, 1500, 0},
            {2023, 3, QStringLiteral("ORTAK OTOMOTİV"), tam.tc, 31, 0, 10000, 3000, 0},
            {2023, 3, QStringLiteral("ORTAK OTOMOTİV"), ikiGunYok.tc, 29, 2, 9666.67, 2900, 0},
            {2023, 3, QStringLiteral("ORTAK OTOMOTİV"), ikiDonem.tc, 12, 0, 4000, 1200, 0}}));
    // Each school stores only its own students, even for the shared workplace, whose other three
    // students are in the file of school 1.
    EXPECT_EQ(
        okulSatirlari(
            3, QStringLiteral("SELECT IsletmeAdi, TCKimlikNo, IslemGunSayisi, EnAzUcret, KatkiPayi "
                              "FROM OgrenciKatkiPaylari ORDER BY _rowid_")),
        (std::vector<QVariantList>{
            {QStringLiteral("ORTAK OTOMOTİV"), ucuncuOrtak.tc, 31, 10500, 3100},
            {QStringLiteral("BÜYÜK FABRİKA"), fabrika.tc, 31, 10500, 3100}}));
    // Kurum gets one row per workplace across the schools, with the student count, the totals and
    // the codes of the schools involved. Sira numbers the rows from 1 within the month, and the
    // columns for payments start at 0.
    EXPECT_EQ(kurumSatirlari(QStringLiteral(
                  "SELECT IslemYili, IslemAyi, Sira, IsletmeAdi, PersonelSayisi, "
                  "OgrenciSayisi, EnAzUcret, KatkiPayi, KurumKodlari, OgrenciyeOdenenUcret, "
                  "OdenenKatkiPayi, OdemeYapildi, AgiHaricUcretVeriyor FROM "
                  "IsletmeKatkiPaylari ORDER BY IslemAyi, Sira")),
              (std::vector<QVariantList>{{2023, 2, 1, QStringLiteral("ŞUBAT"), QVariant(),
                                          QVariant(), QVariant(), QVariant(), QVariant(),
                                          QVariant(), QVariant(), QVariant(), QVariant()},
                                         {2023, 3, 1, QStringLiteral("KÜÇÜK ATÖLYE"), 5, 1, 6000,
                                          1500, QStringLiteral("1        "), 0, 0, 0, 0},
                                         {2023, 3, 2, QStringLiteral("ORTAK OTOMOTİV"), 20, 4,
                                          34166.67, 10200, QStringLiteral("1 3      "), 0, 0, 0, 0},
                                         {2023, 3, 3, QStringLiteral("BÜYÜK FABRİKA"), 50, 1, 10500,
                                          3100, QStringLiteral("  3      "), 0, 0, 0, 0}}));
}

// The only student of KÜÇÜK ATÖLYE is marked as permanently absent and so is not paid. His
// workplace drops out before numbering, so Sira runs 1, 2 without a gap.
TEST_F(KatkiAyiTest, WorkplaceWithoutPaidStudentsIsNeitherListedNorStored)
{
    okulSql(
        1, QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_SurekliDevamsiz = 1 WHERE Ogr_Mernis = ?"),
        {kucuk.tc});
    const KatkiAyiSonucu sonuc =
        KatkiPaylariniHesapla(KatkiDonemi{}, okullar(), KatkiSecenekleri{});
    ASSERT_TRUE(sonuc.tamam);
    ASSERT_EQ(sonuc.isletmeler.size(), 2u);
    EXPECT_EQ(sonuc.isletmeler[0].isletme.ad, QStringLiteral("ORTAK OTOMOTİV"));
    EXPECT_EQ(kurumSatirlari(
                  QStringLiteral("SELECT Sira, IsletmeAdi FROM IsletmeKatkiPaylari ORDER BY Sira")),
              (std::vector<QVariantList>{{1, QStringLiteral("ORTAK OTOMOTİV")},
                                         {2, QStringLiteral("BÜYÜK FABRİKA")}}));
}

// Unticking a school removes its students, its workplaces and its share in the merge, yet the run
// still clears that school's rows of the month. Otherwise amounts of an earlier run would remain
// there with no matching row in Kurum.
TEST_F(KatkiAyiTest, UntickedSchoolTakesNoPartButItsOldRowsOfTheMonthGo)
{
    okulSql(3, QStringLiteral(
                   "INSERT INTO OgrenciKatkiPaylari (IslemYili, IslemAyi, IsletmeAdi, TCKimlikNo) "
                   "VALUES (2023, 3, 'ESKİ', '3')"));
    std::vector<KatkiOkulu> o = okullar();
    o[1].isaretli = false;
    const KatkiAyiSonucu sonuc = KatkiPaylariniHesapla(KatkiDonemi{}, o, KatkiSecenekleri{});
    ASSERT_TRUE(sonuc.tamam);
    ASSERT_EQ(sonuc.isletmeler.size(), 2u);
    EXPECT_EQ(sonuc.isletmeler[1].isletme.ad, QStringLiteral("ORTAK OTOMOTİV"));
    // Without school 3 the count falls back to 19, which is the small class, so the full month
    // drops from 10000 to 6000.
    EXPECT_EQ(sonuc.isletmeler[1].isletme.personelSayisi, 19);
    EXPECT_FALSE(sonuc.isletmeler[1].isletme.buyuk());
    EXPECT_DOUBLE_EQ(sonuc.isletmeler[1].ogrenciler[0].ucret, 6000);
    EXPECT_EQ(sonuc.isletmeler[1].kurumKodlari, QStringLiteral("1        "));
    EXPECT_TRUE(okulSatirlari(3, QStringLiteral("SELECT * FROM OgrenciKatkiPaylari")).empty());
}

TEST_F(KatkiAyiTest, LongWorkplaceNamesAreStoredWhole)
{
    // 14 + 130 = 144 characters, many of them outside ASCII, so the name takes more bytes than
    // characters in UTF-8.
    const QString uzun = QStringLiteral("ÇOK UZUN ADLI ") + QString(130, u'Ş');
    isletmeEkle(1, uzun, 3);
    // Moving the student is what gets the new workplace stored at all, since one without paid
    // students is left out. It leaves KÜÇÜK ATÖLYE without students, and the long name takes Sira
    // 1.
    okulSql(1,
            QStringLiteral(
                "UPDATE OgrenciBilgisi SET ogr_calistigi_isyerinin_adi = ? WHERE Ogr_Mernis = ?"),
            {uzun, kucuk.tc});
    ASSERT_TRUE(KatkiPaylariniHesapla(KatkiDonemi{}, okullar(), KatkiSecenekleri{}).tamam);
    EXPECT_EQ(
        kurumSatirlari(QStringLiteral("SELECT IsletmeAdi FROM IsletmeKatkiPaylari WHERE Sira = 1"))
            .at(0)
            .at(0),
        uzun);
    EXPECT_EQ(okulSatirlari(
                  1,
                  QStringLiteral("SELECT IsletmeAdi FROM OgrenciKatkiPaylari WHERE TCKimlikNo = ?"),
                  {kucuk.tc})
                  .at(0)
                  .at(0),
              uzun);
}

// A student who left a workplace with a full-length name (150 characters, as K_Adi takes) on the
// 15th and went on at another one: his earlier period is kept whole and each workplace is paid its
// own days.
TEST_F(KatkiAyiTest, AnEarlierWorkplaceWithAFullLengthNameIsPaidItsOwnDays)
{
    const QString uzun = QStringLiteral("ÇOK UZUN ADLI ") + QString(136, u'Ş');
    // The prefix has 14 characters, so 136 more are needed. Checking the sum keeps the test at the
    // full length if the text is ever edited.
    ASSERT_EQ(uzun.size(), 150);
    isletmeEkle(1, uzun, 3);
    KatkiOgrencisi o = ogrenci(QStringLiteral("120"), QStringLiteral("10000000120"),
                               QStringLiteral("KÜÇÜK ATÖLYE"));
    // The entry date is written day first (16 March 2023), whereas the bounds of the earlier
    // period below are written year first. The two periods meet without overlap or gap.
    o.giris = QStringLiteral("16032023");
    ogrenciEkle(1, o);
    oncekiIsyeriEkle(1, o, uzun, QStringLiteral("20220901"), QStringLiteral("20230315"));

    const KatkiAyiSonucu sonuc = ayiHesapla();
    ASSERT_TRUE(sonuc.tamam);
    // Finds the student's days at one workplace. The -1 keeps "not listed there" apart from a
    // listed student with 0 days.
    const auto gunu = [&](const QString& isletme) {
        for (const KatkiIsletmeSonucu& i : sonuc.isletmeler)
            if (i.isletme.ad == isletme)
                for (const KatkiOgrenciSatiri& s : i.ogrenciler)
                    if (s.tcKimlikNo == o.tc)
                        return s.gun;
        return -1;
    };
    // 1 to 15 March is 15 days and 16 to 31 March is 16, together the month's 31. An earlier
    // period lost through its long name would show up here as -1.
    EXPECT_EQ(gunu(uzun), 15);
    EXPECT_EQ(gunu(QStringLiteral("KÜÇÜK ATÖLYE")), 16);
    EXPECT_EQ(
        okulSatirlari(
            1,
            QStringLiteral("SELECT IslemGunSayisi FROM OgrenciKatkiPaylari WHERE IsletmeAdi = ? "
                           "AND TCKimlikNo = ?"),
            {uzun, o.tc}),
        (std::vector<QVariantList>{{15}}));
}

// The school codes have one digit per school, so a number from 10 on has no place in them. Such a
// school still appears in the list, unticked, with a message that names the range 1 to 9.
TEST_F(KatkiAyiTest, SchoolNumberedTenOrMoreIsListedButNeverTicked)
{
    okulEkle(10, QStringLiteral("ONUNCU OKUL"), birinciOkul());
    isletmeEkle(10, QStringLiteral("ONUNCU İŞLETME"), 4);
    KatkiOgrencisi o = ogrenci(QStringLiteral("1001"), QStringLiteral("10000001001"),
                               QStringLiteral("ONUNCU İŞLETME"));
    // The workplace is given a student of its own, so that it is not left out merely for having
    // none.
    ogrenciEkle(10, o);

    std::vector<KatkiOkulu> liste = okullar();
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[2].okulNo, 10);
    EXPECT_FALSE(liste[2].isaretli);
    EXPECT_FALSE(liste[2].kodaSigar());
    EXPECT_TRUE(OkulKodaSigmazMesaji(liste[2]).contains(QStringLiteral("1 ile 9")));
    // Even ticked, it cannot take part: the codes could not name it.
    liste[2].isaretli = true;
    // Gathering has to test for itself whether a school fits the codes, as the tick alone can be
    // set by a caller.
    for (const KatkiIsletmesi& i : KatkiIsletmeleriniTopla(liste, false))
        EXPECT_NE(i.ad, QStringLiteral("ONUNCU İŞLETME"));
}

} // namespace
