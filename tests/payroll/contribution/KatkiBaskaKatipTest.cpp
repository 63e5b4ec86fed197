// Two clerks with the payroll window open on the same month of one data root: each press acts
// on what its window showed, or is refused with the clash message and changes nothing. The
// lock, the unlock, the full run of an open month and both receipt-mark saves.
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/Frm_DevletKatkisiIsletmeBordrosu.h"
#include "platform/grid/SpreadGrid.h"
#include "tests/payroll/contribution/KatkiAyiOrtami.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <memory>

using namespace nuvri;
using namespace nuvri::test;

namespace {

class KatkiBaskaKatipTest : public KatkiAyiOrtami {
protected:
    void TearDown() override
    {
        m_pencereler.clear();
        KatkiAyiOrtami::TearDown();
    }

    // A clerk's payroll window, filled with the working month as it is stored now.
    Frm_DevletKatkisiIsletmeBordrosu& katip()
    {
        m_pencereler.push_back(std::make_unique<Frm_DevletKatkisiIsletmeBordrosu>());
        m_pencereler.back()->show();
        QApplication::processEvents();
        return *m_pencereler.back();
    }
    static void tikla(Frm_DevletKatkisiIsletmeBordrosu& p, const char* ad)
    {
        p.dugme(QString::fromLatin1(ad))->click();
    }
    // A press that asks first, answered Yes.
    void evetle(Frm_DevletKatkisiIsletmeBordrosu& p, const char* ad)
    {
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        tikla(p, ad);
    }
    static int satir(Frm_DevletKatkisiIsletmeBordrosu& p, const QString& isletme)
    {
        return p.SPR_ISLETME()->findRow(isletme, 2);
    }
    // A click on a workplace's receipt cell, as the clerk makes it.
    static void dekont(Frm_DevletKatkisiIsletmeBordrosu& p, const QString& isletme,
                       const char* isaret)
    {
        grid::SpreadGrid* g = p.SPR_ISLETME();
        const int s = satir(p, isletme);
        ASSERT_GE(s, 1) << isletme.toStdString();
        g->setText(s, 13, QString::fromLatin1(isaret));
        Q_EMIT g->buttonClicked(s, 13);
    }
    static void ogrencileriAc(Frm_DevletKatkisiIsletmeBordrosu& p, const QString& isletme)
    {
        p.SPR_ISLETME()->goToCell(satir(p, isletme), 2);
        tikla(p, "CMD_ISLETME_DETAYI");
        ASSERT_TRUE(p.FRA_OGRENCI()->isVisible());
    }
    // The month computed and locked from a window, every school ticked.
    void hesaplaVeKilitle(Frm_DevletKatkisiIsletmeBordrosu& p)
    {
        tikla(p, "CMD_KATKI_PAYI_HESAPLA");
        evetle(p, "CMD_KILIT_KALDIR");
        ASSERT_TRUE(KatkiDonemiOku().kilitli);
    }

    std::vector<QVariantList> kilitSatiri() const
    {
        return kurumSatirlari(QStringLiteral(
            "SELECT KurumKodlari, OdemeYapildi, KatkiAyi30Gun, KatkiFaaliyetDahil, "
            "KatkiOkulDevamDahil FROM KatkiPaylariKurumlari WHERE IslemYili = 2023 AND "
            "IslemAyi = 3"));
    }
    QVariantList isletmeIsareti(const QString& ad) const
    {
        return kurumSatirlari(
                   QStringLiteral("SELECT OdemeYapildi, OdenenKatkiPayi FROM IsletmeKatkiPaylari "
                                  "WHERE IslemAyi = 3 AND IsletmeAdi = ?"),
                   {ad})
            .at(0);
    }
    QVariant ogrenciIsareti(int okul, const QString& tc) const
    {
        return okulSatirlari(okul,
                             QStringLiteral("SELECT OdemeYapildi FROM OgrenciKatkiPaylari WHERE "
                                            "IslemAyi = 3 AND TCKimlikNo = ?"),
                             {tc})
            .at(0)
            .at(0);
    }

    // The last message is the clash, naming each of these lines.
    void cakismaBekle(const QStringList& parcalar)
    {
        ASSERT_FALSE(m_dialoglar.messages().isEmpty());
        const ui::Message& m = m_dialoglar.lastMessage().message;
        EXPECT_EQ(m.title, QStringLiteral("Kayıt Çakışması"));
        EXPECT_TRUE(m.text.contains(QStringLiteral("İşletme Devlet Katkısı: 2023/Mart")))
            << m.text.toStdString();
        for (const QString& parca : parcalar)
            EXPECT_TRUE(m.text.contains(parca)) << parca.toStdString() << "\n"
                                                << m.text.toStdString();
    }

    std::vector<std::unique_ptr<Frm_DevletKatkisiIsletmeBordrosu>> m_pencereler;
};

// Two windows filled while the month was open: the first lock stands with its schools and
// options, the second is refused and its window shows the month as locked.
TEST_F(KatkiBaskaKatipTest, ASecondLockFromAWindowThatSawTheMonthOpenIsRefused)
{
    Frm_DevletKatkisiIsletmeBordrosu& a = katip();
    Frm_DevletKatkisiIsletmeBordrosu& b = katip();
    tikla(a, "CMD_KATKI_PAYI_HESAPLA");
    a.SPR_KURUM()->setText(2, 1, QStringLiteral("0"));
    a.CHK_AY_30_GUN()->setChecked(true);
    evetle(a, "CMD_KILIT_KALDIR");
    EXPECT_EQ(cakismaSayisi(), 0);
    const std::vector<QVariantList> aninKilidi{{QStringLiteral("1        "), 0, 1, 0, 0}};
    ASSERT_EQ(kilitSatiri(), aninKilidi);
    const QString once = katkiDokumu();

    // B still shows the month open, with both schools ticked and other options.
    EXPECT_EQ(b.dugme(QStringLiteral("CMD_KILIT_KALDIR"))->text(),
              QStringLiteral("DÖNEMİ KİLİTLE"));
    b.CHK_OKUL_DEVAMSIZLIKLARI_DAHIL()->setChecked(true);
    evetle(b, "CMD_KILIT_KALDIR");
    EXPECT_EQ(katkiDokumu(), once);
    EXPECT_EQ(cakismaSayisi(), 1);
    cakismaBekle({QStringLiteral("- 2023/Mart dönem kilidi: kayıtlı değer \"kilitli (1 numaralı "
                                 "okul)\", sizin ekranınızdaki \"açık\""),
                  QStringLiteral("- 2023/Mart hesaplama seçenekleri: kayıtlı değer "
                                 "\"Devamsızlık Hesabında Ay 30 Gün Sayılsın\", sizin "
                                 "ekranınızdaki (boş)"),
                  QStringLiteral("Kaydedilmeyen diğer değişiklikleriniz:\n\n- 2023/Mart dönem "
                                 "kilidi: \"kilitli (1, 3 numaralı okullar); Devamsızlık "
                                 "Hesabında Okul Devamsızlıkları Düşülsün\""),
                  QStringLiteral("Hiçbir bilgi kaydedilmedi.")});

    // B's window shows the month as A locked it, with its rows read back.
    EXPECT_TRUE(b.LBL_KILIT()->isVisible());
    EXPECT_EQ(b.dugme(QStringLiteral("CMD_KILIT_KALDIR"))->text(),
              QStringLiteral("DÖNEMİN KİLİTİNİ AÇ"));
    EXPECT_TRUE(b.CHK_AY_30_GUN()->isChecked());
    EXPECT_FALSE(b.CHK_OKUL_DEVAMSIZLIKLARI_DAHIL()->isChecked());
    EXPECT_EQ(b.SPR_KURUM()->text(2, 1), QStringLiteral("0"));
    EXPECT_GE(satir(b, kOrtak), 1);
    // Now that he sees it, he may open it.
    evetle(b, "CMD_KILIT_KALDIR");
    EXPECT_EQ(cakismaSayisi(), 1);
    EXPECT_TRUE(kilitSatiri().empty());
}

// A window that still shows a lock another clerk (or computer) has since replaced cannot
// unlock the newer one: its codes, options and payment lock stay, and so do the marks.
TEST_F(KatkiBaskaKatipTest, AStaleLockCannotOpenTheLockThatReplacedIt)
{
    Frm_DevletKatkisiIsletmeBordrosu& a = katip();
    hesaplaVeKilitle(a);
    const struct {
        const char* ne;
        std::function<void()> degistir;
        QString satir;
    } durumlar[] = {
        {"opened and locked again with other schools",
         [&] {
             evetle(a, "CMD_KILIT_KALDIR");
             a.SPR_KURUM()->setText(2, 1, QStringLiteral("0"));
             evetle(a, "CMD_KILIT_KALDIR");
         },
         QStringLiteral("- 2023/Mart dönem kilidi: kayıtlı değer \"kilitli (1 numaralı okul)\", "
                        "sizin ekranınızdaki \"kilitli (1, 3 numaralı okullar)\"")},
        {"opened and locked again with other options",
         [&] {
             evetle(a, "CMD_KILIT_KALDIR");
             a.CHK_FAALIYET_DAHIL()->setChecked(true);
             evetle(a, "CMD_KILIT_KALDIR");
         },
         QStringLiteral("- 2023/Mart hesaplama seçenekleri: kayıtlı değer \"Devamsızlık "
                        "Hesabında Faaliyetler Düşülsün\", sizin ekranınızdaki (boş)")},
        {"payments locked from another computer",
         [&] {
             kurumBaglantisi().execute(
                 QStringLiteral("UPDATE KatkiPaylariKurumlari SET OdemeYapildi = 1"));
         },
         QStringLiteral("- 2023/Mart ödemelerin kilidi: kayıtlı değer \"kilitli\", sizin "
                        "ekranınızdaki \"açık\"")},
        {"opened meanwhile", [&] { evetle(a, "CMD_KILIT_KALDIR"); },
         QStringLiteral("- 2023/Mart dönem kilidi: kayıtlı değer \"açık\", sizin ekranınızdaki "
                        "\"kilitli (1, 3 numaralı okullar)\"")},
    };
    // Marks set under the lock: they stay with every case.
    tikla(a, "CMD_KATKI_PAYI_HESAPLA");
    dekont(a, kKucuk, "1");
    tikla(a, "CMD_KAYDET");
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // The month locked with both schools and no option, as B's window shows it.
        kurumBaglantisi().execute(QStringLiteral("DELETE FROM KatkiPaylariKurumlari"));
        a.KatkiDonemiHazirla();
        for (QCheckBox* c :
             {a.CHK_AY_30_GUN(), a.CHK_FAALIYET_DAHIL(), a.CHK_OKUL_DEVAMSIZLIKLARI_DAHIL()})
            c->setChecked(false);
        evetle(a, "CMD_KILIT_KALDIR");
        ASSERT_EQ(kilitSatiri(),
                  (std::vector<QVariantList>{{QStringLiteral("1 3      "), 0, 0, 0, 0}}));
        Frm_DevletKatkisiIsletmeBordrosu& b = katip();
        ASSERT_TRUE(b.LBL_KILIT()->isVisible());
        d.degistir();
        const QString once = katkiDokumu();
        const int cakismalar = cakismaSayisi();

        evetle(b, "CMD_KILIT_KALDIR");
        EXPECT_EQ(katkiDokumu(), once) << "nothing of the lock row nor of the marks changes";
        EXPECT_EQ(cakismaSayisi(), cakismalar + 1);
        cakismaBekle({d.satir, QStringLiteral("Kaydedilmeyen diğer değişiklikleriniz:\n\n- "
                                              "2023/Mart dönem kilidi: \"açık\"")});
        EXPECT_EQ(isletmeIsareti(kKucuk), (QVariantList{1, 1500}));
        // B sees the month as stored now.
        EXPECT_EQ(b.LBL_KILIT()->isVisible(), KatkiDonemiOku().kilitli);
        m_pencereler.pop_back();
    }
}

// A window filled while the month was open does not compute over a month another clerk has
// locked since: the stored rows, their marks and amounts stay under his lock.
TEST_F(KatkiBaskaKatipTest, AFullRunOfAMonthLockedMeanwhileIsRefused)
{
    Frm_DevletKatkisiIsletmeBordrosu& a = katip();
    Frm_DevletKatkisiIsletmeBordrosu& b = katip();
    hesaplaVeKilitle(a);
    dekont(a, kKucuk, "1");
    tikla(a, "CMD_KAYDET");
    ASSERT_EQ(isletmeIsareti(kKucuk), (QVariantList{1, 1500}));
    // B's absences change what a run would compute.
    okulSql(1, QStringLiteral("DELETE FROM Ogrenci_Devamsizlik"));
    const QString once = katkiDokumu();

    tikla(b, "CMD_KATKI_PAYI_HESAPLA");
    EXPECT_EQ(katkiDokumu(), once);
    cakismaBekle({QStringLiteral("- 2023/Mart dönem kilidi: kayıtlı değer \"kilitli (1, 3 "
                                 "numaralı okullar)\", sizin ekranınızdaki \"açık\"")});
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    // B's window shows the locked month's rows with A's mark.
    EXPECT_TRUE(b.LBL_KILIT()->isVisible());
    const int kucuk = satir(b, kKucuk);
    ASSERT_GE(kucuk, 1);
    EXPECT_EQ(b.SPR_ISLETME()->text(kucuk, 13), QStringLiteral("1"));
    EXPECT_EQ(b.SPR_ISLETME()->text(kucuk, 14), QStringLiteral("1.500,00"));
    // Pressed again, the locked month is read back, as for any clerk.
    const int mesajlar = static_cast<int>(m_dialoglar.messages().size());
    tikla(b, "CMD_KATKI_PAYI_HESAPLA");
    EXPECT_EQ(static_cast<int>(m_dialoglar.messages().size()), mesajlar);
    EXPECT_EQ(katkiDokumu(), once);
}

// The workplace marks: only the rows a clerk changed are written, so two clerks marking
// different workplaces both keep theirs; a row he changed that the other had changed too
// refuses his whole save.
TEST_F(KatkiBaskaKatipTest, WorkplaceMarksWriteOnlyTheRowsEachClerkChanged)
{
    Frm_DevletKatkisiIsletmeBordrosu& a = katip();
    hesaplaVeKilitle(a);
    Frm_DevletKatkisiIsletmeBordrosu& b = katip();
    tikla(b, "CMD_KATKI_PAYI_HESAPLA");

    dekont(a, kKucuk, "1");
    tikla(a, "CMD_KAYDET");
    // B marks another workplace, from a grid that still shows KÜÇÜK ATÖLYE clear.
    dekont(b, kBuyuk, "1");
    tikla(b, "CMD_KAYDET");
    EXPECT_EQ(cakismaSayisi(), 0);
    EXPECT_EQ(isletmeIsareti(kKucuk), (QVariantList{1, 1500}));
    EXPECT_EQ(isletmeIsareti(kBuyuk), (QVariantList{1, 3100}));
    EXPECT_EQ(ogrenciIsareti(1, kucuk.tc), 1);
    EXPECT_EQ(ogrenciIsareti(3, fabrika.tc), 1);
    EXPECT_EQ(isletmeIsareti(kOrtak), (QVariantList{0, 0}));
    // A save with nothing changed since writes nothing and says nothing.
    tikla(b, "CMD_KAYDET");
    tikla(a, "CMD_KAYDET");
    EXPECT_EQ(cakismaSayisi(), 0);
    EXPECT_EQ(isletmeIsareti(kBuyuk), (QVariantList{1, 3100}));

    // B marks the workplace A marked, which his grid shows clear, and ORTAK OTOMOTİV: refused.
    const QString once = katkiDokumu();
    dekont(b, kKucuk, "1");
    dekont(b, kOrtak, "1");
    tikla(b, "CMD_KAYDET");
    EXPECT_EQ(katkiDokumu(), once);
    EXPECT_EQ(cakismaSayisi(), 1);
    cakismaBekle({QStringLiteral("- KÜÇÜK ATÖLYE, Yapılacak Ödeme: kayıtlı değer \"1.500,00\", "
                                 "sizin ekranınızdaki (boş)"),
                  QStringLiteral("- KÜÇÜK ATÖLYE, Ödeme Dekontu Geldi: kayıtlı değer \"1\", "
                                 "sizin ekranınızdaki \"0\""),
                  QStringLiteral("- ORTAK OTOMOTİV, Ödeme Dekontu Geldi: \"1\"\n- ORTAK "
                                 "OTOMOTİV, Yapılacak Ödeme: \"10.200,00\"")});
    // His grid shows the marks as stored; marked again from there, ORTAK OTOMOTİV is saved.
    grid::SpreadGrid* g = b.SPR_ISLETME();
    EXPECT_EQ(g->text(satir(b, kKucuk), 13), QStringLiteral("1"));
    EXPECT_EQ(g->text(satir(b, kOrtak), 13), QStringLiteral("0"));
    dekont(b, kOrtak, "1");
    tikla(b, "CMD_KAYDET");
    EXPECT_EQ(cakismaSayisi(), 1);
    EXPECT_EQ(isletmeIsareti(kOrtak), (QVariantList{1, 10200}));
    EXPECT_EQ(isletmeIsareti(kKucuk), (QVariantList{1, 1500}));
    EXPECT_EQ(ogrenciIsareti(3, ucuncuOrtak.tc), 1);
}

// A grid computed while the month was open, still on screen when the window shows the month
// locked by another clerk (picked again), is not saved as the locked month's marks.
TEST_F(KatkiBaskaKatipTest, AGridComputedOpenIsNotSavedOverTheMarksOfAMonthLockedSince)
{
    Frm_DevletKatkisiIsletmeBordrosu& a = katip();
    Frm_DevletKatkisiIsletmeBordrosu& b = katip();
    tikla(a, "CMD_KATKI_PAYI_HESAPLA");
    hesaplaVeKilitle(b);
    dekont(b, kKucuk, "1");
    tikla(b, "CMD_KAYDET");
    a.KatkiDonemiHazirla();
    ASSERT_TRUE(a.dugme(QStringLiteral("CMD_KAYDET"))->isEnabled());
    const QString once = katkiDokumu();

    dekont(a, kOrtak, "1");
    tikla(a, "CMD_KAYDET");
    EXPECT_EQ(katkiDokumu(), once);
    EXPECT_EQ(isletmeIsareti(kKucuk), (QVariantList{1, 1500}));
    cakismaBekle({QStringLiteral("- 2023/Mart dönem kilidi: kayıtlı değer \"kilitli (1, 3 "
                                 "numaralı okullar)\", sizin ekranınızdaki \"açık\"")});
    EXPECT_EQ(a.SPR_ISLETME()->text(satir(a, kKucuk), 13), QStringLiteral("1"));
}

// Marks shown under a lock that another clerk has opened since go nowhere: the month open, its
// rows wait for the next run.
TEST_F(KatkiBaskaKatipTest, MarksOfAMonthOpenedSinceAreRefused)
{
    Frm_DevletKatkisiIsletmeBordrosu& a = katip();
    hesaplaVeKilitle(a);
    Frm_DevletKatkisiIsletmeBordrosu& b = katip();
    tikla(b, "CMD_KATKI_PAYI_HESAPLA");
    evetle(a, "CMD_KILIT_KALDIR");
    const QString once = katkiDokumu();

    dekont(b, kKucuk, "1");
    tikla(b, "CMD_KAYDET");
    EXPECT_EQ(katkiDokumu(), once);
    cakismaBekle({QStringLiteral("- 2023/Mart dönem kilidi: kayıtlı değer \"açık\", sizin "
                                 "ekranınızdaki \"kilitli (1, 3 numaralı okullar)\""),
                  QStringLiteral("- KÜÇÜK ATÖLYE, Ödeme Dekontu Geldi: \"1\"")});
    // B's window shows the open month: no rows until it is computed, no marks to save.
    EXPECT_FALSE(b.LBL_KILIT()->isVisible());
    EXPECT_EQ(b.SPR_ISLETME()->maxRows(), 0);
    EXPECT_FALSE(b.dugme(QStringLiteral("CMD_KAYDET"))->isEnabled());
}

// A month opened, computed again and locked again with the same schools and options is
// another month to a grid that showed the marks before: clearing a mark the run has cleared
// already is refused with the stored figures.
TEST_F(KatkiBaskaKatipTest, MarksOfAMonthComputedAgainSinceAreRefused)
{
    Frm_DevletKatkisiIsletmeBordrosu& a = katip();
    hesaplaVeKilitle(a);
    tikla(a, "CMD_KATKI_PAYI_HESAPLA");
    dekont(a, kKucuk, "1");
    tikla(a, "CMD_KAYDET");
    Frm_DevletKatkisiIsletmeBordrosu& b = katip();
    tikla(b, "CMD_KATKI_PAYI_HESAPLA");
    ASSERT_EQ(b.SPR_ISLETME()->text(satir(b, kKucuk), 13), QStringLiteral("1"));

    evetle(a, "CMD_KILIT_KALDIR");
    okulSql(1, QStringLiteral("DELETE FROM Ogrenci_Devamsizlik"));
    tikla(a, "CMD_KATKI_PAYI_HESAPLA");
    evetle(a, "CMD_KILIT_KALDIR");
    ASSERT_EQ(isletmeIsareti(kKucuk), (QVariantList{0, 0}));
    const QString once = katkiDokumu();

    dekont(b, kKucuk, "0");
    tikla(b, "CMD_KAYDET");
    EXPECT_EQ(katkiDokumu(), once);
    cakismaBekle({QStringLiteral("- KÜÇÜK ATÖLYE, Yapılacak Ödeme: kayıtlı değer (boş), sizin "
                                 "ekranınızdaki \"1.500,00\""),
                  QStringLiteral("- KÜÇÜK ATÖLYE, Ödeme Dekontu Geldi: kayıtlı değer \"0\", "
                                 "sizin ekranınızdaki \"1\"")});
    // The run counted the student who never went: the figures are those of the new run.
    const int kucukSatiri = satir(b, kKucuk);
    EXPECT_EQ(b.SPR_ISLETME()->text(kucukSatiri, 13), QStringLiteral("0"));
}

// The student marks of one workplace: a save of a frame whose workplace another clerk has
// saved marks for since is refused whole, and the frame shows the students as stored; saved
// again from there, both clerks' marks count in the workplace's amount.
TEST_F(KatkiBaskaKatipTest, StudentMarksOfAWorkplaceChangedSinceAreRefused)
{
    Frm_DevletKatkisiIsletmeBordrosu& a = katip();
    hesaplaVeKilitle(a);
    tikla(a, "CMD_KATKI_PAYI_HESAPLA");
    Frm_DevletKatkisiIsletmeBordrosu& b = katip();
    tikla(b, "CMD_KATKI_PAYI_HESAPLA");
    ogrencileriAc(a, kOrtak);
    ogrencileriAc(b, kOrtak);
    ASSERT_EQ(a.SPR_OGRENCI()->maxRows(), 4);
    ASSERT_EQ(a.SPR_OGRENCI()->text(1, 3), tam.tc);
    ASSERT_EQ(b.SPR_OGRENCI()->text(4, 3), ucuncuOrtak.tc);

    a.SPR_OGRENCI()->setText(1, 9, QStringLiteral("1"));
    tikla(a, "CMD_OGRENCI_KAYDET");
    ASSERT_EQ(isletmeIsareti(kOrtak), (QVariantList{2, 3000}));
    EXPECT_EQ(cakismaSayisi(), 0);
    const QString once = katkiDokumu();

    b.SPR_OGRENCI()->setText(4, 9, QStringLiteral("1"));
    tikla(b, "CMD_OGRENCI_KAYDET");
    EXPECT_EQ(katkiDokumu(), once);
    cakismaBekle({QStringLiteral("- ORTAK OTOMOTİV, Yapılacak Ödeme: kayıtlı değer \"3.000,00\", "
                                 "sizin ekranınızdaki (boş)"),
                  QStringLiteral("- ORTAK OTOMOTİV, Ödeme Dekontu Geldi: kayıtlı değer \"2\", "
                                 "sizin ekranınızdaki \"0\""),
                  QStringLiteral("- ORTAK OTOMOTİV, 30000000042 Öğrenci0042 Işık, Ödeme Dekontu "
                                 "Geldi: \"1\"")});
    // B's frame is open again on the workplace, with A's mark and without his own.
    ASSERT_TRUE(b.FRA_OGRENCI()->isVisible());
    EXPECT_EQ(b.SPR_OGRENCI()->text(1, 9), QStringLiteral("1"));
    EXPECT_EQ(b.SPR_OGRENCI()->text(4, 9), QStringLiteral("0"));
    b.SPR_OGRENCI()->setText(4, 9, QStringLiteral("1"));
    tikla(b, "CMD_OGRENCI_KAYDET");
    EXPECT_EQ(cakismaSayisi(), 1);
    EXPECT_EQ(isletmeIsareti(kOrtak), (QVariantList{2, 6100}));
    EXPECT_EQ(ogrenciIsareti(1, tam.tc), 1);
    EXPECT_EQ(ogrenciIsareti(3, ucuncuOrtak.tc), 1);
    grid::SpreadGrid* g = b.SPR_ISLETME();
    EXPECT_EQ(g->text(satir(b, kOrtak), 13), QStringLiteral("2"));
    EXPECT_EQ(g->text(satir(b, kOrtak), 14), QStringLiteral("6.100,00"));

    // A student's mark that the other clerk changed since is refused too, even to the same
    // value: A's frame still shows that student clear.
    const QString sonra = katkiDokumu();
    a.SPR_OGRENCI()->setText(4, 9, QStringLiteral("1"));
    tikla(a, "CMD_OGRENCI_KAYDET");
    EXPECT_EQ(katkiDokumu(), sonra);
    cakismaBekle({QStringLiteral("- ORTAK OTOMOTİV, 30000000042 Öğrenci0042 Işık, Ödeme Dekontu "
                                 "Geldi: kayıtlı değer \"1\", sizin ekranınızdaki \"0\"")});
    // His frame shows the marks as stored; saved with nothing changed, nothing is written.
    EXPECT_EQ(a.SPR_OGRENCI()->text(4, 9), QStringLiteral("1"));
    tikla(a, "CMD_OGRENCI_KAYDET");
    EXPECT_EQ(cakismaSayisi(), 2);
    EXPECT_EQ(katkiDokumu(), sonra);
}

} // namespace
