// The usage map and the parametric list: laid out from grids into pages, kept as PDF, shown
// in the preview.
#include "core/pickers/KullanimHaritasi.h"
#include "core/pickers/ParametrikListe.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "tests/core/pickers/SecimTestDestegi.h"
#include "tests/core/report/RaporTestDestegi.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMimeDatabase>

using namespace nuvri;

namespace {

// Replaces two values shared by the whole process, the application version and the program folder,
// and puts them back after each test. The version shows up in the printed map, and the folder
// decides where the kept document is written, here a temporary one.
class RaporlarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old values are saved before they are overwritten, since TearDown can restore only
        // what was read here.
        m_oncekiSurum = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("3.2.14"));
        m_oncekiKok = oturum().gProgramYolu;
        oturum().gProgramYolu = m_klasor.path();
    }
    void TearDown() override
    {
        QCoreApplication::setApplicationVersion(m_oncekiSurum);
        oturum().gProgramYolu = m_oncekiKok;
    }

    // Column 1 takes the caption and column 2 the right. The row count is set to the size of the
    // list, so writing a shorter list over a longer one cuts off the old rows. List indexes start
    // at 0 and grid cells at 1, hence the + 1.
    static void satirlariYaz(grid::SpreadGrid& g, const QList<QStringList>& satirlar)
    {
        g.setMaxCols(2);
        g.setMaxRows(static_cast<int>(satirlar.size()));
        for (int i = 0; i < satirlar.size(); ++i)
            for (int k = 0; k < satirlar.at(i).size(); ++k)
                g.setText(i + 1, k + 1, satirlar.at(i).at(k));
    }

    // Collects the items named `ad` from all pages, in page order. The pointers lead into `d`, so
    // the document has to outlive the result; a temporary document will do only within a single
    // expression.
    static std::vector<const report::PageItem*> ogeler(const report::Document& d, const QString& ad)
    {
        std::vector<const report::PageItem*> hepsi;
        for (const report::Page& sayfa : d.pages())
            for (const report::PageItem* o : sayfa.findAll(ad))
                hepsi.push_back(o);
        return hepsi;
    }

    test::TempFolder m_klasor;
    ui::ScriptedDialogs m_dialoglar;
    ui::ScopedDialogs m_kapsam{m_dialoglar};
    QString m_oncekiSurum;
    QString m_oncekiKok;
};

TEST_F(RaporlarTest, UsageMapIndentsCaptionsWithARightAndPrintsTheOthersAsHeadings)
{
    grid::SpreadGrid sp1;
    satirlariYaz(sp1, {{QStringLiteral("ılık işlemler"), QString()},
                       {QStringLiteral("Öğrenci Kayıt"), QStringLiteral("1")},
                       {QStringLiteral("Devamsızlık Girişi"), QStringLiteral("0")},
                       {QStringLiteral("sistem"), QString()}});
    report::Report rapor(KullanimHaritasiDuzeni());
    AR_KullanimHaritasi isleyici(sp1);
    // The report is given a pointer to the handler, which therefore has to stay alive for every
    // run.
    rapor.setHandler(&isleyici);
    const report::Document d = rapor.run();

    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_EQ(d.page(0).paper.code, 9);
    const auto menu = ogeler(d, QStringLiteral("FLD_MENU"));
    ASSERT_EQ(menu.size(), 4u);
    const struct {
        const char* metin;
        bool kalin;
    } beklenen[] = {{"ILIK İŞLEMLER", true}, {"\tÖğrenci Kayıt", false}, {"\tDevamsızlık Girişi", false}, {"SİSTEM", true}};
    for (size_t i = 0; i < menu.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(menu[i]->text, QString::fromUtf8(beklenen[i].metin));
        EXPECT_EQ(menu[i]->font.bold, beklenen[i].kalin);
    }
    ASSERT_NE(d.page(0).find(QStringLiteral("FLD_VERSIYON")), nullptr);
    EXPECT_EQ(d.page(0).find(QStringLiteral("FLD_VERSIYON"))->text, QStringLiteral("(Ver. :3.2.14)"));

    // The same handler runs again from the first row.
    EXPECT_EQ(ogeler(rapor.run(), QStringLiteral("FLD_MENU")).size(), 4u);
}

TEST_F(RaporlarTest, UsageMapOfTheWholeMenuIsKeptAsUsemapAndReplacedByTheNextRun)
{
    grid::SpreadGrid sp1;
    QList<QStringList> satirlar;
    // Rows 1, 11, 21 and so on up to 141 have no right and print as headings. That is why "Menü 1
    // Öğe" is looked up in capitals below, and "Menü 147 Öğe" as written.
    for (int i = 1; i <= 147; ++i)
        satirlar.append({QStringLiteral("Menü %1 Öğe").arg(i), i % 10 == 1 ? QString() : QStringLiteral("1")});
    satirlariYaz(sp1, satirlar);
    report::Report rapor(KullanimHaritasiDuzeni());
    AR_KullanimHaritasi isleyici(sp1);
    rapor.setHandler(&isleyici);
    const report::Document d = rapor.run();
    EXPECT_GT(d.pageCount(), 1);
    // Every row has to come through exactly once, with none lost or printed twice where a page
    // ends.
    EXPECT_EQ(ogeler(d, QStringLiteral("FLD_MENU")).size(), 147u);

    QString hata;
    ASSERT_TRUE(KullanimHaritasiKaydet(d, &hata)) << hata.toStdString();
    EXPECT_EQ(KullanimHaritasiDosyasi(), m_klasor.file(QStringLiteral("USEMAP.RDF")));
    // The content is a PDF whatever the file name says, so its text can be extracted.
    const QString metin = test::PdfMetni(KullanimHaritasiDosyasi());
    EXPECT_TRUE(metin.contains(QStringLiteral("MENÜ 1 ÖĞE"))) << metin.left(300).toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Menü 147 Öğe")));
    EXPECT_TRUE(metin.contains(QStringLiteral("MENÜ LİSTESİ")));

    // The handler still reads the same grid, so the next run sees one row in place of 147. The
    // missing "Menü 147" shows that saving replaces the document instead of adding to it.
    satirlariYaz(sp1, {{QStringLiteral("Çıkış"), QStringLiteral("1")}});
    ASSERT_TRUE(KullanimHaritasiKaydet(rapor.run(), &hata)) << hata.toStdString();
    const QString yeni = test::PdfMetni(KullanimHaritasiDosyasi());
    EXPECT_TRUE(yeni.contains(QStringLiteral("Çıkış")));
    EXPECT_FALSE(yeni.contains(QStringLiteral("Menü 147")));
}

TEST_F(RaporlarTest, MenuListButtonShowsThePreviewAndKeepsTheDocument)
{
    grid::SpreadGrid sp1;
    satirlariYaz(sp1, {{QStringLiteral("Öğrenci İşlemleri"), QString()}, {QStringLiteral("Öğrenci Kayıt"), QStringLiteral("1")}});
    // Stays at -1 if the preview is not opened, so the check cannot pass by accident.
    int sayfa = -1;
    // Set up before the call that opens the preview. The callback has to close the window itself,
    // or the call would go on waiting.
    test::ModalIcinde<report::PreviewWindow>([&sayfa](report::PreviewWindow& p) {
        sayfa = p.document().pageCount();
        p.close();
    });
    KullanimHaritasiGoster(sp1);
    EXPECT_EQ(sayfa, 1);
    EXPECT_TRUE(test::PdfMetni(m_klasor.file(QStringLiteral("USEMAP.RDF"))).contains(QStringLiteral("ÖĞRENCİ İŞLEMLERİ")));
}

// "Menü Listesi" of the main window: the kept document is a PDF under the name USEMAP.RDF, which
// the desktop types by its name as RDF/XML; what goes to the desktop is a copy named as a PDF.
TEST_F(RaporlarTest, MenuListOpensTheKeptDocumentAsAPdf)
{
    // A private cache folder lets the test tell by its path that the opened file is the copy and
    // not the kept document.
    test::TempFolder onbellek;
    test::OrtamDegiskenleri ortam{{"XDG_CACHE_HOME", onbellek.path()}};
    test::AcilanDosyalar acilan;
    // Takes over from the fixture's dialogs until the test ends, so messages are counted from zero
    // here.
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);

    // Nothing has been saved yet: the call returns false, explains itself in one message and opens
    // no file.
    EXPECT_FALSE(KullanimHaritasiniAc());
    ASSERT_EQ(dialoglar.messages().size(), 1);
    EXPECT_TRUE(dialoglar.lastMessage().message.text.startsWith(QStringLiteral("Menü listesi henüz oluşturulmadı.")));
    EXPECT_TRUE(acilan.yollar().isEmpty());

    const QMimeDatabase turler;
    grid::SpreadGrid sp1;
    // Two rounds with different captions show that the second opening hands out the new document
    // and not the copy left from the first.
    for (const QString& baslik : {QStringLiteral("Öğrenci Kayıt"), QStringLiteral("Çıkış")}) {
        SCOPED_TRACE(baslik.toStdString());
        satirlariYaz(sp1, {{baslik, QStringLiteral("1")}});
        report::Report rapor(KullanimHaritasiDuzeni());
        AR_KullanimHaritasi isleyici(sp1);
        rapor.setHandler(&isleyici);
        ASSERT_TRUE(KullanimHaritasiKaydet(rapor.run()));
        // MatchExtension goes by the name alone and ignores the content, so this fixes the
        // mistaken type that makes the copy necessary.
        EXPECT_EQ(turler.mimeTypeForFile(KullanimHaritasiDosyasi(), QMimeDatabase::MatchExtension).name(),
                  QStringLiteral("application/rdf+xml"));

        ASSERT_TRUE(KullanimHaritasiniAc());
        ASSERT_FALSE(acilan.yollar().isEmpty());
        const QString kopya = acilan.yollar().last();
        EXPECT_TRUE(kopya.startsWith(onbellek.path() + u'/')) << kopya.toStdString();
        EXPECT_EQ(turler.mimeTypeForFile(kopya, QMimeDatabase::MatchExtension).name(), QStringLiteral("application/pdf"));
        QFile belge(KullanimHaritasiDosyasi());
        QFile acilanBelge(kopya);
        ASSERT_TRUE(belge.open(QIODevice::ReadOnly) && acilanBelge.open(QIODevice::ReadOnly));
        // The two files must agree byte for byte: only the name differs.
        EXPECT_EQ(acilanBelge.readAll(), belge.readAll());
        EXPECT_TRUE(test::PdfMetni(kopya).contains(baslik));
    }
    EXPECT_EQ(acilan.yollar().size(), 2);
    // Still the one message from before the first save; the successful openings add none.
    EXPECT_EQ(dialoglar.messages().size(), 1);
}

// Adds a form holding the grid SPR_DETAY. The report's handler is given only the form and reaches
// the grid through it, so the grid has to be its child.
class ParametrikListeTest : public RaporlarTest {
protected:
    void SetUp() override
    {
        RaporlarTest::SetUp();
        // The form is the parent and deletes the grid; m_detay must not be deleted separately.
        m_detay = new grid::SpreadGrid(&m_form);
        m_detay->setObjectName(QStringLiteral("SPR_DETAY"));
        m_detay->setMaxCols(2);
        // The last name is empty, yet its row still has to print as a numbered line.
        const QStringList adlar = {QStringLiteral("Bilişim Teknolojileri"), QStringLiteral("Çocuk Gelişimi ve Eğitim"),
                                   QString()};
        m_detay->setMaxRows(static_cast<int>(adlar.size()));
        for (int i = 0; i < adlar.size(); ++i)
            m_detay->setText(i + 1, 1, adlar.at(i));
    }

    // Connects the handler to the form and then to the report before running. The handler is a
    // member, so the report can be run again after this returns.
    report::Document calistir(report::Report& rapor)
    {
        m_isleyici.setFORM_ADI(&m_form);
        rapor.setHandler(&m_isleyici);
        return rapor.run();
    }

    QWidget m_form;
    grid::SpreadGrid* m_detay = nullptr;
    act_Parametrik m_isleyici;
};

TEST_F(ParametrikListeTest, EveryGridRowIsANumberedLineUnderTheCallersTitle)
{
    report::Report rapor(ParametrikListeDuzeni());
    // The caption is set on the layout before the run, because the pages take their text from it.
    // "ALAN" gives "ALAN ADLARI".
    rapor.control(QStringLiteral("LBL_BASLIK"))->setText(ParametrikListeBasligi(QStringLiteral("ALAN")));
    const report::Document d = calistir(rapor);
    ASSERT_EQ(d.pageCount(), 1);
    const report::Page& s = d.page(0);
    EXPECT_EQ(s.margins, (report::Margins{700, 500, 500, 400}));
    EXPECT_EQ(s.paper.orientation, report::Orientation::Portrait);
    EXPECT_EQ(s.find(QStringLiteral("LBL_BASLIK"))->text, QStringLiteral("ALAN ADLARI"));
    EXPECT_EQ(s.find(QStringLiteral("LBL_SIRA_NO"))->text, QStringLiteral("SIRA NO"));
    // The line numbers come from the run, not from the grid, which holds only names: three rows
    // give 1, 2, 3.
    QStringList siralar, bilgiler;
    for (const report::PageItem* o : s.findAll(QStringLiteral("FLD_SIRA")))
        siralar.append(o->text);
    for (const report::PageItem* o : s.findAll(QStringLiteral("FLD_BILGI")))
        bilgiler.append(o->text);
    EXPECT_EQ(siralar, QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(bilgiler, QStringList({QStringLiteral("Bilişim Teknolojileri"), QStringLiteral("Çocuk Gelişimi ve Eğitim"),
                                     QString()}));

    // Run again: from row 1 again.
    EXPECT_EQ(rapor.run().page(0).findAll(QStringLiteral("FLD_SIRA")).front()->text, QStringLiteral("1"));

    const QString pdf = m_klasor.file(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(report::writePdf(d, pdf));
    const QString metin = test::PdfMetni(pdf);
    for (const QString& parca : {QStringLiteral("SIRA NO"), QStringLiteral("ALAN ADLARI"),
                                 QStringLiteral("Çocuk Gelişimi ve Eğitim"), QStringLiteral("Bilişim Teknolojileri")})
        EXPECT_TRUE(metin.contains(parca)) << parca.toStdString() << "\n" << metin.toStdString();
}

TEST_F(ParametrikListeTest, AnEmptyGridOrNoWindowPrintsNoLine)
{
    m_detay->setMaxRows(0);
    report::Report rapor(ParametrikListeDuzeni());
    EXPECT_TRUE(calistir(rapor).isEmpty());

    m_detay->setMaxRows(2);
    // This handler is not given a form. The grid has two rows again, so an empty result can come
    // only from the missing window.
    act_Parametrik yalniz;
    rapor.setHandler(&yalniz);
    EXPECT_TRUE(rapor.run().isEmpty());
}

TEST_F(ParametrikListeTest, TheListButtonShowsThePreviewWithItsCloseTool)
{
    QString ipucu;
    QString baslik;
    int satir = 0;
    // The values are copied out while the preview is open, because it closes at the end of the
    // callback and the checks below run afterwards.
    test::ModalIcinde<report::PreviewWindow>([&](report::PreviewWindow& p) {
        ipucu = p.tool(report::PreviewWindow::ToolStop)->toolTip();
        baslik = p.windowTitle();
        satir = static_cast<int>(p.document().page(0).findAll(QStringLiteral("FLD_SIRA")).size());
        EXPECT_EQ(p.document().page(0).find(QStringLiteral("LBL_BASLIK"))->text, QStringLiteral("SEMT ADLARI"));
        p.close();
    });
    ParametrikListeGoster(&m_form, QStringLiteral("SEMT"));
    EXPECT_EQ(satir, 3);
    EXPECT_EQ(ipucu, QStringLiteral("Active Reports'tan çıkış"));
    // The window is captioned with the list's heading, not with the layout's name.
    EXPECT_EQ(baslik, QStringLiteral("SEMT ADLARI"));
}

}  // namespace
