// Three months of one student with an earlier and a current workplace: a calendar month, a
// month later locked, and a month under the 15th-to-14th option. Every stored row and
// attendance count is checked against figures worked out by hand.
//
// Student 0042: earlier workplace ALFA OTOMOTİV from 1 Sep 2023 to 10 Apr 2024, current
// workplace BETA MAKİNA LTD from 11 Apr 2024. Daily wage 666.75 (2024: partial months are paid
// at 666.76). Report days are deducted, leave and quarantine days are not.
#include "core/startup/OturumBilgisi.h"
#include "insurance/SGKSatirlari.h"
#include "insurance/SigortaHesabi.h"
#include "tests/insurance/SigortaTestOrtami.h"

using namespace nuvri;
using namespace nuvri::test;

namespace {

class UcAySenaryoTest : public SigortaTestOrtami {
protected:
    void SetUp() override
    {
        SigortaTestOrtami::SetUp();
        m_ayar.raporDusumu = true;
        ayarlariYaz(m_ayar);
        m_ogrenci.giris = QStringLiteral("11042024");
        ogrenciEkle(m_ogrenci);
        oncekiIsyeriEkle(m_ogrenci, kAlfa, QStringLiteral("20230901"), QStringLiteral("20240410"));
    }

    // ISLETME_ADI, giriş, çıkış, AYLIK_UCRET, GUNLUK_UCRET, devamsızlık, rapor, izin, SGK günü,
    // eksik gün, karantina — of the month's rows in entry-date order.
    QStringList satirlari(int ay)
    {
        QStringList sonuc;
        for (const QVariantList& s : satirlar(
                 QStringLiteral("SELECT ORENCI_NUMARASI, ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, "
                                "AYLIK_UCRET, GUNLUK_UCRET, DEVAMSIZLIK_SAYISI, RAPOR_SAYISI, IZIN_SAYISI, "
                                "SGK_GUNU, EKSIK_GUN_SAYISI, KARANTINA_SAYISI FROM Ogrenci_SGK "
                                "WHERE TC_KIMLIK_NO = ? AND YIL = 2024 AND AY = ? ORDER BY ISE_GIRIS_TARIHI"),
                 {m_ogrenci.tc, ay})) {
            EXPECT_EQ(s[0].toString(), QStringLiteral("      0042"));
            sonuc << QStringLiteral("%1 %2 %3 %4 %5 %6/%7/%8 %9 %10 %11")
                         .arg(s[1].toString(), s[2].toString(), s[3].toString().isEmpty() ? QStringLiteral("-") : s[3].toString())
                         .arg(s[4].toDouble(), 0, 'f', 2)
                         .arg(s[5].toDouble(), 0, 'f', 2)
                         .arg(s[6].toInt())
                         .arg(s[7].toInt())
                         .arg(s[8].toInt())
                         .arg(s[9].toInt())
                         .arg(s[10].toInt())
                         .arg(s[11].toInt());
        }
        return sonuc;
    }

    // D_toplam_devamsizlik and the three counts of the month's attendance row.
    QVariantList devam(int ay)
    {
        const std::vector<QVariantList> s = satirlar(
            QStringLiteral("SELECT D_toplam_devamsizlik, D_Rapor_Sayisi, D_izin_sayisi, D_Devamsiz_Sayisi "
                           "FROM Ogrenci_Devamsizlik WHERE D_Yil = '2024' AND D_Ay_Kod = ? AND D_OgrNo = ?"),
            {QString::number(ay), noktasiz(m_ogrenci.no)});
        return s.size() == 1 ? s.front() : QVariantList();
    }

    static inline const QString kAlfa = QStringLiteral("ALFA OTOMOTİV");
    OkulAyarlari m_ayar;
    OgrenciTanimi m_ogrenci;
};

} // namespace

TEST_F(UcAySenaryoTest, ThreeMonthsOfTwoWorkplaces)
{
    const QString X = QStringLiteral("X");
    const QString R = QStringLiteral("R");
    const QString K = QStringLiteral("K");
    const QString beta = m_ogrenci.isyeri;

    // March: only ALFA works in the month (BETA begins after it, silently). Report on the 5th
    // over a school absence, absence on the 12th, school leave on the 20th (not deducted):
    // 31 - 1 report - 1 absence = 29 days at 666.76.
    devamYaz(m_ogrenci, 2024, 3, gunler({{5, R}, {12, X}}),
             gunler({{5, X}, {20, QStringLiteral("İ")}}));
    calismaAyi(2024, 3);
    SGKOgrenciAySonucu mart = hesapla(m_ogrenci);
    ASSERT_TRUE(mart.yazildi);
    EXPECT_TRUE(mart.donemHatasi.isEmpty());
    ASSERT_EQ(mart.donemler.size(), 1u);
    EXPECT_EQ(satirlari(3), QStringList{kAlfa + QStringLiteral(" 20230901 20240410 19336.04 666.75 1/1/0 29 2 0")});
    EXPECT_EQ(devam(3), (QVariantList{QStringLiteral("    R      X       İ           "), 1, 1, 1}));

    // April: ALFA to the 10th (20 days after the exit; absence on the 3rd counted),
    // BETA from the 11th (10 days before the entry; absence on the 15th counted, quarantine on
    // the 16th not deducted). ALFA 30 - 1 - 20 = 9, BETA 30 - 1 - 10 = 19.
    devamYaz(m_ogrenci, 2024, 4, gunler({{3, X}, {15, X}, {16, K}}));
    calismaAyi(2024, 4);
    SGKOgrenciAySonucu nisan = hesapla(m_ogrenci);
    ASSERT_TRUE(nisan.yazildi);
    ASSERT_EQ(nisan.donemler.size(), 2u);
    const QStringList nisanSatirlari{
        kAlfa + QStringLiteral(" 20230901 20240410 6000.84 666.75 1/0/0 9 1 0"),
        beta + QStringLiteral(" 20240411 - 12668.44 666.75 1/0/0 19 1 0")};
    EXPECT_EQ(satirlari(4), nisanSatirlari);
    const QVariantList nisanDevam{gunler({{3, X}, {15, X}, {16, K}}), 0, 0, 2};
    EXPECT_EQ(devam(4), nisanDevam);

    // April is locked, then a report day on the 20th is entered: the locked month keeps its
    // rows and attendance counts and reads the stored figures back.
    sql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Kilit = 1 WHERE AsgariUcret_YilKodu = 2024 "
                       "AND AsgariUcret_AyKodu = 4"));
    devamYaz(m_ogrenci, 2024, 4, gunler({{3, X}, {15, X}, {16, K}, {20, R}}));
    calismaAyi(2024, 4);
    const SGKOgrenciAySonucu kilitli = hesapla(m_ogrenci);
    EXPECT_TRUE(kilitli.kilitli);
    ASSERT_EQ(kilitli.donemler.size(), 2u);
    EXPECT_TRUE(kilitli.donemler[0].hesapYapildi);
    EXPECT_EQ(kilitli.donemler[0].sgkGunu, 9);
    EXPECT_DOUBLE_EQ(kilitli.donemler[0].aylikUcret, 6000.84);
    EXPECT_EQ(kilitli.donemler[1].sgkGunu, 19);
    EXPECT_EQ(kilitli.donemler[1].iseGirisTarihi, QStringLiteral("20240411"));
    EXPECT_EQ(satirlari(4), nisanSatirlari);
    EXPECT_EQ(devam(4), nisanDevam);

    // May under the 15th-to-14th option: the period runs 15 April to 14 May, so ALFA (left on
    // 10 April) is out and BETA's entry lies before it. Days 1-14 come from May (absence on
    // the 3rd; the report typed on the 20th of May is not in the period), days 15-30 from
    // April (absence 15th, quarantine 16th not deducted, report 20th deducted):
    // 30 - 2 absences - 1 report = 27 days at 666.76.
    m_ayar.calismaAraligi = 1;
    ayarlariYaz(m_ayar);
    devamYaz(m_ogrenci, 2024, 5, gunler({{3, X}, {20, R}}));
    calismaAyi(2024, 5);
    const SGKOgrenciAySonucu mayis = hesapla(m_ogrenci);
    ASSERT_TRUE(mayis.yazildi);
    ASSERT_EQ(mayis.donemler.size(), 1u);
    EXPECT_EQ(mayis.donemler[0].donemGunSayisi, 30);
    EXPECT_EQ(mayis.donemler[0].girisOncesiGun, 0);
    EXPECT_EQ(satirlari(5), QStringList{beta + QStringLiteral(" 20240411 - 18002.52 666.75 2/1/0 27 3 0")});
    EXPECT_EQ(devam(5), (QVariantList{gunler({{3, X}, {15, X}, {16, K}, {20, R}}), 1, 0, 2}));

    // Earlier months stay as they were stored.
    EXPECT_EQ(satirlari(3), QStringList{kAlfa + QStringLiteral(" 20230901 20240410 19336.04 666.75 1/1/0 29 2 0")});
    EXPECT_EQ(satirlari(4), nisanSatirlari);
    EXPECT_EQ(devam(4), nisanDevam);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toInt(), 4);

    // The month summed up for the record window: May's single row.
    sigortaHesabi().gHesapTcKimlikNo = m_ogrenci.tc;
    SGKAyToplamlariniOku();
    EXPECT_EQ(sigortaHesabi().gSgkGunu, 27);
    EXPECT_EQ(sigortaHesabi().gEksikGunSayisi, 3);
    EXPECT_DOUBLE_EQ(sigortaHesabi().gAylikUcret, 18002.52);
}
