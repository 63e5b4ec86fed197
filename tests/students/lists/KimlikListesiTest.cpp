// The identity and SGK number list: its window lists the ticked classes' students and prints
// them grouped by class, numbered from 1 within each group.
#include "core/documents/BelgeIzgaralari.h"
#include "core/lib/GridHelpers.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/lists/KimlikListesi.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/documents/BelgeTesti.h"
#include "tests/students/lists/ListeTesti.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvri::test::ogrenci {
namespace {

// Checks the identity number list in two ways: the report handler is run alone on a hand-made
// grid, and then the whole path is run from stored students through the window to preview and PDF.
// The students are saved with gaps and odd spacing on purpose: one class code has a leading blank,
// and some numbers are missing. In the window, classes are ticked in v2, Command2 fills v1, and
// devam prints what v1 holds at that moment, including a row added by hand.
class KimlikListesi : public BelgeTesti {
protected:
    void SetUp() override
    {
        BelgeTesti::SetUp();
        // Zeki is saved before Ali and has the lower number, 7 against 42, so a list that starts
        // with Ali can owe that neither to the order of saving nor to the number.
        yaz(QStringLiteral("7"), QStringLiteral("Zeki"), QStringLiteral("11A"),
            QStringLiteral("12345678901"), QStringLiteral("0601 2024 123456"));
        yaz(QStringLiteral("0042"), QStringLiteral("Ali"), QStringLiteral(" 11A"),
            QStringLiteral("10987654321"), QString());
        yaz(QStringLiteral("9"), QStringLiteral("Cem"), QStringLiteral("12B"), QString(),
            QString());
    }
    static void yaz(const QString& no, const QString& adi, const QString& sinif, const QString& tc,
                    const QString& sgk)
    {
        QVariantMap m = ogrenci(no, adi, QStringLiteral("Kaya"), tc, sinif);
        m.insert(QStringLiteral("ogr_bolum_adi"), QStringLiteral("Bilişim"));
        m.insert(QStringLiteral("ogr_dali"), QStringLiteral("Web"));
        m.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), QStringLiteral("Alfa Yapı"));
        m.insert(QStringLiteral("Ogr_SSK_No"), sgk);
        ogrenciEkle(m);
    }
};

// Runs the handler without the window, so the groups depend only on the order of the rows in the
// grid.
TEST_F(KimlikListesi, NumaraHerSinifGrubundaBirdenBaslar)
{
    // A class met again after another and an empty row typed with Enter each start anew.
    auto g = listeIzgarasi({{QStringLiteral("1"), QStringLiteral("Ali"), QStringLiteral("11A")},
                    {QStringLiteral("2"), QStringLiteral("Can"), QStringLiteral("11A")},
                    {QStringLiteral("3"), QStringLiteral("Cem"), QStringLiteral("12B")},
                    {QStringLiteral("4"), QStringLiteral("Ece"), QStringLiteral("11A")},
                    {QString(), QString(), QString()}});
    Act_SaglikKarnesi isleyici(*g);
    const report::Document belge = calistir(Act_SaglikKarnesi::raporAdi(), isleyici);
    ASSERT_FALSE(belge.isEmpty());
    // Row by row: Ali 1 and Can 2 in 11A, Cem 1 in 12B, Ece 1 because 11A is opened again, and the
    // empty row 1 in a group of its own.
    EXPECT_EQ(tumAlanlar(belge, "TXT_SIRA"),
              metinler({"1", "2", "1", "1", "1"}));
    // Four headings for five rows: neighbours of one class share a heading, the later 11A gets a
    // second one, and the empty row's heading has no text.
    EXPECT_EQ(tumAlanlar(belge, "TXT_GRUP_SINIF"),
              metinler({"11A", "12B", "11A", ""}));
    // The report joins first name and surname, which the grid keeps in separate columns.
    EXPECT_EQ(tumAlanlar(belge, "TXT_ADSOYAD").at(1), QStringLiteral("Can Kaya"));
    EXPECT_EQ(belge.page(0).paper.code, 1);
    EXPECT_EQ(belge.page(0).margins, (report::Margins{1000, 500, 500, 200}));
}

TEST_F(KimlikListesi, PencereSiniflariAdSirasiylaListelerVeHerSatiriBasar)
{
    ogrenci_saglik_karnesi w;
    w.show();
    // The stored class codes: " 11A" and "11A" are two rows, either lists both students.
    ASSERT_EQ(w.v2()->maxRows(), 3);
    // Ticks "11A" and "12B" but leaves " 11A" alone. Ali, who is stored under " 11A", must still
    // come through the "11A" tick.
    for (int satir = 1; satir <= 3; ++satir)
        if (w.v2()->text(satir, 2) != QStringLiteral(" 11A"))
            w.v2()->setText(satir, 1, QStringLiteral("1"));
    tikla(w, "Command2");
    grid::SpreadGrid& g = *w.v1();
    ASSERT_EQ(g.maxRows(), 3);
    // The class goes before the name: Ali and Zeki of 11A come ahead of Cem of 12B, while names
    // alone would put Cem second.
    EXPECT_EQ(g.text(1, liste_sutunu::Adi), QStringLiteral("Ali"));
    EXPECT_EQ(g.text(1, liste_sutunu::Numara), QStringLiteral("0042"));
    EXPECT_EQ(g.text(2, liste_sutunu::Adi), QStringLiteral("Zeki"));
    EXPECT_EQ(g.text(2, kimlik_sutunu::Kimlik), QStringLiteral("12345678901"));
    EXPECT_EQ(g.text(2, kimlik_sutunu::SgkNo), QStringLiteral("0601 2024 123456"));
    // Field and branch are two stored values, shown in one cell with a slash between them.
    EXPECT_EQ(g.text(2, liste_sutunu::AlanDal), QStringLiteral("Bilişim / Web"));
    EXPECT_EQ(g.text(3, liste_sutunu::Sinif), QStringLiteral("12B"));
    // Adds an empty fourth row, which this list prints with a number of its own.
    Q_EMIT g.enterPressed(3, 1);
    EXPECT_EQ(g.maxRows(), 4);

    const QList<report::Document> belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    // Ali and Zeki are numbered 1 and 2 although one class code has the leading blank, so both
    // fall into one group. Cem starts 12B with 1, and the empty row starts again with 1.
    EXPECT_EQ(tumAlanlar(belge, "TXT_SIRA"), metinler({"1", "2", "1", "1"}));
    // Cem has neither number: empty cells.
    EXPECT_EQ(tumAlanlar(belge, "TXT_KIMLIK").at(2), QString());
    // Index 1 is Zeki, the second row printed; the blanks inside the number must be kept.
    EXPECT_EQ(tumAlanlar(belge, "TXT_SSKNO").at(1), QStringLiteral("0601 2024 123456"));

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    for (const char* beklenen : {"ÖĞRENCİ TC. KİMLİK VE SGK NO LİSTESİ", "Ali Kaya", "Zeki Kaya",
                                 "12345678901", "0601 2024 123456", "Bilişim / Web", "KİMLİK NO"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;
}

} // namespace
} // namespace nuvri::test::ogrenci
