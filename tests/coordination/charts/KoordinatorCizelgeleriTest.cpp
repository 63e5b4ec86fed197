// The coordinator duty chart and the district list: which duty rows they show, their counts and
// hours, blank cells for 0, and the printed chart as a reader of the PDF sees it.
#include "coordination/charts/KoordinatorCizelgeleri.h"
#include "platform/report/PagePainter.h"
#include "tests/coordination/charts/CizelgeTestOrtami.h"
#include "tests/platform/report/PdfTools.h"

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

class KoordinatorCizelgeleriTest : public CizelgeTesti {
protected:
    void SetUp() override
    {
        CizelgeTesti::SetUp();
        isletme(QStringLiteral("Alfa"), QStringLiteral("0212 111"), QStringLiteral("0555 222"),
                QStringLiteral("Çarşı Cd. No 5"), QStringLiteral("Merkez"));
        isletme(QStringLiteral("Gama"), QString(), QString(), QString(), QStringLiteral("Yeşilköy"));
        // Ayşe: two students at Alfa (one also further coordinator twice), one at Gama, one not placed.
        ogrenci(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Alfa"));
        ekKoordinator(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"));
        ekKoordinator(QStringLiteral("1"), QStringLiteral("Ayşe Kaya"));
        ogrenci(QStringLiteral("2"), QStringLiteral("Cem Ak"), QStringLiteral("Alfa"));
        ekKoordinator(QStringLiteral("2"), QStringLiteral("Ayşe Kaya"));
        ogrenci(QStringLiteral("3"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Gama"));
        ogrenci(QStringLiteral("4"), QStringLiteral("Ayşe Kaya"), QString());
        ogrenci(QStringLiteral("5"), QStringLiteral("Cem Ak"), QStringLiteral("Delta"));

        haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Alfa"),
                 {maske({1, 2, 3}), maske({}), maske({4})});
        haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Beta"), {maske({1, 2, 3, 4, 5})});
        haftalik(QStringLiteral("Ayşe"), QStringLiteral("Kaya"), QStringLiteral("Gama"));  // a link row
        // Cem's Delta masks are 14 and 16 characters long, and a visit's departure-return text.
        haftalik(QStringLiteral("Cem"), QStringLiteral("Ak"), QStringLiteral("Delta"),
                 {QStringLiteral("11111111111111"), QStringLiteral("1111111111111111"), QStringLiteral("09:00-10:00")});
        // Dilek's only row has none of her students: she is not listed at all.
        haftalik(QStringLiteral("Dilek"), QStringLiteral("Su"), QStringLiteral("Alfa"), {maske({1})});
    }
};

TEST_F(KoordinatorCizelgeleriTest, DutyChartShowsRowsWithStudentsAndBlankZeros)
{
    using namespace gorevcizelgesi;
    const CizelgeSatirlari s = KoordinatorGorevCizelgesiSatirlari(db());
    const QStringList beklenen[] = {
        {QStringLiteral("Ayşe Kaya"), QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("Alfa"),
         QStringLiteral("0212 111 0555 222"), QStringLiteral("Çarşı Cd. No 5"), QStringLiteral("2"), QStringLiteral("4"),
         QStringLiteral("3"), QString(), QStringLiteral("1"), QString(), QString(), QString(), QString()},
        // The address made of the card's parts when its address lines are empty.
        {QString(), QString(), QString(), QStringLiteral("Gama"), QString(), QStringLiteral("Smt:Yeşilköy"),
         QStringLiteral("1"), QString(),
         QString(), QString(), QString(), QString(), QString(), QString(), QString()},
        // A workplace without a card still gives its row; no mask of Cem's counts.
        {QStringLiteral("Cem Ak"), QStringLiteral("2"), QString(), QStringLiteral("Delta"), QString(), QString(),
         QStringLiteral("1"), QString(), QString(), QString(), QString(), QString(), QString(), QString(), QString()},
    };
    ASSERT_EQ(s.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s[i], beklenen[i]) << i;
}

TEST_F(KoordinatorCizelgeleriTest, DutyChartPrintsEveryRowNumberedWithTheHeadings)
{
    AR_KoordinatorOgretmenGorevCizelgesi isleyici(KoordinatorGorevCizelgesiSatirlari(db()), QStringLiteral("15.03.2025"));
    const report::Document belge = CizelgeSayfalari(AR_KoordinatorOgretmenGorevCizelgesi::DuzenAdi(), isleyici);
    ASSERT_EQ(belge.pageCount(), 1);
    TempFolder klasor;
    const QString pdf = klasor.file(QStringLiteral("cizelge.pdf"));
    ASSERT_TRUE(report::writePdf(belge, pdf));
    const PdfLayout yerlesim = pdfLayout(pdf);
    const QString yazi = yerlesim.pageText(0);
    for (const QString& parca :
         {QStringLiteral("2024-2025 EĞİTİM ÖĞRETİM YILI İŞLETMELERDE KOORDİNATÖR ÖĞRETMENLER GÖREVLENDİRME ÇİZELGESİ"),
          QStringLiteral("Koordinatörlük Günleri"), QStringLiteral("Cts"), QStringLiteral("15.03.2025"),
          QStringLiteral("Ayşe Kaya"), QStringLiteral("0212 111 0555 222"), QStringLiteral("Çarşı Cd. No 5"),
          QStringLiteral("Okul Müdürü"), QStringLiteral("Hasan Müdür")})
        EXPECT_TRUE(yazi.contains(parca)) << parca.toStdString();
    // The rows are numbered 1 to 3, and no "0" stands for an empty count.
    const report::Page& p = belge.page(0);
    ASSERT_EQ(p.findAll(QStringLiteral("FLD_SIRA")).size(), 3u);
    EXPECT_EQ(p.findAll(QStringLiteral("FLD_SIRA"))[2]->text, QStringLiteral("3"));
    for (const char* alan : {"FLD_OGRETMEN_SAAT", "FLD_ISLETME_SAAT", "FLD_SAAT2"})
        for (const report::PageItem* i : p.findAll(QString::fromLatin1(alan)))
            EXPECT_NE(i->text, QStringLiteral("0")) << alan;
}

TEST_F(KoordinatorCizelgeleriTest, DistrictListGivesFirstDayTimesAndRunningTotals)
{
    using namespace semtlistesi;
    const CizelgeSatirlari s = SemtListesiSatirlari(db());
    ASSERT_EQ(s.size(), 3);
    const QStringList alfa{QStringLiteral("1"), QStringLiteral("Ayşe Kaya"), QStringLiteral("4"), QStringLiteral("4"),
                           QStringLiteral("Alfa"), QStringLiteral("Merkez"), QStringLiteral("2"), QStringLiteral("4"),
                           QStringLiteral("Pazartesi"), QStringLiteral("08:00\n10:20"), QStringLiteral("1")};
    EXPECT_EQ(s[0], alfa);
    // The link row: listed with empty hours, day and times.
    const QStringList gama{QStringLiteral("1"), QStringLiteral("Ayşe Kaya"), QStringLiteral("4"), QStringLiteral("4"),
                           QStringLiteral("Gama"), QStringLiteral("Yeşilköy"), QStringLiteral("1"), QString(),
                           QString(), QString(), QStringLiteral("0")};
    EXPECT_EQ(s[1], gama);
    EXPECT_EQ(Hucre(s[2], kOgretmen), QStringLiteral("Cem Ak"));
    EXPECT_EQ(Hucre(s[2], kOgretmenSaat), QStringLiteral("0"));
    EXPECT_TRUE(Hucre(s[2], kIsletmeSaat).isEmpty());
}

}  // namespace
}  // namespace nuvri::test
