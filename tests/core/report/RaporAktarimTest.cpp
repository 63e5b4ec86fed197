// Exports of a previewed report: names, the save dialog, the three file kinds, failures.
#include "core/lib/Shutdown.h"
#include "core/report/RaporAktarim.h"
#include "core/report/RaporOnizleme.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsWriter.h"
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/report/RowSource.h"
#include "tests/core/report/RaporTestDestegi.h"
#include "tests/platform/office/RtfReadBack.h"
#include "tests/platform/office/XlsReadBack.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace nuvri {
namespace {

using report::PreviewWindow;

// Exports are driven from the preview to files on disk, and the files are read back. The fixture
// holds a temporary data root, dialogs that record their questions, a recorder of opened files and
// a list report already run. A tool asks for the place, writes the file and opens it; a test
// queues the answer first, and a dialog with no queued answer counts as cancelled. The tests
// outside the fixture mostly build pages by hand and call the table and document functions
// directly, without any dialog.
class RaporAktarimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The export name has an underscore and Turkish letters so that the proposed file name
        // shows the folding.
        o = std::make_unique<RaporOnizleme>(*liste.rapor, &liste.isleyici, QStringLiteral("Öğrenci_Listesi"));
        o->calistir();
        d.clear();
    }

    // Lists the plain files directly in the data root, which lets a test prove that nothing else
    // was written there.
    QStringList dosyalar() const { return QDir(kok.yol()).entryList(QDir::Files); }

    test::GeciciVeriKoku kok;
    test::KaydedenDialoglar d;
    ui::ScopedDialogs kullan{d};
    test::AcilanDosyalar acilan;
    test::ListeRaporu liste;
    // Declared last, so it goes before the report, the handler and the recorders it works with.
    std::unique_ptr<RaporOnizleme> o;
};

QString pdfMetni(const QString& yol)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), yol, QStringLiteral("-")});
    // A missing tool, a timeout of 30 seconds or a failing exit code all give an empty string, so
    // the caller's comparison of the text is what fails. The "-" above sends the text to standard
    // output.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(RaporDosyaAdi, UnderscoresBecomeBlanksAndSmallTurkishLettersPlain)
{
    // Capitals keep their form, so "Ö" stays while "ğ" becomes "g"; the second row holds the small
    // letters and the capitals side by side.
    const std::pair<const char*, const char*> tablo[] = {
        {"Öğrenci_Listesi", "Ögrenci Listesi"},
        {"ışçöğü_ŞĞÜİÇI", "iscogu ŞĞÜİÇI"},
        {"ISLETME_LISTESI", "ISLETME LISTESI"},
        {"Hatalı_Kayıtlar", "Hatali Kayitlar"},
        {"", ""},
    };
    for (const auto& [girdi, beklenen] : tablo) {
        SCOPED_TRACE(girdi);
        EXPECT_EQ(AR_DosyaAdiYap(QString::fromUtf8(girdi)), QString::fromUtf8(beklenen));
    }
}

TEST(RaporDosyaFiltresi, OldFiltersBecomeQtFilters)
{
    // The old form alternates description and pattern, split by "|". A pattern already in the
    // description is not added again, several patterns change ";" to a blank, and a filter already
    // in Qt's form passes unchanged.
    const std::pair<const char*, const char*> tablo[] = {
        {"Word (*.doc)|*.doc", "Word (*.doc)"},
        {"Pdf|*.pdf", "Pdf (*.pdf)"},
        {"Excel (*.xls)|*.xls|Tüm Dosyalar|*.*", "Excel (*.xls);;Tüm Dosyalar (*.*)"},
        {"Resimler|*.png;*.jpg", "Resimler (*.png *.jpg)"},
        {"PDF (*.pdf);;Tümü (*)", "PDF (*.pdf);;Tümü (*)"},
    };
    for (const auto& [eski, qt] : tablo) {
        SCOPED_TRACE(eski);
        EXPECT_EQ(QtDosyaFiltresi(QString::fromUtf8(eski)), QString::fromUtf8(qt));
    }
}

TEST_F(RaporAktarimTest, SaveDialogAddsTheFiltersExtensionWhenNoneIsTyped)
{
    struct Durum {
        QString secilen;
        QString beklenen;
    };
    // An extension typed by the user stays, even when it is not the one of the filter: ".rtf" is
    // kept under "*.doc".
    const Durum tablo[] = {
        {kok.dosya(QStringLiteral("liste")), kok.dosya(QStringLiteral("liste.doc"))},
        {kok.dosya(QStringLiteral("liste.rtf")), kok.dosya(QStringLiteral("liste.rtf"))},
    };
    for (const Durum& t : tablo) {
        SCOPED_TRACE(t.secilen.toStdString());
        d.queueSaveFile(t.secilen);
        QString yol;
        ASSERT_TRUE(AR_KayitYeriSor(kok.dosya(QStringLiteral("Öneri.doc")), QStringLiteral("Word (*.doc)|*.doc"), yol));
        EXPECT_EQ(yol, t.beklenen);
    }
    // The last question is the one of the second row; the filter reaches the dialog already in
    // Qt's form.
    EXPECT_EQ(d.kayitSorulari.last().baslik, QStringLiteral("Rapor Kayıt"));
    EXPECT_EQ(d.kayitSorulari.last().filtre, QStringLiteral("Word (*.doc)"));

    // Nothing is queued now, so the dialog counts as cancelled, and the caller's path must stay as
    // it was.
    QString yol = QStringLiteral("önceki");
    EXPECT_FALSE(AR_KayitYeriSor(kok.dosya(QStringLiteral("x.doc")), QStringLiteral("Word (*.doc)|*.doc"), yol));
    EXPECT_EQ(yol, QStringLiteral("önceki"));
}

TEST_F(RaporAktarimTest, CancelledSaveDialogExportsNothingAndShowsNothing)
{
    for (const PreviewWindow::Tool arac : {PreviewWindow::ToolWord, PreviewWindow::ToolExcel, PreviewWindow::ToolPdf}) {
        SCOPED_TRACE(int(arac));
        o->pencere().tool(arac)->trigger();
    }
    // Three questions prove that each tool got as far as the dialog; without this the empty lists
    // below would also pass if the tools did nothing.
    EXPECT_EQ(d.kayitSorulari.size(), 3);
    EXPECT_TRUE(d.messages().isEmpty());
    EXPECT_TRUE(dosyalar().isEmpty());
    EXPECT_TRUE(acilan.yollar().isEmpty());
}

TEST_F(RaporAktarimTest, PdfToolWritesAReadablePdfAndOpensIt)
{
    const QString hedef = kok.dosya(QStringLiteral("Ögrenci Listesi.pdf"));
    // Queued before the tool is triggered, because the dialog is answered from the queue during
    // the trigger.
    d.queueSaveFile(hedef);
    o->pencere().tool(PreviewWindow::ToolPdf)->trigger();

    ASSERT_EQ(d.kayitSorulari.size(), 1);
    // The export name, folded, is the proposed file name.
    EXPECT_TRUE(d.kayitSorulari.first().oneri.endsWith(QStringLiteral("/Ögrenci Listesi.pdf")))
        << d.kayitSorulari.first().oneri.toStdString();
    // The filter offered is that of the tool pressed.
    EXPECT_EQ(d.kayitSorulari.first().filtre, QStringLiteral("Pdf (*.pdf)"));
    ASSERT_TRUE(QFile::exists(hedef));
    // The text is taken out again by another program, which shows that the letters are stored as
    // text with the right characters and not just drawn.
    const QString metin = pdfMetni(hedef);
    EXPECT_TRUE(metin.contains(QStringLiteral("ÖĞRENCİ LİSTESİ"))) << metin.toStdString();
    EXPECT_TRUE(metin.contains(QStringLiteral("Şule Ünal"))) << metin.toStdString();
    EXPECT_EQ(acilan.yollar(), QStringList{hedef});
    EXPECT_TRUE(d.messages().isEmpty());
    // Nothing else lands in the data root (no helper script of any kind).
    EXPECT_EQ(dosyalar(), QStringList{QStringLiteral("Ögrenci Listesi.pdf")});
}

TEST_F(RaporAktarimTest, ExcelAndWordToolsWriteTheirFilesAndOpenThem)
{
    const QString xls = kok.dosya(QStringLiteral("liste.xls"));
    const QString doc = kok.dosya(QStringLiteral("liste"));  // the extension is added
    d.queueSaveFile(xls);
    o->pencere().tool(PreviewWindow::ToolExcel)->trigger();
    d.queueSaveFile(doc);
    o->pencere().tool(PreviewWindow::ToolWord)->trigger();

    // Read back from the bytes on disk: row 0 is the title and rows 1 to 3 are the records.
    const test::ReadBook tablo = test::readXls(xls);
    ASSERT_TRUE(tablo.error.isEmpty()) << tablo.error.toStdString();
    ASSERT_EQ(tablo.sheets.size(), 1);
    const test::ReadSheet& s = tablo.sheets.first();
    EXPECT_EQ(s.at(0, 0).toString(), QStringLiteral("ÖĞRENCİ LİSTESİ"));
    EXPECT_EQ(s.at(1, 0).toString(), QStringLiteral("Ayşe Çınar"));
    EXPECT_EQ(s.at(3, 0).toString(), QStringLiteral("Şule Ünal"));
    // The title and three names; a blank row between them would raise the count.
    EXPECT_EQ(s.rows, 4u);
    QFile w(doc + QStringLiteral(".doc"));
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    const QByteArray rtf = w.readAll();
    // The ".doc" file holds RTF.
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    const test::RtfRead belge = test::readRtf(rtf);
    EXPECT_TRUE(belge.pictures.isEmpty());  // a list of names has no picture in it
    QStringList metinler;
    for (const test::RtfFrameRead& f : belge.frames)
        metinler << f.text;
    // The frames must come in page order, so the list is compared as a whole.
    EXPECT_EQ(metinler, (QStringList{QStringLiteral("ÖĞRENCİ LİSTESİ"), QStringLiteral("Ayşe Çınar"),
                                      QStringLiteral("Ömer Işık"), QStringLiteral("Şule Ünal")}));
    // Opened in the order of the exports, with the path that was really written, the added
    // extension included.
    EXPECT_EQ(acilan.yollar(), (QStringList{xls, doc + QStringLiteral(".doc")}));
    EXPECT_TRUE(d.messages().isEmpty());
}

// The file stays where the user saved it; the error box would only offer to end the program.
TEST(RaporAktarimi, AFileNoProgramOpensEndsTheExportWithoutAWord)
{
    test::GeciciVeriKoku kok;
    test::KaydedenDialoglar d;
    ui::ScopedDialogs kullan{d};
    std::vector<int> sonlanma;
    // Stands in for the end of the program: an exit code recorded here means that an error box led
    // to termination.
    setTerminateHandler([&](int kod) { sonlanma.push_back(kod); });
    test::ListeRaporu liste;
    RaporOnizleme o(*liste.rapor, &liste.isleyici, QStringLiteral("Öğrenci_Listesi"));
    o.calistir();
    d.clear();
    {
        // Lives for this block only, so the checks after it run in the normal environment.
        test::ProgramsizOrtam programsiz;
        for (const QString& uzanti : {QStringLiteral(".pdf"), QStringLiteral(".xls"), QStringLiteral(".doc")}) {
            const QString yol = kok.dosya(QStringLiteral("liste") + uzanti);
            d.queueSaveFile(yol);
            // The export is chosen by the tool's caption, ampersand included.
            const QString arac = uzanti == QStringLiteral(".pdf")   ? QStringLiteral("&Pdf")
                                 : uzanti == QStringLiteral(".xls") ? QStringLiteral("&Excel")
                                                                    : QStringLiteral("&Word");
            // True although nothing could open the file: the export counts as done once the file
            // is written.
            EXPECT_TRUE(AR_DisariAktar(arac, o, QStringLiteral("liste")));
            EXPECT_TRUE(QFile::exists(yol)) << yol.toStdString();
        }
    }
    // Taken out before the test ends, because the handler holds a reference to the local list of
    // codes.
    setTerminateHandler({});
    EXPECT_TRUE(d.messages().isEmpty());
    EXPECT_TRUE(sonlanma.empty());
}

TEST_F(RaporAktarimTest, WriteFailureIsToldAndNothingIsOpened)
{
    // The folder does not exist, so the place is accepted by the dialog and the failure comes from
    // writing.
    d.queueSaveFile(kok.dosya(QStringLiteral("yok/klasor/liste.pdf")));
    EXPECT_FALSE(AR_DisariAktar(QStringLiteral("&Pdf"), *o, QStringLiteral("liste")));
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_TRUE(d.lastMessage().message.text.contains(QStringLiteral("yazılamadı"))) << d.lastMessage().message.text.toStdString();
    EXPECT_TRUE(acilan.yollar().isEmpty());
}

TEST_F(RaporAktarimTest, ReportWithoutPagesIsNotExported)
{
    // A document without pages is refused before the save dialog: one message, no question and no
    // file.
    report::Document bos;
    RaporOnizleme b(QStringLiteral("AR_BosListe"), bos, report::Margins{}, QStringLiteral("Nuvri Liste"));
    d.clear();
    EXPECT_FALSE(AR_DisariAktar(QStringLiteral("&Pdf"), b, QStringLiteral("Nuvri Liste")));
    EXPECT_TRUE(d.kayitSorulari.isEmpty());
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_TRUE(dosyalar().isEmpty());
}

// Each item is 1500 by 250 twips; the expected frames and borders further down are worked out from
// this size.
report::PageItem metin(const QString& text, double x, double y, bool kalin = false)
{
    report::PageItem item;
    item.text = text;
    item.rect = QRectF(x, y, 1500, 250);
    item.font.bold = kalin;
    return item;
}

TEST(RaporSayfaTablosu, LinesBecomeRowsAndLeftEdgesColumns)
{
    report::Document doc;
    // Tops of 900 and 905, or 500 and 520, are one line, and left edges of 3000 and 3010 are one
    // column.
    report::Page bir;
    // Out of reading order on purpose; tops within a line differ slightly.
    bir.items = {metin(QStringLiteral("0042"), 3000, 905), metin(QStringLiteral("Ad"), 500, 500, true),
                 metin(QStringLiteral("Numara"), 3010, 520, true), metin(QStringLiteral("Ali"), 500, 900),
                 metin(QStringLiteral("  "), 6000, 900)};
    // The rule carries a text on purpose: its kind, not its text, must keep it out of the table.
    report::PageItem cizgi = metin(QStringLiteral("çizgi"), 0, 700);
    cizgi.kind = report::ItemKind::Line;
    bir.items.push_back(cizgi);
    report::Page iki;
    // Left edges of 520 and 2990 fall into the columns of the first page, so both pages share one
    // set of columns.
    iki.items = {metin(QStringLiteral("Veli"), 520, 500), metin(QStringLiteral("0043"), 2990, 500)};
    // The tags must go and the words stay: "<b>Toplam:</b> 2" becomes "Toplam: 2".
    report::PageItem zengin = metin(QStringLiteral("<b>Toplam:</b> 2"), 500, 900);
    zengin.kind = report::ItemKind::RichText;
    iki.items.push_back(zengin);
    report::PageItem kutu = metin(QStringLiteral("ÖZEL"), 3000, 900);
    kutu.kind = report::ItemKind::CheckBox;
    kutu.checked = true;
    iki.items.push_back(kutu);
    doc.appendPage(bir);
    doc.appendBlankPage(report::PaperSpec{});
    doc.appendPage(iki);

    // All pages go to one sheet, the rows of the later page following those of the earlier one.
    const office::Workbook book = RaporSayfalariTablosu(doc);
    ASSERT_EQ(book.sheets.size(), 1);
    const office::Sheet& s = book.sheets.first();
    EXPECT_EQ(s.name(), QStringLiteral("Sayfa1"));
    // A missing cell and a cell that is not text both give an empty string, so "0042" stored as
    // the number 42 would fail the comparison.
    auto hucre = [&](int r, int c) {
        const office::Cell* h = s.cell(r, c);
        return h && std::holds_alternative<QString>(h->value) ? std::get<QString>(h->value) : QString();
    };
    const QStringList beklenen[] = {
        {QStringLiteral("Ad"), QStringLiteral("Numara")},
        {QStringLiteral("Ali"), QStringLiteral("0042")},
        {QStringLiteral("Veli"), QStringLiteral("0043")},
        {QStringLiteral("Toplam: 2"), QStringLiteral("[X] ÖZEL")},
    };
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ((QStringList{hucre(r, 0), hucre(r, 1)}), beklenen[r]);
    }
    EXPECT_EQ(s.cells().size(), 8u);  // no cell for the blank text, the line or the blank page
    // Guards the dereferences below, which would crash on a missing cell.
    ASSERT_NE(s.cell(0, 0), nullptr);
    EXPECT_TRUE(s.cell(0, 0)->style.bold);
    EXPECT_FALSE(s.cell(1, 0)->style.bold);
    EXPECT_TRUE(office::xlsBytes(book).has_value());
}

// What an accountant adds up or sorts reads back from the exported spreadsheet as numbers and
// dates, shown as the page shows them; identity and school numbers and whole-number texts stay
// texts.
TEST(RaporSayfaTablosu, AmountsAndDatesReadBackAsNumbersAndDatesCodesStayTexts)
{
    // GUN_METNI and GUN both print "31"; they differ only in the type of the value behind them.
    // BICIMLI is the one field with a format of its own.
    const report::Layout duzen = report::loadLayoutFromXml(R"(<report name="AR_Deneme">
  <detail height="300">
    <field name="FLD_TC" field="TC" x="0" y="0" width="1400" height="300"/>
    <field name="FLD_NO" field="NO" x="1500" y="0" width="700" height="300"/>
    <field name="FLD_GUN_METNI" field="GUN_METNI" x="2300" y="0" width="500" height="300"/>
    <field name="FLD_GUN" field="GUN" x="2900" y="0" width="500" height="300"/>
    <field name="FLD_TUTAR" field="TUTAR" x="3500" y="0" width="1200" height="300"/>
    <field name="FLD_BICIMLI" field="BICIMLI" x="4800" y="0" width="1200" height="300" format="#,##0.00"/>
    <field name="FLD_TARIH" field="TARIH" x="6100" y="0" width="1200" height="300"/>
    <field name="FLD_EKSI" field="EKSI" x="7400" y="0" width="1000" height="300"/>
    <field name="FLD_ADRES" field="ADRES" x="8500" y="0" width="2000" height="300"/>
  </detail>
</report>)",
                                                           QStringLiteral("AR_Deneme.xml"));
    report::MemoryTable tablo({QStringLiteral("TC"), QStringLiteral("NO"), QStringLiteral("GUN_METNI"),
                               QStringLiteral("GUN"), QStringLiteral("TUTAR"), QStringLiteral("BICIMLI"),
                               QStringLiteral("TARIH"), QStringLiteral("EKSI"), QStringLiteral("ADRES")});
    // The bare 31 is the only value that is not a string; the amounts and the date arrive as text
    // and have to be recognised.
    tablo.addRow({QStringLiteral("12345678901"), QStringLiteral("0042"), QStringLiteral("31"), 31,
                  QStringLiteral("6.000,00"), QStringLiteral("1234.5"), QStringLiteral("31.01.2024"),
                  QStringLiteral("-822,4"), QStringLiteral("No:5, 06100")});
    // The report takes the layout over, so it gets a clone of the const one.
    report::Report rapor(duzen.clone());
    // The report gets only a pointer, so the table has to live until the run is over.
    rapor.setRowSource(&tablo);
    const report::Document sayfalar = rapor.run();

    test::TempFolder klasor;
    const QString yol = klasor.file(QStringLiteral("liste.xls"));
    QString hata;
    ASSERT_TRUE(RaporExcelDosyasiYaz(sayfalar, yol, &hata)) << hata.toStdString();
    const office::SheetData okunan = office::readSheet(yol);
    ASSERT_EQ(okunan.error, 0) << okunan.errorText.toStdString();
    using K = office::SheetCellKind;
    // Expected as the reader shows values, with a decimal comma: "6.000,00" comes back as 6000,
    // and BICIMLI's "1234.5" as 1234,5. The text "31" and the number 31 look alike and differ in
    // kind alone.
    const struct {
        const char* deger;
        K tur;
    } beklenen[] = {{"12345678901", K::Text}, {"0042", K::Text},    {"31", K::Text},
                    {"31", K::Number},        {"6000", K::Number},  {"1234,5", K::Number},
                    {"31.01.2024", K::Date},  {"-822,4", K::Number}, {"No:5, 06100", K::Text}};
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        // The reader counts rows and columns from 1, the workbook below from 0: TUTAR is column 5
        // here and column 4 there.
        EXPECT_EQ(okunan.cell(1, k + 1), QString::fromUtf8(beklenen[k].deger));
        EXPECT_EQ(okunan.kind(1, k + 1), beklenen[k].tur);
    }
    // Shown as on the page.
    const office::Workbook kitap = RaporSayfalariTablosu(sayfalar);
    const office::Sheet& sayfa = kitap.sheets.first();
    // The format keeps the look of the printed text: two decimals with a thousands separator for
    // "6.000,00", one decimal without it for "-822,4", none for 31.
    EXPECT_EQ(sayfa.cell(0, 4)->style.numberFormat, QStringLiteral("#,##0.00"));
    EXPECT_EQ(sayfa.cell(0, 5)->style.numberFormat, QStringLiteral("#,##0.00"));
    EXPECT_EQ(sayfa.cell(0, 6)->style.numberFormat, QStringLiteral("dd.mm.yyyy"));
    EXPECT_EQ(sayfa.cell(0, 7)->style.numberFormat, QStringLiteral("0.0"));
    EXPECT_EQ(sayfa.cell(0, 3)->style.numberFormat, QStringLiteral("0"));
}

// A page as the word processor gets it: texts as frames at their places, rules and boxes as
// drawing objects, pictures and bar codes as pictures; every page keeps its paper.
TEST(RaporSayfaBelgesi, TextsStayTextAtTheirPlacesRulesBecomeDrawingsPicturesStayPictures)
{
    report::Document doc;
    report::Page bir;
    bir.margins = report::Margins{500, 700, 500, 400};
    report::PageItem baslik = metin(QStringLiteral("ÖĞRENCİ LİSTESİ"), 500, 500, true);
    baslik.hAlign = report::HAlign::Center;
    report::PageItem ortada = metin(QStringLiteral("0042"), 3000, 1000);
    // Taller than its one line of text, so the vertical alignment has an effect to measure.
    ortada.rect.setHeight(600);
    ortada.vAlign = report::VAlign::Middle;
    ortada.border = report::Border::all(15);
    report::PageItem zengin = metin(QStringLiteral("<b>Toplam:</b> 2"), 500, 2000);
    zengin.kind = report::ItemKind::RichText;
    report::PageItem cizgi;
    cizgi.kind = report::ItemKind::Line;
    cizgi.rect = QRectF(QPointF(500, 800), QPointF(9000, 800));
    cizgi.lineWidth = 20;
    report::PageItem kutu;
    kutu.kind = report::ItemKind::Box;
    kutu.rect = QRectF(400, 400, 9000, 3000);
    // A filled box becomes two shapes, the fill and the outline, so that the fill can lie behind
    // everything else.
    kutu.backColor = QColor(240, 240, 240);
    report::PageItem yarimKenar = metin(QStringLiteral("Ad"), 500, 3000);
    // One edge only, which must come out as a single line and not as a rectangle.
    yarimKenar.border.bottom = 15;
    report::PageItem resim;
    resim.kind = report::ItemKind::Image;
    resim.rect = QRectF(7000, 1000, 2000, 1000);
    // A square picture in a box twice as wide as high, so stretching would show.
    QImage kirmizi(40, 40, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    resim.image = kirmizi;
    report::PageItem barkod;
    barkod.kind = report::ItemKind::Barcode;
    barkod.rect = QRectF(7000, 2200, 2000, 500);
    barkod.text = QStringLiteral("123");
    // The widths start with a bar, which is why a pixel near the left edge is expected to be black
    // below.
    barkod.barcodeModules = {2, 1, 1, 2, 3, 1};
    // The order of this list is the page order that the frames and shapes are checked in.
    bir.items = {kutu, baslik, ortada, zengin, cizgi, yarimKenar, resim, barkod, metin(QStringLiteral("  "), 6000, 900)};
    report::Page iki;
    // A page with another orientation needs a section of its own in the document.
    iki.paper.orientation = report::Orientation::Landscape;
    iki.items = {metin(QStringLiteral("Veli"), 520, 500)};
    doc.appendPage(bir);
    doc.appendPage(iki);

    const test::RtfRead b = test::readRtf(RaporSayfalariBelgesi(doc).toRtf());
    ASSERT_TRUE(b.balanced);
    // Four texts of the first page and one of the second; the bar code's "123" makes no frame
    // either, as it goes out as a picture.
    ASSERT_EQ(b.frames.size(), 5);  // nothing for the blank text
    EXPECT_EQ(b.frames[0].text, QStringLiteral("ÖĞRENCİ LİSTESİ"));
    EXPECT_EQ(b.frames[0].rect, QRect(500, 500, 1500, 250));
    EXPECT_TRUE(b.frames[0].bold);
    EXPECT_EQ(b.frames[0].alignment, 'c');
    // RTF counts font sizes in half points, so 20 is 10 point.
    EXPECT_EQ(b.frames[0].halfPoints, 20);
    // Set in the middle of a 600-twip box: it starts lower, as the page shows it.
    EXPECT_EQ(b.frames[1].text, QStringLiteral("0042"));
    // A range, because the height of the line depends on the font: at 10 point it is some 200 to
    // 250 twips, which leaves about 175 to 200 above it in the 600, a top near 1180.
    EXPECT_GT(b.frames[1].rect.top(), 1100);
    EXPECT_LT(b.frames[1].rect.top(), 1300);
    EXPECT_EQ(b.frames[2].text, QStringLiteral("Toplam: 2"));
    // Bold comes from the tag in the text; the item's own font is not bold.
    EXPECT_TRUE(b.frames[2].bold);
    EXPECT_EQ(b.frames[3].text, QStringLiteral("Ad"));
    EXPECT_EQ(b.frames[4].text, QStringLiteral("Veli"));

    // The box's fill first (behind), then in page order the box's outline, the border of
    // "0042", the rule, and the one border line of "Ad".
    ASSERT_EQ(b.shapes.size(), 5);
    // In RTF shape type 1 is a rectangle and 20 a line.
    EXPECT_EQ(b.shapes[0].type(), 1);
    EXPECT_EQ(b.shapes[0].properties.value(QStringLiteral("fFilled")), QStringLiteral("1"));
    EXPECT_EQ(b.shapes[0].properties.value(QStringLiteral("fLine")), QStringLiteral("0"));
    // Given by its corners: 400 + 9000 is 9400 and 400 + 3000 is 3400.
    EXPECT_EQ(b.shapes[0].box, QRect(QPoint(400, 400), QPoint(9400, 3400)));
    EXPECT_EQ(b.shapes[1].type(), 1);
    EXPECT_EQ(b.shapes[1].box, b.shapes[0].box);
    EXPECT_EQ(b.shapes[1].properties.value(QStringLiteral("fFilled")), QStringLiteral("0"));
    EXPECT_EQ(b.shapes[2].type(), 1);
    EXPECT_EQ(b.shapes[2].box, QRect(QPoint(3000, 1000), QPoint(4500, 1600)));
    EXPECT_EQ(b.shapes[3].type(), 20);
    EXPECT_EQ(b.shapes[3].box, QRect(QPoint(500, 800), QPoint(9000, 800)));
    // Drawing widths are in EMU, 635 to a twip, so the 20 twip rule is 12700.
    EXPECT_EQ(b.shapes[3].properties.value(QStringLiteral("lineWidth")), QString::number(20 * 635));
    EXPECT_EQ(b.shapes[4].type(), 20);
    // The bottom edge of "Ad": 3000 + 250 is 3250, running from 500 to 500 + 1500.
    EXPECT_EQ(b.shapes[4].box, QRect(QPoint(500, 3250), QPoint(2000, 3250)));

    // The picture zoomed into its box keeps its proportions; the bar code is a picture.
    ASSERT_EQ(b.pictures.size(), 2);
    // The 40 by 40 picture fills the height of 1000, and the 1000 left of the width is shared by
    // both sides: 7000 + 500 is 7500.
    EXPECT_EQ(b.pictureFrames[0], QRect(7500, 1000, 1000, 1000));
    EXPECT_EQ(b.pictureFrames[1], QRect(7000, 2200, 2000, 500));
    QImage kod;
    ASSERT_TRUE(kod.loadFromData(b.pictures[1], "PNG"));
    EXPECT_EQ(kod.pixelColor(2, kod.height() / 2), QColor(Qt::black));

    ASSERT_EQ(b.sections.size(), 2);
    // A4 in twips; the landscape page has the same two numbers swapped.
    EXPECT_EQ(b.sections[0].paper, QSize(11906, 16838));
    EXPECT_EQ(b.sections[1].paper, QSize(16838, 11906));
    EXPECT_TRUE(b.sections[1].landscape);
}

// A check box keeps its caption and its tick in the document, as in the spreadsheet.
TEST(RaporSayfaBelgesi, CheckBoxesBecomeTextWithTheirTick)
{
    report::Page sayfa;
    report::PageItem evet = metin(QStringLiteral("Sözleşme imzalandı"), 500, 500);
    evet.kind = report::ItemKind::CheckBox;
    evet.checked = true;
    report::PageItem hayir = metin(QStringLiteral("İş yeri değişti"), 500, 900);
    hayir.kind = report::ItemKind::CheckBox;
    sayfa.items = {evet, hayir};
    report::Document doc;
    doc.appendPage(sayfa);

    const test::RtfRead b = test::readRtf(RaporSayfalariBelgesi(doc).toRtf());
    ASSERT_TRUE(b.balanced);
    ASSERT_EQ(b.frames.size(), 2);
    EXPECT_EQ(b.frames[0].text, QStringLiteral("[X] Sözleşme imzalandı"));
    // The tick is put before the caption, and the frame still starts where the item does.
    EXPECT_EQ(b.frames[0].rect.topLeft(), QPoint(500, 500));
    EXPECT_EQ(b.frames[1].text, QStringLiteral("[ ] İş yeri değişti"));
}

// When a word processor is installed, the exported report reads as the same text in the same
// order and on the same pages.
TEST_F(RaporAktarimTest, WordProcessorReadsTheExportedReportAsText)
{
    const QString office = nuvri::test::wordProcessor();
    if (office.isEmpty())
        GTEST_SKIP() << "no word processor installed";
    const QString doc = kok.dosya(QStringLiteral("liste.doc"));
    d.queueSaveFile(doc);
    o->pencere().tool(PreviewWindow::ToolWord)->trigger();
    ASSERT_TRUE(QFile::exists(doc));

    // The word processor lays the document out and prints it; the text of that print is the
    // text of the report.
    test::TempFolder cikti;
    QProcess p;
    // A profile of its own in the temporary folder keeps the run apart from the user's settings
    // and from a copy already open.
    p.start(office, {QStringLiteral("-env:UserInstallation=file://") + cikti.file(QStringLiteral("profil")),
                     QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                     QStringLiteral("--outdir"), cikti.path(), doc});
    // Three minutes, because a first start has to build the new profile.
    ASSERT_TRUE(p.waitForFinished(180000));
    // The converter names its output after the source, so liste.doc gives liste.pdf.
    const QString metin = pdfMetni(cikti.file(QStringLiteral("liste.pdf")));
    // Blank lines are dropped because the spacing depends on the word processor's layout; the
    // words and their order are what counts.
    const QStringList satirlar = metin.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_EQ(satirlar.mid(0, 4), (QStringList{QStringLiteral("ÖĞRENCİ LİSTESİ"), QStringLiteral("Ayşe Çınar"),
                                                QStringLiteral("Ömer Işık"), QStringLiteral("Şule Ünal")}))
        << metin.toStdString();
    // pdftotext ends each page with a form feed, so one of them means one page.
    EXPECT_EQ(metin.count(u'\f'), 1) << "one page";
}

}  // namespace
}  // namespace nuvri
