// The refresh of a student's insurance rows from the entry windows: a recompute of the
// student's month alone, a locked month and a clerk without the write right that only read,
// no rows without a TC number, and the reason of a month without a result.
#include "attendance/entry/OgrenciSgkAyi.h"
#include "core/settings/SabitBilgiler.h"
#include "insurance/SGKAyarlari.h"
#include "settings/school/sabit_bilgiler.h"
#include "tests/attendance/DevamTestOrtami.h"

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Ayşe has one attendance month, March 2024, while Can has none, so he can stand for a student
// whose month is never recorded. No insurance row is stored here; each test adds the rows it needs
// through sgkSatiriEkle.
class OgrenciSgkAyiTest : public DevamTestOrtami {
protected:
    void SetUp() override
    {
        DevamTestOrtami::SetUp();
        m_ayse = kisi(QStringLiteral("0042"), QStringLiteral("Ayşe"), QStringLiteral("Işık"), QStringLiteral("12345678901"));
        m_can = kisi(QStringLiteral("0007"), QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("22222222222"));
        for (const OgrenciTanimi* o : {&m_ayse, &m_can})
            ogrenciEkle(*o);
        devamYaz(m_ayse, 2024, 3, gunler({{4, QStringLiteral("X")}, {5, QStringLiteral("X")}}),
                 gunler({{6, QStringLiteral("R")}}));
        // The tests call this again after a lock or a settings row changes, so that the refresh
        // that follows works with the new state.
        SGKAyarlariniOku(QString());
    }

    // The workplace is not carried over from the test definition. Whatever the refresh says about
    // a workplace therefore comes from the stored student, not from this record.
    static DevamOgrencisi ogrenci(const OgrenciTanimi& o)
    {
        DevamOgrencisi d;
        d.numara = o.no;
        d.adi = o.adi;
        d.soyadi = o.soyadi;
        d.sinif = o.sinif;
        d.tcKimlikNo = o.tc;
        return d;
    }

    // The student number is the fixed text 'x', so a test that reads such a row back shows that it
    // is found by TC number, year and month. The one value devamsiz fills both the absence and the
    // missing-day column.
    void sgkSatiriEkle(const QString& tc, int yil, int ay, const QString& isletme, int sgkGunu, int devamsiz)
    {
        sql(QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
                           "ISE_GIRIS_TARIHI, SGK_GUNU, DEVAMSIZLIK_SAYISI, EKSIK_GUN_SAYISI) "
                           "VALUES ('x', ?, ?, ?, ?, '20230901', ?, ?, ?)"),
            {tc, yil, ay, isletme, sgkGunu, devamsiz, devamsiz});
    }

    OgrenciTanimi m_ayse;
    OgrenciTanimi m_can;
};

} // namespace

TEST_F(OgrenciSgkAyiTest, AnUnlockedMonthRecomputesOnlyThatStudentsMonth)
{
    // The three rows differ from the refreshed month in one respect each: an outdated workplace in
    // the same month, another month of the same student, and another student in the same month.
    // Only the first may change.
    sgkSatiriEkle(m_ayse.tc, 2024, 3, QStringLiteral("ESKİ İŞLETME"), 1, 1);
    sgkSatiriEkle(m_ayse.tc, 2024, 2, m_ayse.isyeri, 30, 0);
    sgkSatiriEkle(m_can.tc, 2024, 3, m_can.isyeri, 12, 0);
    // The TC number is written out here and must stay equal to the one SetUp gives m_ayse.
    // Otherwise the filter would keep her refreshed row and the comparison would fail.
    const QString digerleri = QStringLiteral("NOT (TC_KIMLIK_NO = '12345678901' AND YIL = 2024 AND AY = 3)");
    const auto digerSatirlar = [&] {
        return satirlar(QStringLiteral("SELECT * FROM Ogrenci_SGK WHERE ") + digerleri + QStringLiteral(" ORDER BY _rowid_"));
    };
    const std::vector<QVariantList> once = digerSatirlar();

    const SgkAyToplamlari t = OgrenciSgkAyiniYenile(ogrenci(m_ayse), true);
    EXPECT_TRUE(t.yazildi);
    EXPECT_TRUE(t.neden.isEmpty()) << t.neden.toStdString();
    // The two X days are the absences. The R day is what lowers the insurance days: 30 less 1
    // gives 29, and the X days take nothing off.
    EXPECT_EQ(t.devamsizlik, 2);
    EXPECT_EQ(t.sgkGunu, 29);
    EXPECT_EQ(digerSatirlar(), once);
    // Taken before the direct engine run below, which works on the same month. Equal lists show
    // that the refresh stores exactly what the engine does.
    const QStringList yenilenmis = sgkSatirlari();

    // What the engine alone stores for her month.
    hesapla(m_ayse);
    EXPECT_EQ(sgkSatirlari(), yenilenmis);
    // The outdated row has to be replaced, not left beside the new one, or the month would be held
    // under two workplaces.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK WHERE ISLETME_ADI = 'ESKİ İŞLETME'")).toInt(), 0);
}

TEST_F(OgrenciSgkAyiTest, ALockedMonthOrNoWriteRightReadsTheStoredRowsAndWritesNothing)
{
    sgkSatiriEkle(m_ayse.tc, 2024, 3, m_ayse.isyeri, 25, 5);
    // The flag does two jobs: it locks the month and is also passed as the write right. The first
    // pass has the right but a locked month, the second an open month but no right, so each pass
    // has a single obstacle.
    for (const bool kilitli : {true, false}) {
        SCOPED_TRACE(kilitli ? "locked month, write right held" : "no write right");
        if (kilitli)
            ayiKilitle(2024, 3);
        SGKAyarlariniOku(QString());
        const QStringList sgk = sgkSatirlari();
        const QStringList devam = dokum(QStringLiteral("Ogrenci_Devamsizlik"));

        const SgkAyToplamlari t = OgrenciSgkAyiniYenile(ogrenci(m_ayse), kilitli);
        EXPECT_FALSE(t.yazildi);
        // The stored 25 and 5 differ on purpose from the 29 days and 2 absences that a recompute
        // of this same month gives, so a hidden recompute would show up here.
        EXPECT_EQ(t.sgkGunu, 25);
        EXPECT_EQ(t.devamsizlik, 5);
        EXPECT_EQ(t.eksikGun, 5);
        EXPECT_EQ(sgkSatirlari(), sgk);
        EXPECT_EQ(dokum(QStringLiteral("Ogrenci_Devamsizlik")), devam);

        // A student without stored rows shows why there is nothing.
        const SgkAyToplamlari bos = OgrenciSgkAyiniYenile(ogrenci(m_can), kilitli);
        EXPECT_EQ(bos.sgkGunu, 0);
        EXPECT_EQ(bos.neden, KayitliSgkHesabiYokMesaji());
        EXPECT_EQ(sgkSatirlari(), sgk);
        // Opens the month again for the second pass. With the lock still on, that pass would no
        // longer show that the missing right alone is enough to stop the write.
        sql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Kilit = 0"));
        calismaAyi(2024, 3);
    }
}

TEST_F(OgrenciSgkAyiTest, StudentsWithoutATcNumberGetNoRowsAndSayWhy)
{
    OgrenciTanimi a = kisi(QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("Bir"), QString());
    // Blanks have to count as no number too; a plain test for an empty string would let this
    // student through.
    OgrenciTanimi b = kisi(QStringLiteral("2"), QStringLiteral("Bora"), QStringLiteral("İki"), QStringLiteral("   "));
    for (const OgrenciTanimi* o : {&a, &b})
        ogrenciEkle(*o);
    for (const OgrenciTanimi* o : {&a, &b}) {
        DevamOgrencisi d = ogrenci(*o);
        d.tcKimlikNo = o->tc; // as stored: empty and blanks
        const SgkAyToplamlari t = OgrenciSgkAyiniYenile(d, true);
        EXPECT_EQ(t.sgkGunu, 0);
        EXPECT_EQ(t.neden, QStringLiteral("TC Kimlik Numarası Girilmemiş"));
    }
    // The whole table can be counted because SetUp stores no insurance rows.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toInt(), 0);
}

TEST_F(OgrenciSgkAyiTest, AMonthWithoutAResultShowsTheEnginesReason)
{
    OgrenciTanimi o = kisi(QStringLiteral("3"), QStringLiteral("Ece"), QStringLiteral("Üç"), QStringLiteral("33333333333"));
    // The TC number is present and only the workplace is missing, so the reason checked below
    // cannot be the one for a missing TC number.
    o.isyeri.clear();
    ogrenciEkle(o);
    const SgkAyToplamlari t = OgrenciSgkAyiniYenile(ogrenci(o), true);
    EXPECT_EQ(t.sgkGunu, 0);
    EXPECT_EQ(t.neden, QStringLiteral("İşletme Girilmemiş"));

    // The refresh takes no date, so the month it works on is the one set here.
    calismaAyi(2023, 8);
    const SgkAyToplamlari disarida = OgrenciSgkAyiniYenile(ogrenci(m_ayse), true);
    EXPECT_FALSE(disarida.neden.isEmpty()) << "a month outside the school year is named";
    EXPECT_FALSE(disarida.yazildi);
}

// A new school has no settings row until its settings window has been opened by a clerk who may
// write; the opening makes the row with the four deductions, and the school's first insurance
// run after it deducts the sick-report, leave, referral and quarantine days.
TEST_F(OgrenciSgkAyiTest, ANewSchoolsFirstRunAfterItsSettingsWindowDeductsTheFourKindsOfDays)
{
    // Five marks on five different days, of which the X on the 4th is the one that must not reduce
    // the insurance days.
    devamYaz(m_ayse, 2024, 3,
             gunler({{4, QStringLiteral("X")}, {7, QStringLiteral("İ")}, {8, QStringLiteral("S")}, {11, QStringLiteral("K")}}),
             gunler({{6, QStringLiteral("R")}}));
    sql(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    // Both loads come after the delete, so the first run sees a school without a settings row.
    SabitBilgileriYukle();
    SGKAyarlariniOku(QString());
    const SgkAyToplamlari once = OgrenciSgkAyiniYenile(ogrenci(m_ayse), true);
    EXPECT_EQ(once.rapor + once.izin, 0) << "nothing is deducted without a settings row";

    {
        // Showing the window must be enough to create the row; nothing is pressed or saved. The
        // block destroys the window before the row is counted and the settings are read again.
        sabit_bilgiler pencere;
        pencere.show();
        pencere.hide();
    }
    ASSERT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM SABIT_BILGILER")).toInt(), 1);
    SGKAyarlariniOku(QString());
    const SgkAyToplamlari sonra = OgrenciSgkAyiniYenile(ogrenci(m_ayse), true);
    EXPECT_TRUE(sonra.yazildi) << sonra.neden.toStdString();
    EXPECT_GT(sonra.rapor, 0);
    EXPECT_EQ(sonra.izin, 1);
    // Comparing the two runs leaves the length of the month out of it: four marks at one day each
    // make 4.
    EXPECT_EQ(once.sgkGunu - sonra.sgkGunu, 4) << "R, İ, S and K";
    EXPECT_EQ(deger(QStringLiteral("SELECT SGK_GUNU FROM Ogrenci_SGK WHERE TC_KIMLIK_NO = ? AND YIL = 2024 AND AY = 3"),
                    {m_ayse.tc})
                  .toInt(),
              sonra.sgkGunu);
}
