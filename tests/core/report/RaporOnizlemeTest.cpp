// The preview set-up, the toolbar tools and the collectors' preview.
#include "core/report/BosListe.h"
#include "core/report/KenarBosluklari.h"
#include "core/report/RaporOnizleme.h"
#include "core/lib/IniFiles.h"
#include "core/report/RaporAktarim.h"
#include "platform/report/PreviewWindow.h"
#include "tests/core/report/RaporTestDestegi.h"
#include "tests/platform/report/PdfTools.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>

namespace nuvri {
namespace {

using report::PreviewWindow;

// Checks the report preview against small list reports: how its toolbar is set up, what the tools
// do before and after a run, which margins win, and what reaches the printer. Most tests build a
// list report, hand it with its handler to a preview, call calistir() and then trigger tools and
// read the resulting pages, captions or PDF files. Ready-made pages from a collector can take the
// report's place. The fixture supplies a data folder for files and scripted dialogs that answer in
// place of the user, so answers have to be queued before the tool that asks is triggered.
class RaporOnizlemeTest : public ::testing::Test {
protected:
    test::GeciciVeriKoku kok;
    ui::ScriptedDialogs d;
    // Declared after d because it refers to it; members are destroyed in reverse order, so the
    // scripted dialogs outlive their registration.
    ui::ScopedDialogs kullan{d};
};

// Runs `islem` on the modal window that the next call opens, then closes that window.
void modalPencerede(std::function<void(QWidget*)> islem)
{
    // The call under test blocks in a modal event loop, so the work has to start from inside that
    // loop. A timer set beforehand does this, looking every 10 ms until a modal window is there.
    // The lambda holds its own copy of islem because this function returns long before the timer
    // fires.
    auto* zamanlayici = new QTimer;
    zamanlayici->setInterval(10);
    QObject::connect(zamanlayici, &QTimer::timeout, zamanlayici, [zamanlayici, islem] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            // Stopped before islem runs, so an event loop started inside it cannot fire the timer
            // again and run the work twice.
            zamanlayici->stop();
            // The timer is still delivering its own signal here, so its deletion is left to the
            // event loop.
            zamanlayici->deleteLater();
            islem(w);
            // Closing ends the modal loop and lets the blocked call return to the test.
            w->close();
        }
    });
    zamanlayici->start();
}

TEST_F(RaporOnizlemeTest, SetUpGivesEveryToolItsCaptionTooltipAndState)
{
    // Declared before the preview, so the report and handler the preview is given are destroyed
    // after it.
    test::ListeRaporu liste;
    RaporOnizleme o(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
    PreviewWindow& p = o.pencere();
    // Whatever happened to the toolbar before, the set-up puts it right.
    for (QAction* a : p.findChildren<QAction*>()) {
        // Every action gets a wrong text and tooltip and is made visible and enabled, so the
        // checks below can pass only through what the set-up does, not through values left from
        // construction.
        a->setText(QStringLiteral("x"));
        a->setToolTip(QStringLiteral("y"));
        a->setVisible(true);
        a->setEnabled(true);
    }
    // Moved away from 0 so that the later check for zoom 0 proves a reset.
    p.setZoom(2);
    // Drops anything said during construction; the final check on messages then covers the set-up
    // call alone.
    d.clear();
    AR_Onizleme_Ayarla(o);

    struct Beklenen {
        PreviewWindow::Tool arac;
        // A null caption or tooltip means that property is not compared for the tool.
        const char* baslik;
        const char* ipucu;
    };
    const Beklenen tablo[] = {
        {PreviewWindow::ToolPrint, "&Yazdır", "Yazıcı'ya Gönder"},
        {PreviewWindow::ToolCopy, nullptr, "Kopyala"},
        {PreviewWindow::ToolFind, nullptr, "Bul"},
        {PreviewWindow::ToolOnePage, nullptr, "Tek Sayfa"},
        {PreviewWindow::ToolSeveralPages, nullptr, "Çoklu Sayfa"},
        {PreviewWindow::ToolZoomOut, nullptr, "Uzaklaştır"},
        {PreviewWindow::ToolZoomIn, nullptr, "Yakınlaştır"},
        {PreviewWindow::ToolZoom, nullptr, "Yakınlaştırma"},
        {PreviewWindow::ToolPreviousPage, nullptr, "Sayfa Geri"},
        {PreviewWindow::ToolNextPage, nullptr, "Sayfa İleri"},
        {PreviewWindow::ToolPageNumber, nullptr, "Sayfa No"},
        {PreviewWindow::ToolStop, "&Durdur", "İşlemi Durdur"},
        {PreviewWindow::ToolWord, "&Word", "Word'e aktar"},
        {PreviewWindow::ToolExcel, "&Excel", "Excel'e aktar"},
        {PreviewWindow::ToolPdf, "&Pdf", "PDF'e Aktar"},
        {PreviewWindow::ToolQuality, "NORMAL", "YAZICI KALİTESİ: Normal"},
        {PreviewWindow::ToolMargins, "Sayfa Boşluk Ayarları", nullptr},
    };
    for (const Beklenen& b : tablo) {
        // Adds the tool's number to a failure message, since the checks in the loop share the same
        // source lines.
        SCOPED_TRACE(int(b.arac));
        QAction* a = p.tool(b.arac);
        // Ends the test on a missing tool, before the pointer is used below.
        ASSERT_NE(a, nullptr);
        if (b.baslik) {
            EXPECT_EQ(a->text(), QString::fromUtf8(b.baslik));
        }
        if (b.ipucu) {
            EXPECT_EQ(a->toolTip(), QString::fromUtf8(b.ipucu));
        }
    }
    // Walks the enum by number, so every value from ToolStop to ToolMargins has to name an
    // existing tool; icon() is called on the result directly.
    for (int arac = PreviewWindow::ToolStop; arac <= PreviewWindow::ToolMargins; ++arac)
        EXPECT_FALSE(p.tool(PreviewWindow::Tool(arac))->icon().isNull()) << arac;
    // The loop above enabled Print, so it is the set-up that disables it: there are no pages to
    // print before a run.
    EXPECT_FALSE(p.tool(PreviewWindow::ToolPrint)->isEnabled());
    EXPECT_FALSE(p.tool(PreviewWindow::ToolBack)->isVisible());
    EXPECT_FALSE(p.tool(PreviewWindow::ToolForward)->isVisible());
    EXPECT_EQ(p.zoom(), 0);
    // The window has not been shown; the state flag is set on it all the same.
    EXPECT_TRUE(p.windowState() & Qt::WindowMaximized);
    EXPECT_EQ(p.findChild<QToolBar*>()->font().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(p.findChild<QToolBar*>()->font().pointSize(), 8);
    EXPECT_EQ(o.yaziciKalitesi(), -3);

    // With a printer nothing is said.
    EXPECT_TRUE(d.messages().isEmpty());
}

TEST_F(RaporOnizlemeTest, WithoutAnyPrinterTheUserHearsOfItOnce)
{
    // No printer from before construction on, as the constructor may look for one as well.
    d.setHasPrinter(false);
    test::ListeRaporu liste;
    RaporOnizleme o(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
    d.clear();
    // Set again after clear(), so the test does not depend on whether clear() keeps this setting.
    d.setHasPrinter(false);
    AR_Onizleme_Ayarla(o);
    // Exactly one message for one set-up call; the check also guards lastMessage() below against
    // an empty list.
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_EQ(d.lastMessage().message.text, QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı."));
    EXPECT_EQ(d.lastMessage().message.title, QStringLiteral("Uyarı"));
    EXPECT_EQ(d.lastMessage().message.icon, ui::Icon::Critical);
}

TEST_F(RaporOnizlemeTest, StopToolBecomesCloseWhenTheReportEnds)
{
    test::ListeRaporu liste;
    RaporOnizleme o(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
    QAction* durdur = o.pencere().tool(PreviewWindow::ToolStop);
    EXPECT_EQ(durdur->text(), QStringLiteral("&Durdur"));
    // Building the preview does not run the report; pages appear with calistir().
    EXPECT_TRUE(o.sayfalar().isEmpty());

    // The run is finished when this returns, so the tool and the pages can be checked without
    // waiting.
    o.calistir();
    EXPECT_EQ(durdur->text(), QStringLiteral("&Kapat"));
    EXPECT_EQ(durdur->toolTip(), QStringLiteral("Active Reports'tan çık"));
    EXPECT_TRUE(durdur->isEnabled());
    ASSERT_EQ(o.sayfalar().pageCount(), 1);
    EXPECT_TRUE(o.sayfalar().page(0).texts().contains(QStringLiteral("Ömer Işık")));

    // Without this the window would already be invisible and the check after the click would prove
    // nothing.
    o.pencere().show();
    durdur->trigger();
    EXPECT_FALSE(o.pencere().isVisible());
}

TEST_F(RaporOnizlemeTest, StopToolStopsTheRunAndBecomesClose)
{
    test::ListeRaporu liste;
    RaporOnizleme o(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
    o.pencere().show();
    QAction* durdur = o.pencere().tool(PreviewWindow::ToolStop);
    // Clicked while still in its stop role: the first click cancels the report and turns the tool
    // into close but leaves the window open. The second click, now in the close role, shuts it.
    durdur->trigger();
    EXPECT_TRUE(liste.rapor->isCancelled());
    EXPECT_EQ(durdur->text(), QStringLiteral("&Kapat"));
    EXPECT_TRUE(o.pencere().isVisible());
    durdur->trigger();
    EXPECT_FALSE(o.pencere().isVisible());
}

TEST_F(RaporOnizlemeTest, QualityToolTogglesThePrintQuality)
{
    test::ListeRaporu liste;
    RaporOnizleme o(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
    QAction* kalite = o.pencere().tool(PreviewWindow::ToolQuality);
    EXPECT_EQ(o.yaziciKalitesi(), -3);
    kalite->trigger();
    EXPECT_EQ(kalite->text(), QStringLiteral("KOYU"));
    EXPECT_EQ(kalite->toolTip(), QStringLiteral("YAZICI KALİTESİ: Koyu"));
    EXPECT_EQ(o.yaziciKalitesi(), -4);
    kalite->trigger();
    EXPECT_EQ(kalite->text(), QStringLiteral("NORMAL"));
    // The quality goes -3, -4, -2 over the two clicks: returning to NORMAL gives -2, not the -3
    // the preview started with.
    EXPECT_EQ(o.yaziciKalitesi(), -2);

    // Other texts leave the quality alone; only capitals name a quality.
    AR_YaziciKalitesiAyarla(QStringLiteral("koyu"), o);
    AR_YaziciKalitesiAyarla(QStringLiteral("ORTA"), o);
    EXPECT_EQ(o.yaziciKalitesi(), -2);
    // The lower the quality number, the finer the resolution: -4 gives more than -3, and -3 more
    // than -2.
    EXPECT_GT(YaziciCozunurlugu(-4), YaziciCozunurlugu(-3));
    EXPECT_GT(YaziciCozunurlugu(-3), YaziciCozunurlugu(-2));
}

TEST_F(RaporOnizlemeTest, MarginsSetOnThePreviewWinOverTheLayoutsOwnOnEveryRun)
{
    test::ListeRaporu liste;
    RaporOnizleme o(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
    o.calistir();
    // The first field starts at the left margin, so its position shows which margins the run
    // really used: 500 is the layout's own.
    EXPECT_DOUBLE_EQ(test::ilkAlanSolu(o.sayfalar()), 500);
    EXPECT_EQ(o.kenarBosluklari(), (report::Margins{500, 700, 500, 400}));

    // Pages already made are not what is checked here; the new margins are looked for after the
    // next calistir().
    o.setKenarBosluklari(report::Margins{1134, 850, 567, 567});
    o.calistir();
    // Two runs, two initialise calls: the preview's margins are applied over what the handler sets
    // rather than by skipping it.
    EXPECT_EQ(liste.isleyici.initializeSayisi, 2);  // the layout's handler still runs
    EXPECT_DOUBLE_EQ(test::ilkAlanSolu(o.sayfalar()), 1134);
    EXPECT_EQ(o.sayfalar().page(0).margins, (report::Margins{1134, 850, 567, 567}));
    EXPECT_EQ(o.sayfalar().page(0).texts().size(), 4);  // heading and three names, as before

    // The report keeps its own handler for runs outside the preview.
    liste.rapor->run();
    // Back to 500, so the override belongs to the preview and leaves nothing behind in the report.
    EXPECT_DOUBLE_EQ(test::ilkAlanSolu(liste.rapor->document()), 500);
}

TEST_F(RaporOnizlemeTest, StoredMarginsOfTheLayoutAreUsedFromTheFirstRun)
{
    const QString dosya = kok.dosya(QStringLiteral("PrMargins.ini"));
    // The section is the layout's name, which is how the preview finds the margins of its report.
    // ASSERT stops here if the file cannot be written, as the margin check would then fail for the
    // wrong reason.
    ASSERT_TRUE(INI_Yaz(dosya, QStringLiteral("Act_DenemeListesi"), QStringLiteral("Left"), QStringLiteral("20")));
    ASSERT_TRUE(INI_Yaz(dosya, QStringLiteral("Act_DenemeListesi"), QStringLiteral("Top"), QStringLiteral("15")));
    test::ListeRaporu liste;
    RaporOnizleme o(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
    o.calistir();
    // The file holds millimetres and the page twips, at 1440 / 25.4 = 56.69 twips each: 20 becomes
    // 1133.9, rounded to 1134, and 15 becomes 850.4, rounded to 850. The two sides with no key
    // come out as 0, not as the layout's 500 and 400.
    EXPECT_EQ(o.sayfalar().page(0).margins, (report::Margins{1134, 850, 0, 0}));

    // A layout of another name keeps its own margins.
    test::ListeRaporu baska(QStringLiteral("Act_Baska"));
    RaporOnizleme b(*baska.rapor, &baska.isleyici, QStringLiteral("Deneme"));
    b.calistir();
    EXPECT_EQ(b.sayfalar().page(0).margins, (report::Margins{500, 700, 500, 400}));
}

TEST_F(RaporOnizlemeTest, MarginToolOpensTheMarginWindowForThisReport)
{
    test::ListeRaporu liste;
    RaporOnizleme o(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
    o.calistir();
    QString acilan;
    QString solKutusu;
    // Has to be set up before the trigger, which does not return until the margin window is
    // closed. That blocking is also why the lambda may write to the test's local variables by
    // reference.
    modalPencerede([&](QWidget* w) {
        acilan = w->objectName();
        if (auto* kutu = w->findChild<QLineEdit*>(QStringLiteral("txt_0")))
            solKutusu = kutu->text();
    });
    o.pencere().tool(PreviewWindow::ToolMargins)->trigger();
    EXPECT_EQ(acilan, QStringLiteral("frmBosluklar"));
    // 500 / 56.69 is 8.8 mm and the box shows 8: the fraction is dropped, not rounded up to 9.
    EXPECT_EQ(solKutusu, QStringLiteral("8"));  // 500 twips
    // The margin window works on a shared setting object, which has to point at this preview and
    // not at the report.
    EXPECT_EQ(kenarBoslukAyari().gAyarlananRapor, &o);
}

TEST_F(RaporOnizlemeTest, PreviewFunctionRunsTheReportAndShowsItModally)
{
    test::ListeRaporu liste;
    int sayfa = 0;
    QString durdur;
    modalPencerede([&](QWidget* w) {
        auto* p = qobject_cast<PreviewWindow*>(w);
        // A failed ASSERT leaves just the lambda, so the window is still closed and the test goes
        // on; sayfa then stays 0 and fails below as well.
        ASSERT_NE(p, nullptr);
        sayfa = p->document().pageCount();
        durdur = p->tool(PreviewWindow::ToolStop)->text();
    });
    // Blocks until the window closes; the values read inside the lambda are therefore ready on the
    // next line.
    RaporuOnizle(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
    EXPECT_EQ(sayfa, 1);
    EXPECT_EQ(durdur, QStringLiteral("&Kapat"));
    // A single initialise call shows that the report was not run a second time for showing it.
    EXPECT_EQ(liste.isleyici.initializeSayisi, 1);
}

TEST_F(RaporOnizlemeTest, CollectorShowsAllPagesOnceWithTheCloseToolAtOnce)
{
    report::Collector toplayici = AR_BosListe();
    EXPECT_EQ(toplayici.name(), QStringLiteral("AR_BosListe"));
    EXPECT_EQ(AR_BosListe_1().name(), QStringLiteral("AR_BosListe_1"));
    test::ListeRaporu bir;
    // A different layout name and two names in the list, so the pages come from two distinct
    // reports.
    test::ListeRaporu iki(QStringLiteral("Act_Ikinci"), 2);
    toplayici.append(*bir.rapor);
    // Counts as a page of its own: 1 from the first list, 1 blank and 1 from the second make the 3
    // expected below.
    toplayici.addBlankPage(report::PaperSpec{});
    toplayici.append(*iki.rapor);

    int sayfa = 0;
    QString durdur, baslik, kapali;
    modalPencerede([&](QWidget* w) {
        auto* p = qobject_cast<PreviewWindow*>(w);
        ASSERT_NE(p, nullptr);
        sayfa = p->document().pageCount();
        durdur = p->tool(PreviewWindow::ToolStop)->text();
        baslik = p->windowTitle();
        // Tries to bring the window out of its maximised state; the state read right after has to
        // be maximised again. The result is kept as text so that an empty string would show that
        // the lambda never got this far.
        p->setWindowState(Qt::WindowNoState);
        kapali = (p->windowState() & Qt::WindowMaximized) ? QStringLiteral("tam") : QStringLiteral("normal");
    });
    AR_BosListeGoster(toplayici);
    EXPECT_EQ(sayfa, 3);
    EXPECT_EQ(durdur, QStringLiteral("&Kapat"));
    // The caption is the first report's heading, not the collector's layout name.
    EXPECT_EQ(baslik, QStringLiteral("ÖĞRENCİ LİSTESİ"));
    EXPECT_EQ(kapali, QStringLiteral("tam"));
    // Showing takes the pages out of the collector, so a second showing would not repeat them.
    EXPECT_TRUE(toplayici.isEmpty());
    EXPECT_EQ(BosListeDosyaAdi(), QStringLiteral("Nuvri Liste"));
}

// What the run could not print as asked (a bar code it cannot encode) is told when the pages
// are shown.
TEST_F(RaporOnizlemeTest, WhatThePagesCouldNotShowIsToldWithThem)
{
    report::Document sayfalar;
    // One page, so that there is something to show along with the notice.
    sayfalar.appendBlankPage(report::PaperSpec{});
    sayfalar.addNotice(QStringLiteral("1. sayfadaki \"ÖĞR-12\" değerli barkod basılamadı."));
    // This constructor takes finished pages and needs neither a report nor a handler.
    RaporOnizleme onizleme(QStringLiteral("AR_BosListe"), sayfalar, report::Margins{}, QStringLiteral("Nuvri Liste"));
    onizleme.calistir();
    ASSERT_FALSE(d.messages().empty());
    EXPECT_EQ(d.lastMessage().message.text, QStringLiteral("1. sayfadaki \"ÖĞR-12\" değerli barkod basılamadı."));
    EXPECT_EQ(d.lastMessage().message.icon, ui::Icon::Warning);
}

TEST_F(RaporOnizlemeTest, PrintToolIsEnabledWhenTheRunEndsAndPrintsThePages)
{
    // Sixty names are enough to spill onto a second page, which the check on the page count
    // confirms before the last page is read.
    test::ListeRaporu liste(QStringLiteral("Act_DenemeListesi"), 60);
    RaporOnizleme o(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
    QAction* yazdir = o.pencere().tool(PreviewWindow::ToolPrint);
    EXPECT_FALSE(yazdir->isEnabled());
    o.calistir();
    EXPECT_TRUE(yazdir->isEnabled());
    const int sayfa = o.sayfalar().pageCount();
    ASSERT_GE(sayfa, 2);

    // The scripted printer dialog sends the pages to a PDF file: every page, every name.
    const QString pdf = kok.dosya(QStringLiteral("yazici.pdf"));
    // The answer is queued first, because the printer dialog asks for it during the trigger.
    d.queuePrinterPdf(pdf);
    yazdir->trigger();
    // The dialog call is recorded with its title, which proves that printing went through the
    // dialog.
    EXPECT_TRUE(d.calls().contains(QStringLiteral("choosePrinter: Yazdır")));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const test::PdfLayout yazilan = test::pdfLayout(pdf);
    EXPECT_EQ(static_cast<int>(yazilan.pages.size()), sayfa);
    EXPECT_TRUE(yazilan.pageText(0).contains(QStringLiteral("ÖĞRENCİ LİSTESİ")));
    EXPECT_TRUE(yazilan.pageText(sayfa - 1).contains(QStringLiteral("Ömer Işık")));
    // A4 is 210 mm wide, and 210 / 25.4 * 72 = 595.3 PDF points; the tolerance of 1 absorbs
    // rounding by the printer.
    EXPECT_NEAR(yazilan.pages[0].width(), 595.3, 1.0);  // the report's own A4 paper

    // A cancelled dialog prints nothing and says nothing.
    QFile::remove(pdf);
    d.clear();
    d.queuePrinterCancel();
    yazdir->trigger();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_TRUE(d.messages().isEmpty());

    // A run without pages leaves nothing to print.
    test::ListeRaporu bos(QStringLiteral("Act_Bos"), 0);
    RaporOnizleme b(*bos.rapor, &bos.isleyici, QStringLiteral("Bos"));
    b.calistir();
    EXPECT_FALSE(b.pencere().tool(PreviewWindow::ToolPrint)->isEnabled());
}

TEST_F(RaporOnizlemeTest, PrintToolPrintsTheChosenPagesAndCopiesUnderTheReportsCaption)
{
    // A list of three pages, each footed with its number.
    test::ListeRaporu liste(QStringLiteral("Act_DevamsizlikBildirimi_A4_Haftalik"), 120);
    report::Section& ayak = liste.rapor->layout().pageFooter();
    // The footer needs room for the label, which is 300 high.
    ayak.setHeight(400);
    ayak.add(report::ControlKind::Label, QStringLiteral("LBL_SAYFA"), QRect(0, 0, 4000, 300))
        .setText(QStringLiteral("Sayfa [Page] / [Pages]"));
    RaporOnizleme o(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
    o.setBaslik(QStringLiteral("Haftalık Devamsızlık Bildirimi"));
    o.calistir();
    ASSERT_EQ(o.sayfalar().pageCount(), 3);
    // The preview counts pages from 0, the printer dialog from 1: index 1 here is page 2 there.
    o.pencere().setCurrentPage(1);

    // "Pages 2 to 2" and two copies: page 2 comes out twice and nothing else.
    const QString pdf = kok.dosya(QStringLiteral("yazici.pdf"));
    ui::ScriptedDialogs::PrinterChoice secim;
    secim.pdfPath = pdf;
    secim.fromPage = 2;
    secim.toPage = 2;
    secim.copies = 2;
    d.queuePrinter(secim);
    o.pencere().tool(PreviewWindow::ToolPrint)->trigger();
    // The dialog is offered the whole range, 1 to 3, and the choice of the current page.
    EXPECT_EQ(d.offeredPages().first, 1);
    EXPECT_EQ(d.offeredPages().last, 3);
    EXPECT_TRUE(d.offeredPages().currentPage);
    // The job is named after the caption the clerk sees, never after the layout.
    EXPECT_EQ(d.printerDocName(), QStringLiteral("Haftalık Devamsızlık Bildirimi"));
    EXPECT_TRUE(d.messages().isEmpty());
    const test::PdfLayout yazilan = test::pdfLayout(pdf);
    // One page in the range times two copies makes two PDF pages; all pages printed twice would
    // make six.
    ASSERT_EQ(yazilan.pages.size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(yazilan.pageText(i).contains(QStringLiteral("Sayfa 2 / 3"))) << yazilan.pageText(i).toStdString();

    // "Current page" prints the page the preview shows.
    QFile::remove(pdf);
    // The range is emptied so that currentPage alone decides what is printed.
    secim.fromPage = secim.toPage = 0;
    secim.copies = 1;
    secim.currentPage = true;
    d.queuePrinter(secim);
    o.pencere().tool(PreviewWindow::ToolPrint)->trigger();
    const test::PdfLayout gecerli = test::pdfLayout(pdf);
    ASSERT_EQ(gecerli.pages.size(), 1u);
    EXPECT_TRUE(gecerli.pageText(0).contains(QStringLiteral("Sayfa 2 / 3")));
}

TEST_F(RaporOnizlemeTest, CollectorsPreviewPrintsAtOnce)
{
    report::Collector toplayici = AR_BosListe();
    test::ListeRaporu liste;
    toplayici.append(*liste.rapor);
    // take() hands over the collected pages, so the preview starts with a finished document and no
    // calistir() is needed before printing.
    RaporOnizleme o(toplayici.name(), toplayici.take(), report::Collector::collectorMargins(), BosListeDosyaAdi());
    // A preview of a report has Print disabled until its run ends; with ready pages it is enabled
    // from the start.
    ASSERT_TRUE(o.pencere().tool(PreviewWindow::ToolPrint)->isEnabled());
    const QString pdf = kok.dosya(QStringLiteral("toplu.pdf"));
    d.queuePrinterPdf(pdf);
    o.pencere().tool(PreviewWindow::ToolPrint)->trigger();
    EXPECT_TRUE(test::pdfText(pdf).contains(QStringLiteral("Şule Ünal")));
}

namespace {

// A layout's handler with a tool of its own ("Mail": the pages as a spreadsheet to a fixed
// file), its own answer to "&Excel", and, when asked, an "&Excel" that does nothing.
class AracliIsleyici : public test::ListeIsleyici {
public:
    explicit AracliIsleyici(QString dosya, bool excelIslemez = false)
        : m_dosya(std::move(dosya)), m_excelIslemez(excelIslemez)
    {
    }

    // Called after the common set-up, so the extra tool and the disabled Word tool are not
    // overwritten by it.
    void setUpPreview(report::Report&, report::PreviewWindow& onizleme) override
    {
        mail = onizleme.addCustomTool(QStringLiteral("Mail"));
        onizleme.tool(report::PreviewWindow::ToolWord)->setEnabled(false);
    }
    // Sees a click before the common handling does. Returning true ends the matter; returning
    // false passes the click on.
    bool previewToolClicked(report::Report&, report::PreviewWindow& onizleme, int arac) override
    {
        // Recorded before any decision, so clicks that are passed on are listed too.
        tiklananlar << arac;
        // The custom tool has no enum name, so it is recognised by comparing its action; the check
        // on mail keeps a null pointer from matching.
        if (mail && onizleme.tool(arac) == mail) {
            QString hata;
            mailGitti = RaporExcelDosyasiYaz(onizleme.document(), m_dosya, &hata);
            return true;
        }
        if (arac == report::PreviewWindow::ToolExcel) {
            if (!m_excelIslemez)
                ++kendiExceli;
            // True in both cases: with m_excelIslemez the click is swallowed without being
            // counted, and the common export still does not start.
            return true;
        }
        return false;
    }

    // Null until setUpPreview() has run.
    QAction* mail = nullptr;
    QList<int> tiklananlar;
    bool mailGitti = false;
    int kendiExceli = 0;

private:
    QString m_dosya;
    bool m_excelIslemez;
};

}  // namespace

TEST_F(RaporOnizlemeTest, LayoutHandlerAddsReplacesAndQuietensTools)
{
    const QString ek = kok.dosya(QStringLiteral("e_mail/devamsizlik_ABC.xls"));
    // The subfolder is created beforehand, so that the tool finds a place for its file.
    QDir().mkpath(QFileInfo(ek).path());
    test::ListeRaporu liste;
    AracliIsleyici isleyici(ek);
    liste.rapor->setHandler(&isleyici);
    test::KaydedenDialoglar kayit;
    // These dialogs take over from the fixture's for the rest of the test, because they keep a
    // list of the save questions asked.
    ui::ScopedDialogs kullan2{kayit};
    RaporOnizleme o(*liste.rapor, &isleyici, QStringLiteral("OGRENCI_ISLETME_DEVAMSIZLIK"));
    o.calistir();
    PreviewWindow& p = o.pencere();

    // The tool is added after the common set-up, which leaves the handler's changes alone.
    ASSERT_NE(isleyici.mail, nullptr);
    EXPECT_EQ(isleyici.mail->text(), QStringLiteral("Mail"));
    // The added tool gets number 27, and tool() finds it under that number just like the built-in
    // ones.
    EXPECT_EQ(p.tool(27), isleyici.mail);
    EXPECT_FALSE(p.tool(PreviewWindow::ToolWord)->isEnabled());

    isleyici.mail->trigger();
    EXPECT_TRUE(isleyici.mailGitti);
    ASSERT_TRUE(QFileInfo::exists(ek));

    // "&Excel" is the handler's own: no save dialog, no common export.
    p.tool(PreviewWindow::ToolExcel)->trigger();
    EXPECT_EQ(isleyici.kendiExceli, 1);
    EXPECT_TRUE(kayit.kayitSorulari.isEmpty());
    // Tools the handler leaves alone go to the common handling: "&Pdf" asks where to save.
    p.tool(PreviewWindow::ToolPdf)->trigger();
    // One question in total: Pdf asked, while the Excel click before it did not.
    ASSERT_EQ(kayit.kayitSorulari.size(), 1);
    EXPECT_EQ(kayit.kayitSorulari.first().baslik, QStringLiteral("Rapor Kayıt"));
    // All three clicks reached the handler in order, including Pdf, which it declined.
    EXPECT_EQ(isleyici.tiklananlar, (QList<int>{27, PreviewWindow::ToolExcel, PreviewWindow::ToolPdf}));

    // An "&Excel" that does nothing: no dialog, no file, no message.
    test::ListeRaporu ikinci;
    AracliIsleyici islemez(kok.dosya(QStringLiteral("yok.xls")), true);
    RaporOnizleme b(*ikinci.rapor, &islemez, QStringLiteral("CirakGorevFormu"));
    b.calistir();
    kayit.clear();
    // The list still holds the question from the Pdf click; without emptying it the check below
    // could not tell whether Excel asked.
    kayit.kayitSorulari.clear();
    b.pencere().tool(PreviewWindow::ToolExcel)->trigger();
    EXPECT_TRUE(kayit.kayitSorulari.isEmpty());
    EXPECT_TRUE(kayit.messages().isEmpty());
    // The counter stays at 0, which separates the swallowed click from the handler's own export
    // tested above.
    EXPECT_EQ(islemez.kendiExceli, 0);
}

TEST_F(RaporOnizlemeTest, CaptionIsTheReportsTitleOrOneOfItsOwn)
{
    test::ListeRaporu liste;
    RaporOnizleme o(*liste.rapor, &liste.isleyici, QStringLiteral("Deneme"));
    o.calistir();
    EXPECT_EQ(o.pencere().windowTitle(), QStringLiteral("ÖĞRENCİ LİSTESİ"));
    EXPECT_EQ(o.ad(), QStringLiteral("Act_DenemeListesi"));  // still the key of its stored margins
    // The second run must not put the report's own title back over the caption set here.
    o.setBaslik(QStringLiteral("Sınıf Listesi"));
    o.calistir();
    EXPECT_EQ(o.pencere().windowTitle(), QStringLiteral("Sınıf Listesi"));
}

}  // namespace
}  // namespace nuvri
