// Form 15: the paging of items against students, a set per workplace, teacher, field and
// branch with the teacher's own students, the coordinator block on request, and the collector.
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "students/statistics/ogrenci_gelisim_formu.h"
#include "tests/students/lists/ListeTesti.h"
#include "tests/students/statistics/IstatistikTesti.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace nuvri::test::ogrenci {
namespace {

// Takes Form 15 in two stages: how items and students are cut into pages, and which sets the
// window prints. The first test calls the paging function and then runs the report on one group
// built by hand. The second stores students and items before it opens the window, because the
// grids are already filled from their first rows when it appears. It then follows the choice from
// workplace to teacher, field, branch and students, and prints with no tick, with one tick and
// with the approval box on.
class GelisimFormu : public IstatistikTesti {
protected:
    static void ogrenciYaz(const char* no, const char* alan, const char* dal,
                           const char* ogretmenAdi, const char* ogretmenSoyadi,
                           const char* isletme = "Alfa")
    {
        ogr(QString::fromUtf8(no), QStringLiteral("11A"), QString::fromUtf8(isletme),
            QString::fromUtf8(alan), QString::fromUtf8(dal), QStringLiteral("E"), QString(),
            {{QStringLiteral("Ogr_Ogretmen_Adi"), QString::fromUtf8(ogretmenAdi)},
             {QStringLiteral("Ogr_Ogretmen_Soyadi"), QString::fromUtf8(ogretmenSoyadi)}});
    }
    static void calisma(const QString& alan, const QString& dal, const QString& metin)
    {
        ogrenciDb().execute(QStringLiteral("INSERT INTO Gelisim_Tablosu (Alan_Adi, Dal_Adi, "
                                           "Gelisim_Calismasi) VALUES (?, ?, ?)"),
                            {alan, dal, metin});
    }
};

TEST_F(GelisimFormu, PagesRunItemPageByItemPageThroughAllStudents)
{
    using S = GelisimSayfasi;
    // A page holds 31 items and 11 students; an S gives the offsets of its first item and first
    // student, both from 0. 31 and 11 fill one page exactly and open no second, one more of each
    // gives 2 x 2 = 4. A group without items or without students still gets its pages.
    const struct {
        int calisma, ogrenci;
        QList<S> sayfalar;
    } durumlar[] = {
        {31, 11, {S{0, 0}}},
        {32, 12, {S{0, 0}, S{0, 11}, S{31, 0}, S{31, 11}}},
        {0, 5, {S{0, 0}}},
        {0, 12, {S{0, 0}, S{0, 11}}},
        {40, 0, {S{0, 0}, S{31, 0}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.calisma << " x " << d.ogrenci);
        EXPECT_EQ(GelisimSayfalari(d.calisma, d.ogrenci), d.sayfalar);
    }

    // 32 items and 12 students on the layout: items 1-31 with students 1-11, with student 12,
    // then item 32 with students 1-11 and with student 12.
    GelisimGrubu grup{QStringLiteral("Alfa"),
                      {QStringLiteral("Ali"), QStringLiteral("Can")},
                      QStringLiteral("Bilişim"),
                      QStringLiteral("Yazılım"),
                      {},
                      {}};
    for (int i = 1; i <= 12; ++i)
        grup.ogrenciler.push_back(
            {QString::number(100 + i), QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad")});
    for (int i = 1; i <= 32; ++i)
        grup.calismalar << QStringLiteral("Çalışma %1").arg(i);
    Act_Ogrenci_Gelisim isleyici(grup, false);
    const report::Document belge = calistir(Act_Ogrenci_Gelisim::raporAdi(), isleyici);
    ASSERT_EQ(belge.pageCount(), 4);
    EXPECT_EQ(alanlar(belge, "Label25"),
              metinler({"Çalışma 1", "Çalışma 1", "Çalışma 32", "Çalışma 32"}));
    // Label25 to Label55 are the 31 item lines, 25 + 30 = 55. Item 32 starts again at Label25 on
    // pages 3 and 4, whose last line stays empty.
    EXPECT_EQ(alanlar(belge, "Label55"), metinler({"Çalışma 31", "Çalışma 31", "", ""}));
    EXPECT_EQ(alanlar(belge, "fldNo1"), metinler({"101", "112", "101", "112"}));
    // On pages 2 and 4 student 112 stands alone in the first place; the other places must be empty
    // and not keep the students of the page before.
    EXPECT_EQ(alanlar(belge, "fldNo11"), metinler({"111", "", "111", ""}));
    EXPECT_EQ(alanlar(belge, "fldAdi2"), metinler({"Ad2", "", "Ad2", ""}));
}

TEST_F(GelisimFormu, EachTeacherGetsASetOfTheirOwnStudents)
{
    isletmeEkle(QStringLiteral("Alfa"), QString(), QStringLiteral("Usta Veli"));
    // Teacher, field and branch together make a set: Ali Can has 1 and 2, Ece Su has 3 in Yazılım
    // and 4 in Pano. Student 6 differs from Ali Can's set in the workplace alone, so it must stay
    // out while only Alfa is ticked.
    ogrenciYaz("1", "Bilişim", "Yazılım", "Ali", "Can");
    ogrenciYaz("2", "Bilişim", "Yazılım", "Ali", "Can");
    ogrenciYaz("3", "Bilişim", "Yazılım", "Ece", "Su");
    ogrenciYaz("4", "Elektrik", "Pano", "Ece", "Su");
    ogrenciYaz("5", "Bilişim", "", "Ece", "Su"); // no branch: in no set
    ogrenciYaz("6", "Bilişim", "Yazılım", "Ali", "Can", "Beta");
    calisma(QStringLiteral("Bilişim"), QStringLiteral("Yazılım"), QStringLiteral("Kod yazma"));
    calisma(QStringLiteral("Bilişim"), QStringLiteral("Yazılım"), QStringLiteral("Test"));
    calisma(QStringLiteral("Bilişim"), QStringLiteral("Ağ"), QStringLiteral("Kablo"));

    ogrenci_gelisim_formu w;
    EXPECT_EQ(w.SPR_ISLETME()->maxRows(), 2);
    // Browsing: the first workplace's teachers, the first teacher's fields, branches, students.
    EXPECT_EQ(w.SPR_OGRETMEN()->text(1, 1), QStringLiteral("Ali"));
    EXPECT_EQ(w.SPR_OGRETMEN()->text(2, 1), QStringLiteral("Ece"));
    EXPECT_EQ(w.SPR_OGRENCI()->maxRows(), 2);
    w.SPR_OGRETMEN()->goToCell(2, 1);
    // Moving to Ece Su refills the grids below the teacher: her fields are Bilişim and Elektrik,
    // and her first student shown is 3.
    EXPECT_EQ(w.SPR_ALAN()->maxRows(), 2);
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 1), QStringLiteral("3"));
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 2), QStringLiteral("11A"));
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 3), QStringLiteral("Ad3 Soyad3"));
    EXPECT_EQ(w.SPR_OGRENCI()->text(1, 5), QString()); // the coordinator only with the approval box

    // No workplace ticked: an empty collector.
    QList<report::Document> belgeler = onizlemeler([&] { tikla(w, "CMD_YAZDIR"); });
    ASSERT_EQ(belgeler.size(), 1);
    // A preview still opens, with a document of no pages, unlike the narrow Form 14 window, which
    // opens none when nothing is ticked.
    EXPECT_EQ(belgeler.at(0).pageCount(), 0);

    w.SPR_ISLETME()->setText(1, 1, QStringLiteral("1"));
    belgeler = onizlemeler([&] { tikla(w, "CMD_YAZDIR"); });
    ASSERT_EQ(belgeler.size(), 1);
    const report::Document& belge = belgeler.at(0);
    ASSERT_EQ(belge.pageCount(), 3);
    EXPECT_EQ(alanlar(belge, "fldNo1"), metinler({"1", "3", "4"}));
    EXPECT_EQ(alanlar(belge, "fldNo2"), metinler({"2", "", ""}));
    EXPECT_EQ(alanlar(belge, "fldAlani"), metinler({"Bilişim", "Bilişim", "Elektrik"}));
    // Pano has no items stored, yet its set gets a page with empty item lines. "Kablo" belongs to
    // Ağ, a branch none of these students has, and is on no page.
    EXPECT_EQ(alanlar(belge, "Label25"), metinler({"Kod yazma", "Kod yazma", ""}));
    EXPECT_EQ(alanlar(belge, "Label26"), metinler({"Test", "Test", ""}));
    EXPECT_EQ(alanlar(belge, "fldEgitici"), metinler({"Usta Veli", "Usta Veli", "Usta Veli"}));
    // Without the approval box no coordinator block.
    EXPECT_EQ(belge.page(0).find(QStringLiteral("LblKoordinator")), nullptr);
    // Looking for nullptr is stricter than looking for an empty text: the block has to be gone
    // from the page, while fldMudur is still found.
    EXPECT_EQ(belge.page(0).find(QStringLiteral("fldKoordinator")), nullptr);
    EXPECT_NE(belge.page(0).find(QStringLiteral("fldMudur")), nullptr);

    w.findChild<QCheckBox*>(QStringLiteral("CHK_OGRETMEN_ONAYI"))->setChecked(true);
    belgeler = onizlemeler([&] { tikla(w, "CMD_YAZDIR"); });
    ASSERT_EQ(belgeler.size(), 1);
    EXPECT_EQ(alanlar(belgeler.at(0), "fldKoordinator"), metinler({"Ali Can", "Ece Su", "Ece Su"}));
    EXPECT_EQ(alanlar(belgeler.at(0), "LblKoordinator"),
              metinler({"Koordinatör Öğretmen", "Koordinatör Öğretmen", "Koordinatör Öğretmen"}));
}

} // namespace
} // namespace nuvri::test::ogrenci
