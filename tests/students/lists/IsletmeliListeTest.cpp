// The list of students with their workplaces: the window's workplace and class filters, the
// stored numbers printed as they stand, and a page per workplace with the numbering running on.
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/lists/IsletmeliListe.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/documents/BelgeTesti.h"
#include "tests/students/lists/ListeTesti.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Fills the student database with two workplaces and five students, then drives the window through
// its own controls and checks what its grid lists and what its report prints. A test ticks filter
// rows and options, presses Command2 to fill grid v1 and, for the printed list, presses devam to
// preview a report from the rows standing there. The students differ in workplace, class and
// leaving date, so a filter changes the list by a known student. Numbers such as "0042" and "12A"
// are stored as text, and that text is followed through the grid into the PDF.
class IsletmeliListe : public BelgeTesti {
protected:
    void SetUp() override
    {
        BelgeTesti::SetUp();
        isletmeEkle(QStringLiteral("Alfa Yapı"), QStringLiteral("Sanayi Sitesi 4. Blok"));
        isletmeEkle(QStringLiteral("Beta Ltd"), QStringLiteral("Liman Yolu 3"));
        ogrenciDb().execute(QStringLiteral(
            "UPDATE isletme_Bilgisi SET K_Telefon = '0312 444 55 66' WHERE K_Adi = 'Alfa Yapı'"));
        yaz("0042", "Ali", "11A", "Alfa Yapı", "");
        yaz("12A", "Can", "12B", "Alfa Yapı", "");
        yaz("7", "Cem", "11A", "Beta Ltd", "");
        yaz("8", "Deniz", "11A", "Beta Ltd", "01012025");
        yaz("9", "Ece", "11A", "", "");
    }
    static void yaz(const char* no, const char* adi, const char* sinif, const char* isletme,
                    const char* ayrilis)
    {
        QVariantMap m = ogrenci(QString::fromUtf8(no), QString::fromUtf8(adi),
                                QStringLiteral("Kaya"), QString(), QString::fromUtf8(sinif));
        m.insert(QStringLiteral("ogr_bolum_adi"), QStringLiteral("Bilişim"));
        m.insert(QStringLiteral("ogr_cinsiyeti"), QStringLiteral("E"));
        m.insert(QStringLiteral("ogr_calistigi_isyerinin_adi"), QString::fromUtf8(isletme));
        m.insert(QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi"), QString::fromUtf8(ayrilis));
        m.insert(QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Ayşe Demir"));
        ogrenciEkle(m);
    }
    // Reads the number column from the first row to the last, so one comparison checks who is
    // listed, in which order, and that the leading zeros are still there.
    static QStringList numaralar(const grid::SpreadGrid& g)
    {
        QStringList s;
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            s << g.text(satir, isletmeli_sutunu::Numara);
        return s;
    }
};

TEST_F(IsletmeliListe, PencereIsletmeVeSinifSuzgeciyleListeler)
{
    ogrenci_listesi_detay w;
    w.show();
    // Every workplace ticked at first, no class.
    ASSERT_EQ(w.v2()->maxRows(), 2);
    EXPECT_EQ(w.v2()->text(1, 1), QStringLiteral("1"));
    EXPECT_EQ(w.v2()->text(2, 1), QStringLiteral("1"));
    tikla(w, "Command2");
    // Deniz (8) stays out because of the filled leaving date, and Ece (9) has no workplace that
    // could be ticked. No class is ticked, which means no class filter, so Can of 12B is listed.
    EXPECT_EQ(numaralar(*w.v1()), metinler({"0042", "12A", "7"}));
    EXPECT_EQ(w.v1()->text(1, isletmeli_sutunu::AdSoyad), QStringLiteral("Ali Kaya"));
    EXPECT_EQ(w.v1()->text(1, isletmeli_sutunu::Ogretmen), QStringLiteral("Ayşe Demir"));
    // The rows are found by the class in column 2 and ticked in column 1, so the order of the
    // class grid does not matter.
    for (int satir = 1; satir <= w.v3()->maxRows(); ++satir)
        if (w.v3()->text(satir, 2) == QStringLiteral("11A"))
            w.v3()->setText(satir, 1, QStringLiteral("1"));
    tikla(w, "Chk_Ayrilan");
    tikla(w, "Command2");
    // The new ticks count at the next Command2: class 11A drops Can (12A), and Chk_Ayrilan lets
    // Deniz (8) in.
    EXPECT_EQ(numaralar(*w.v1()), metinler({"0042", "7", "8"}));
    // "Öğrenci No" sorts the numbers by value.
    tikla(w, "OPT_SIRALA_0");
    // As values 7 < 8 < 42, so 0042 moves to the end. A comparison as text would leave it in
    // front, where it already stood. The grid is reordered by the option itself, without another
    // Command2.
    EXPECT_EQ(numaralar(*w.v1()), metinler({"7", "8", "0042"}));
}

TEST_F(IsletmeliListe, IsletmeBasinaSayfadaSiraSurerNumaralarOldugeGibi)
{
    ogrenci_listesi_detay w;
    w.show();
    tikla(w, "Command2");
    tikla(w, "OPT_SIRALA_1");
    ASSERT_EQ(numaralar(*w.v1()), metinler({"0042", "12A", "7"}));
    // The state is set outright, because a click would only flip whatever state the box had.
    w.findChild<QCheckBox*>(QStringLiteral("CHK_Liste_Tipi"))->setChecked(true);
    const QList<report::Document> belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    ASSERT_EQ(belge.pageCount(), 2);
    // Alfa Yapı's page takes 1 and 2, and the single student on Beta Ltd's page is 3, not 1 again.
    EXPECT_EQ(tumAlanlar(belge, "TXT_SIRA"), metinler({"1", "2", "3"}));
    EXPECT_EQ(tumAlanlar(belge, "TXT_OGRNO"), metinler({"0042", "12A", "7"}));
    EXPECT_EQ(tumAlanlar(belge, "TXT_ADRESI").first(), QStringLiteral("Sanayi Sitesi 4. Blok"));
    EXPECT_EQ(tumAlanlar(belge, "TXT_TELEFON").first(), QStringLiteral("0312 444 55 66"));
    // The first address comes from the first page and the last from the second, so the workplace
    // details must change with the group.
    EXPECT_EQ(tumAlanlar(belge, "TXT_ADRESI").last(), QStringLiteral("Liman Yolu 3"));
    EXPECT_EQ(belge.page(0).paper.code, 9);
    EXPECT_EQ(belge.page(0).paper.orientation, report::Orientation::Landscape);

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const QString metin = pdfText(pdf);
    for (const char* beklenen : {"ÖĞRENCİ LİSTESİ", "0042", "12A", "Sanayi Sitesi 4. Blok"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;

    // Without the option the workplaces follow each other on one page; a row typed with
    // Enter prints nothing.
    w.findChild<QCheckBox*>(QStringLiteral("CHK_Liste_Tipi"))->setChecked(false);
    // The signal is emitted directly in place of a key press; the grid then holds the three
    // students and one empty row.
    Q_EMIT w.v1()->enterPressed(1, 1);
    const QList<report::Document> tek = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(tek.size(), 1);
    EXPECT_EQ(tek.at(0).pageCount(), 1);
    // A fourth number field here would mean that the empty row had been printed.
    EXPECT_EQ(tumAlanlar(tek.at(0), "TXT_OGRNO").size(), 3);
}

} // namespace
} // namespace nuvri::test::ogrenci
