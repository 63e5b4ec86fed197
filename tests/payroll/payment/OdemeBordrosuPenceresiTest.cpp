// The payment payroll window offscreen: a month not stored, the payments shown, typed, transferred,
// reset and saved, the lock printed with the list (the typed payments stored with it), the bank
// list, a workplace's students, and the amount box's keys.
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "payroll/contribution/Frm_DevletKatkisiIsletmeBordrosu.h"
#include "payroll/contribution/KatkiPencereleri.h"
#include "payroll/payment/Frm_DevletKatkisiOdemeBordrosu.h"
#include "platform/db/TurkishCollation.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "tests/payroll/payment/OdemeOrtami.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <memory>

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Presses the payment payroll window's buttons and edits its grid offscreen, then checks both what
// the window shows and what the database holds. A test opens the window with ac(), loads the
// workplaces with goster(), changes amounts by typing or transferring, and compares the cells with
// odemeler() and odemeKilidi(), which read the stored month past the window. The helpers work on
// the one window in m_pencere, so ac() has to come before them, and a row can be looked up only
// once goster() has filled the grid. Dialogs take their answers from a queue, so an answer is
// queued before the click that asks.
class OdemeBordrosuPenceresiTest : public OdemeOrtami {
protected:
    void SetUp() override
    {
        OdemeOrtami::SetUp();
        // Set before a test opens its window, for the tests that print.
        m_dialoglar.setHasPrinter(true);
    }
    void TearDown() override
    {
        // The window goes before the base fixture is taken down. Left to the member's destructor
        // it would outlive TearDown(), and with it the setup it was opened on.
        m_pencere.reset();
        OdemeOrtami::TearDown();
    }

    // The working month and any changed data must be in place before this call, since the window
    // reads the month as it opens. Pending events are run so that a test sees the window after its
    // opening work. A second call replaces the window, and references to the old one are then
    // dangling.
    Frm_DevletKatkisiOdemeBordrosu& ac()
    {
        m_pencere = std::make_unique<Frm_DevletKatkisiOdemeBordrosu>();
        m_pencere->show();
        QApplication::processEvents();
        return *m_pencere;
    }
    Frm_DevletKatkisiOdemeBordrosu& p() { return *m_pencere; }
    QPushButton* dugme(const char* ad) { return p().dugme(QString::fromLatin1(ad)); }
    void tikla(const char* ad) { dugme(ad)->click(); }
    grid::SpreadGrid* g() { return p().SPR_ISLETME(); }
    // Looks the workplace up by its name in column 2 on each call, because the bank list sorts the
    // grid and a row number kept from before may then point at another workplace.
    int satir(const QString& ad) { return g()->findRow(ad, 2); }
    // The payments shown, with these workplaces ticked.
    void goster(const QStringList& isaretliler = {})
    {
        tikla("CMD_KATKI_PAYI_HESAPLA");
        // Ticked after the load, as loading puts column 1 back to "0".
        for (const QString& ad : isaretliler)
            g()->setText(satir(ad), 1, QStringLiteral("1"));
    }
    // Types an amount into a row's paid cell, as the user does.
    void odenenYaz(const QString& ad, const QString& tutar)
    {
        // The text is set first and cellChanged is then emitted by hand; the window answers it by
        // formatting the amount and working out columns 11 and 12 from it.
        g()->setText(satir(ad), 9, tutar);
        Q_EMIT g()->cellChanged(satir(ad), 9);
    }
    // March's rows as stored: name, amount paid to the students, earned contribution. In Sira
    // order index 0 is KÜÇÜK ATÖLYE, 1 is ORTAK OTOMOTİV and 2 is BÜYÜK FABRİKA, whatever order
    // the grid is in.
    std::vector<QVariantList> odemeler()
    {
        return kurumSatirlari(QStringLiteral(
            "SELECT IsletmeAdi, OgrenciyeOdenenUcret, OdenenKatkiPayi FROM IsletmeKatkiPaylari "
            "WHERE IslemAyi = 3 ORDER BY Sira"));
    }
    // March's payment lock as stored, 1 when locked and 0 when open. It takes the first row, so
    // the month must have been stored.
    QVariant odemeKilidi()
    {
        return kurumSatirlari(QStringLiteral(
                                  "SELECT OdemeYapildi FROM KatkiPaylariKurumlari WHERE IslemAyi = 3"))
            .at(0)
            .at(0);
    }

    std::unique_ptr<Frm_DevletKatkisiOdemeBordrosu> m_pencere;
};

TEST_F(OdemeBordrosuPenceresiTest, AMonthTheWorkplacePayrollDidNotStoreIsOnlyToldAbout)
{
    // Set before the window opens: the month label and the warning checked below come from the
    // opening itself.
    calismaAyi(2023, 4);
    ac();
    EXPECT_EQ(p().windowTitle(), QStringLiteral("İŞLETME DEVLET KATKISI ÖDEME BORDROSU"));
    EXPECT_EQ(p().LBL_ISLEM_AYI()->text(), QStringLiteral("2023 Nisan"));
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, DonemKaydedilmemisMesaji());
    EXPECT_EQ(m_dialoglar.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_EQ(p().SPR_KURUM()->maxRows(), 0);
    // The opening has already left this same text as the last message, so only the count shows
    // that the button press tells it again.
    const int mesajlar = static_cast<int>(m_dialoglar.messages().size());
    tikla("CMD_KATKI_PAYI_HESAPLA");
    EXPECT_EQ(g()->maxRows(), 0);
    EXPECT_EQ(static_cast<int>(m_dialoglar.messages().size()), mesajlar + 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, DonemKaydedilmemisMesaji());
}

TEST_F(OdemeBordrosuPenceresiTest, TypedAndTransferredPaymentsEarnTheSizeClassShareAndAreSaved)
{
    ac();
    ASSERT_EQ(p().SPR_KURUM()->maxRows(), 2);
    EXPECT_EQ(p().SPR_KURUM()->text(2, 1), QStringLiteral("1"));
    EXPECT_FALSE(p().LBL_KILIT()->isVisible());
    EXPECT_TRUE(p().CHK_AY_KILITLE()->isEnabled());
    EXPECT_FALSE(dugme("CMD_KILIT_KALDIR")->isEnabled());
    goster({QStringLiteral("ORTAK OTOMOTİV"), QStringLiteral("KÜÇÜK ATÖLYE")});
    ASSERT_EQ(g()->maxRows(), 3);
    EXPECT_EQ(p().TXT_ISLETME_SAYISI_TOPLAM()->text(), QStringLiteral("3"));
    EXPECT_EQ(p().TXT_OGRENCI_SAYISI_TOPLAM()->text(), QStringLiteral("6"));
    // The contributions of the three workplaces: 1.500 + 10.200 + 3.100. With nothing paid yet the
    // paid total is empty, not "0,00", and the whole sum remains.
    EXPECT_EQ(p().TXT_KATKI_TOPLAM()->text(), QStringLiteral("14.800,00"));
    EXPECT_EQ(p().TXT_ODENEN_TOPLAM()->text(), QString());
    EXPECT_EQ(p().TXT_KALAN_TOPLAM()->text(), QStringLiteral("14.800,00"));

    // 3.000 to each ticked workplace: two thirds earned under 20 staff, one third from 20 on.
    p().TXT_AKTARILACAK_TUTAR()->setText(QStringLiteral("3000"));
    m_dialoglar.queueAnswer(ui::Answer::No);
    tikla("CMD_AKTAR");
    EXPECT_EQ(g()->text(satir(QStringLiteral("KÜÇÜK ATÖLYE")), 9), QString()) << "only Yes transfers";
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    tikla("CMD_AKTAR");
    // These row numbers serve until the payments are loaded again; the transfer and the reset
    // leave the rows where they are.
    const int kucuk = satir(QStringLiteral("KÜÇÜK ATÖLYE"));
    const int ortak = satir(QStringLiteral("ORTAK OTOMOTİV"));
    const int buyuk = satir(QStringLiteral("BÜYÜK FABRİKA"));
    EXPECT_EQ(g()->text(kucuk, 9), QStringLiteral("3.000,00"));
    // 3.000 × 2/3 = 2.000 is more than the 1.500 due to this workplace, so column 12 goes below
    // zero; it is not cut off at 0.
    EXPECT_EQ(g()->text(kucuk, 11), QStringLiteral("2.000,00"));
    EXPECT_EQ(g()->text(kucuk, 12), QStringLiteral("-500,00"));
    // A staff of exactly 20 already belongs to the larger class: 3.000 / 3 = 1.000, leaving 10.200
    // − 1.000 = 9.200.
    EXPECT_EQ(g()->text(ortak, 11), QStringLiteral("1.000,00"));
    EXPECT_EQ(g()->text(ortak, 12), QStringLiteral("9.200,00"));
    EXPECT_EQ(g()->text(buyuk, 9), QString()) << "not ticked";
    // A typed amount is recomputed at once; the totals wait for the save.
    odenenYaz(QStringLiteral("BÜYÜK FABRİKA"), QStringLiteral("1.500"));
    // The dot is read as a thousands separator, so "1.500" is 1500 and not one and a half. The row
    // earns 1.500 / 3 = 500 and keeps 3.100 − 500 = 2.600.
    EXPECT_EQ(g()->text(buyuk, 9), QStringLiteral("1.500,00"));
    EXPECT_EQ(g()->text(buyuk, 11), QStringLiteral("500,00"));
    EXPECT_EQ(g()->text(buyuk, 12), QStringLiteral("2.600,00"));
    EXPECT_EQ(p().TXT_ODENEN_TOPLAM()->text(), QString());

    // Reset empties the ticked rows' payments; nothing is stored until the save.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    tikla("CMD_SIFIRLA");
    // A reset row goes back to empty cells, not zeros, and its remaining amount to the full
    // contribution. BÜYÜK FABRİKA is not ticked and keeps what was typed.
    EXPECT_EQ(g()->text(ortak, 9), QString());
    EXPECT_EQ(g()->text(ortak, 11), QString());
    EXPECT_EQ(g()->text(ortak, 12), QStringLiteral("10.200,00"));
    EXPECT_EQ(g()->text(buyuk, 9), QStringLiteral("1.500,00"));
    EXPECT_EQ(odemeler()[0].at(1), 0);

    odenenYaz(QStringLiteral("KÜÇÜK ATÖLYE"), QStringLiteral("3000"));
    tikla("CMD_KAYDET");
    // The ticks play no part in saving: BÜYÜK FABRİKA is stored without one. ORTAK OTOMOTİV,
    // emptied by the reset, has 0 in both columns.
    EXPECT_EQ(odemeler(), (std::vector<QVariantList>{{QStringLiteral("KÜÇÜK ATÖLYE"), 3000, 2000},
                                                     {QStringLiteral("ORTAK OTOMOTİV"), 0, 0},
                                                     {QStringLiteral("BÜYÜK FABRİKA"), 1500, 500}}));
    // The paid total adds up the earned column 11, not the amounts paid in column 9: 2.000 + 500 =
    // 2.500, and 14.800 − 2.500 = 12.300 remains.
    EXPECT_EQ(p().TXT_ODENEN_TOPLAM()->text(), QStringLiteral("2.500,00"));
    EXPECT_EQ(p().TXT_KALAN_TOPLAM()->text(), QStringLiteral("12.300,00"));

    // Shown again from the stored rows.
    goster();
    EXPECT_EQ(g()->text(satir(QStringLiteral("KÜÇÜK ATÖLYE")), 9), QStringLiteral("3.000,00"));
    EXPECT_EQ(g()->text(satir(QStringLiteral("KÜÇÜK ATÖLYE")), 11), QStringLiteral("2.000,00"));
    // The tick belongs to the screen only and is not stored, so the load clears it.
    EXPECT_EQ(g()->text(satir(QStringLiteral("KÜÇÜK ATÖLYE")), 1), QStringLiteral("0"));
}

// Printing with the lock box ticked stores the payments on screen and the lock as one change
// first, prints, and shows the locked month again.
TEST_F(OdemeBordrosuPenceresiTest, PrintingWithTheLockBoxStoresTheTypedPaymentsWithTheLock)
{
    ac();
    goster({QStringLiteral("KÜÇÜK ATÖLYE"), QStringLiteral("ORTAK OTOMOTİV")});
    odenenYaz(QStringLiteral("KÜÇÜK ATÖLYE"), QStringLiteral("3000"));
    odenenYaz(QStringLiteral("ORTAK OTOMOTİV"), QStringLiteral("3000"));

    // Without a ticked row nothing is printed and nothing is locked.
    tikla("picDeselect1");
    // Ticked once for all three print attempts below. A print refused for want of a ticked row or
    // of the write right leaves the box as it is, so the third attempt still locks.
    p().CHK_AY_KILITLE()->setChecked(true);
    // No value means that no preview was shown.
    EXPECT_FALSE(OnizlemeSayfalari([&] { tikla("CMD_YAZDIR"); }).has_value());
    EXPECT_EQ(odemeKilidi(), 0);
    EXPECT_EQ(odemeler()[0].at(1), 0);

    // Without the write right neither.
    g()->setText(satir(QStringLiteral("KÜÇÜK ATÖLYE")), 1, QStringLiteral("1"));
    g()->setText(satir(QStringLiteral("ORTAK OTOMOTİV")), 1, QStringLiteral("1"));
    oturum().gYazmaHakki = false;
    EXPECT_FALSE(OnizlemeSayfalari([&] { tikla("CMD_YAZDIR"); }).has_value());
    EXPECT_EQ(odemeKilidi(), 0);
    oturum().gYazmaHakki = true;

    const std::optional<report::Document> bordro = OnizlemeSayfalari([&] { tikla("CMD_YAZDIR"); });
    ASSERT_TRUE(bordro.has_value());
    EXPECT_EQ(odemeKilidi(), 1);
    EXPECT_EQ(odemeler(), (std::vector<QVariantList>{{QStringLiteral("KÜÇÜK ATÖLYE"), 3000, 2000},
                                                     {QStringLiteral("ORTAK OTOMOTİV"), 3000, 1000},
                                                     {QStringLiteral("BÜYÜK FABRİKA"), 0, 0}}));
    // The box is cleared and the locked month shown again from what was stored.
    EXPECT_FALSE(p().CHK_AY_KILITLE()->isChecked());
    EXPECT_FALSE(p().CHK_AY_KILITLE()->isEnabled());
    EXPECT_TRUE(p().LBL_KILIT()->isVisible());
    // The grid has been filled again by the print itself, without goster(), so the cells read from
    // here on hold stored values.
    ASSERT_EQ(g()->maxRows(), 3);
    const int kucuk = satir(QStringLiteral("KÜÇÜK ATÖLYE"));
    EXPECT_EQ(g()->text(kucuk, 9), QStringLiteral("3.000,00"));
    // Locking reaches beyond the paid cell: the last column, 16, is locked too.
    EXPECT_TRUE(g()->isLocked(kucuk, 9));
    EXPECT_TRUE(g()->isLocked(kucuk, 16));
    EXPECT_EQ(g()->cellBackColor(kucuk, 9), QColor(255, 255, 213));
    // Whatever would change a payment is off while the month is locked; only opening the lock is
    // left.
    for (const char* d : {"CMD_SIFIRLA", "CMD_AKTAR", "CMD_KAYDET"})
        EXPECT_FALSE(dugme(d)->isEnabled()) << d;
    EXPECT_TRUE(dugme("CMD_KILIT_KALDIR")->isEnabled());

    // The payroll as printed, through a PDF.
    const report::Page& sayfa = bordro->page(0);
    // Only the two ticked workplaces are printed, though the grid lists three.
    EXPECT_EQ(sayfa.findAll(QStringLiteral("FLD_ISLETME")).size(), 2u);
    const QString pdf = m_klasor.file(QStringLiteral("odeme.pdf"));
    ASSERT_TRUE(report::writePdf(*bordro, pdf));
    // pdftotext has to be installed where the tests run. "-layout" keeps the columns in place and
    // "-" sends the text to standard output.
    const QString metin = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // The totals are 3.000 + 3.000 = 6.000,00 paid and 2.000 + 1.000 = 3.000,00 earned; the latter
    // text is also each row's paid amount.
    for (const char* beklenen :
         {"İŞLETME DEVLET KATKISI ÖDEME BORDROSU", "ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ",
          "2023 Mart", "KÜÇÜK ATÖLYE", "ORTAK OTOMOTİV", "3400012345", "TOPLAMLAR", "6.000,00",
          "3.000,00", "Okul Müdürü", "Hasan Kaya", "Vergi Sicil No"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen << "\n" << metin.toStdString();

    // Opening the lock makes the payments editable again.
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    tikla("CMD_KILIT_KALDIR");
    EXPECT_EQ(odemeKilidi(), 0);
    EXPECT_FALSE(p().LBL_KILIT()->isVisible());
    EXPECT_TRUE(p().CHK_AY_KILITLE()->isEnabled());
    EXPECT_EQ(g()->maxRows(), 0) << "the month is loaded again";
    // Opening the lock leaves the grid empty, so the payments must be loaded before a cell can be
    // checked.
    goster();
    EXPECT_FALSE(g()->isLocked(1, 9));
}

TEST_F(OdemeBordrosuPenceresiTest, BankListPrintsTheEarnedContributionInBankOrder)
{
    QFile ayar(oturum().gProgramYolu + QStringLiteral("/ODEME_EMRI_KATKI_PAYI.INI"));
    ASSERT_TRUE(ayar.open(QIODevice::WriteOnly));
    ayar.write("MEB\r\nÇANKAYA MALMÜDÜRLÜĞÜ\r\n");
    // Closed before the list is printed, so that the lines are on disk when they are read. The
    // second line is the one the list's heading starts with.
    ayar.close();
    // Changed before the window loads, as a workplace's bank text is read along with the
    // workplace.
    okulSql(1, QStringLiteral("UPDATE isletme_Bilgisi SET K_BankaID = 2 WHERE K_Adi = 'KÜÇÜK ATÖLYE'"));
    ac();
    goster({QStringLiteral("KÜÇÜK ATÖLYE"), QStringLiteral("ORTAK OTOMOTİV"),
            QStringLiteral("BÜYÜK FABRİKA")});
    odenenYaz(QStringLiteral("KÜÇÜK ATÖLYE"), QStringLiteral("3000"));
    odenenYaz(QStringLiteral("ORTAK OTOMOTİV"), QStringLiteral("3000"));
    const std::optional<report::Document> liste =
        OnizlemeSayfalari([&] { tikla("CMD_BANKA_LISTESI"); });
    ASSERT_TRUE(liste.has_value());
    // The grid itself is put in bank order, not just the printed list. Each row is compared with
    // the one above, and equal banks may follow each other. Turkish collation is needed because
    // plain character order would put letters such as Ç and İ after Z.
    for (int r = 2; r <= g()->maxRows(); ++r)
        EXPECT_LE(db::compareTurkish(g()->text(r - 1, 4), g()->text(r, 4)), 0);
    const report::Page& sayfa = liste->page(0);
    EXPECT_TRUE(sayfa.find(QStringLiteral("FLD_BASLIK"))->text.startsWith(
        QStringLiteral("ÇANKAYA MALMÜDÜRLÜĞÜ ......./")));
    // The three lists are matched by index, one entry for each printed workplace.
    QStringList isletmeler, katkilar, hesaplar;
    for (const report::PageItem* i : sayfa.findAll(QStringLiteral("FLD_ISLETME")))
        isletmeler << i->text;
    for (const report::PageItem* i : sayfa.findAll(QStringLiteral("FLD_KATKI")))
        katkilar << i->text;
    for (const report::PageItem* i : sayfa.findAll(QStringLiteral("FLD_HESAP_ADI")))
        hesaplar << i->text;
    ASSERT_EQ(isletmeler.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // The expected amount is picked by name, so the test does not depend on which bank comes
        // first. BÜYÜK FABRİKA has no payment but is ticked: it is still listed, with an empty
        // amount.
        const QString beklenen = isletmeler[i] == u"KÜÇÜK ATÖLYE"     ? QStringLiteral("2.000,00")
                                 : isletmeler[i] == u"ORTAK OTOMOTİV" ? QStringLiteral("1.000,00")
                                                                      : QString();
        EXPECT_EQ(katkilar.value(i), beklenen) << isletmeler[i].toStdString();
        EXPECT_EQ(hesaplar.value(i), QString());
    }
    // 2.000 + 1.000; the row without an amount adds nothing.
    EXPECT_EQ(sayfa.find(QStringLiteral("FLD_TOPLAM_KATKI1"))->text, QStringLiteral("#3.000,00#TL'nin"));
    EXPECT_EQ(odemeKilidi(), 0) << "the lock box was not ticked";
}

// Rates the month table does not have: nothing earned can be computed, and the user is told.
TEST_F(OdemeBordrosuPenceresiTest, WithoutTheMonthsRatesTheEarnedColumnsStayEmptyAndTheUserIsTold)
{
    // Only the small size class loses its rate: HakedilenKatki has no value when the divisor is 0.
    // ORTAK OTOMOTİV, with its staff of 20, counts with the other class's rate.
    okulSql(1, QStringLiteral("UPDATE AsgariUcret SET KucukIsletme_DevletKatkisiOrani2 = 0"));
    // Loads the fixed data again after the update and before the window opens, so that the changed
    // rate is the one in use.
    SabitBilgileriYukle();
    ac();
    goster({QStringLiteral("KÜÇÜK ATÖLYE"), QStringLiteral("ORTAK OTOMOTİV")});
    p().TXT_AKTARILACAK_TUTAR()->setText(QStringLiteral("3000"));
    const int mesajlar = static_cast<int>(m_dialoglar.messages().size());
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    tikla("CMD_AKTAR");
    const int kucuk = satir(QStringLiteral("KÜÇÜK ATÖLYE"));
    // The amount paid is kept even though nothing can be computed from it. Column 12 is emptied as
    // well, rather than showing the full contribution as still due.
    EXPECT_EQ(g()->text(kucuk, 9), QStringLiteral("3.000,00"));
    EXPECT_EQ(g()->text(kucuk, 11), QString());
    EXPECT_EQ(g()->text(kucuk, 12), QString());
    // The missing rate does not stop the transfer for the other rows: 3.000 / 3 = 1.000.
    EXPECT_EQ(g()->text(satir(QStringLiteral("ORTAK OTOMOTİV")), 11), QStringLiteral("1.000,00"));
    ASSERT_EQ(static_cast<int>(m_dialoglar.messages().size()), mesajlar + 2) << "the question, one warning";
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.contains(
        QStringLiteral("devlet katkısı oranları asgari ücret tablosunda girilmemiş")));
}

TEST_F(OdemeBordrosuPenceresiTest, AWorkplacesStudentsAreListedUnderTheirOwnSchools)
{
    ac();
    goster();
    const int ortak = satir(QStringLiteral("ORTAK OTOMOTİV"));
    // A double-click on the paid cell edits it; anywhere else it lists the students.
    Q_EMIT g()->doubleClicked(ortak, 9);
    EXPECT_FALSE(p().FRA_OGRENCI()->isVisible());
    Q_EMIT g()->doubleClicked(ortak, 2);
    ASSERT_TRUE(p().FRA_OGRENCI()->isVisible());
    // The workplace list is disabled while the students are shown, and CMD_KAPAT enables it again.
    EXPECT_FALSE(p().FRA_ISLETME()->isEnabled());
    EXPECT_EQ(p().FRA_OGRENCI()->title(), QStringLiteral(" ORTAK OTOMOTİV (Personel Sayısı:20) "));
    grid::SpreadGrid* o = p().SPR_OGRENCI();
    ASSERT_EQ(o->maxRows(), 4);
    // Students come school by school: the first three rows belong to school 1 and the fourth to
    // school 3.
    EXPECT_EQ(o->text(1, 1), QStringLiteral("1-ATATÜRK MESLEKİ VE TEKNİK ANADOLU LİSESİ"));
    EXPECT_EQ(o->text(4, 1), QStringLiteral("3-CUMHURİYET MESLEKİ EĞİTİM MERKEZİ"));
    // The number is kept as text; as a number it would lose its leading zeros.
    EXPECT_EQ(o->text(4, 4), QStringLiteral("0042"));
    EXPECT_EQ(p().TXT_OGRENCI_SAYISI()->text(), QStringLiteral("4"));
    // The students' sum agrees with the contribution the payments grid shows for this workplace.
    EXPECT_EQ(p().TXT_OGRENCI_KATKI()->text(), QStringLiteral("10.200,00"));
    // Listing the students reads school 3 as well, and the user's own school must be the working
    // one again afterwards.
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    tikla("CMD_KAPAT");
    EXPECT_FALSE(p().FRA_OGRENCI()->isVisible());
    EXPECT_TRUE(p().FRA_ISLETME()->isEnabled());
}

TEST_F(OdemeBordrosuPenceresiTest, TheAmountBoxTakesDigitsAndTheCommaOnly)
{
    ac();
    QLineEdit* kutu = p().TXT_AKTARILACAK_TUTAR();
    kutu->setFocus();
    // Sends the key press straight to the box, with both its key code and its text: QLineEdit
    // inserts the text, while a key such as Backspace works by its code.
    const auto bas = [&](int tus, const QString& yazi) {
        QKeyEvent olay(QEvent::KeyPress, tus, Qt::NoModifier, yazi);
        QApplication::sendEvent(kutu, &olay);
    };
    bas(Qt::Key_1, QStringLiteral("1"));
    bas(Qt::Key_A, QStringLiteral("a"));
    bas(Qt::Key_Period, QStringLiteral("."));
    bas(Qt::Key_5, QStringLiteral("5"));
    bas(Qt::Key_Comma, QStringLiteral(","));
    bas(Qt::Key_2, QStringLiteral("2"));
    bas(Qt::Key_Backspace, QString());
    bas(Qt::Key_Return, QStringLiteral("\r"));
    // The text grows to "1", then "15", "15," and "15,2"; the letter and the dot are dropped on
    // the way. Backspace still works and takes the 2 away, and Return adds nothing.
    EXPECT_EQ(kutu->text(), QStringLiteral("15,"));
    EXPECT_TRUE(p().isVisible()) << "Enter is passed over";
}

// The workplace payroll offers the payment payroll; a month picked there is the working month.
TEST_F(OdemeBordrosuPenceresiTest, ThePayrollWindowOpensThePaymentPayroll)
{
    // Cleared first, so that the entry found below can only come from
    // DevletKatkisiPencereleriniKaydet(), and again at the end so that no entry is left for the
    // tests that follow.
    PencereKayitlariniTemizle();
    DevletKatkisiPencereleriniKaydet();
    EXPECT_TRUE(PencereKayitliMi(QStringLiteral("Frm_DevletKatkisiOdemeBordrosu")));
    Frm_DevletKatkisiIsletmeBordrosu bordro;
    bordro.show();
    QApplication::processEvents();
    QString acilan;
    // Must be started before the click, which does not return while the modal window is open. The
    // timer fires in that window's own event loop, notes the title and closes the window, which
    // lets the click return. If another window or none is active, acilan stays empty and the check
    // below fails.
    QTimer::singleShot(50, [&] {
        if (auto* w = qobject_cast<Frm_DevletKatkisiOdemeBordrosu*>(QApplication::activeModalWidget())) {
            acilan = w->windowTitle();
            w->reject();
        }
    });
    bordro.dugme(QStringLiteral("CMD_ODEME_BORDROSU"))->click();
    EXPECT_EQ(acilan, QStringLiteral("İŞLETME DEVLET KATKISI ÖDEME BORDROSU"));
    PencereKayitlariniTemizle();
}

} // namespace
