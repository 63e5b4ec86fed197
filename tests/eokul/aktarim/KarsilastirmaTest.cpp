// The year's students that e-Okul's staged students lack: who is listed (an empty staging
// table, a student without identity number), the exit date and the red rows, and the printed
// list on the page model and in the PDF.
#include "tests/imports/ImportsTestSupport.h"

#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/startup/AcikVeritabanlari.h"
#include "eokul/aktarim/AR_CiftOlanNumaralar.h"
#include "eokul/aktarim/CiftNumaralar.h"
#include "eokul/aktarim/Frm_EOkulNuvriKarsilastirma.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "tests/core/report/OnizlemeYakalama.h"
#include "tests/platform/report/PdfTools.h"

namespace nuvri::test {
namespace {

using namespace nuvri::eokul;

// Keeps the order of the rows, so a comparison with its result checks the sorting as well as who
// is listed.
QStringList adlar(const std::vector<KarsilastirmaSatiri>& satirlar)
{
    QStringList m;
    for (const KarsilastirmaSatiri& s : satirlar)
        m << s.adi;
    return m;
}

class KarsilastirmaTesti : public IceAktarimTesti {
protected:
    // The students go in with Zeynep first, out of name order, so a list that comes back as Ali,
    // Banu, Cem, Zeynep was sorted and is not just the order of insertion.
    void SetUp() override
    {
        baglamKur(QStringLiteral("1"), QStringLiteral("Meslek Lisesi"),
                  QStringLiteral("2023-2024"));
        // The exit date is stored as eight digits, day first: 15062024 has to come out as
        // 15.06.2024 in the grid and the PDF.
        ogrenci(QStringLiteral("Zeynep"), QStringLiteral("11111111110"), QStringLiteral("15062024"));
        ogrenci(QStringLiteral("Ali"), QStringLiteral("22222222220"), QString());
        // Cem covers two edge cases at once: the missing identity number, and an exit date of four
        // digits, which marks him as gone but cannot be shown as a date.
        ogrenci(QStringLiteral("Cem"), QString(), QStringLiteral("1506")); // no identity number
        ogrenci(QStringLiteral("Banu"), QStringLiteral("33333333330"), QString());
    }

    void ogrenci(const QString& adi, const QString& tc, const QString& cikis)
    {
        // Static, so the count runs on through the tests of one process: the first student gets
        // 101 and no number comes twice. A test should therefore not expect a fixed number here.
        static int no = 100;
        // The number is padded on the left to ten characters, so 101 is stored with seven blanks
        // before it.
        satirEkle(ogrenciDb(), QStringLiteral("OgrenciBilgisi"),
                  {{QStringLiteral("Ogr_Numarasi"), QString::number(++no).rightJustified(10, u' ')},
                   {QStringLiteral("Ogr_Adi"), adi},
                   {QStringLiteral("Ogr_Soyadi"), QStringLiteral("Soy")},
                   {QStringLiteral("Ogr_Sinif"), QStringLiteral("11A")},
                   {QStringLiteral("Ogr_Mernis"), tc},
                   {QStringLiteral("Ogr_calistigi_isden_ayrilis_tarihi"), cikis}});
    }

    // Takes a QVariant so that a test can stage a row with a null identity number. The surname is
    // built from the number to keep the rows apart, while number and name stay the same, which
    // leaves the identity number as the only thing that can meet a student.
    void asama(const QVariant& tc)
    {
        satirEkle(ogrenciDb(), QStringLiteral("EOkulOgrenci"),
                  {{QStringLiteral("Ogr_Numarasi"), QStringLiteral("1")},
                   {QStringLiteral("Ogr_Adi"), QStringLiteral("E")},
                   {QStringLiteral("Ogr_Soyadi"), tc.toString() + QStringLiteral("x")},
                   {QStringLiteral("Ogr_MernisNo"), tc}});
    }
};

TEST_F(KarsilastirmaTesti, EOkuldaOlmayanlarListelenir)
{
    // An empty staging table: every student, by name.
    EXPECT_EQ(adlar(EOkuldaOlmayanlar(ogrenciDb())),
              (QStringList{QStringLiteral("Ali"), QStringLiteral("Banu"), QStringLiteral("Cem"),
                           QStringLiteral("Zeynep")}));
    // These are the identity numbers of Ali and Zeynep, so Banu and Cem remain.
    asama(QStringLiteral("22222222220"));
    asama(QStringLiteral("11111111110"));
    const std::vector<KarsilastirmaSatiri> kalan = EOkuldaOlmayanlar(ogrenciDb());
    EXPECT_EQ(adlar(kalan), (QStringList{QStringLiteral("Banu"), QStringLiteral("Cem")}));
    // A date of another length: no date shown, the row still marked.
    EXPECT_EQ(kalan[1].cikisTarihi, QString());
    // The mark does not depend on a readable date: Cem's "1506" gives an empty cikisTarihi and
    // still sets ayrildi, while Banu, with no exit date, stays unmarked.
    EXPECT_TRUE(kalan[1].ayrildi);
    EXPECT_FALSE(kalan[0].ayrildi);
    // A staged student without identity number meets the student without one.
    asama(QVariant());
    EXPECT_EQ(adlar(EOkuldaOlmayanlar(ogrenciDb())), QStringList{QStringLiteral("Banu")});
}

TEST_F(KarsilastirmaTesti, PencereKirmiziSatirVeRapor)
{
    // Ali alone is staged, which leaves Banu, Cem and Zeynep in rows 1 to 3 of the grid.
    asama(QStringLiteral("22222222220"));
    Frm_EOkulNuvriKarsilastirma pencere;
    grid::SpreadGrid& g = *pencere.SPR_OGRENCI();
    EXPECT_EQ(g.maxRows(), 0); // nothing until asked
    pencere.gosterTC_Click();
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(3, 1), QStringLiteral("Zeynep"));
    EXPECT_EQ(g.text(3, 5), QStringLiteral("15.06.2024"));
    // Column 6 is read although the date stands in column 5, so the red has to reach beyond the
    // date cell. Row 1 is Banu, who has no exit date.
    EXPECT_EQ(g.cellForeColor(3, 6), QColor(255, 0, 0));
    EXPECT_NE(g.cellForeColor(1, 1), QColor(255, 0, 0));
    pencere.grab().save(m_tmp.file(QStringLiteral("Frm_EOkulNuvriKarsilastirma.png")));

    // Builds a new handler and report at each call, so a later call sees the grid as it is by
    // then. The handler is declared before the report that points to it and so outlives it; the
    // document is returned by value and is used after both are gone.
    auto calistir = [&] {
        AR_EOkulNuvriKarsilastirma isleyici;
        isleyici.OBJ_FORM = &pencere;
        report::Report r(GomuluRaporDuzeni(QStringLiteral("eokul"),
                                           AR_EOkulNuvriKarsilastirma::raporAdi()),
                         &isleyici);
        return r.run();
    };
    const report::Document belge = calistir();
    QStringList isimler;
    // Collects the name fields page by page, so the check does not depend on how many rows fit on
    // one page.
    for (const report::Page& sayfa : belge.pages())
        for (const report::PageItem* o : sayfa.findAll(QStringLiteral("FLD_2")))
            isimler << o->text;
    EXPECT_EQ(isimler, (QStringList{QStringLiteral("Banu Soy"), QStringLiteral("Cem Soy"),
                                    QStringLiteral("Zeynep Soy")}));
    const QString pdf = m_tmp.file(QStringLiteral("karsilastirma.pdf"));
    // The run stops here if writing fails, since the text checks below need the file.
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    EXPECT_TRUE(metin.contains(
        QStringLiteral("Nuvri PROGRAMINDA OLUP E_OKUL PROGRAMINDA OLMAYAN ÖĞRENCİLER")));
    EXPECT_TRUE(metin.contains(QStringLiteral("15.06.2024")));

    // The print button shows the same list in the preview.
    const QList<report::Document> onizlemeler =
        GosterilenOnizlemeler([&] { pencere.Yazdir_Click(); });
    // Exactly one preview must have been caught before front() may be called on the list.
    ASSERT_EQ(onizlemeler.size(), 1);
    EXPECT_EQ(onizlemeler.front().pages().front().findAll(QStringLiteral("FLD_2")).size(), 3u);

    // The database still holds three students to list, but the grid is now empty. The empty report
    // shows that its rows come from the window's grid: one page with the heading and no detail
    // field.
    g.setMaxRows(0);
    const report::Document bos = calistir();
    ASSERT_EQ(bos.pages().size(), 1u);
    EXPECT_TRUE(bos.pages().front().findAll(QStringLiteral("FLD_1")).empty());
    EXPECT_FALSE(bos.pages().front().findAll(QStringLiteral("LBL_BASLIK2")).empty());
}

} // namespace
} // namespace nuvri::test
