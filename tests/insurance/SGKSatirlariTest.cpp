// The monthly insurance rows: what a student's month stores, the readers, the duplicate-key
// refusal, and that a failed store leaves the month exactly as it was.
#include "insurance/SGKSatirlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/IsyeriDonemleri.h"
#include "insurance/MotorYardimcilari.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "tests/insurance/SigortaTestOrtami.h"

#include <QCoreApplication>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Follows a student's month from the computation into Ogrenci_SGK and Ogrenci_Devamsizlik and back
// through the readers. The first tests enter a student and his attendance, set the month with
// calismaAyi and run hesapla; they compare its result with the stored rows, and SQL triggers stand
// in for a failing store. The last tests insert rows by hand and call the readers directly. Those
// take the student, the periods and the period's position from sigortaHesabi() and write their
// answer there too, so these fields must be set before each call and the results read before the
// next.
class SGKSatirlariTest : public SigortaTestOrtami {
protected:
    // The student's month as it stands: every insurance row and the attendance row's derived
    // columns, as text, for before-and-after comparisons.
    QStringList ayinDurumu()
    {
        // Both tables are read whole, without a filter by student or month, so a change to a
        // neighbouring row shows as well. A recomputation deletes and inserts rows again, hence
        // the fixed order. Null and empty text look the same in these lines; a test that must tell
        // them apart has to ask isNull itself.
        QStringList durum;
        for (const QVariantList& s : satirlar(QStringLiteral(
                 "SELECT * FROM Ogrenci_SGK ORDER BY ISE_GIRIS_TARIHI, ISLETME_ADI")))
            durum << QVariant(s).toStringList().join(u'|');
        for (const QVariantList& s : satirlar(QStringLiteral(
                 "SELECT D_Yil, D_Ay_Kod, D_OgrNo, D_toplam_devamsizlik, D_Rapor_Sayisi, "
                 "D_izin_sayisi, "
                 "D_Devamsiz_Sayisi FROM Ogrenci_Devamsizlik ORDER BY D_Yil, D_Ay_Kod")))
            durum << QVariant(s).toStringList().join(u'|');
        return durum;
    }

    // The two periods meet without a gap or an overlap: the earlier workplace ends on 10 April and
    // the current one starts on the 11th, which splits the month into 10 and 20 days. The
    // student's own record takes dates as day, month, year, while the earlier workplace's are
    // year, month, day.
    OgrenciTanimi ikiIsyerliOgrenci()
    {
        OgrenciTanimi o;
        o.giris = QStringLiteral("11042024");
        ogrenciEkle(o);
        oncekiIsyeriEkle(o, QStringLiteral("ALFA OTOMOTİV"), QStringLiteral("20230901"),
                         QStringLiteral("20240410"));
        return o;
    }
};

} // namespace

TEST_F(SGKSatirlariTest, EarlierAndCurrentWorkplaceGiveTwoRows)
{
    const OgrenciTanimi o = ikiIsyerliOgrenci();
    calismaAyi(2024, 4);
    const SGKOgrenciAySonucu sonuc = hesapla(o);
    ASSERT_TRUE(sonuc.yazildi);
    ASSERT_EQ(sonuc.donemler.size(), 2u);
    EXPECT_TRUE(sonuc.donemler[0].oncekiIsyeri);
    EXPECT_FALSE(sonuc.donemler[1].oncekiIsyeri);

    // ALFA: days 11 to 30 after the exit, 10 insured; BETA: days 1 to 10 before the entry, 20.
    const std::vector<QVariantList> s = satirlar(QStringLiteral(
        "SELECT ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, ISE_GIRIS_TARIHI, "
        "ISTEN_CIKIS_TARIHI, AYLIK_UCRET, GUNLUK_UCRET, DEVAMSIZLIK_SAYISI, RAPOR_SAYISI, "
        "IZIN_SAYISI, SGK_GUNU, EKSIK_GUN_SAYISI, EKSIK_GUN_NEDENI, ISTEN_CIKIS_NEDENI, "
        "ISTIRAHAT_SURESINDE_CALISMADI, KARANTINA_SAYISI FROM Ogrenci_SGK ORDER BY "
        "ISE_GIRIS_TARIHI"));
    ASSERT_EQ(s.size(), 2u);
    // The monthly wage is not the stored daily wage times the days: 10 times 666.75 would be
    // 6667.5, but 6667.6 is expected, which is 10 times 666.76. The same holds for the 20 days of
    // BETA, 13335.2. Do not derive one column from the other when changing these numbers. The
    // student number is stored padded with blanks to ten characters.
    const QVariantList alfa{QStringLiteral("      0042"),
                            o.tc,
                            2024,
                            4,
                            QStringLiteral("ALFA OTOMOTİV"),
                            QStringLiteral("20230901"),
                            QStringLiteral("20240410"),
                            6667.6,
                            666.75,
                            0,
                            0,
                            0,
                            10,
                            0,
                            QString(),
                            QString(),
                            QVariant(),
                            0};
    const QVariantList beta{QStringLiteral("      0042"),
                            o.tc,
                            2024,
                            4,
                            o.isyeri,
                            QStringLiteral("20240411"),
                            QString(),
                            13335.2,
                            666.75,
                            0,
                            0,
                            0,
                            20,
                            0,
                            QString(),
                            QString(),
                            QVariant(),
                            0};
    // Compared as text, so that the numeric types the driver returns do not matter. This cannot
    // tell Null from an empty text, which is why column 16, ISTIRAHAT_SURESINDE_CALISMADI, is
    // asked for Null separately below.
    for (int i = 0; i < alfa.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s[0][i].toString(), alfa[i].toString());
        EXPECT_EQ(s[1][i].toString(), beta[i].toString());
    }
    EXPECT_TRUE(s[0][16].isNull());

    // The attendance row the computation had to add.
    const std::vector<QVariantList> d = satirlar(QStringLiteral(
        "SELECT D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, D_Ogr_Adi, D_Ogr_Soyadi, D_Devamsizlik, "
        "d_isletme_devamsizlik, d_okul_devamsizlik, D_toplam_devamsizlik, D_Devamsizlik_Geldimi, "
        "D_Rapor_Sayisi, D_izin_sayisi, D_Devamsiz_Sayisi FROM Ogrenci_Devamsizlik"));
    ASSERT_EQ(d.size(), 1u);
    // A day string has 31 places in April too. No attendance was entered for this student, so the
    // added row holds blanks and zero counts.
    const QString bos(31, u' ');
    EXPECT_EQ(
        QVariant(d[0]).toStringList(),
        (QStringList{QStringLiteral("2024"), QStringLiteral("4"), QStringLiteral("Nisan"),
                     QStringLiteral("      0042"), o.adi, o.soyadi, bos, bos, bos, bos, QString(),
                     QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));

    // The month summed up: the later row's dates.
    SigortaHesabi& h = sigortaHesabi();
    h.gHesapYapildi = false;
    // The reader takes no arguments: it works on the student and month that hesapla left in the
    // shared state.
    SGKAyToplamlariniOku();
    // The daily wages are added up like the days and the monthly wages: 10 + 20 = 30, 6667.6 +
    // 13335.2 = 20002.8 and 666.75 + 666.75 = 1333.5. After this call the daily field is therefore
    // a sum over rows, not one day's pay.
    EXPECT_EQ(h.gSgkGunu, 30);
    EXPECT_DOUBLE_EQ(h.gAylikUcret, 20002.80);
    EXPECT_FLOAT_EQ(h.gGunlukUcret16Alti, 1333.5f);
    EXPECT_EQ(h.gIseGirisTarihi, QStringLiteral("20240411"));
    EXPECT_EQ(h.gIseGirisGun, QStringLiteral("11"));
    // BETA's empty exit date wins over ALFA's 20240410: the last row counts even where it has no
    // value.
    EXPECT_TRUE(h.gIstenCikisTarihi.isEmpty());
    EXPECT_FALSE(h.gHesapYapildi); // not touched by the summing reader
}

TEST_F(SGKSatirlariTest, RecomputingReplacesTheMonthsRows)
{
    const OgrenciTanimi o = ikiIsyerliOgrenci();
    calismaAyi(2024, 4);
    hesapla(o);
    // The 20th lies in BETA's period, so its days fall from 20 to 19 while ALFA keeps its 10. The
    // second run meets rows with the same workplaces and entry dates as its own; they have to be
    // gone before it inserts, or it would run into the duplicate refusal.
    devamYaz(o, 2024, 4, gunler({{20, QStringLiteral("X")}}));
    hesapla(o);
    const std::vector<QVariantList> s =
        satirlar(QStringLiteral("SELECT ISLETME_ADI, SGK_GUNU, DEVAMSIZLIK_SAYISI FROM Ogrenci_SGK "
                                "ORDER BY ISE_GIRIS_TARIHI"));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0][1].toInt(), 10);
    EXPECT_EQ(s[1][1].toInt(), 19);
    EXPECT_EQ(s[1][2].toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT D_Devamsiz_Sayisi FROM Ogrenci_Devamsizlik")).toInt(),
              1);
}

TEST_F(SGKSatirlariTest, SameWorkplaceAndEntryTwiceStoresTheFirstAndRefusesTheSecond)
{
    OgrenciTanimi o;
    ogrenciEkle(o);
    devamYaz(o, 2024, 4, gunler({{2, QStringLiteral("X")}}));
    calismaAyi(2024, 4);
    ASSERT_TRUE(hesapla(o).yazildi);
    const QStringList eskiCalisma = ayinDurumu();
    // One insurance row and one attendance row.
    ASSERT_EQ(eskiCalisma.size(), 2);

    // An earlier workplace under the same name and entry date as the current one, and new
    // attendance over the rows of the earlier run.
    oncekiIsyeriEkle(o, o.isyeri, QStringLiteral("20230901"), QStringLiteral("20240410"));
    devamYaz(o, 2024, 4, gunler({{2, QStringLiteral("R")}, {3, QStringLiteral("X")}}));
    // The earlier workplace is computed first, so its row is the one stored and the current
    // workplace becomes the repeated one.
    const SGKOgrenciAySonucu sonuc = hesapla(o);

    // The message shows the number without the padding it has in the table.
    const QString mesaj = QStringLiteral("0042 - Ayşe Işık\nÖĞRENCİNİN ÇALIŞTIĞI İŞYERİ İLE,\n"
                                         "ÖNCEKİ İŞYERİ BİLGİLERİ AYNI OLABİLİR.\n\n"
                                         "HESAPLAMANIN YAPILABİLMESİ İÇİN\n"
                                         "LÜTFEN KONTROL EDEREK DÜZELTİNİZ.");
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, mesaj);
    EXPECT_EQ(m_dialoglar.lastMessage().message.buttons, ui::Buttons::Ok);
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QCoreApplication::applicationName());

    // The month is stored with the first period; the repeated one is listed, not stored.
    EXPECT_TRUE(sonuc.yazildi);
    ASSERT_EQ(sonuc.donemler.size(), 2u);
    EXPECT_TRUE(sonuc.donemler[0].hesapYapildi);
    EXPECT_FALSE(sonuc.donemler[0].reddedildi);
    EXPECT_FALSE(sonuc.donemler[1].hesapYapildi);
    EXPECT_TRUE(sonuc.donemler[1].reddedildi);
    ASSERT_EQ(sonuc.kayitHatalari.size(), 1u);
    EXPECT_EQ(sonuc.kayitHatalari[0].mesaj, mesaj);
    EXPECT_TRUE(sonuc.kayitHatalari[0].reddedildi);
    EXPECT_EQ(sonuc.kayitHatalari[0].ogrNo, QStringLiteral("0042"));

    // Nothing of the earlier run remains: one fresh row of the first period (days 1 to 10,
    // the absence on the 3rd, the report not deducted) and the attendance counts of the new
    // day string.
    const std::vector<QVariantList> s = satirlar(QStringLiteral(
        "SELECT ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, SGK_GUNU, DEVAMSIZLIK_SAYISI, "
        "RAPOR_SAYISI FROM Ogrenci_SGK"));
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(QVariant(s[0]).toStringList(),
              (QStringList{o.isyeri, QStringLiteral("20230901"), QStringLiteral("20240410"),
                           QString::number(sonuc.donemler[0].sgkGunu), QStringLiteral("1"),
                           QStringLiteral("0")}));
    // Name and entry date are the same in both periods, so the exit date is what shows which one
    // was kept.
    EXPECT_EQ(sonuc.donemler[0].istenCikisTarihi, QStringLiteral("20240410"));
    EXPECT_LT(sonuc.donemler[0].sgkGunu, 10);
    // The attendance row counts the report of the 2nd, although the insurance row above has 0 in
    // RAPOR_SAYISI. The two tables follow different rules here: one counts marks, the other what
    // was deducted.
    EXPECT_EQ(deger(QStringLiteral("SELECT D_Rapor_Sayisi || '|' || D_Devamsiz_Sayisi "
                                   "FROM Ogrenci_Devamsizlik"))
                  .toString(),
              QStringLiteral("1|1"));
    EXPECT_NE(ayinDurumu(), eskiCalisma);
}

TEST_F(SGKSatirlariTest, AFailedInsertLeavesTheMonthUnchangedAndIsListed)
{
    const OgrenciTanimi o = ikiIsyerliOgrenci();
    devamYaz(o, 2024, 4, gunler({{12, QStringLiteral("X")}}));
    calismaAyi(2024, 4);
    ASSERT_TRUE(hesapla(o).yazildi);
    // New attendance is entered so that a successful run would have something to change. Without
    // it, rows rewritten with the same values would look like an undone month.
    devamYaz(o, 2024, 4, gunler({{3, QStringLiteral("X")}, {12, QStringLiteral("R")}}));
    // Taken after the new attendance and before the failing run, so that any difference later
    // comes from that run.
    const QStringList once = ayinDurumu();

    // The second period's row cannot be stored; the first one's could.
    sql(QStringLiteral("CREATE TRIGGER test_sgk_red BEFORE INSERT ON Ogrenci_SGK "
                       "WHEN NEW.ISE_GIRIS_TARIHI = '20240411' "
                       "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    const SGKOgrenciAySonucu sonuc = hesapla(o);

    EXPECT_FALSE(sonuc.yazildi);
    ASSERT_EQ(sonuc.donemler.size(), 2u);
    // The first period was computed and inserted, but its row went with the rest. hesapYapildi
    // must not claim a row that is no longer there.
    EXPECT_FALSE(sonuc.donemler[0].hesapYapildi);
    EXPECT_FALSE(sonuc.donemler[1].hesapYapildi);
    ASSERT_EQ(sonuc.kayitHatalari.size(), 1u);
    EXPECT_TRUE(
        sonuc.kayitHatalari[0].mesaj.startsWith(QStringLiteral("SGK satırı kaydedilemedi: ")));
    // The database's own text is passed on behind the fixed opening words, so the user can see the
    // cause.
    EXPECT_TRUE(sonuc.kayitHatalari[0].mesaj.contains(QStringLiteral("disk dolu")));
    EXPECT_EQ(sonuc.kayitHatalari[0].isletmeAdi, o.isyeri);
    EXPECT_EQ(sonuc.kayitHatalari[0].tcKimlikNo, o.tc);
    // The failure stands in the shared list as well as in the returned result.
    ASSERT_EQ(sigortaHesabi().gKayitHatalari.size(), 1u);
    // Unlike the duplicate refusal, a failed store opens no message; the caller has to look at
    // kayitHatalari.
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
    EXPECT_EQ(ayinDurumu(), once);

    // Without the fault the same month is stored.
    sql(QStringLiteral("DROP TRIGGER test_sgk_red"));
    // The undone run left nothing behind that has to be cleared before trying again.
    EXPECT_TRUE(hesapla(o).yazildi);
    EXPECT_NE(ayinDurumu(), once);
}

TEST_F(SGKSatirlariTest, AFailedAttendanceStoreIsListedToo)
{
    const OgrenciTanimi o = ikiIsyerliOgrenci();
    devamYaz(o, 2024, 4, gunler({{12, QStringLiteral("X")}}));
    calismaAyi(2024, 4);
    ASSERT_TRUE(hesapla(o).yazildi);
    const QStringList once = ayinDurumu();
    // Created after the first run, since that run updates the attendance row too. The row exists
    // by now, so the next store is an UPDATE and meets the trigger.
    sql(QStringLiteral("CREATE TRIGGER test_devam_red BEFORE UPDATE ON Ogrenci_Devamsizlik "
                       "BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    // One day in each row is a value the computation would not give here: ALFA alone has 10. If
    // the failing run left any newly computed row behind, the comparison with degismis would show
    // it.
    sql(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 1"));
    const QStringList degismis = ayinDurumu();

    const SGKOgrenciAySonucu sonuc = hesapla(o);
    // The run ends with the period that failed: one period is listed here, while a failure at the
    // second period's insert, as in the test before, lists two.
    EXPECT_FALSE(sonuc.yazildi);
    ASSERT_EQ(sonuc.kayitHatalari.size(), 1u);
    EXPECT_TRUE(sonuc.kayitHatalari[0].mesaj.startsWith(
        QStringLiteral("Devamsızlık satırı kaydedilemedi: ")));
    // The first period failed; the deletion of the month's rows was undone with it.
    EXPECT_EQ(sonuc.donemler.size(), 1u);
    EXPECT_EQ(ayinDurumu(), degismis);
    // Makes sure that the UPDATE above really changed something; otherwise the comparison before
    // it would prove little.
    EXPECT_NE(degismis, once);
}

TEST_F(SGKSatirlariTest, AnErrorTextStillStoresTheAttendanceColumns)
{
    OgrenciTanimi o;
    o.sigortaYatmayacak = QStringLiteral("E");
    ogrenciEkle(o);
    // The two day strings are laid over each other place by place. The first has marks in places 1
    // to 3, 6 and 8, the second a C in place 7, which is blank in the first. The merge is in
    // capitals by Turkish rules, so i becomes İ and not I.
    devamYaz(o, 2024, 4, QStringLiteral("RRS  x i"), QStringLiteral("      C"));
    calismaAyi(2024, 4);
    hesapla(o);
    EXPECT_EQ(sigortaHesabi().gHesapHataMesaji,
              QStringLiteral("Öğrenciye Sigorta Yatırılmayacağı İşaretlenmiş"));
    // The error text stops the insurance row but not the attendance row, so the two tables have to
    // be checked apart.
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toInt(), 0);
    const std::vector<QVariantList> d =
        satirlar(QStringLiteral("SELECT D_toplam_devamsizlik, D_Rapor_Sayisi, D_izin_sayisi, "
                                "D_Devamsiz_Sayisi FROM Ogrenci_Devamsizlik"));
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0][0].toString(), QStringLiteral("RRS  XCİ").leftJustified(31, u' '));
    // The six marks of the merged string come out as 3 + 1 + 2, with no mark left over.
    EXPECT_EQ(d[0][1].toInt(), 3);
    EXPECT_EQ(d[0][2].toInt(), 1);
    EXPECT_EQ(d[0][3].toInt(), 2);

    // After an invalid date the merge is not stored and the counts are 0.
    sql(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_SigortaYatmayacak = '', "
                       "ogr_calistigi_isden_ayrilis_tarihi = '31042024'"));
    hesapla(o);
    EXPECT_EQ(sigortaHesabi().gHesapHataMesaji,
              QStringLiteral("İşten Çıkış Tarihi Hatalı (31.04.2024)"));
    const std::vector<QVariantList> e =
        satirlar(QStringLiteral("SELECT D_toplam_devamsizlik, D_Rapor_Sayisi, D_izin_sayisi, "
                                "D_Devamsiz_Sayisi FROM Ogrenci_Devamsizlik"));
    // The merged string of the earlier run stays, but its counts do not: after a date error the
    // two no longer agree, and a reader must not take the zeros for a month without marks.
    EXPECT_EQ(e[0][0].toString(), d[0][0].toString());
    EXPECT_EQ(e[0][1].toInt(), 0);
    EXPECT_EQ(e[0][2].toInt(), 0);
    EXPECT_EQ(e[0][3].toInt(), 0);
}

TEST_F(SGKSatirlariTest, PeriodWithoutTcNumberIsNotReportedAsStored)
{
    OgrenciTanimi o;
    o.tc.clear();
    ogrenciEkle(o);
    calismaAyi(2024, 4);
    const SGKOgrenciAySonucu sonuc = hesapla(o);
    // The period is still listed, so the caller can show the reason, but hesapYapildi is false
    // because no row was written. A period being in the list does not mean that it was stored.
    ASSERT_EQ(sonuc.donemler.size(), 1u);
    EXPECT_FALSE(sonuc.donemler[0].hesapYapildi);
    EXPECT_EQ(sonuc.donemler[0].hataMesaji, QStringLiteral("TC Kimlik Numarası Girilmemiş"));
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toInt(), 0);
}

TEST_F(SGKSatirlariTest, StoredResultsOfALockedMonth)
{
    const QString tc = QStringLiteral("12345678901");
    sql(QStringLiteral(
            "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
            "ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, AYLIK_UCRET, GUNLUK_UCRET, DEVAMSIZLIK_SAYISI, "
            "RAPOR_SAYISI, IZIN_SAYISI, SGK_GUNU, EKSIK_GUN_SAYISI, EKSIK_GUN_NEDENI, "
            "ISTEN_CIKIS_NEDENI, ISTIRAHAT_SURESINDE_CALISMADI, KARANTINA_SAYISI) VALUES "
            "('      0042', ?, 2024, 4, 'ALFA', '2024', '20240410', 6000, 600, 2, 1, NULL, 10, 3, "
            "'15', '04', 'E', 1)"),
        {tc});
    // The row inserted above holds no premiums. They are worked out on reading from the stored
    // monthly wage and the rates in force: 6000 at 5 percent is 300, and at 2 percent 120.
    // SGKAyarlariniOku must run first, with a document type that has the health rate, or the first
    // would be 0.
    OkulAyarlari a;
    a.saglikOrani = 5;
    ayarlariYaz(a);
    calismaAyi(2024, 4);
    SGKAyarlariniOku(QStringLiteral("43"));
    SigortaHesabi& h = sigortaHesabi();
    h.gHesapTcKimlikNo = tc;
    // The first period repeats the stored row's name and entry text, the incomplete "2024"
    // included. The second has no row in the table. Positions in gDonemSirasi count from 1.
    h.gCalismaDonemleri = {
        {QStringLiteral("ALFA"), QStringLiteral("2024"), QStringLiteral("20240410"), 0},
        {QStringLiteral("BETA"), QStringLiteral("20240411"), QString(), 1}};
    h.gDonemSirasi = 1;
    KayitliSGKSonucuOku();
    EXPECT_TRUE(h.gHesapYapildi);
    EXPECT_EQ(h.gSgkGunu, 10);
    EXPECT_EQ(h.gDevamsizlikSayisi, 2);
    EXPECT_EQ(h.gRaporSayisi, 1);
    // IZIN_SAYISI was stored as Null and is read as 0.
    EXPECT_EQ(h.gIzinSayisi, 0);
    EXPECT_EQ(h.gKarantinaSayisi, 1);
    EXPECT_EQ(h.gEksikGunSayisi, 3);
    EXPECT_FLOAT_EQ(h.gGunlukUcret, 600.0f);
    EXPECT_DOUBLE_EQ(h.gAylikUcret, 6000.0);
    EXPECT_FLOAT_EQ(h.gSaglikPrimi, 300.0f);
    EXPECT_FLOAT_EQ(h.gMeslekPrimi, 120.0f);
    EXPECT_EQ(h.gEksikGunNedeni, QStringLiteral("15"));
    EXPECT_EQ(h.gIstenCikisNedeni, QStringLiteral("04"));
    EXPECT_EQ(h.gIstirahatSuresindeCalismadi, QStringLiteral("E"));
    EXPECT_TRUE(h.gIseGirisTarihi.isEmpty()); // "2024" is no date
    EXPECT_EQ(h.gIstenCikisTarihi, QStringLiteral("20240410"));
    EXPECT_EQ(h.gIstenCikisAy, QStringLiteral("04"));

    // The second call must clear what the first left in the shared fields. Otherwise a period
    // without a row would show the 10 days and the 6000 of the one before.
    h.gDonemSirasi = 2;
    KayitliSGKSonucuOku();
    EXPECT_FALSE(h.gHesapYapildi);
    EXPECT_EQ(h.gSgkGunu, 0);
    EXPECT_DOUBLE_EQ(h.gAylikUcret, 0.0);
    // The year of an absent date is the text "0", not an empty text, so testing this field for
    // emptiness would not find it.
    EXPECT_EQ(h.gIseGirisYil, QStringLiteral("0"));
    EXPECT_TRUE(h.gEksikGunNedeni.isEmpty());
}

TEST_F(SGKSatirlariTest, RowsWithANullEntryDateAreReadAndDeletedToo)
{
    // Old data may hold rows whose entry date is Null; the index leaves them out.
    const QString tc = QStringLiteral("12345678901");
    // The entry date is passed as a QVariant so that it can be Null; an empty text would be a
    // different value in the table.
    const auto ekle = [&](int ay, const QString& isletme, const QVariant& giris, int gun) {
        sql(QStringLiteral(
                "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
                "ISE_GIRIS_TARIHI, SGK_GUNU, AYLIK_UCRET) VALUES ('      0042', ?, 2024, ?, ?, ?, "
                "?, 100)"),
            {tc, ay, isletme, giris, gun});
    };
    ekle(4, QStringLiteral("BETA"), QStringLiteral("20240411"), 20);
    ekle(4, QStringLiteral("ESKİ"), QVariant(), 5);
    // The same workplace without a date in another month. It guards the rows outside the index
    // against being read or deleted without regard to the month.
    ekle(3, QStringLiteral("ESKİ"), QVariant(), 31);
    calismaAyi(2024, 4);
    SGKAyarlariniOku(QString());
    SigortaHesabi& h = sigortaHesabi();
    h.gHesapTcKimlikNo = tc;

    KayitliIsyeriDonemleriniOku();
    // The undated row comes first although it was inserted second. In the period list its Null
    // date becomes an empty text.
    ASSERT_EQ(h.donemSayisi(), 2);
    EXPECT_EQ(h.donem(1).IsletmeAdi, QStringLiteral("ESKİ"));
    EXPECT_TRUE(h.donem(1).IseGirisTarihi.isEmpty());
    EXPECT_EQ(h.donem(2).IsletmeAdi, QStringLiteral("BETA"));
    // The period's empty entry date has to find the row with Null again, which a plain comparison
    // with = in SQL would never do.
    h.gDonemSirasi = 1;
    KayitliSGKSonucuOku();
    EXPECT_TRUE(h.gHesapYapildi);
    EXPECT_EQ(h.gSgkGunu, 5);
    SGKAyToplamlariniOku();
    // Dated and undated rows are added together: 20 + 5 days and twice 100. March's 31 days stay
    // out.
    EXPECT_EQ(h.gSgkGunu, 25);
    EXPECT_DOUBLE_EQ(h.gAylikUcret, 200.0);

    // The return value is the number of rows deleted, the undated one included.
    EXPECT_EQ(SGKAySatirlariniSil(tc, 2024, 4), 2);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toInt(), 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT AY FROM Ogrenci_SGK")).toInt(), 3);
}

// The month read for a whole list gives each student what a lookup of that student gives:
// sums, wages, and the reasons and dates of the last row in entry-date order, rows outside the
// index (Null entry date or workplace) included.
TEST_F(SGKSatirlariTest, TheMonthReadForAListGivesWhatEachStudentsLookupGives)
{
    struct Satir {
        const char* tc;
        int ay;
        const char* isletme; // nullptr: Null
        const char* giris;   // nullptr: Null
        int gun;
        int eksik;
        double ucret;
        const char* eksikNeden;
        const char* cikisNeden;
    };
    // BETA has the latest entry date of the first student's rows but is inserted first, and the
    // row inserted last carries the reason "22". Taking the last row in table order instead of
    // date order would therefore give a wrong reason. Wages such as 100.0001 are there to show a
    // sum kept in float, which could not hold 1100.0001 exactly enough.
    const Satir satirlar[] = {
        {"11111111110", 4, "BETA", "20240411", 20, 0, 1333.5, "", "04"},
        {"11111111110", 4, "ALFA", "20240401", 10, 2, 666.75, "15", ""},
        {"11111111110", 4, nullptr, "20240301", 1, 0, 0.1, "01", "22"},
        {"22222222220", 4, "ESKİ", nullptr, 5, 1, 100.0001, "13", "05"},
        {"22222222220", 4, "YENİ", "20240415", 15, 0, 1000, "", ""},
        {"22222222220", 3, "YENİ", "20240301", 31, 0, 9999, "", ""}, // another month
        {"33333333330", 5, "YENİ", "20240501", 31, 0, 9999, "", ""}, // no row in April
    };
    for (const Satir& s : satirlar)
        sql(QStringLiteral(
                "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
                "ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, SGK_GUNU, EKSIK_GUN_SAYISI, AYLIK_UCRET, "
                "GUNLUK_UCRET, EKSIK_GUN_NEDENI, ISTEN_CIKIS_NEDENI) "
                "VALUES ('0', ?, 2024, ?, ?, ?, ?, ?, ?, ?, 10.25, ?, ?)"),
            {QString::fromLatin1(s.tc), s.ay,
             s.isletme ? QVariant(QString::fromUtf8(s.isletme)) : QVariant(),
             s.giris ? QVariant(QString::fromLatin1(s.giris)) : QVariant(),
             s.giris ? QVariant(QStringLiteral("20240430")) : QVariant(), s.gun, s.eksik, s.ucret,
             QString::fromLatin1(s.eksikNeden), QString::fromLatin1(s.cikisNeden)});
    calismaAyi(2024, 4);
    SGKAyarlariniOku(QString());

    SigortaHesabi& h = sigortaHesabi();
    // Compares a list with the single lookup for each student. The third has no row in April:
    // value() then gives a default SGKAyToplami, which must equal what the lookup leaves for a
    // student without rows. The lookup overwrites the shared fields on each turn, so the student
    // has to be set before every call.
    const auto herOgrenciIcinAyni = [&h](const QHash<QString, SGKAyToplami>& liste) {
        for (const char* tc : {"11111111110", "22222222220", "33333333330"}) {
            SCOPED_TRACE(tc);
            h.gHesapTcKimlikNo = QString::fromLatin1(tc);
            SGKAyToplamlariniOku();
            const SGKAyToplami t = liste.value(h.gHesapTcKimlikNo);
            EXPECT_EQ(t.sgkGunu, h.gSgkGunu);
            EXPECT_EQ(t.eksikGunSayisi, h.gEksikGunSayisi);
            EXPECT_DOUBLE_EQ(t.aylikUcret, h.gAylikUcret);
            // The list keeps this sum wider than the shared float field, so it is narrowed before
            // the comparison.
            EXPECT_FLOAT_EQ(static_cast<float>(t.gunlukUcret), h.gGunlukUcret16Alti);
            EXPECT_EQ(t.eksikGunNedeni, h.gEksikGunNedeni);
            EXPECT_EQ(t.istenCikisNedeni, h.gIstenCikisNedeni);
        }
    };
    // Students without a row in the month are not in the list at all, so a caller must allow for a
    // missing key.
    const QHash<QString, SGKAyToplami> liste = SGKAyToplamlariniTopluOku(2024, 4);
    EXPECT_EQ(liste.size(), 2);
    EXPECT_FALSE(liste.contains(QStringLiteral("33333333330")));
    herOgrenciIcinAyni(liste);
    // The rows in entry-date order: the unindexed row without a date first, BETA last.
    h.gHesapTcKimlikNo = QStringLiteral("11111111110");
    SGKAyToplamlariniOku();
    // 20 + 10 + 1 days: the row with a Null workplace counts too, while BETA, last by date, gives
    // the reason.
    EXPECT_EQ(h.gSgkGunu, 31);
    EXPECT_EQ(h.gIstenCikisNedeni, QStringLiteral("04"));
    // The last row's empty reason stands; the "05" of the undated row before it must not show
    // through.
    EXPECT_EQ(liste.value(QStringLiteral("22222222220")).istenCikisNedeni, QString())
        << "YENİ comes after the Null date";
    EXPECT_DOUBLE_EQ(liste.value(QStringLiteral("22222222220")).aylikUcret, 1100.0001);

    // Without rows outside the index the month's rows are added up as they are read.
    sql(QStringLiteral(
        "DELETE FROM Ogrenci_SGK WHERE ISLETME_ADI IS NULL OR ISE_GIRIS_TARIHI IS NULL"));
    // The rows were changed by plain SQL, so a new run is begun before the month is read again.
    sigortamotoru::yeniCalisma();
    const QHash<QString, SGKAyToplami> akanListe = SGKAyToplamlariniTopluOku(2024, 4);
    EXPECT_EQ(akanListe.size(), 2);
    // The lookups are repeated against the reduced table, so both ways of building the list are
    // held to the same answers.
    herOgrenciIcinAyni(akanListe);
    EXPECT_EQ(akanListe.value(QStringLiteral("11111111110")).istenCikisNedeni,
              QStringLiteral("04"));
    // Only YENİ is left for this student: the 100.0001 went with the undated row.
    EXPECT_DOUBLE_EQ(akanListe.value(QStringLiteral("22222222220")).aylikUcret, 1000);
}
