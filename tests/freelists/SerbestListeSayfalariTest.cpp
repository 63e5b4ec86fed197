// The older page renderer: the page arithmetic and the pages it prints.
#include "freelists/Form_Serbest_Liste.h"
#include "freelists/SerbestListeSayfalari.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/servers/LocalPrintServer.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

using namespace freelists;

// Checks how rows are divided among pages and then that the printed PDF shows the same division.
// This helper gives the A4 settings with margins of 20 mm that the arithmetic checks use directly
// and the printing tests receive through numarali(). The printing tests fill a grid with numbered
// rows, pass it to Hazirla() and queue a printer choice before Yazdir(), so a row's text tells
// which page it landed on.
SayfaAyarlari a4(bool basliklar, bool herSayfaya)
{
    SayfaAyarlari ayar;
    ayar.kagit = QStringLiteral("A4");
    ayar.ust = 20;
    ayar.alt = 20;
    ayar.basliklar = basliklar;
    ayar.basliklarHerSayfaya = herSayfaya;
    return ayar;
}

TEST(SerbestListeSayfalari, RowsPerPageAndTheRowsEachPageCarries)
{
    // The printable height is divided by the row height and one row is taken off. A4 gives 297 -
    // 40 = 257, then 257 div 5 = 51, less one is 50. At half size a row counts as 3 mm: 257 div 3
    // = 85, less one is 84.
    EXPECT_EQ(SayfaBasinaSatir(a4(true, false)), 50);
    EXPECT_EQ(SayfaSayisi(a4(true, false), 40), 1);
    SayfaAyarlari dar;  // "Dar Form" 282 mm, 20/20: 242 div 5 − 1
    EXPECT_EQ(SayfaBasinaSatir(dar), 47);
    SayfaAyarlari sigdirilmis = a4(true, false);
    sigdirilmis.sigdirma = 0.5;  // rows of 2.5 mm round to 3
    EXPECT_EQ(SayfaBasinaSatir(sigdirilmis), 84);

    // First and last row for 120 rows at 50 a page. A heading takes one row: printed once it
    // shortens only page 1 to 49, so page 2 runs from 50 to 99; printed on every page it leaves 49
    // each, so page 2 ends at 98. The last page stops at row 120.
    struct Durum {
        bool basliklar, herSayfaya;
        int sayfa, ilk, son;
    } const durumlar[] = {
        {true, false, 1, 1, 49},  {true, false, 2, 50, 99},   {true, false, 3, 100, 120},
        {true, true, 1, 1, 49},   {true, true, 2, 50, 98},    {true, true, 3, 99, 120},
        {false, false, 1, 1, 50}, {false, false, 2, 51, 100}, {false, false, 3, 101, 120},
    };
    for (const auto& d : durumlar) {
        const auto ayar = a4(d.basliklar, d.herSayfaya);
        EXPECT_EQ(IlkSatir(ayar, d.sayfa), d.ilk) << d.basliklar << d.herSayfaya << " page " << d.sayfa;
        EXPECT_EQ(SonSatir(ayar, d.sayfa, 120), d.son) << d.basliklar << d.herSayfaya << " page " << d.sayfa;
    }
    // Headings once: 49 + 50 = 99 rows fill two pages and the other 21 need a third.
    EXPECT_EQ(SayfaSayisi(a4(true, false), 120), 3);
    EXPECT_EQ(SayfaSayisi(a4(true, true), 120), 3);
    // 150 rows fill three pages exactly, and no empty fourth page may follow.
    EXPECT_EQ(SayfaSayisi(a4(false, false), 150), 3);
}

// Rows "Satır1" .. "Satır<n>" under the headings "Öğrenci" and "Sınıf".
void satirlarYaz(grid::SpreadGrid& izgara, int satirlar)
{
    izgara.setMaxCols(2);
    izgara.setMaxRows(satirlar);
    izgara.setColWidth(1, 12);
    izgara.setColWidth(2, 6);
    izgara.setText(0, 1, QStringLiteral("Öğrenci"));
    izgara.setText(0, 2, QStringLiteral("Sınıf"));
    for (int r = 1; r <= satirlar; ++r) {
        izgara.setText(r, 1, QStringLiteral("Satır%1").arg(r));
        // Row 1 gets a text too long for its column of width 6, so the first page must show it
        // shortened.
        izgara.setText(r, 2, r == 1 ? QStringLiteral("Çok uzun bir sınıf adı") : QStringLiteral("10"));
    }
}

// Headings appear on the first page only, and the page number goes to the bottom. The title
// doubles as the name of the print job unless it is empty.
SayfaAyarlari numarali(const QString& baslik)
{
    auto ayar = a4(true, false);
    ayar.ustBaslik = baslik;
    ayar.sayfaNo = true;
    ayar.sayfaNoAlt = true;
    return ayar;
}

TEST(SerbestListeSayfalari, PrintedPagesCarryTheirRowsHeadingsAndTitles)
{
    grid::SpreadGrid izgara;
    // Sixty rows make two pages: 49 beside the heading row, then the remaining 11.
    satirlarYaz(izgara, 60);
    const auto ayar = numarali(QStringLiteral("Şube Listesi"));

    ui::ScriptedDialogs dialoglar;
    // Puts the scripted dialogs in place of the real ones for this scope, so it has to be set
    // before anything asks.
    ui::ScopedDialogs kapsam(dialoglar);
    TempFolder klasor;
    Form_Serbest_Liste pencere;
    pencere.Hazirla(&izgara, ayar);
    EXPECT_EQ(pencere.sayfaEtiketi(), QStringLiteral("Sayfa : 1 / 2"));
    EXPECT_DOUBLE_EQ(pencere.AktifOran(), 0.6);
    // Page 3 does not exist, so the window stops at the last one, 2.
    pencere.SayfaDegistir(3);
    EXPECT_EQ(pencere.Aktif_Sayfa_Numarasi(), 2);
    EXPECT_FALSE(pencere.sayfaResmi().isNull());

    const QString pdf = klasor.path() + QStringLiteral("/sayfalar.pdf");
    dialoglar.queuePrinterPdf(pdf);
    ASSERT_TRUE(pencere.Yazdir());
    // The extracted text has a form feed after each page; skipping empty parts drops the piece
    // behind the last one, so the list size equals the page count.
    const QStringList sayfalar = pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(sayfalar.size(), 2);
    EXPECT_TRUE(sayfalar[0].contains(QStringLiteral("Şube Listesi")));
    EXPECT_TRUE(sayfalar[0].contains(QStringLiteral("Öğrenci")));
    // Rows 49 and 50 are the two sides of the page break worked out by SonSatir() and IlkSatir().
    EXPECT_TRUE(sayfalar[0].contains(QStringLiteral("Satır49")));
    EXPECT_TRUE(sayfalar[0].contains(QStringLiteral("...")));  // the long class name is cut
    EXPECT_FALSE(sayfalar[0].contains(QStringLiteral("Satır50")));
    EXPECT_TRUE(sayfalar[1].contains(QStringLiteral("Satır50")));
    EXPECT_TRUE(sayfalar[1].contains(QStringLiteral("Satır60")));
    EXPECT_FALSE(sayfalar[1].contains(QStringLiteral("Öğrenci"))) << "headings once";
    EXPECT_FALSE(sayfalar[1].contains(QStringLiteral("Şube Listesi")));
    // The dialog offered the pages there are and the page shown; the job is named after the list.
    EXPECT_EQ(dialoglar.offeredPages().first, 1);
    EXPECT_EQ(dialoglar.offeredPages().last, 2);
    EXPECT_TRUE(dialoglar.offeredPages().currentPage);
    EXPECT_EQ(dialoglar.printerDocName(), QStringLiteral("Şube Listesi"));
}

TEST(SerbestListeSayfalari, OnlyTheChosenPagesAndCopiesArePrintedUnderTheListsName)
{
    grid::SpreadGrid izgara;
    satirlarYaz(izgara, 120);  // three pages
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    TempFolder klasor;
    Form_Serbest_Liste pencere;
    // No top title: the job carries the list's name.
    pencere.Hazirla(&izgara, numarali(QString()), QStringLiteral("Staj Öğrencileri"));
    ASSERT_EQ(pencere.Sayfa_Sayisi(), 3);
    const QString pdf = klasor.path() + QStringLiteral("/aralik.pdf");
    // Pages 2 to 2, two copies.
    dialoglar.queuePrinter({pdf, QString(), 2, 2, false, 2});
    ASSERT_TRUE(pencere.Yazdir());
    EXPECT_EQ(dialoglar.printerDocName(), QStringLiteral("Staj Öğrencileri"));
    const QStringList sayfalar = pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // One page in two copies comes out as two pages of the PDF, both the same.
    ASSERT_EQ(sayfalar.size(), 2);
    for (const QString& s : sayfalar) {
        // Page 2 holds rows 50 to 99, so the neighbours 49 and 100 would betray a wrong range.
        EXPECT_TRUE(s.contains(QStringLiteral("Satır50"))) << s.toStdString();
        EXPECT_FALSE(s.contains(QStringLiteral("Satır49")));
        EXPECT_FALSE(s.contains(QStringLiteral("Satır100")));
    }
    // The job name also ends up in the PDF's own properties.
    EXPECT_TRUE(runPdfTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Staj Öğrencileri")));

    // Without any printer the renderer's own message, and no dialog.
    dialoglar.clear();
    dialoglar.setHasPrinter(false);
    EXPECT_FALSE(pencere.Yazdir());
    ASSERT_EQ(dialoglar.messages().size(), 1);
    EXPECT_EQ(dialoglar.lastMessage().message.text, QStringLiteral("Sistemde Yüklü Bir Yazıcı Yok."));
}

TEST(SerbestListeSayfalari, AQueueThatRefusesJobsIsReportedAndThePrintFails)
{
    // Needs a CUPS scheduler started for the test; where there is none the case is skipped rather
    // than failed.
    LocalPrintServer sunucu;
    if (!sunucu.skipReason().isEmpty())
        GTEST_SKIP() << "no CUPS scheduler for the test: " << sunucu.skipReason().toStdString();
    TempFolder klasor;
    const QString cikti = klasor.path() + QStringLiteral("/cikti.pdf");
    const QString kuyruk = QStringLiteral("Nuvri_PDF");
    ASSERT_TRUE(sunucu.addPdfQueue(kuyruk, cikti)) << sunucu.log().toStdString();
    // The queue still exists and can be chosen, but it turns new jobs away, so the refusal comes
    // only when the job is sent.
    ASSERT_TRUE(sunucu.rejectJobs(kuyruk));

    grid::SpreadGrid izgara;
    satirlarYaz(izgara, 10);
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    Form_Serbest_Liste pencere;
    pencere.Hazirla(&izgara, numarali(QStringLiteral("Şube Listesi")));
    ui::ScriptedDialogs::PrinterChoice secim;
    // Names a real queue instead of a PDF path, so the job goes through the print system.
    secim.printerName = kuyruk;
    dialoglar.queuePrinter(secim);
    EXPECT_FALSE(pencere.Yazdir());
    ASSERT_EQ(dialoglar.messages().size(), 1);
    EXPECT_EQ(dialoglar.lastMessage().message.text,
              QStringLiteral("Yazdırma işi yazıcı tarafından kabul edilmedi: Nuvri_PDF"));
    // The refusal must leave neither a waiting job nor an output file behind.
    EXPECT_TRUE(sunucu.jobs(kuyruk).isEmpty());
    EXPECT_FALSE(QFile::exists(cikti));
}

}  // namespace
}  // namespace nuvri::test
