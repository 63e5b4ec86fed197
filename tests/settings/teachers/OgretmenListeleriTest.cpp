// The printed lists of coordinator teachers.
#include "platform/report/PageModel.h"
#include "settings/teachers/OgretmenKayit.h"
#include "settings/teachers/OgretmenListeleri.h"
#include "tests/settings/teachers/OgretmenTestVerisi.h"

namespace nuvri::test {
namespace {

// Checks the rows prepared for the teacher lists and the pages built from them, against a small
// fixed set of teachers. SetUp stores four teachers in three groups, Bilişim, Muhasebe and no
// field, and gives Ayşe two students: number 1 as the coordinator, number 2 through the extra
// coordinator row. Each test then runs ListeVerisiHazirla on the database; the page tests pass its
// rows on to OgretmenListesiSayfalari and read the printed texts back by control name with
// alanDegerleri.
class OgretmenListeleriTest : public OgretmenTesti {
protected:
    void SetUp() override
    {
        OgretmenTesti::SetUp();
        ogretmen(QStringLiteral("Ayşe"), QStringLiteral("Yılmaz"), QStringLiteral("Bilişim"), QStringLiteral("Merkez"));
        ogretmen(QStringLiteral("Can"), QStringLiteral("Er"), QStringLiteral("Bilişim"));
        ogretmen(QStringLiteral("Deniz"), QStringLiteral("Su"), QStringLiteral("Muhasebe"));
        ogretmen(QStringLiteral("Ece"), QStringLiteral("Ak"));
        ogrenci(QStringLiteral("1"), QStringLiteral("Ayşe Yılmaz"));
        ogrenci(QStringLiteral("2"), QStringLiteral("Deniz Su"));
        ekKoordinator(QStringLiteral("2"), QStringLiteral("Ayşe Yılmaz"));
    }

    // The texts of one control over all pages.
    static QStringList alanDegerleri(const report::Document& belge, const QString& kontrol)
    {
        // Texts are collected page by page, so an index stands for a position in the whole list; a
        // control found nowhere gives an empty list.
        QStringList degerler;
        for (const report::Page& sayfa : belge.pages())
            for (const report::PageItem* oge : sayfa.findAll(kontrol))
                degerler << oge->text;
        return degerler;
    }
};

TEST_F(OgretmenListeleriTest, RowsComeByFieldWithTheRecordWindowsStudentCounts)
{
    const std::vector<OgretmenListeSatiri> satirlar = ListeVerisiHazirla(db());
    ASSERT_EQ(satirlar.size(), 4u);
    // A teacher without a field comes first.
    EXPECT_EQ(satirlar[0].ad, QStringLiteral("Ece"));
    EXPECT_EQ(satirlar[1].ad, QStringLiteral("Ayşe"));
    EXPECT_EQ(satirlar[1].semt, QStringLiteral("Merkez"));
    // The expected count is looked up by the joined name through OgretmenOgrenciSayisi, so the
    // list has to agree with it; the fixed 2 below pins the value itself.
    for (const OgretmenListeSatiri& s : satirlar)
        EXPECT_EQ(s.ogrenciSayisi, OgretmenOgrenciSayisi(db(), OgretmenMetni(s.ad, s.soyad))) << qPrintable(s.ad);
    EXPECT_EQ(satirlar[1].ogrenciSayisi, 2);

    const auto soyadSirasi = ListeVerisiHazirla(db(), OgretmenListeSirasi::Soyad);
    EXPECT_EQ(soyadSirasi.front().soyad, QStringLiteral("Ak"));
    EXPECT_EQ(soyadSirasi.back().soyad, QStringLiteral("Yılmaz"));
}

TEST_F(OgretmenListeleriTest, GeneralListNumbersOverTheWholeList)
{
    const report::Document belge = OgretmenListesiSayfalari(ListeVerisiHazirla(db()), false);
    ASSERT_FALSE(belge.isEmpty());
    EXPECT_EQ(alanDegerleri(belge, QStringLiteral("FLD_SIRA")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}));
    // Index 1 is Ayşe, since Ece, who has no field, takes index 0.
    EXPECT_EQ(alanDegerleri(belge, QStringLiteral("FLD_ADSOYAD")).at(1), QStringLiteral("Ayşe Yılmaz"));
    EXPECT_EQ(alanDegerleri(belge, QStringLiteral("FLD_OGRENCISAYISI")).at(1), QStringLiteral("2"));
    EXPECT_TRUE(belge.page(0).texts().contains(QStringLiteral("KOORDİNATÖR ÖĞRETMENLER LİSTESİ")));
}

TEST_F(OgretmenListeleriTest, ByFieldListRestartsTheNumberWithEveryField)
{
    const report::Document belge = OgretmenListesiSayfalari(ListeVerisiHazirla(db()), true);
    ASSERT_FALSE(belge.isEmpty());
    // Ece alone is 1, Ayşe and Can in Bilişim are 1 and 2, and Deniz in Muhasebe starts at 1
    // again.
    EXPECT_EQ(alanDegerleri(belge, QStringLiteral("FLD_SIRA")),
              (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")}));
    // The heading is printed once per group, not per teacher: four rows give three texts, the
    // first empty for Ece.
    EXPECT_EQ(alanDegerleri(belge, QStringLiteral("FLD_XBOLUM")),
              (QStringList{QString(), QStringLiteral("Bilişim"), QStringLiteral("Muhasebe")}));
    EXPECT_TRUE(belge.page(0).texts().contains(QStringLiteral(" BÖLÜMÜ :")));
}

}  // namespace
}  // namespace nuvri::test
