// The general student list: the leaving and age filters, the extra coordinators, the sorts
// and the printed totals.
#include "core/lib/TextHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "students/lists/GenelListe.h"
#include "tests/platform/report/PdfTools.h"
#include "tests/students/documents/BelgeTesti.h"
#include "tests/students/lists/ListeTesti.h"
#include "tests/support/TestSupport.h"

#include <QHeaderView>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// The tests check which leaving dates keep a student on the general list, and how the window
// filters, sorts and prints that list. Leaving dates are made relative to today, so the cases do
// not age. The date rule and the number parser are first called directly; the window test then
// works on four stored students. Its clicks build on each other: each filter or sort acts on the
// state left by the one before, and the printed report shows the final order and selection.
QString gun(int fark)
{
    return QDate::currentDate().addDays(fark).toString(QStringLiteral("ddMMyyyy"));
}

TEST(GenelListeAyrilis, BugunVeSonrasiListelenirDunAyrilanListelenmez)
{
    const QDate bugun = QDate::currentDate();
    // Only a complete eight-digit date before today hides a student. Seven digits or a date with
    // dots are not read as such a date, so the student stays listed even though both would lie in
    // the past.
    const struct {
        QString ayrilis;
        bool listelenir;
    } durumlar[] = {{QString(), true},  {gun(0), true},
                    {gun(1), true},     {gun(-1), false},
                    {gun(-1).left(7), true}, {QStringLiteral("01.01.2020"), true}};
    for (const auto& d : durumlar)
        EXPECT_EQ(AyrilisTarihiListelenir(d.ayrilis, bugun), d.listelenir) << qPrintable(d.ayrilis);
    // Only digits at the very start count: "17 yaş" gives 17, while an empty text and "x5" give 0.
    EXPECT_EQ(BastakiSayi(QStringLiteral("17 yaş")), 17);
    EXPECT_EQ(BastakiSayi(QString()), 0);
    EXPECT_EQ(BastakiSayi(QStringLiteral("x5")), 0);
}

class GenelListe : public BelgeTesti {
protected:
    // The four students differ where the filters look: 1 leaves today, 2 left yesterday, 3 has no
    // age, gender or coordinator of his own, and 4 is well over 20.
    void SetUp() override
    {
        BelgeTesti::SetUp();
        yaz("1", "Ali", "Zor", "K", "16", gun(0), "Mehmet Er");
        yaz("2", "Can", "Ak", "E", "17", gun(-1), "Mehmet Er");
        yaz("3", "Cem", "Bal", "", "", QString(), "");
        yaz("4", "Ece", "Can", "E", "25", QString(), "Mehmet Er");
        // Student 3 gets his coordinators only through this table, so the list has to look there
        // as well as in the student record.
        for (const char* k : {"Ayşe Demir", "Veli Kara"})
            ogrenciDb().execute(
                QStringLiteral("INSERT INTO TblAtananKoord (OgrNo, KoordAdSoy) VALUES ('3', ?)"),
                {QString::fromUtf8(k)});
    }
    static void yaz(const char* no, const char* adi, const char* soyadi, const char* cinsiyet,
                    const char* yas, const QString& ayrilis, const char* koordinator)
    {
        QVariantMap m = ogrenci(QString::fromUtf8(no), QString::fromUtf8(adi),
                                QString::fromUtf8(soyadi), QString(), QStringLiteral("11A"));
        m.insert(QStringLiteral("ogr_cinsiyeti"), QString::fromUtf8(cinsiyet));
        m.insert(QStringLiteral("ogr_yasi"), QString::fromUtf8(yas));
        m.insert(QStringLiteral("ogr_calistigi_isden_ayrilis_tarihi"), ayrilis);
        m.insert(QStringLiteral("Ogr_Koordinator_Ogretmen"), QString::fromUtf8(koordinator));
        m.insert(QStringLiteral("ogr_ise_baslama_durumu"), QStringLiteral("İ"));
        ogrenciEkle(m);
    }
    static QStringList sutun(const grid::SpreadGrid& g, int k)
    {
        QStringList s;
        // Grid rows count from 1, so the last row is maxRows() itself.
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            s << g.text(satir, k);
        return s;
    }
};

TEST_F(GenelListe, SuzgeclerKoordinatorlerVeSiralar)
{
    ogrenci_istatistik_listesi w;
    w.show();
    grid::SpreadGrid& g = *w.v2();
    // Showing the window fills the list without a click. Student 2 is missing because he left
    // yesterday; student 1, who leaves today, is still there.
    EXPECT_EQ(sutun(g, genel_sutunu::Numara), metinler({"1", "3", "4"}));
    // Row 2 is student 3. His two assigned coordinators are joined into one cell.
    EXPECT_EQ(g.text(2, genel_sutunu::Koordinator), QStringLiteral("Ayşe Demir / Veli Kara"));
    EXPECT_EQ(g.text(1, genel_sutunu::Baslama), QStringLiteral("İlk"));

    // No stored age counts as younger than 20.
    tikla(w, "Opt_YasTipi_1");
    EXPECT_EQ(sutun(g, genel_sutunu::Numara), metinler({"1", "3"}));
    tikla(w, "Opt_YasTipi_2");
    // Student 2 is 17 and belongs to neither result, because the leaving filter is still on during
    // both age clicks.
    EXPECT_EQ(sutun(g, genel_sutunu::Numara), metinler({"4"}));
    // The age filter is taken back before those who left are added. The sorts and the printed
    // totals below need all four students.
    tikla(w, "Opt_YasTipi_0");
    tikla(w, "Chk_Ayrilan");
    EXPECT_EQ(sutun(g, genel_sutunu::Numara), metinler({"1", "2", "3", "4"}));

    const struct {
        const char* secenek;
        QStringList numaralar;
    } siralar[] = {{"Opt_SiralamaTipi_2", metinler({"2", "3", "4", "1"})},
                   {"Opt_SiralamaTipi_1", metinler({"1", "2", "3", "4"})},
                   {"Opt_SiralamaTipi_6", metinler({"3", "1", "2", "4"})}};
    for (const auto& s : siralar) {
        tikla(w, s.secenek);
        EXPECT_EQ(sutun(g, genel_sutunu::Numara), s.numaralar) << s.secenek;
    }
    // One direction for every heading: the second click sorts descending, whatever column.
    Q_EMIT g.table()->horizontalHeader()->sectionClicked(genel_sutunu::Soyadi - 1);
    EXPECT_EQ(sutun(g, genel_sutunu::Numara), metinler({"2", "3", "4", "1"}));
    Q_EMIT g.table()->horizontalHeader()->sectionClicked(genel_sutunu::Adi - 1);
    // The names in descending order are Ece, Cem, Can, Ali. The direction has turned although this
    // column was not clicked before.
    EXPECT_EQ(sutun(g, genel_sutunu::Numara), metinler({"4", "3", "2", "1"}));

    const QList<report::Document> belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    ASSERT_EQ(belge.pageCount(), 1);
    const report::Page& sayfa = belge.page(0);
    // The print follows the order of the grid, so the last heading click puts Ece on the first
    // line.
    EXPECT_EQ(tumAlanlar(belge, "Field3").first(), QStringLiteral("Ece Can"));
    EXPECT_EQ(alan(sayfa, "fldTopOGR"), QStringLiteral("4"));
    // One girl and two boys make three, not four: student 3 has no gender and counts only in the
    // overall total.
    EXPECT_EQ(alan(sayfa, "fldTopKIZ"), QStringLiteral("1"));
    EXPECT_EQ(alan(sayfa, "fldTopERKEK"), QStringLiteral("2"));
    // 16 and an empty age are "küçük", 17 and 25 "BÜYÜK".
    EXPECT_EQ(alan(sayfa, "fld16BUYUK"), QStringLiteral("2"));
    EXPECT_EQ(alan(sayfa, "fld16KUCUK"), QStringLiteral("2"));
    EXPECT_EQ(sayfa.paper.code, 9);

    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("liste.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    // Reading the text back from the file shows that the Turkish letters come through in the PDF
    // and not only in the page items.
    const QString metin = pdfText(pdf);
    for (const char* beklenen : {"Öğrenci Listesi", "16 Yaşından BÜYÜK Öğrenci Sayısı",
                                 "Mehmet Er", "Ece Can"})
        EXPECT_TRUE(metin.contains(QString::fromUtf8(beklenen))) << beklenen;
}

} // namespace
} // namespace nuvri::test::ogrenci
