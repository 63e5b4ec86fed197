// The payroll window offscreen: the month and its schools, the full run into the grids, the
// lock and the receipt marks, the printed lists in their preview and the three spreadsheets.
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/Frm_DevletKatkisiIsletmeBordrosu.h"
#include "platform/db/TurkishCollation.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PreviewWindow.h"
#include "tests/core/report/RaporTestDestegi.h"
#include "tests/payroll/contribution/KatkiAyiOrtami.h"
#include "tests/platform/office/XlsReadBack.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <memory>
#include <optional>

using namespace nuvri;
using namespace nuvri::test;

namespace {

class KatkiPenceresiTest : public KatkiAyiOrtami {
protected:
    void SetUp() override
    {
        KatkiAyiOrtami::SetUp();
        m_dialoglar.setHasPrinter(true);
        m_pencere = std::make_unique<Frm_DevletKatkisiIsletmeBordrosu>();
        m_pencere->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        m_pencere.reset();
        KatkiAyiOrtami::TearDown();
    }

    Frm_DevletKatkisiIsletmeBordrosu& p() { return *m_pencere; }
    void tikla(const char* ad) { p().dugme(QString::fromLatin1(ad))->click(); }
    int isletmeSatiri(const QString& ad) { return p().SPR_ISLETME()->findRow(ad, 2); }

    // Runs the action and gives the pages of the preview it shows (closing it), or nothing when
    // it shows none.
    std::optional<report::Document> onizleme(const std::function<void()>& eylem)
    {
        std::optional<report::Document> sayfalar;
        QTimer bekci;
        QObject::connect(&bekci, &QTimer::timeout, [&] {
            if (auto* w = qobject_cast<report::PreviewWindow*>(QApplication::activeModalWidget())) {
                sayfalar = w->document();
                w->close();
            }
        });
        bekci.start(20);
        eylem();
        return sayfalar;
    }

    ReadSheet xls(const QString& ad)
    {
        const ReadBook kitap = readXls(oturum().gProgramYolu + u'/' + ad);
        EXPECT_TRUE(kitap.error.isEmpty()) << kitap.error.toStdString();
        return kitap.sheets.value(0);
    }

    AcilanDosyalar m_acilanlar; // the spreadsheets are opened as the desktop would open them
    std::unique_ptr<Frm_DevletKatkisiIsletmeBordrosu> m_pencere;
};

TEST_F(KatkiPenceresiTest, OpensOnTheWorkingMonthWithTheSchoolsAndTheirAmounts)
{
    EXPECT_EQ(p().windowTitle(), QStringLiteral("İŞLETME DEVLET KATKISI BORDROSU"));
    EXPECT_EQ(p().LBL_ISLEM_AYI()->text(), QStringLiteral("2023 Mart"));
    grid::SpreadGrid* k = p().SPR_KURUM();
    ASSERT_EQ(k->maxRows(), 2);
    EXPECT_EQ(k->text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(k->text(2, 2), QStringLiteral("CUMHURİYET MESLEKİ EĞİTİM MERKEZİ"));
    EXPECT_EQ(k->text(2, 3), QStringLiteral("3"));
    EXPECT_EQ(k->text(1, 4), QStringLiteral("6.000,00"));
    EXPECT_EQ(k->text(2, 7), QStringLiteral("3.100,00"));
    EXPECT_FALSE(p().LBL_KILIT()->isVisible());
    EXPECT_EQ(p().dugme(QStringLiteral("CMD_KILIT_KALDIR"))->text(),
              QStringLiteral("DÖNEMİ KİLİTLE"));
    EXPECT_FALSE(p().dugme(QStringLiteral("CMD_KAYDET"))->isEnabled());
    EXPECT_TRUE(p().SPR_ISLETME()->isLocked(1, 13));
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));

    // A school numbered 10 or more is listed, but a tick on it is taken back with the reason.
    okulEkle(10, QStringLiteral("ONUNCU OKUL"), birinciOkul());
    p().KatkiDonemiHazirla();
    ASSERT_EQ(k->maxRows(), 3);
    EXPECT_EQ(k->text(3, 1), QStringLiteral("0"));
    k->setText(3, 1, QStringLiteral("1"));
    Q_EMIT k->buttonClicked(3, 1);
    EXPECT_EQ(k->text(3, 1), QStringLiteral("0"));
    EXPECT_TRUE(
        m_dialoglar.lastMessage().message.text.startsWith(QStringLiteral("10 numaralı okul")));
    tikla("picSelect2");
    EXPECT_EQ(k->text(3, 1), QStringLiteral("0"));
    EXPECT_EQ(k->text(2, 1), QStringLiteral("1"));
}

TEST_F(KatkiPenceresiTest, FullRunFillsTheGridsAndAHiddenSizeClassIsStoredAllTheSame)
{
    p().CHK_BUYUK_ISLETME_CIKSIN()->setChecked(false);
    tikla("CMD_KATKI_PAYI_HESAPLA");
    ASSERT_EQ(p().SPR_ISLETME()->maxRows(), 1);
    EXPECT_EQ(p().SPR_ISLETME()->text(1, 2), QStringLiteral("KÜÇÜK ATÖLYE"));
    EXPECT_EQ(kurumSatirlari(
                  QStringLiteral("SELECT Sira, IsletmeAdi FROM IsletmeKatkiPaylari ORDER BY Sira")),
              (std::vector<QVariantList>{{1, QStringLiteral("KÜÇÜK ATÖLYE")},
                                         {2, QStringLiteral("ORTAK OTOMOTİV")},
                                         {3, QStringLiteral("BÜYÜK FABRİKA")}}));
    EXPECT_EQ(p().SpHata()->maxRows(), 3);
    EXPECT_EQ(p().LBL_HATALI_OGRENCI_SAYISI()->text(), QStringLiteral("3"));
    EXPECT_EQ(p().SpHata()->text(2, 6), QStringLiteral("İşletme Girilmemiş"));

    p().CHK_BUYUK_ISLETME_CIKSIN()->setChecked(true);
    tikla("CMD_KATKI_PAYI_HESAPLA");
    grid::SpreadGrid* g = p().SPR_ISLETME();
    ASSERT_EQ(g->maxRows(), 3);
    const int ortak = isletmeSatiri(QStringLiteral("ORTAK OTOMOTİV"));
    EXPECT_EQ(g->text(ortak, 1), QStringLiteral("1"));
    EXPECT_EQ(g->text(ortak, 3), QStringLiteral("3400012345"));
    EXPECT_EQ(g->text(ortak, 6), QStringLiteral("20"));
    EXPECT_EQ(g->text(ortak, 7), QStringLiteral("4"));
    EXPECT_EQ(g->text(ortak, 8), QStringLiteral("34.166,67"));
    EXPECT_EQ(g->text(ortak, 9), QStringLiteral("10.200,00"));
    EXPECT_EQ(g->text(ortak, 12), QStringLiteral("1 3      "));
    EXPECT_EQ(g->text(ortak, 13), QStringLiteral("0"));
    EXPECT_EQ(g->text(ortak, 14), QString());
    EXPECT_EQ(p().SpHata()->maxRows(), 3) << "the error list starts again with every run";
    EXPECT_EQ(p().TXT_ISLETME_SAYISI_TOPLAM()->text(), QStringLiteral("3"));
    EXPECT_EQ(p().TXT_ISLETME_OGRENCI_SAYISI_TOPLAM()->text(), QStringLiteral("6"));
    EXPECT_EQ(p().TXT_ISLETME_KATKI_TOPLAM()->text(), QStringLiteral("14.800,00"));
    EXPECT_EQ(p().TXT_AKTARILAN_KATKI_TOPLAM()->text(), QString());
    EXPECT_EQ(p().TXT_ISTENECEK_KATKI_TOPLAM()->text(), QStringLiteral("14.800,00"));

    // An open month's students are computed for the frame; their receipts cannot be marked.
    Q_EMIT g->doubleClicked(ortak, 2);
    ASSERT_TRUE(p().FRA_OGRENCI()->isVisible());
    EXPECT_EQ(p().SPR_OGRENCI()->maxRows(), 4);
    EXPECT_EQ(p().SPR_OGRENCI()->text(2, 7), QStringLiteral("9.666,67"));
    EXPECT_TRUE(p().SPR_OGRENCI()->isLocked(1, 9));
    EXPECT_EQ(p().TXT_OGRENCI_SAYISI()->text(), QStringLiteral("4"));
    EXPECT_EQ(p().SpHata()->maxRows(), 3) << "showing a workplace lists nobody as unpaid";
}

TEST_F(KatkiPenceresiTest, LockedMonthTakesReceiptMarksOfStudentsAndShowsAPartPaidWorkplaceInRed)
{
    tikla("CMD_KATKI_PAYI_HESAPLA");
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    tikla("CMD_KILIT_KALDIR");
    EXPECT_TRUE(p().LBL_KILIT()->isVisible());
    EXPECT_EQ(p().dugme(QStringLiteral("CMD_KILIT_KALDIR"))->text(),
              QStringLiteral("DÖNEMİN KİLİTİNİ AÇ"));
    EXPECT_FALSE(p().CHK_AY_30_GUN()->isEnabled());
    EXPECT_TRUE(p().dugme(QStringLiteral("CMD_KAYDET"))->isEnabled());
    EXPECT_TRUE(p().SPR_KURUM()->isLocked(1, 1));

    tikla("CMD_KATKI_PAYI_HESAPLA");
    grid::SpreadGrid* g = p().SPR_ISLETME();
    ASSERT_EQ(g->maxRows(), 3);
    const int ortak = isletmeSatiri(QStringLiteral("ORTAK OTOMOTİV"));
    EXPECT_EQ(g->text(ortak, 11), QStringLiteral("2"));
    EXPECT_EQ(g->text(ortak, 15), QStringLiteral("103"));
    EXPECT_FALSE(g->isLocked(ortak, 13));

    g->goToCell(ortak, 2);
    tikla("CMD_ISLETME_DETAYI");
    ASSERT_TRUE(p().FRA_OGRENCI()->isVisible());
    EXPECT_FALSE(p().FRA_ISLETME()->isEnabled());
    EXPECT_EQ(p().FRA_OGRENCI()->title(), QStringLiteral(" ORTAK OTOMOTİV (Personel Sayısı:20) "));
    grid::SpreadGrid* o = p().SPR_OGRENCI();
    ASSERT_EQ(o->maxRows(), 4);
    EXPECT_EQ(o->text(4, 1), QStringLiteral("3-CUMHURİYET MESLEKİ EĞİTİM MERKEZİ"));
    EXPECT_EQ(o->text(4, 4), QStringLiteral("0042"));
    EXPECT_EQ(p().TXT_OGRENCI_KATKI()->text(), QStringLiteral("10.200,00"));
    o->setText(1, 9, QStringLiteral("1"));
    o->setText(4, 9, QStringLiteral("1"));
    tikla("CMD_OGRENCI_KAYDET");
    EXPECT_EQ(g->text(ortak, 13), QStringLiteral("2"));
    EXPECT_EQ(g->cellBackColor(ortak, 13), QColor(255, 0, 0));
    EXPECT_TRUE(g->isLocked(ortak, 13));
    EXPECT_EQ(g->text(ortak, 14), QStringLiteral("6.100,00"));
    EXPECT_EQ(p().TXT_AKTARILAN_KATKI_TOPLAM()->text(), QStringLiteral("6.100,00"));
    tikla("CMD_KAPAT");
    EXPECT_TRUE(p().FRA_ISLETME()->isEnabled());

    // A workplace's own receipt cell puts its contribution to pay.
    const int kucukSatiri = isletmeSatiri(QStringLiteral("KÜÇÜK ATÖLYE"));
    g->setText(kucukSatiri, 13, QStringLiteral("1"));
    Q_EMIT g->buttonClicked(kucukSatiri, 13);
    EXPECT_EQ(g->text(kucukSatiri, 14), QStringLiteral("1.500,00"));
    tikla("CMD_KAYDET");
    EXPECT_EQ(kurumSatirlari(QStringLiteral(
                  "SELECT IsletmeAdi, OdemeYapildi, OdenenKatkiPayi FROM IsletmeKatkiPaylari "
                  "ORDER BY Sira")),
              (std::vector<QVariantList>{{QStringLiteral("KÜÇÜK ATÖLYE"), 1, 1500},
                                         {QStringLiteral("ORTAK OTOMOTİV"), 2, 6100},
                                         {QStringLiteral("BÜYÜK FABRİKA"), 0, 0}}));
    EXPECT_EQ(
        okulSatirlari(
            1, QStringLiteral("SELECT OdemeYapildi FROM OgrenciKatkiPaylari WHERE TCKimlikNo = ?"),
            {kucuk.tc}),
        (std::vector<QVariantList>{{1}}));

    // The bank list sorts the workplace grid by bank and keeps it so; the part-paid workplace
    // counts only its students whose receipts came.
    tikla("CMD_EXCEL_BANKA");
    for (int satir = 2; satir <= g->maxRows(); ++satir)
        EXPECT_LE(db::compareTurkish(g->text(satir - 1, 4), g->text(satir, 4)), 0);
    const ReadSheet banka = xls(QStringLiteral("Banka Listesi.xls"));
    EXPECT_TRUE(m_acilanlar.yollar().last().endsWith(QStringLiteral("/Banka Listesi.xls")));
    ASSERT_EQ(banka.rows, 3u) << "the heading and the two workplaces with an amount to pay";
    QStringList adlar;
    for (unsigned r = 1; r < banka.rows; ++r)
        adlar << banka.at(r, 1).toString();
    EXPECT_TRUE(adlar.contains(QStringLiteral("ORTAK OTOMOTİV")));
    for (unsigned r = 1; r < banka.rows; ++r) {
        if (banka.at(r, 1).toString() != u"ORTAK OTOMOTİV")
            continue;
        EXPECT_EQ(banka.at(r, 6).toString(), QStringLiteral("2"));
        EXPECT_EQ(banka.at(r, 13).toString(), QStringLiteral("6.100,00"));
        EXPECT_EQ(banka.at(r, 14).toString(), QStringLiteral("62"));
    }
    EXPECT_EQ(banka.at(0, 7).toString(),
              QStringLiteral("İşletmenin Öğrenciye Ödeyeceği Toplam Ücret"));

    // The student payroll of a locked month reads the stored rows.
    tikla("CMD_EXCEL_OGRENCI");
    const ReadSheet ogrenci = xls(QStringLiteral("Öğrenci Bordrosu.xls"));
    ASSERT_EQ(ogrenci.rows, 7u);
    EXPECT_EQ(ogrenci.at(0, 5).toString(), QStringLiteral("SGK Gün"));
    EXPECT_EQ(
        m_dialoglar.lastMessage().message.text.contains(QStringLiteral("Öğrenci Bordrosu.xls")),
        true);
}

TEST_F(KatkiPenceresiTest, ListsOfAnOpenMonthComputeWithoutStoring)
{
    tikla("CMD_KATKI_PAYI_HESAPLA");
    const QString once = katkiDokumu();
    p().SPR_ISLETME()->setText(isletmeSatiri(QStringLiteral("BÜYÜK FABRİKA")), 1,
                               QStringLiteral("0"));

    tikla("CMD_EXCEL_ISLETME");
    const ReadSheet isletme = xls(QStringLiteral("İşletme Bordrosu.xls"));
    ASSERT_EQ(isletme.rows, 3u);
    EXPECT_EQ(isletme.at(0, 1).toString(), QStringLiteral("İşletme Adı"));

    // One payroll per workplace, each ending with its total line, in one preview.
    p().CHK_ISLETME_TOPLAMI_CIKSIN()->setChecked(true);
    p().CHK_ISLETMELER_AYRI_AYRI_CIKSIN()->setChecked(true);
    const std::optional<report::Document> bordro = onizleme([&] { tikla("CMD_YAZDIR_OGRENCI"); });
    ASSERT_TRUE(bordro.has_value());
    ASSERT_EQ(bordro->pageCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(bordro->page(i).texts().contains(QStringLiteral("İŞLETME TOPLAMI")));
    EXPECT_TRUE(bordro->page(1).texts().contains(QStringLiteral("ORTAK OTOMOTİV")));
    EXPECT_EQ(katkiDokumu(), once) << "the lists store nothing";

    // The students who brought a receipt: nobody in an open month, so nothing is shown.
    EXPECT_FALSE(onizleme([&] { tikla("CMD_OGRENCI_DEKONT_LISTESI"); }).has_value());
    p().OPT_DEKONT_TURU(1)->setChecked(true);
    const std::optional<report::Document> getirmeyenler =
        onizleme([&] { tikla("CMD_OGRENCI_DEKONT_LISTESI"); });
    ASSERT_TRUE(getirmeyenler.has_value());
    EXPECT_EQ(getirmeyenler->page(0).find(QStringLiteral("FLD_SIRA")) != nullptr, true);

    const std::optional<report::Document> takip =
        onizleme([&] { tikla("CMD_OGRENCI_UCRET_TAKIP_FORMU"); });
    ASSERT_TRUE(takip.has_value());
    EXPECT_EQ(takip->pageCount(), 2) << "one form for each coordinator and workplace";

    const std::optional<report::Document> isletmeBordrosu = onizleme([&] { tikla("CMD_YAZDIR"); });
    ASSERT_TRUE(isletmeBordrosu.has_value());
    EXPECT_EQ(isletmeBordrosu->page(0).findAll(QStringLiteral("FLD_ISLETME")).size(), 2u);
    EXPECT_EQ(katkiDokumu(), once);
}

} // namespace
