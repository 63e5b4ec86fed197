// The payment payroll: the month's payment state, its workplaces with their stored rows, the
// earned contribution, the stored payments and the lock (each one change, each checking the
// write right), and a workplace's students read in their own schools.
#include "payroll/payment/KatkiOdemeleri.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/payroll/payment/OdemeOrtami.h"

using namespace nuvri;
using namespace nuvri::test;

namespace {

const QString kYetkiYok =
    QStringLiteral("Değişiklik yapma yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz");

class KatkiOdemeleriTest : public OdemeOrtami {};

TEST_F(KatkiOdemeleriTest, AMonthTheWorkplacePayrollDidNotStoreHasNoPayments)
{
    const OdemeDonemi mart = OdemeDonemiOku();
    EXPECT_TRUE(mart.kayitli);
    EXPECT_FALSE(mart.kilitli);
    ASSERT_EQ(mart.okullar.size(), 2u);
    EXPECT_TRUE(mart.okullar[0].isaretli && mart.okullar[1].isaretli);
    EXPECT_EQ(mart.okullar[1].okulAdi, QStringLiteral("CUMHURİYET MESLEKİ EĞİTİM MERKEZİ"));

    calismaAyi(2023, 4);
    const OdemeDonemi nisan = OdemeDonemiOku();
    EXPECT_FALSE(nisan.kayitli);
    EXPECT_TRUE(nisan.okullar.empty());
    EXPECT_EQ(
        DonemKaydedilmemisMesaji(),
        QStringLiteral("İŞLETME KATKI PAYI BORDROSU\n\nDÖNEM AYI KİLİTLENEREK ÇEKİLMEMİŞ.\n\n"
                       "BU YÜZDEN İŞLETME KATKI PAYLARI KAYDEDİLMEMİŞ.\n\n\n\n"
                       "İŞLETME KATKI PAYI BORDROSUNU\n\nDÖNEM AYINI KİLİTLEYEREK ÇEKİNİZ.\n\n"));
}

TEST_F(KatkiOdemeleriTest, WorkplacesAreThoseOfTheTickedSchoolsWithAStoredRow)
{
    // A workplace added since the month was stored has no row: it is not listed.
    isletmeEkle(1, QStringLiteral("YENİ LTD"), 3);
    const std::vector<KatkiOdemeSatiri> s = KatkiOdemeleriniOku(OdemeDonemiOku().okullar);
    // In the order they were collected: each school's by name, school by school.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].isletme.ad, QStringLiteral("KÜÇÜK ATÖLYE"));
    EXPECT_EQ(s[2].isletme.ad, QStringLiteral("BÜYÜK FABRİKA"));
    const KatkiOdemeSatiri& ortak = s[1];
    EXPECT_EQ(ortak.isletme.ad, QStringLiteral("ORTAK OTOMOTİV"));
    // Named alike in both schools: the larger staff, the SGK number of the school that has one.
    EXPECT_EQ(ortak.isletme.personelSayisi, 20);
    EXPECT_EQ(ortak.isletme.sgkNo, QStringLiteral("3400012345"));
    EXPECT_EQ(ortak.ogrenciSayisi, 4);
    EXPECT_DOUBLE_EQ(ortak.katkiPayi, 10200);
    EXPECT_EQ(ortak.kurumKodlari, QStringLiteral("1 3      "));
    EXPECT_EQ(OdemeSatiri(ortak),
              (QStringList{QStringLiteral("0"), QStringLiteral("ORTAK OTOMOTİV"),
                           QStringLiteral("3400012345"), ortak.isletme.bankaMetni,
                           QStringLiteral("TR330006100519786457841326"), QStringLiteral("20"),
                           QStringLiteral("4"), QStringLiteral("34.166,67"), QString(),
                           QStringLiteral("10.200,00"), QString(), QStringLiteral("10.200,00"),
                           QStringLiteral("0"), QStringLiteral("1234567890"), QString(),
                           QStringLiteral("1 3      ")}));
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));

    // Only the ticked schools' workplaces.
    std::vector<KatkiOkulu> yalnizBir = OdemeDonemiOku().okullar;
    yalnizBir[1].isaretli = false;
    EXPECT_EQ(KatkiOdemeleriniOku(yalnizBir).size(), 2u);
}

TEST_F(KatkiOdemeleriTest, EarnedContributionFollowsTheSizeClassRates)
{
    const struct {
        double odenen;
        qint64 personel;
        double hakedilen;
    } durumlar[] = {
        {3000, 19, 2000}, {3000, 20, 1000}, {1000, 5, 666.67}, {1000, 50, 333.33}, {0, 5, 0}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(::testing::Message() << d.odenen << " / " << d.personel);
        const std::optional<double> h = HakedilenKatki(d.odenen, OdemeOranlari(d.personel));
        ASSERT_TRUE(h.has_value());
        EXPECT_DOUBLE_EQ(*h, d.hakedilen);
    }
    EXPECT_FALSE(HakedilenKatki(3000, KatkiOranlari{2, 0}).has_value());

    // Rounded once to cents: a product in [0.495, 0.5) of a kuruş goes down, where rounding it
    // to four decimals first carried it up to half a kuruş and then to a whole one.
    const struct {
        double odenen;
        KatkiOranlari oranlar;
        double hakedilen;
    } yarimKurus[] = {
        {3000.0149, {1, 3}, 1000.00}, // 1000.004966…
        {1.00, {1, 201}, 0.00},       // 0.004975…
        {2.00, {199, 201}, 1.98},     // 1.980099…: far from a half, unchanged
        {100.00, {99, 200}, 49.50},   // exactly 49.50
        {0.01, {1, 2}, 0.01},         // exactly half a kuruş goes up
    };
    for (const auto& d : yarimKurus) {
        SCOPED_TRACE(::testing::Message()
                     << d.odenen << " × " << d.oranlar.pay << "/" << d.oranlar.payda);
        const std::optional<double> h = HakedilenKatki(d.odenen, d.oranlar);
        ASSERT_TRUE(h.has_value());
        EXPECT_DOUBLE_EQ(*h, d.hakedilen);
    }
}

TEST_F(KatkiOdemeleriTest, PaymentsAreStoredTogetherWithTheLockOrNotAtAll)
{
    const std::vector<OdemeKaydi> odemeler = {{QStringLiteral("ORTAK OTOMOTİV"), 3000, 1000, 2},
                                              {QStringLiteral("KÜÇÜK ATÖLYE"), 3000, 2000, 1},
                                              {QStringLiteral("BÜYÜK FABRİKA"), 0, 0, 0}};

    // A row the database refuses: nothing of the change stays, the month is not locked.
    const QString once = katkiDokumu();
    kurumBaglantisi().execute(QStringLiteral(
        "CREATE TRIGGER dolu BEFORE UPDATE ON IsletmeKatkiPaylari WHEN NEW.IsletmeAdi = "
        "'BÜYÜK FABRİKA' BEGIN SELECT RAISE(ABORT, 'disk dolu'); END"));
    EXPECT_FALSE(OdemeleriKaydet(odemeler, true));
    EXPECT_EQ(katkiDokumu(), once);
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(
        QStringLiteral("ÖDEMELER KAYDEDİLEMEDİ, DÖNEM KİLİTLENMEDİ.")));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(QStringLiteral("disk dolu")));
    kurumBaglantisi().execute(QStringLiteral("DROP TRIGGER dolu"));

    // Without the write right nothing is written.
    oturum().gYazmaHakki = false;
    EXPECT_FALSE(OdemeleriKaydet(odemeler, true));
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, kYetkiYok);
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    EXPECT_FALSE(OdemeKilidiniAc());
    EXPECT_EQ(katkiDokumu(), once);
    oturum().gYazmaHakki = true;

    ASSERT_TRUE(OdemeleriKaydet(odemeler, true));
    EXPECT_EQ(kurumSatirlari(QStringLiteral(
                  "SELECT IsletmeAdi, OgrenciyeOdenenUcret, OdenenKatkiPayi, OdemeYapildi FROM "
                  "IsletmeKatkiPaylari WHERE IslemAyi = 3 ORDER BY Sira")),
              (std::vector<QVariantList>{{QStringLiteral("KÜÇÜK ATÖLYE"), 3000, 2000, 1},
                                         {QStringLiteral("ORTAK OTOMOTİV"), 3000, 1000, 2},
                                         {QStringLiteral("BÜYÜK FABRİKA"), 0, 0, 0}}));
    EXPECT_TRUE(OdemeDonemiOku().kilitli);

    // Opening asks first; only Yes opens.
    m_dialoglar.queueAnswer(ui::Answer::No);
    EXPECT_FALSE(OdemeKilidiniAc());
    EXPECT_EQ(
        m_dialoglar.lastMessage().message.text,
        QStringLiteral("ÖDEMELER İÇİN DÖNEMİN KİLİTİ AÇILACAKTIR.\n\nDEVAM EDİLSİN Mİ ?\n\n"));
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("DİKKAT"));
    EXPECT_TRUE(OdemeDonemiOku().kilitli);
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    EXPECT_TRUE(OdemeKilidiniAc());
    const OdemeDonemi acik = OdemeDonemiOku();
    EXPECT_FALSE(acik.kilitli);
    EXPECT_TRUE(acik.kayitli) << "the workplace payroll's lock stays";
}

TEST_F(KatkiOdemeleriTest, StudentsAreReadInTheirOwnSchoolsUnderEachSchoolsName)
{
    // A student deleted since keeps the stored days and amounts, without a name.
    okulSql(3, QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Mernis = ?"), {ucuncuOrtak.tc});
    const OdemeOgrencileri o =
        OdemeOgrencileriniOku(QStringLiteral("ORTAK OTOMOTİV"), QStringLiteral("1 3      "));
    ASSERT_EQ(o.ogrenciler.size(), 4u);
    EXPECT_EQ(o.ogrenciler[0].kurumAdi,
              QStringLiteral("1-ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ"));
    EXPECT_EQ(o.ogrenciler[0].ogrNo, QStringLiteral("101"));
    EXPECT_EQ(o.ogrenciler[0].adSoyad, QStringLiteral("Öğrenci101 Işık"));
    const KatkiOgrenciSatiri& ucuncu = o.ogrenciler[3];
    EXPECT_EQ(ucuncu.kurumAdi, QStringLiteral("3-CUMHURİYET MESLEKİ EĞİTİM MERKEZİ"));
    EXPECT_EQ(ucuncu.tcKimlikNo, ucuncuOrtak.tc);
    EXPECT_EQ(ucuncu.ogrNo, QString());
    EXPECT_EQ(ucuncu.adSoyad, QString());
    EXPECT_GT(ucuncu.gun, 0);
    EXPECT_DOUBLE_EQ(o.katkiToplami, 10200);
    // The working school is the user's again.
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    EXPECT_EQ(oturum().gOkulAdi, QStringLiteral("ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ"));

    // A school without a year database is passed over.
    EXPECT_EQ(OdemeOgrencileriniOku(QStringLiteral("ORTAK OTOMOTİV"), QStringLiteral("1   5    "))
                  .ogrenciler.size(),
              3u);
}

} // namespace
