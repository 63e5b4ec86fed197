// Exports of a previewed report: names, the save dialog, the three file kinds, failures.
#include "core/report/RaporAktarim.h"
#include "core/report/RaporOnizleme.h"
#include "platform/office/XlsWriter.h"
#include "tests/core/report/RaporTestDestegi.h"
#include "tests/platform/office/XlsReadBack.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace nuvri {
namespace {

using report::PreviewWindow;

class RaporAktarimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        o = std::make_unique<RaporOnizleme>(*liste.rapor, &liste.isleyici, QStringLiteral("Öğrenci_Listesi"));
        o->calistir();
        d.clear();
    }

    QStringList dosyalar() const { return QDir(kok.yol()).entryList(QDir::Files); }

    test::GeciciVeriKoku kok;
    test::KaydedenDialoglar d;
    ui::ScopedDialogs kullan{d};
    test::AcilanDosyalar acilan;
    test::ListeRaporu liste;
    std::unique_ptr<RaporOnizleme> o;
};

QString pdfMetni(const QString& yol)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), yol, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(RaporDosyaAdi, UnderscoresBecomeBlanksAndSmallTurkishLettersPlain)
{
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
    EXPECT_EQ(d.kayitSorulari.last().baslik, QStringLiteral("Rapor Kayıt"));
    EXPECT_EQ(d.kayitSorulari.last().filtre, QStringLiteral("Word (*.doc)"));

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
    EXPECT_EQ(d.kayitSorulari.size(), 3);
    EXPECT_TRUE(d.messages().isEmpty());
    EXPECT_TRUE(dosyalar().isEmpty());
    EXPECT_TRUE(acilan.yollar().isEmpty());
}

TEST_F(RaporAktarimTest, PdfToolWritesAReadablePdfAndOpensIt)
{
    const QString hedef = kok.dosya(QStringLiteral("Ögrenci Listesi.pdf"));
    d.queueSaveFile(hedef);
    o->pencere().tool(PreviewWindow::ToolPdf)->trigger();

    ASSERT_EQ(d.kayitSorulari.size(), 1);
    // The export name, folded, is the proposed file name.
    EXPECT_TRUE(d.kayitSorulari.first().oneri.endsWith(QStringLiteral("/Ögrenci Listesi.pdf")))
        << d.kayitSorulari.first().oneri.toStdString();
    EXPECT_EQ(d.kayitSorulari.first().filtre, QStringLiteral("Pdf (*.pdf)"));
    ASSERT_TRUE(QFile::exists(hedef));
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

    const test::ReadBook tablo = test::readXls(xls);
    ASSERT_TRUE(tablo.error.isEmpty()) << tablo.error.toStdString();
    ASSERT_EQ(tablo.sheets.size(), 1);
    const test::ReadSheet& s = tablo.sheets.first();
    EXPECT_EQ(s.at(0, 0).toString(), QStringLiteral("ÖĞRENCİ LİSTESİ"));
    EXPECT_EQ(s.at(1, 0).toString(), QStringLiteral("Ayşe Çınar"));
    EXPECT_EQ(s.at(3, 0).toString(), QStringLiteral("Şule Ünal"));
    EXPECT_EQ(s.rows, 4u);
    QFile w(doc + QStringLiteral(".doc"));
    ASSERT_TRUE(w.open(QIODevice::ReadOnly));
    const QByteArray rtf = w.readAll();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_EQ(rtf.count("\\pngblip"), 1);  // one page, one picture
    EXPECT_EQ(acilan.yollar(), (QStringList{xls, doc + QStringLiteral(".doc")}));
    EXPECT_TRUE(d.messages().isEmpty());
}

TEST_F(RaporAktarimTest, WriteFailureIsToldAndNothingIsOpened)
{
    d.queueSaveFile(kok.dosya(QStringLiteral("yok/klasor/liste.pdf")));
    EXPECT_FALSE(AR_DisariAktar(QStringLiteral("&Pdf"), *o, QStringLiteral("liste")));
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_TRUE(d.lastMessage().message.text.contains(QStringLiteral("yazılamadı"))) << d.lastMessage().message.text.toStdString();
    EXPECT_TRUE(acilan.yollar().isEmpty());
}

TEST_F(RaporAktarimTest, ReportWithoutPagesIsNotExported)
{
    report::Document bos;
    RaporOnizleme b(QStringLiteral("AR_BosListe"), bos, report::Margins{}, QStringLiteral("Nuvri Liste"));
    d.clear();
    EXPECT_FALSE(AR_DisariAktar(QStringLiteral("&Pdf"), b, QStringLiteral("Nuvri Liste")));
    EXPECT_TRUE(d.kayitSorulari.isEmpty());
    ASSERT_EQ(d.messages().size(), 1);
    EXPECT_TRUE(dosyalar().isEmpty());
}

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
    report::Page bir;
    // Out of reading order on purpose; tops within a line differ slightly.
    bir.items = {metin(QStringLiteral("0042"), 3000, 905), metin(QStringLiteral("Ad"), 500, 500, true),
                 metin(QStringLiteral("Numara"), 3010, 520, true), metin(QStringLiteral("Ali"), 500, 900),
                 metin(QStringLiteral("  "), 6000, 900)};
    report::PageItem cizgi = metin(QStringLiteral("çizgi"), 0, 700);
    cizgi.kind = report::ItemKind::Line;
    bir.items.push_back(cizgi);
    report::Page iki;
    iki.items = {metin(QStringLiteral("Veli"), 520, 500), metin(QStringLiteral("0043"), 2990, 500)};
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

    const office::Workbook book = RaporSayfalariTablosu(doc);
    ASSERT_EQ(book.sheets.size(), 1);
    const office::Sheet& s = book.sheets.first();
    EXPECT_EQ(s.name(), QStringLiteral("Sayfa1"));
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
    ASSERT_NE(s.cell(0, 0), nullptr);
    EXPECT_TRUE(s.cell(0, 0)->style.bold);
    EXPECT_FALSE(s.cell(1, 0)->style.bold);
    EXPECT_TRUE(office::xlsBytes(book).has_value());
}

TEST(RaporSayfaBelgesi, OnePicturePerPageOnTheFirstPagesPaper)
{
    report::Document doc;
    report::Page yatay;
    yatay.paper.orientation = report::Orientation::Landscape;
    yatay.items = {metin(QStringLiteral("A"), 500, 500)};
    doc.appendPage(yatay);
    doc.appendBlankPage(report::PaperSpec{});
    const office::RtfDocument belge = RaporSayfalariBelgesi(doc);
    EXPECT_TRUE(belge.pageSetup().landscape);
    EXPECT_EQ(belge.pageSetup().paperWidthTwips, 11906);
    EXPECT_EQ(belge.toRtf().count("\\pngblip"), 2);
}

}  // namespace
}  // namespace nuvri
