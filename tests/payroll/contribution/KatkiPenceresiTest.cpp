// The payroll window offscreen: the month and its schools, the full run into the grids, the
// lock and the receipt marks, the printed lists in their preview and the three spreadsheets.
#include "core/startup/OturumBilgisi.h"
#include "payroll/contribution/Frm_DevletKatkisiIsletmeBordrosu.h"
#include "platform/db/TurkishCollation.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/office/SheetReader.h"
#include "platform/report/PreviewWindow.h"
#include "tests/core/report/RaporTestDestegi.h"
#include "tests/payroll/contribution/KatkiAyiOrtami.h"
#include "tests/platform/office/XlsReadBack.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QCheckBox>
#include <QDateEdit>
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

// Operates the payroll window as a user would, by button names and grid cells, and checks the
// outcome in the grids, the databases, the print previews and the written files. A run fills the
// workplace grid; after a lock, a second run reads the stored rows and opens the receipt cells;
// marks then flow between student grid, workplace grid and database. Bank lists and the two side
// panels build on those marked amounts. Grid rows and columns count from 1, while rows and columns
// of a ReadSheet count from 0.
class KatkiPenceresiTest : public KatkiAyiOrtami {
protected:
    // The base set-up comes first because the window reads the session and the databases while it
    // is built. Events are processed once so that showing the window has taken effect before a
    // test asks what is visible.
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
        // The window goes before the base cleans up, since it still works on the session and
        // databases that the base provides.
        m_pencere.reset();
        KatkiAyiOrtami::TearDown();
    }

    Frm_DevletKatkisiIsletmeBordrosu& p() { return *m_pencere; }
    // A Qt button that is disabled ignores click(), so clicking one here fails silently. Tests
    // have to check the effect of the click, not rely on the call.
    void tikla(const char* ad) { p().dugme(QString::fromLatin1(ad))->click(); }
    // Column 2 holds the workplace name. Rows are looked up by name because the order of the grid
    // can change, for example when the bank list sorts it.
    int isletmeSatiri(const QString& ad) { return p().SPR_ISLETME()->findRow(ad, 2); }

    // Runs the action and returns the pages of the preview it opened, or no value when no preview
    // came up. Tests use the empty case to show that a list had nothing to print.
    std::optional<report::Document> onizleme(const std::function<void()>& eylem)
    {
        return OnizlemeSayfalari(eylem);
    }

    // Reads the first sheet of a file in the program folder. A read error is reported as a failure
    // but does not stop the test; value(0) then gives an empty sheet, so row counts are best
    // asserted before cells are used.
    ReadSheet xls(const QString& ad)
    {
        const ReadBook kitap = readXls(oturum().gProgramYolu + u'/' + ad);
        EXPECT_TRUE(kitap.error.isEmpty()) << kitap.error.toStdString();
        return kitap.sheets.value(0);
    }

    // A locked month whose ORTAK OTOMOTİV brought the receipts of two of its four students and
    // KÜÇÜK ATÖLYE its own: 6.100,00 and 1.500,00 to pay, BÜYÜK FABRİKA nothing.
    void dekontluKilitliAy()
    {
        // The order matters: the first run stores the open month, the same button that later
        // unlocks now locks it, and the second run reads the locked rows into the grid, where the
        // receipt cells can be marked.
        tikla("CMD_KATKI_PAYI_HESAPLA");
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        tikla("CMD_KILIT_KALDIR");
        tikla("CMD_KATKI_PAYI_HESAPLA");
        grid::SpreadGrid* g = p().SPR_ISLETME();
        // The detail button works on the current row, so the cell must be chosen first. Rows 1 and
        // 4 of the student grid are those with 3.000,00 and 3.100,00, which gives the 6.100,00 for
        // this workplace.
        g->goToCell(isletmeSatiri(QStringLiteral("ORTAK OTOMOTİV")), 2);
        tikla("CMD_ISLETME_DETAYI");
        p().SPR_OGRENCI()->setText(1, 9, QStringLiteral("1"));
        p().SPR_OGRENCI()->setText(4, 9, QStringLiteral("1"));
        tikla("CMD_OGRENCI_KAYDET");
        tikla("CMD_KAPAT");
        const int kucuk = isletmeSatiri(QStringLiteral("KÜÇÜK ATÖLYE"));
        g->setText(kucuk, 13, QStringLiteral("1"));
        // Writing the cell's text does not stand for a user's click, so the signal is sent by
        // hand; the window answers it by filling the amount in column 14. The save must follow, as
        // until then the mark is in the grid alone.
        Q_EMIT g->buttonClicked(kucuk, 13);
        tikla("CMD_KAYDET");
    }
    QString veriKoku(const QString& ad) const { return oturum().gProgramYolu + u'/' + ad; }

    AcilanDosyalar m_acilanlar; // the spreadsheets are opened as the desktop would open them
    std::unique_ptr<Frm_DevletKatkisiIsletmeBordrosu> m_pencere;
};

// Checks the window before any run: the month, one line for each school with its amounts, and the
// controls of an open month. Then a school is added whose number cannot be stored as a tick.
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
    // In an open month there are no receipts to record, so the save button is off and the receipt
    // column, 13, is locked.
    EXPECT_FALSE(p().dugme(QStringLiteral("CMD_KAYDET"))->isEnabled());
    EXPECT_TRUE(p().SPR_ISLETME()->isLocked(1, 13));
    // The amounts in the grid come from each school's own database, yet the user's working school
    // must still be school 1 afterwards.
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));

    // A school numbered 10 or more is listed, but a tick on it is taken back with the reason.
    okulEkle(10, QStringLiteral("ONUNCU OKUL"), birinciOkul());
    p().KatkiDonemiHazirla();
    ASSERT_EQ(k->maxRows(), 3);
    EXPECT_EQ(k->text(3, 1), QStringLiteral("0"));
    // The stored codes have nine places with one digit each, so school 10 has no place of its own.
    // The tick is put in as a user would and must be taken back to 0; selecting all schools must
    // pass over that row as well.
    k->setText(3, 1, QStringLiteral("1"));
    Q_EMIT k->buttonClicked(3, 1);
    EXPECT_EQ(k->text(3, 1), QStringLiteral("0"));
    EXPECT_TRUE(
        m_dialoglar.lastMessage().message.text.startsWith(QStringLiteral("10 numaralı okul")));
    tikla("picSelect2");
    EXPECT_EQ(k->text(3, 1), QStringLiteral("0"));
    EXPECT_EQ(k->text(2, 1), QStringLiteral("1"));
}

// Separates what is shown from what is stored. With large workplaces hidden the grid has one line,
// but all three are stored with their running numbers, so a display choice cannot leave anyone out
// of the month.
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
    // From here the columns of one line are checked: tick, name, staff, students, wage total
    // 34.166,67 and contribution 10.200,00. Receipt mark 0 goes with an empty amount cell, not
    // with a written zero.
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
    // The sum is 1.500,00 + 10.200,00 + 3.100,00 = 14.800,00 over the three workplaces. No
    // receipts are marked yet, so the transferred total is blank and the whole sum remains to be
    // requested.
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

// Walks through the main path of a locked month: lock, read back, mark students, mark a workplace,
// save, then write the bank and student spreadsheets from what was saved. Later steps depend on
// the marks of earlier ones.
TEST_F(KatkiPenceresiTest, LockedMonthTakesReceiptMarksOfStudentsAndShowsAPartPaidWorkplaceInRed)
{
    tikla("CMD_KATKI_PAYI_HESAPLA");
    m_dialoglar.queueAnswer(ui::Answer::Yes);
    tikla("CMD_KILIT_KALDIR");
    EXPECT_TRUE(p().LBL_KILIT()->isVisible());
    EXPECT_EQ(p().dugme(QStringLiteral("CMD_KILIT_KALDIR"))->text(),
              QStringLiteral("DÖNEMİN KİLİTİNİ AÇ"));
    // The options and school ticks were stored with the lock, so they can no longer be changed,
    // while saving receipts becomes possible.
    EXPECT_FALSE(p().CHK_AY_30_GUN()->isEnabled());
    EXPECT_TRUE(p().dugme(QStringLiteral("CMD_KAYDET"))->isEnabled());
    EXPECT_TRUE(p().SPR_KURUM()->isLocked(1, 1));

    // Locking does not fill the grid with the stored rows; this run does. Column 11 then shows the
    // 2 missing days and column 15 the 103 payment days, and the receipt cell is open for marking.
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
    // While the student frame is open the workplace grid behind it is disabled, so its current row
    // cannot move away from the workplace whose students are shown. Closing the frame enables it
    // again.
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
    // Two of four students marked makes the workplace part paid: mark 2, a red cell and 3.000,00 +
    // 3.100,00 = 6.100,00 to pay. The cell is locked because its value now follows from the
    // students and must not be set by hand.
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
    // The part-paid line goes through this save with its 2 and 6100 intact, the workplace marked
    // by hand gets its full 1500, and the untouched one is stored with 0 and 0.
    EXPECT_EQ(kurumSatirlari(QStringLiteral(
                  "SELECT IsletmeAdi, OdemeYapildi, OdenenKatkiPayi FROM IsletmeKatkiPaylari "
                  "ORDER BY Sira")),
              (std::vector<QVariantList>{{QStringLiteral("KÜÇÜK ATÖLYE"), 1, 1500},
                                         {QStringLiteral("ORTAK OTOMOTİV"), 2, 6100},
                                         {QStringLiteral("BÜYÜK FABRİKA"), 0, 0}}));
    // The student of KÜÇÜK ATÖLYE was never marked in the student grid; the mark arrives through
    // the workplace's save, which passes a full receipt on to the students.
    EXPECT_EQ(
        okulSatirlari(
            1, QStringLiteral("SELECT OdemeYapildi FROM OgrenciKatkiPaylari WHERE TCKimlikNo = ?"),
            {kucuk.tc}),
        (std::vector<QVariantList>{{1}}));

    // The bank list sorts the workplace grid by bank and keeps it so; the part-paid workplace
    // counts only its students whose receipts came.
    tikla("CMD_EXCEL_BANKA");
    // Each bank name in column 4 is compared with the one above it by Turkish rules, since plain
    // code order would place Turkish letters wrongly. Equal neighbours are allowed.
    for (int satir = 2; satir <= g->maxRows(); ++satir)
        EXPECT_LE(db::compareTurkish(g->text(satir - 1, 4), g->text(satir, 4)), 0);
    const ReadSheet banka = xls(QStringLiteral("Banka Listesi.xls"));
    EXPECT_TRUE(m_acilanlar.yollar().last().endsWith(QStringLiteral("/Banka Listesi.xls")));
    ASSERT_EQ(banka.rows, 3u) << "the heading and the two workplaces with an amount to pay";
    QStringList adlar;
    for (unsigned r = 1; r < banka.rows; ++r)
        adlar << banka.at(r, 1).toString();
    EXPECT_TRUE(adlar.contains(QStringLiteral("ORTAK OTOMOTİV")));
    // Counts and amounts are numbers an accountant can add up; the account and tax numbers stay
    // texts.
    for (unsigned r = 1; r < banka.rows; ++r) {
        // The line is searched by name because its place depends on the sort by bank. The check
        // just before this loop makes sure that the name is there, so the block cannot be skipped
        // for lack of it.
        if (banka.at(r, 1).toString() != u"ORTAK OTOMOTİV")
            continue;
        EXPECT_EQ(banka.at(r, 6), QVariant(2.0));
        EXPECT_EQ(banka.at(r, 13), QVariant(6100.0));
        EXPECT_EQ(banka.at(r, 14), QVariant(62.0));
        EXPECT_EQ(banka.at(r, 4).typeId(), QMetaType::QString);
        EXPECT_EQ(banka.at(r, 9).typeId(), QMetaType::QString);
        // Reads the same file with the program's own reader, whose rows and columns count from 1.
        // Column 13 of the other reader is column 14 here, and row r becomes r + 1. Number 6100
        // comes back as plain text without separators.
        const office::SheetData okunan = office::readSheet(veriKoku(QStringLiteral("Banka Listesi.xls")));
        EXPECT_EQ(okunan.kind(int(r) + 1, 14), office::SheetCellKind::Number);
        EXPECT_EQ(okunan.cell(int(r) + 1, 14), QStringLiteral("6100"));
        EXPECT_EQ(okunan.kind(int(r) + 1, 5), office::SheetCellKind::Text);
    }
    EXPECT_EQ(banka.at(0, 7).toString(),
              QStringLiteral("İşletmenin Öğrenciye Ödeyeceği Toplam Ücret"));

    // The student payroll of a locked month reads the stored rows.
    tikla("CMD_EXCEL_OGRENCI");
    const ReadSheet ogrenci = xls(QStringLiteral("Öğrenci Bordrosu.xls"));
    // Seven rows are the heading and the six students of the three workplaces: one, four and one.
    ASSERT_EQ(ogrenci.rows, 7u);
    EXPECT_EQ(ogrenci.at(0, 5).toString(), QStringLiteral("SGK Gün"));
    for (unsigned r = 1; r < ogrenci.rows; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(ogrenci.at(r, 2).typeId(), QMetaType::QString); // the TC number
        EXPECT_EQ(ogrenci.at(r, 3).typeId(), QMetaType::QString); // the school number
        EXPECT_EQ(ogrenci.at(r, 5).typeId(), QMetaType::Double);  // the days
        // An empty contribution cell is accepted; where there is a value it has to be a number and
        // not a formatted text.
        if (ogrenci.at(r, 7).isValid())
            EXPECT_EQ(ogrenci.at(r, 7).typeId(), QMetaType::Double); // the contribution
    }
    EXPECT_EQ(
        m_dialoglar.lastMessage().message.text.contains(QStringLiteral("Öğrenci Bordrosu.xls")),
        true);
}

// "Tüm Dekontlar Geldi" and "Dekont İşaretlerini Kaldır" leave the part-paid workplace (red, mark
// 2) as its students' marks made it: marking it would store its whole contribution as paid (the
// save keeps a red cell's 2, with the amount the picture put in), unmarking it would store 0 paid
// while its students keep their receipts.
TEST_F(KatkiPenceresiTest, SelectAllAndDeselectAllLeaveThePartPaidWorkplaceAsItsStudentsMadeIt)
{
    dekontluKilitliAy();
    grid::SpreadGrid* g = p().SPR_ISLETME();
    // Limited to the part-paid workplace, whose students are spread over two schools. The marks
    // are read once before the buttons are used and compared after every save.
    const QString ogrenciIsaretleri =
        QStringLiteral("SELECT TCKimlikNo, OdemeYapildi FROM OgrenciKatkiPaylari "
                       "WHERE IsletmeAdi = 'ORTAK OTOMOTİV' ORDER BY TCKimlikNo");
    const std::vector<QVariantList> birinciOkul = okulSatirlari(1, ogrenciIsaretleri);
    const std::vector<QVariantList> ucuncuOkul = okulSatirlari(3, ogrenciIsaretleri);
    ASSERT_EQ(birinciOkul.size() + ucuncuOkul.size(), 4u);

    struct Durum {
        const char* resim;
        // The grid's receipt and amount cells of KÜÇÜK ATÖLYE, ORTAK OTOMOTİV, BÜYÜK FABRİKA.
        QStringList hucreler;
        std::vector<QVariantList> saklanan;
    };
    // The two cases run one after the other in the same window, so the second starts from the
    // cells and rows saved by the first. In a cell text the mark is followed by a blank and the
    // amount; a 0 with nothing after the blank means an empty amount.
    const Durum durumlar[] = {
        {"picSelect4",
         {QStringLiteral("1 1.500,00"), QStringLiteral("2 6.100,00"), QStringLiteral("1 3.100,00")},
         {{QStringLiteral("KÜÇÜK ATÖLYE"), 1, 1500},
          {QStringLiteral("ORTAK OTOMOTİV"), 2, 6100},
          {QStringLiteral("BÜYÜK FABRİKA"), 1, 3100}}},
        {"picDeselect4",
         {QStringLiteral("0 "), QStringLiteral("2 6.100,00"), QStringLiteral("0 ")},
         {{QStringLiteral("KÜÇÜK ATÖLYE"), 0, 0},
          {QStringLiteral("ORTAK OTOMOTİV"), 2, 6100},
          {QStringLiteral("BÜYÜK FABRİKA"), 0, 0}}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.resim);
        tikla(d.resim);
        QStringList hucreler;
        for (const char* ad : {"KÜÇÜK ATÖLYE", "ORTAK OTOMOTİV", "BÜYÜK FABRİKA"}) {
            const int satir = isletmeSatiri(QString::fromUtf8(ad));
            hucreler << g->text(satir, 13) + u' ' + g->text(satir, 14);
        }
        EXPECT_EQ(hucreler.join(QStringLiteral(" | ")), d.hucreler.join(QStringLiteral(" | ")));
        const int ortak = isletmeSatiri(QStringLiteral("ORTAK OTOMOTİV"));
        // Colour and lock are checked along with the value, because the save tells a part-paid
        // line by its red cell. A line that kept its 2 but lost the red could be stored
        // differently.
        EXPECT_EQ(g->cellBackColor(ortak, 13), QColor(255, 0, 0));
        EXPECT_TRUE(g->isLocked(ortak, 13));

        // The grid may look right and the save still go wrong, so the rows are read back from
        // Kurum, and the students' marks from both schools, after each button.
        tikla("CMD_KAYDET");
        EXPECT_EQ(kurumSatirlari(QStringLiteral("SELECT IsletmeAdi, OdemeYapildi, OdenenKatkiPayi "
                                                "FROM IsletmeKatkiPaylari ORDER BY Sira")),
                  d.saklanan);
        EXPECT_EQ(okulSatirlari(1, ogrenciIsaretleri), birinciOkul);
        EXPECT_EQ(okulSatirlari(3, ogrenciIsaretleri), ucuncuOkul);
    }
}

// Produces the lists of a month that is not locked and shows by the dump that none of them writes
// to the databases. Such lists take their figures from a fresh computation.
TEST_F(KatkiPenceresiTest, ListsOfAnOpenMonthComputeWithoutStoring)
{
    tikla("CMD_KATKI_PAYI_HESAPLA");
    const QString once = katkiDokumu();
    // Takes the tick off one of three workplaces. The lists below cover the ticked ones, which
    // explains three rows with the heading, two payroll pages and two lines in the workplace
    // payroll.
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
    // Switches the list to the students without a receipt. In an open month nobody has one, so
    // this choice gives a page where the first gave none.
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

// The Ziraat Bankası panel: the bank grid of the ticked workplaces with an amount to pay, the
// institution's settings kept between runs, a text file and the three spreadsheets.
TEST_F(KatkiPenceresiTest, ZiraatPanelBuildsTheBankGridAndWritesTheBanksFiles)
{
    okulSql(1, QStringLiteral("UPDATE isletme_Bilgisi SET K_HesapSahibi = 'AHMET CAN YILMAZ', "
                              "K_HesapTCKimlikNo = '12345678901' WHERE K_Adi = 'KÜÇÜK ATÖLYE'"));
    // The account holder was written to the workplace's record before this, because the runs in
    // here bring the workplace data into the grid.
    dekontluKilitliAy();
    ZiraatPaneli* z = p().FRA_ZIRAAT();
    EXPECT_EQ(z->SPR_BANKA_BILGILERI()->text(1, 2), oturum().gOkulAdi) << "no settings yet";
    EXPECT_EQ(z->SPR_ODEME_BILGILERI()->text(1, 2), QStringLiteral("2023 Mart DEVLET KATKISI İADE"));
    EXPECT_EQ(z->SPR_ODEME_BILGILERI()->text(2, 2),
              QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

    // Nothing ticked: an empty bank grid, and no spreadsheet.
    tikla("picDeselect1");
    tikla("CMD_ZIRAAT");
    ASSERT_TRUE(z->isVisible());
    EXPECT_EQ(z->SPR_BANKA()->maxRows(), 0);
    EXPECT_EQ(z->SPR_ODEME_BILGILERI()->text(3, 2), QStringLiteral("0"));
    // With no line in the bank grid the three buttons must not leave a file behind. The folder is
    // checked for any spreadsheet, whatever its name, so this has to come before the first real
    // export.
    for (const char* d : {"CMD_ZIRAAT_EXCEL", "CMD_ZIRAAT_TIP2_EXCEL", "CMD_ZIRAAT_TIP3_EXCEL"})
        z->dugme(QString::fromLatin1(d))->click();
    EXPECT_TRUE(QDir(oturum().gProgramYolu).entryList({QStringLiteral("*.xls")}).isEmpty());
    z->dugme(QStringLiteral("CMD_ZIRAAT_KAPAT"))->click();
    EXPECT_FALSE(z->isVisible());

    tikla("picSelect1");
    tikla("CMD_ZIRAAT");
    grid::SpreadGrid* b = z->SPR_BANKA();
    ASSERT_EQ(b->maxRows(), 2) << "BÜYÜK FABRİKA has nothing to pay";
    const int ortak = b->findRow(QStringLiteral("ORTAK OTOMOTİV"), 2);
    // Stops the test when the name was not found, since the reads below would otherwise ask for
    // cells of a row that does not exist.
    ASSERT_GT(ortak, 0);
    // Paid in part: the students whose receipts came, and their payment days.
    EXPECT_EQ(b->text(ortak, 6), QStringLiteral("2"));
    EXPECT_EQ(b->text(ortak, 7), QStringLiteral("62"));
    EXPECT_EQ(b->text(ortak, 8), QStringLiteral("6.100,00"));
    EXPECT_EQ(b->text(ortak, 3), QStringLiteral("1234567890"));
    EXPECT_EQ(b->text(ortak, 4), QStringLiteral("TR330006100519786457841326"));
    EXPECT_EQ(b->text(ortak, 9), QStringLiteral("ORTAK OTOMOTİV"));
    EXPECT_EQ(z->SPR_ODEME_BILGILERI()->text(3, 2), QStringLiteral("2"));
    // The two amounts to pay are 6.100,00 for the part-paid workplace and 1.500,00 for the other,
    // together 7.600,00.
    EXPECT_EQ(z->SPR_ODEME_BILGILERI()->text(4, 2), QStringLiteral("7.600,00"));
    const int kucuk = b->findRow(QStringLiteral("KÜÇÜK ATÖLYE"), 2);
    EXPECT_EQ(b->text(kucuk, 6), QStringLiteral("1"));
    EXPECT_EQ(b->text(kucuk, 10), QString(60, u' '));

    // Another choice of names builds the grid again.
    z->OPT_HESAP_SAHIBI(1)->click();
    // With the account holder chosen, the line is found under the person's name and carries the
    // personal identity number. The name is split before its last word: AHMET CAN is filled with
    // blanks to 30 places and YILMAZ to 60. With the workplace name, as checked above, the second
    // part is 60 blanks.
    const int sahip = b->findRow(QStringLiteral("AHMET CAN YILMAZ"), 2);
    ASSERT_GT(sahip, 0);
    EXPECT_EQ(b->text(sahip, 3), QStringLiteral("12345678901"));
    EXPECT_EQ(b->text(sahip, 9), QStringLiteral("AHMET CAN").leftJustified(30));
    EXPECT_EQ(b->text(sahip, 10), QStringLiteral("YILMAZ").leftJustified(60));
    // Goes back to the workplace names, so the files written below are built from the first
    // choice.
    z->OPT_HESAP_SAHIBI(0)->click();

    // The type 2 file, named after the institution's codes and name.
    z->SPR_BANKA_BILGILERI()->setText(2, 2, QStringLiteral("123"));
    z->SPR_BANKA_BILGILERI()->setText(3, 2, QStringLiteral("7"));
    z->dugme(QStringLiteral("CMD_ZIRAAT_TIP2_TEXT"))->click();
    const QStringList txt = QDir(oturum().gProgramYolu).entryList({QStringLiteral("Ziraat_*.Txt")});
    ASSERT_EQ(txt.size(), 1) << m_dialoglar.lastMessage().message.text.toStdString();
    // The codes are filled with zeros on the left: 123 becomes 00123 and 7 becomes 007, which
    // gives 00123007 in the file name, followed by the school's name.
    EXPECT_TRUE(txt.first().endsWith(QStringLiteral("_00123007_") + oturum().gOkulAdi +
                                     QStringLiteral(".Txt")));
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.endsWith(
        QStringLiteral(" İsimli Dosya Hazırlanmıştır.")));

    // The spreadsheets: headings on blue in white, the bank's constants; types 2 and 3 one file.
    const auto basliklar = [&](const ReadSheet& s) {
        // Collects the first row over the full width of the sheet, so a missing, extra or
        // misplaced heading shows in a single comparison.
        QStringList h;
        for (unsigned k = 0; k < s.cols; ++k)
            h << s.at(0, k).toString();
        return h;
    };
    z->dugme(QStringLiteral("CMD_ZIRAAT_EXCEL"))->click();
    const ReadSheet tip1 = xls(QStringLiteral("Mesleki Egitim Devlet Katkısı.xls"));
    EXPECT_EQ(basliklar(tip1),
              (QStringList{QStringLiteral("SIRA"), QStringLiteral("İŞLETME ADI"),
                           QStringLiteral("VERGİ NO/TC KİMLİK NO"),
                           QStringLiteral("İŞLETME IBAN NUMARASI"), QStringLiteral("ÇALIŞAN SAYISI"),
                           QStringLiteral("ÖĞRENCİ SAYISI"), QStringLiteral("OKUL GÜNÜ"),
                           QStringLiteral("ÖDENMESİ GEREKEN")}));
    EXPECT_EQ(tip1.rows, 3u);
    EXPECT_EQ(tip1.at(1, 0).typeId(), QMetaType::Double);
    EXPECT_EQ(tip1.at(1, 2).typeId(), QMetaType::QString);
    EXPECT_EQ(tip1.at(1, 7).typeId(), QMetaType::Double);
    // Colours are not part of the sheet that xls() returns, so the raw records of the file are
    // searched for them. The first data row is checked as well, to show that the blue is limited
    // to the heading.
    const QList<RawRecord> kayitlar = xlsRecords(veriKoku(QStringLiteral("Mesleki Egitim Devlet Katkısı.xls")));
    for (unsigned k = 0; k < 8; ++k) {
        const XlsCellColours renk = xlsCellColours(kayitlar, 0, k);
        EXPECT_EQ(renk.fill, 12) << "blue, column " << k;
        EXPECT_EQ(renk.font, 9) << "white, column " << k;
    }
    EXPECT_NE(xlsCellColours(kayitlar, 1, 0).fill, 12);

    z->dugme(QStringLiteral("CMD_ZIRAAT_TIP2_EXCEL"))->click();
    // Not const, because the type 3 export writes to the same file name. The type 2 contents have
    // to be read and checked before the next button replaces them.
    ReadSheet iban = xls(QStringLiteral("ZIRAAT_IBAN.xls"));
    EXPECT_EQ(basliklar(iban),
              (QStringList{QStringLiteral("Sıra No"), QStringLiteral("Ödeme Tipi"),
                           QStringLiteral("Ödeme Niteliği"), QStringLiteral("IBAN"),
                           QStringLiteral("ADI/UNVANI"), QStringLiteral("SOYADI/UNVANI"),
                           QStringLiteral("TCKN/VKN"), QStringLiteral("TUTAR"),
                           QStringLiteral("AÇIKLAMA")}));
    EXPECT_EQ(iban.at(1, 1).toString(), QStringLiteral("M01_HesabaÖdeme"));
    EXPECT_EQ(iban.at(2, 2).toString(), QStringLiteral("99_Diğer"));
    EXPECT_EQ(iban.at(2, 8).toString(), QStringLiteral("2023 Mart DEVLET KATKISI İADE"));
    EXPECT_EQ(iban.at(1, 7).typeId(), QMetaType::Double);
    EXPECT_EQ(iban.at(1, 6).typeId(), QMetaType::QString);
    z->dugme(QStringLiteral("CMD_ZIRAAT_TIP3_EXCEL"))->click();
    iban = xls(QStringLiteral("ZIRAAT_IBAN.xls"));
    EXPECT_EQ(iban.cols, 11u);
    EXPECT_EQ(iban.at(0, 1).toString(), QStringLiteral("İşlem Türü"));
    EXPECT_EQ(iban.at(0, 4).toString(), QStringLiteral("Şube Kodu"));
    // These two agree with the IBAN seen in the grid for ORTAK OTOMOTİV,
    // TR330006100519786457841326: places 5 to 9 are 00061 and places 11 to 14 are 0519. Both are
    // written without their leading zeros.
    EXPECT_EQ(iban.at(1, 3).toString(), QStringLiteral("61"));
    EXPECT_EQ(iban.at(1, 4).toString(), QStringLiteral("519"));
    const QList<RawRecord> ibanKayitlari = xlsRecords(veriKoku(QStringLiteral("ZIRAAT_IBAN.xls")));
    EXPECT_EQ(xlsCellColours(ibanKayitlari, 0, 10).fill, 12);

    // "Kapat" keeps the institution's settings for the next time.
    z->dugme(QStringLiteral("CMD_ZIRAAT_KAPAT"))->click();
    m_pencere.reset();
    // The old window is destroyed before the new one is built, so the values below can only come
    // from what was kept on closing the panel.
    m_pencere = std::make_unique<Frm_DevletKatkisiIsletmeBordrosu>();
    m_pencere->show();
    QApplication::processEvents();
    EXPECT_EQ(p().FRA_ZIRAAT()->SPR_BANKA_BILGILERI()->text(2, 2), QStringLiteral("123"));
    EXPECT_EQ(p().FRA_ZIRAAT()->SPR_BANKA_BILGILERI()->text(1, 2), oturum().gOkulAdi);
    EXPECT_EQ(p().FRA_ZIRAAT()->SPR_BANKA_BILGILERI()->text(1, 1), QStringLiteral(" Kurum Adı"));
}

// The payment-order panel: the month's amount put in, the order printed, and its fixed data kept
// between runs without the amounts.
TEST_F(KatkiPenceresiTest, PaymentOrderPanelPrintsTheOrderAndKeepsItsDataWithoutAmounts)
{
    dekontluKilitliAy();
    tikla("CMD_ODEME_EMRI");
    OdemeEmriPaneli* o = p().FRA_ODEME_EMRI();
    ASSERT_TRUE(o->isVisible());
    EXPECT_FALSE(p().FRA_ISLETME()->isEnabled());
    grid::SpreadGrid* s = o->SPR_ODEME_EMRI();
    // The panel opens with eight lines. The month's 7.600,00 stands in column 15 of the first line
    // and in column 16 of the second, so the two columns balance.
    EXPECT_EQ(s->maxRows(), 8);
    EXPECT_EQ(s->text(1, 15), QStringLiteral("7.600,00"));
    EXPECT_EQ(s->text(2, 16), QStringLiteral("7.600,00"));
    // Each code column gets its own number, so a value printed in the wrong place gives itself
    // away. Field7 of the printed order is expected to show 6, the content of column 6.
    for (int k = 1; k <= 14; ++k)
        s->setText(1, k, QString::number(k));
    // The blanks around the name are deliberate: the printed order, the kept file and the reopened
    // panel must all show it without them.
    o->kutu(OdemeEmriAlani::MuhasebeBirimAdi)->setText(QStringLiteral(" ÇANKAYA MALMÜDÜRLÜĞÜ "));
    o->kutu(OdemeEmriAlani::Onay5)->setText(QStringLiteral("Muhasebe Müdürü"));
    o->CHK_ISLEM_FISI()->setChecked(true);

    const std::optional<report::Document> emir =
        onizleme([&] { o->dugme(QStringLiteral("CMD_ODEME_EMRI_YAZDIR"))->click(); });
    ASSERT_TRUE(emir.has_value());
    // A reference into the document held by emir, which stays alive to the end of the test, so the
    // page may be used after the preview is gone.
    const report::Page& sayfa = emir->page(0);
    EXPECT_EQ(sayfa.find(QStringLiteral("lblListName"))->text, QStringLiteral("MUHASEBE İŞLEM FİŞİ"));
    EXPECT_EQ(sayfa.find(QStringLiteral("fldSaymanlikAdi"))->text,
              QStringLiteral("ÇANKAYA MALMÜDÜRLÜĞÜ"));
    EXPECT_EQ(sayfa.find(QStringLiteral("Field7"))->text, QStringLiteral("6"));
    EXPECT_EQ(sayfa.find(QStringLiteral("fldTahakkukEden"))->text, QStringLiteral("7.600,00"));
    EXPECT_EQ(sayfa.find(QStringLiteral("fldTarih"))->text,
              p().TXT_LISTE_TARIHI()->date().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(s->maxRows(), 8) << "the sums are no line of the grid";

    // The bank list takes its heading from the panel.
    const std::optional<report::Document> banka = onizleme([&] {
        // The panel is closed before the list is asked for, so the heading is shown to survive the
        // closing. Closing also writes the kept files read below.
        o->dugme(QStringLiteral("CMD_ODEME_EMRI_KAPAT"))->click();
        tikla("CMD_BANKA_LISTESI");
    });
    ASSERT_TRUE(banka.has_value());
    EXPECT_TRUE(banka->page(0).find(QStringLiteral("FLD_BASLIK"))->text.startsWith(
        QStringLiteral("ÇANKAYA MALMÜDÜRLÜĞÜ ......./")));
    EXPECT_FALSE(o->isVisible());
    EXPECT_TRUE(p().FRA_ISLETME()->isEnabled());

    // Kept: twenty lines, and the lines' codes without any amount.
    QFile ayar(veriKoku(QStringLiteral("ODEME_EMRI_KATKI_PAYI.INI")));
    ASSERT_TRUE(ayar.open(QIODevice::ReadOnly));
    const QByteArray ayarlar = ayar.readAll();
    // Twenty line ends mean twenty lines. The first is empty and the unit's name is the second;
    // Onay5 is the nineteenth, followed by an empty last one. The comparison is made on bytes, so
    // the order, the line ends and the encoding of the letters all count.
    EXPECT_EQ(ayarlar.count("\r\n"), 20);
    EXPECT_TRUE(ayarlar.startsWith("\r\nÇANKAYA MALMÜDÜRLÜĞÜ\r\n"));
    EXPECT_TRUE(ayarlar.endsWith("\r\nMuhasebe Müdürü\r\n\r\n"));
    // The kept grid is loaded into a separate one, not into the panel, so the test sees the file
    // itself and not something the panel clears while loading.
    grid::SpreadGrid kayitli;
    ASSERT_TRUE(kayitli.loadFromFile(veriKoku(QStringLiteral("ODEME_EMRI_KATKI_PAYI.SS3"))));
    EXPECT_EQ(kayitli.text(1, 6), QStringLiteral("6"));
    // Columns 15 and 16 are the amount columns. They are checked on each line, because an amount
    // left in the file would turn up in another month's order.
    for (int satir = 1; satir <= kayitli.maxRows(); ++satir)
        for (int kolon : {15, 16})
            EXPECT_EQ(kayitli.text(satir, kolon), QString()) << satir << "/" << kolon;

    // Another run: the codes and names come back, the amounts do not.
    m_pencere.reset();
    m_pencere = std::make_unique<Frm_DevletKatkisiIsletmeBordrosu>();
    m_pencere->show();
    QApplication::processEvents();
    OdemeEmriPaneli* yeni = p().FRA_ODEME_EMRI();
    EXPECT_EQ(yeni->TXT_MUHASEBE_BIRIM_ADI()->text(), QStringLiteral("ÇANKAYA MALMÜDÜRLÜĞÜ"));
    EXPECT_EQ(yeni->kutu(OdemeEmriAlani::Onay5)->text(), QStringLiteral("Muhasebe Müdürü"));
    // Column 14 holds the number typed earlier and column 17 the description of the line, so the
    // codes and texts return while the amount beside them stays empty.
    EXPECT_EQ(yeni->SPR_ODEME_EMRI()->text(1, 14), QStringLiteral("14"));
    EXPECT_EQ(yeni->SPR_ODEME_EMRI()->text(1, 15), QString());
    EXPECT_EQ(yeni->SPR_ODEME_EMRI()->text(2, 17), QStringLiteral("Verilen Gönderme Emirleri Hesabı"));
}

} // namespace
