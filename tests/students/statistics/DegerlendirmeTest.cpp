// The workplace evaluation form: the listing (leavers only on request, field or field / branch),
// one page per ticked row in grid order, a deleted student's empty page, and the employer's
// name and title from the workplace.
#include "core/settings/IsletmeKarti.h"
#include "platform/grid/SpreadGrid.h"
#include "students/statistics/ogrenci_degerlendirme.h"
#include "tests/students/lists/ListeTesti.h"
#include "tests/students/statistics/IstatistikTesti.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Tests the evaluation form from the listing to the printed pages. Students and a workplace are
// put in the database, the window lists the students, and the report makes one page for each
// ticked row of that list. The student and the employer are looked up again when printing, so a
// change made after the listing shows on the page. The second test gives the report a grid built
// by hand and needs no window.
class Degerlendirme : public IstatistikTesti {
protected:
    void SetUp() override
    {
        IstatistikTesti::SetUp();
        ogrenciDb().execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES ('Bilişim')"));
        ogrenciDb().execute(
            QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_isveren_vekili, K_Isveren_Unvan) "
                           "VALUES ('Alfa', 'Ayşe Demir', 'Müdür')"));
        // The date is stored as eight digits, day, month and year, and is printed as 02.09.2024.
        const QVariantMap giris{
            {QStringLiteral("Ogr_calistigi_ise_giris_tarihi"), QStringLiteral("02092024")}};
        // The complete case: a workplace with a record, a field, a branch and a starting date.
        ogr(QStringLiteral("12"), QStringLiteral("11A"), QStringLiteral("Alfa"),
            QStringLiteral("Bilişim"), QStringLiteral("Yazılım"), QStringLiteral("E"), QString(),
            giris);
        // This student has no branch, and the workplace named here has no record.
        ogr(QStringLiteral("7"), QStringLiteral("11A"), QStringLiteral("Yok Ltd"),
            QStringLiteral("Bilişim"), QString(), QStringLiteral("K"));
        // The leaving date lies far ahead, to show that having one at all is what counts in the
        // listing.
        ogr(QStringLiteral("9"), QStringLiteral("11A"), QStringLiteral("Alfa"),
            QStringLiteral("Bilişim"), QStringLiteral("Yazılım"), QStringLiteral("K"),
            QStringLiteral("01012099"));
    }
    static QStringList numaralar(const grid::SpreadGrid& g)
    {
        QStringList s;
        // Rows are numbered from 1 and column 2 holds the student's number. An empty grid gives an
        // empty list.
        for (int satir = 1; satir <= g.maxRows(); ++satir)
            s << g.text(satir, 2);
        return s;
    }
};

TEST_F(Degerlendirme, ListsThePagesOfTheTickedRowsInGridOrder)
{
    ogrenci_degerlendirme w;
    w.v2()->setText(1, 1, QStringLiteral("1"));
    w.v3()->setText(1, 1, QStringLiteral("1"));
    tikla(w, "Command2");
    // A leaving date, even a future one, keeps the student out unless asked for.
    // By the stored number, a text.
    EXPECT_EQ(numaralar(*w.v1()), metinler({"12", "7"}));
    EXPECT_EQ(w.v1()->text(1, 7), QStringLiteral("Bilişim / Yazılım"));
    // Without a branch the field stands alone, with no slash after it.
    EXPECT_EQ(w.v1()->text(2, 7), QStringLiteral("Bilişim"));
    w.findChild<QCheckBox*>(QStringLiteral("Chk_Ayrilan"))->setChecked(true);
    tikla(w, "Command2");
    EXPECT_EQ(numaralar(*w.v1()), metinler({"12", "7", "9"}));

    // "No'ya göre" sorts the numbers by value; tick the first and the last, and delete student
    // 7 since.
    tikla(w, "op1");
    // By value the order is 7, 9, 12. The ticks below depend on it: row 1 is student 7 and row 3
    // is student 12.
    EXPECT_EQ(numaralar(*w.v1()), metinler({"7", "9", "12"}));
    w.v1()->setText(1, 1, QStringLiteral("1"));
    w.v1()->setText(3, 1, QStringLiteral("1"));
    // The row stays in the grid, still ticked, while the record behind it is gone.
    ogrenciDb().execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE Ogr_Numarasi = '7'"));
    const QList<report::Document> belgeler = onizlemeler([&] { tikla(w, "devam"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    EXPECT_EQ(belge.title(), QStringLiteral("İşyeri Öğrenci Değerlendirme Formu"));
    // The deleted student keeps a page, so the pages still match the ticked rows one to one. Its
    // fields must be empty, and the second page must be filled as usual.
    ASSERT_EQ(belge.pageCount(), 2);
    EXPECT_EQ(alanlar(belge, "TXT_ADSOYAD"), metinler({"", "Ad12 Soyad12"}));
    EXPECT_EQ(alanlar(belge, "TXT_SINIF"), metinler({"", "11A / 12"}));
    EXPECT_EQ(alanlar(belge, "TXT_BOLUM"), metinler({"", "Bilişim / Yazılım"}));
    EXPECT_EQ(alanlar(belge, "TXT_BASLAMA"), metinler({"", "02.09.2024"}));
    EXPECT_EQ(alanlar(belge, "TXT_ISYERI"), metinler({"", "Alfa"}));
    EXPECT_EQ(alanlar(belge, "txt_isveren"), metinler({"", "Ayşe Demir"}));
    EXPECT_EQ(alanlar(belge, "txt_isveren_unvan"), metinler({"", "Müdür"}));
    // The heading does not depend on the student and is there even on the empty page.
    EXPECT_FALSE(alan(belge.page(0), "Lbl_Baslik1").isEmpty());
}

TEST_F(Degerlendirme, AWorkplaceWithoutRecordAndABranchlessFieldPrintEmptyEmployer)
{
    // The first row is ticked and the second is not, so one page is expected. The empty sixth
    // value keeps the field in column 7, where the listing also has it.
    auto g = izgara(
        {{QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("Ad7"), QStringLiteral("Soyad7"),
          QStringLiteral("11A"), QString(), QStringLiteral("Bilişim"), QStringLiteral("Yok Ltd")},
         {QStringLiteral("0"), QStringLiteral("12")}});
    // The employer of the earlier page must not stay on this one.
    isletmeKarti().gIsverenVekili = QStringLiteral("Önceki");
    Act_Degerlendirme isleyici(*g);
    const report::Document belge = calistir(Act_Degerlendirme::raporAdi(), isleyici);
    ASSERT_EQ(belge.pageCount(), 1);
    EXPECT_EQ(alan(belge.page(0), "TXT_BOLUM"), QStringLiteral("Bilişim"));
    EXPECT_EQ(alan(belge.page(0), "TXT_ISYERI"), QStringLiteral("Yok Ltd"));
    // The workplace has no record to fill the shared card, so the name set above must be cleared
    // and not printed. The workplace's own name still comes out, because the student's row gives
    // it.
    EXPECT_EQ(alan(belge.page(0), "txt_isveren"), QString());
    EXPECT_EQ(alan(belge.page(0), "TXT_BITIS"), QString());

    // With no row ticked the report has no pages at all, not one blank form.
    auto bos = izgara({{QStringLiteral("0"), QStringLiteral("7")}});
    Act_Degerlendirme bosIsleyici(*bos);
    EXPECT_EQ(calistir(Act_Degerlendirme::raporAdi(), bosIsleyici).pageCount(), 0);
}

} // namespace
} // namespace nuvri::test::ogrenci
