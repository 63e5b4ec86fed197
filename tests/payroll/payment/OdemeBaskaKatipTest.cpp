// Two clerks with the payment payroll of the same month open on one data root (and the workplace
// payroll beside them): a save writes only the payments its clerk changed; a payment, a lock or
// an opening that would go over what another clerk stored since is refused and changes nothing.
#include "payroll/contribution/KatkiKayitlari.h"
#include "payroll/payment/Frm_DevletKatkisiOdemeBordrosu.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/payroll/payment/OdemeOrtami.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

using namespace nuvri;
using namespace nuvri::test;

namespace {

class OdemeBaskaKatipTest : public OdemeOrtami {
protected:
    void SetUp() override
    {
        OdemeOrtami::SetUp();
        m_dialoglar.setHasPrinter(true);
    }
    void TearDown() override
    {
        m_pencereler.clear();
        OdemeOrtami::TearDown();
    }

    // A clerk's payment payroll with the month's payments shown.
    Frm_DevletKatkisiOdemeBordrosu& katip()
    {
        m_pencereler.push_back(std::make_unique<Frm_DevletKatkisiOdemeBordrosu>());
        Frm_DevletKatkisiOdemeBordrosu& p = *m_pencereler.back();
        p.show();
        QApplication::processEvents();
        tikla(p, "CMD_KATKI_PAYI_HESAPLA");
        return p;
    }
    static void tikla(Frm_DevletKatkisiOdemeBordrosu& p, const char* ad)
    {
        p.dugme(QString::fromLatin1(ad))->click();
    }
    static int satir(Frm_DevletKatkisiOdemeBordrosu& p, const QString& ad)
    {
        return p.SPR_ISLETME()->findRow(ad, 2);
    }
    // Types what the workplace paid, as the clerk does.
    static void odenenYaz(Frm_DevletKatkisiOdemeBordrosu& p, const QString& ad,
                          const QString& tutar)
    {
        grid::SpreadGrid* g = p.SPR_ISLETME();
        g->setText(satir(p, ad), 9, tutar);
        Q_EMIT g->cellChanged(satir(p, ad), 9);
    }
    // Prints the payment payroll of the ticked rows with the lock box ticked; whether it was
    // shown.
    static bool kilitleyerekYazdir(Frm_DevletKatkisiOdemeBordrosu& p, const QString& isaretli)
    {
        p.SPR_ISLETME()->setText(satir(p, isaretli), 1, QStringLiteral("1"));
        p.CHK_AY_KILITLE()->setChecked(true);
        return OnizlemeSayfalari([&] { tikla(p, "CMD_YAZDIR"); }).has_value();
    }
    QVariantList odeme(const QString& ad) const
    {
        return kurumSatirlari(QStringLiteral("SELECT OgrenciyeOdenenUcret, OdenenKatkiPayi, "
                                             "OdemeYapildi FROM IsletmeKatkiPaylari WHERE "
                                             "IslemAyi = 3 AND IsletmeAdi = ?"),
                              {ad})
            .at(0);
    }
    QVariant odemeKilidi() const
    {
        return kurumSatirlari(
                   QStringLiteral(
                       "SELECT OdemeYapildi FROM KatkiPaylariKurumlari WHERE IslemAyi = 3"))
            .at(0)
            .at(0);
    }
    // The last clash told names each of these lines (the window may have said more since, as
    // it showed the month again).
    void cakismaBekle(const QStringList& parcalar)
    {
        const ui::Message* cakisma = nullptr;
        for (const auto& r : m_dialoglar.messages())
            if (r.message.title == u"Kayıt Çakışması")
                cakisma = &r.message;
        ASSERT_NE(cakisma, nullptr);
        for (const QString& parca : parcalar)
            EXPECT_TRUE(cakisma->text.contains(parca)) << parca.toStdString() << "\n"
                                                       << cakisma->text.toStdString();
    }

    std::vector<std::unique_ptr<Frm_DevletKatkisiOdemeBordrosu>> m_pencereler;
};

TEST_F(OdemeBaskaKatipTest, EachClerksSaveWritesOnlyThePaymentsHeChanged)
{
    Frm_DevletKatkisiOdemeBordrosu& a = katip();
    Frm_DevletKatkisiOdemeBordrosu& b = katip();
    odenenYaz(a, kKucuk, QStringLiteral("3000"));
    tikla(a, "CMD_KAYDET");
    odenenYaz(b, kBuyuk, QStringLiteral("1500"));
    tikla(b, "CMD_KAYDET");
    EXPECT_EQ(cakismaSayisi(), 0);
    EXPECT_EQ(odeme(kKucuk), (QVariantList{3000, 2000, 0}));
    EXPECT_EQ(odeme(kBuyuk), (QVariantList{1500, 500, 0}));
    EXPECT_EQ(odeme(kOrtak), (QVariantList{0, 0, 0}));

    // B's grid still shows KÜÇÜK ATÖLYE unpaid: his payment of it is refused whole.
    const QString once = katkiDokumu();
    odenenYaz(b, kKucuk, QStringLiteral("2400"));
    odenenYaz(b, kOrtak, QStringLiteral("3000"));
    tikla(b, "CMD_KAYDET");
    EXPECT_EQ(katkiDokumu(), once);
    cakismaBekle({QStringLiteral("İşletme Devlet Katkısı: 2023/Mart"),
                  QStringLiteral("- KÜÇÜK ATÖLYE, İşletmenin Öğrenciye Ödediği Tutar: kayıtlı "
                                 "değer \"3.000,00\", sizin ekranınızdaki (boş)"),
                  QStringLiteral("- KÜÇÜK ATÖLYE, Yapılacak Ödeme: kayıtlı değer \"2.000,00\", "
                                 "sizin ekranınızdaki (boş)"),
                  QStringLiteral("- KÜÇÜK ATÖLYE, İşletmenin Öğrenciye Ödediği Tutar: "
                                 "\"2.400,00\"\n- ORTAK OTOMOTİV, İşletmenin Öğrenciye Ödediği "
                                 "Tutar: \"3.000,00\"")});
    // His grid shows the payments as stored; typed again from there they are saved.
    EXPECT_EQ(b.SPR_ISLETME()->text(satir(b, kKucuk), 9), QStringLiteral("3.000,00"));
    EXPECT_EQ(b.SPR_ISLETME()->text(satir(b, kOrtak), 9), QString());
    odenenYaz(b, kOrtak, QStringLiteral("3000"));
    tikla(b, "CMD_KAYDET");
    EXPECT_EQ(cakismaSayisi(), 1);
    EXPECT_EQ(odeme(kOrtak), (QVariantList{3000, 1000, 0}));
    EXPECT_EQ(odeme(kKucuk), (QVariantList{3000, 2000, 0}));
}

// Payments locked by the other clerk's print: a payment typed in a window that shows them open
// is not written into the locked month.
TEST_F(OdemeBaskaKatipTest, APaymentIntoPaymentsLockedMeanwhileIsRefused)
{
    Frm_DevletKatkisiOdemeBordrosu& a = katip();
    Frm_DevletKatkisiOdemeBordrosu& b = katip();
    odenenYaz(a, kKucuk, QStringLiteral("3000"));
    ASSERT_TRUE(kilitleyerekYazdir(a, kKucuk));
    ASSERT_EQ(odemeKilidi(), 1);
    const QString once = katkiDokumu();

    odenenYaz(b, kBuyuk, QStringLiteral("1500"));
    tikla(b, "CMD_KAYDET");
    EXPECT_EQ(katkiDokumu(), once);
    cakismaBekle({QStringLiteral("- 2023/Mart ödemelerin kilidi: kayıtlı değer \"kilitli\", "
                                 "sizin ekranınızdaki \"açık\"")});
    // B's window shows the locked payments.
    EXPECT_TRUE(b.LBL_KILIT()->isVisible());
    EXPECT_FALSE(b.dugme(QStringLiteral("CMD_KAYDET"))->isEnabled());
    EXPECT_EQ(b.SPR_ISLETME()->text(satir(b, kKucuk), 9), QStringLiteral("3.000,00"));
}

// Locking while printing keeps the payments printed: a row the other clerk paid since, which
// this clerk's grid shows unpaid, refuses the print and the lock.
TEST_F(OdemeBaskaKatipTest, LockingWhilePrintingNeedsEveryRowAsItIsStored)
{
    Frm_DevletKatkisiOdemeBordrosu& a = katip();
    Frm_DevletKatkisiOdemeBordrosu& b = katip();
    odenenYaz(a, kOrtak, QStringLiteral("3000"));
    tikla(a, "CMD_KAYDET");
    const QString once = katkiDokumu();

    odenenYaz(b, kKucuk, QStringLiteral("3000"));
    EXPECT_FALSE(kilitleyerekYazdir(b, kKucuk));
    EXPECT_EQ(katkiDokumu(), once);
    EXPECT_EQ(odemeKilidi(), 0);
    cakismaBekle({QStringLiteral("- ORTAK OTOMOTİV, İşletmenin Öğrenciye Ödediği Tutar: kayıtlı "
                                 "değer \"3.000,00\", sizin ekranınızdaki (boş)"),
                  QStringLiteral("- 2023/Mart ödemelerin kilidi: \"kilitli\"")});
    EXPECT_FALSE(b.CHK_AY_KILITLE()->isChecked());

    // From the payments as stored, his print locks them with his own.
    odenenYaz(b, kKucuk, QStringLiteral("3000"));
    EXPECT_TRUE(kilitleyerekYazdir(b, kKucuk));
    EXPECT_EQ(odemeKilidi(), 1);
    EXPECT_EQ(odeme(kKucuk), (QVariantList{3000, 2000, 0}));
    EXPECT_EQ(odeme(kOrtak), (QVariantList{3000, 1000, 0}));
}

// The lock row as the window showed it is what its presses go over: payments opened by the
// other clerk, or the month opened by the workplace payroll, refuse a stale opening or save;
// a workplace's receipt marks saved since refuse a payment typed over them.
TEST_F(OdemeBaskaKatipTest, AStaleWindowWritesNothingOverTheMonthsNewerState)
{
    ASSERT_TRUE(OdemeleriKaydet({}, true));
    {
        Frm_DevletKatkisiOdemeBordrosu& a = katip();
        Frm_DevletKatkisiOdemeBordrosu& b = katip();
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        tikla(a, "CMD_KILIT_KALDIR");
        ASSERT_EQ(odemeKilidi(), 0);
        // A locks them again with a payment.
        tikla(a, "CMD_KATKI_PAYI_HESAPLA");
        odenenYaz(a, kKucuk, QStringLiteral("3000"));
        ASSERT_TRUE(kilitleyerekYazdir(a, kKucuk));
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        tikla(a, "CMD_KILIT_KALDIR");
        const QString once = katkiDokumu();
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        tikla(b, "CMD_KILIT_KALDIR");
        EXPECT_EQ(katkiDokumu(), once);
        cakismaBekle({QStringLiteral("- 2023/Mart ödemelerin kilidi: kayıtlı değer \"açık\", "
                                     "sizin ekranınızdaki \"kilitli\"")});
        m_pencereler.clear();
    }

    // The workplace payroll marks a receipt, then opens the month.
    Frm_DevletKatkisiOdemeBordrosu& c = katip();
    Frm_DevletKatkisiOdemeBordrosu& d = katip();
    ASSERT_TRUE(IsletmeDekontlariniKaydet({{kBuyuk, 1, 3100, QStringLiteral("  3      ")}}));
    odenenYaz(c, kBuyuk, QStringLiteral("1500"));
    const QString once = katkiDokumu();
    tikla(c, "CMD_KAYDET");
    EXPECT_EQ(katkiDokumu(), once);
    cakismaBekle({QStringLiteral("- BÜYÜK FABRİKA, Yapılacak Ödeme: kayıtlı değer \"3.100,00\", "
                                 "sizin ekranınızdaki (boş)"),
                  QStringLiteral("- BÜYÜK FABRİKA, Ödeme Dekontu Geldi: kayıtlı değer \"1\", "
                                 "sizin ekranınızdaki \"0\"")});

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    ASSERT_TRUE(DonemKilidiniAc());
    const QString acik = katkiDokumu();
    odenenYaz(d, kOrtak, QStringLiteral("3000"));
    tikla(d, "CMD_KAYDET");
    EXPECT_EQ(katkiDokumu(), acik);
    cakismaBekle({QStringLiteral("- 2023/Mart dönem kilidi: kayıtlı değer \"açık\", sizin "
                                 "ekranınızdaki \"kilitli (1, 3 numaralı okullar)\"")});
    // The month not stored any more, D's window says so and lists nothing.
    EXPECT_EQ(d.SPR_ISLETME()->maxRows(), 0);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, DonemKaydedilmemisMesaji());
}

} // namespace
