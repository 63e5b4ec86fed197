// The student-count control: the counts read from the stored months, the carried-over
// arithmetic, the "Toplam" block, and that nothing is written.
#include "core/startup/OturumBilgisi.h"
#include "insurance/declaration/OgrenciSayilari.h"
#include "tests/insurance/declaration/BeyannameTestOrtami.h"

namespace nuvri::test {

class OgrenciSayilariTest : public BeyannameTesti {};

TEST_F(OgrenciSayilariTest, UcAylikDevirVeToplamlar)
{
    sinif(QStringLiteral("1"), QStringLiteral("10-A"), 7);
    BeyannameOgrencisi a;
    a.tc = QStringLiteral("10000000001");
    ogrenci(QStringLiteral("1"), a);
    BeyannameOgrencisi b = a;
    b.no = QStringLiteral("43");
    b.adi = QStringLiteral("Bora");
    b.tc = QStringLiteral("10000000002");
    ogrenci(QStringLiteral("1"), b);
    sgk(QStringLiteral("1"), a.tc, 2023, 9, 20, QStringLiteral("20230911"));
    sgk(QStringLiteral("1"), a.tc, 2023, 10, 30, QStringLiteral("20230911"));
    sgk(QStringLiteral("1"), a.tc, 2023, 11, 15, QStringLiteral("20230911"), QStringLiteral("20231115"));
    sgk(QStringLiteral("1"), b.tc, 2023, 10, 29, QStringLiteral("20231002"));
    sgk(QStringLiteral("1"), b.tc, 2023, 11, 30, QStringLiteral("20231002"));
    oturum().gIslemAyi = 11;
    oturum().gIslemAySirasi = 3;

    std::array<SayimBelgesi, 6> turler;
    for (int j = 0; j < 6; ++j)
        turler[static_cast<std::size_t>(j)] = {BelgeTurleri().at(static_cast<std::size_t>(j)).kod, QStringLiteral("00000")};
    const QStringList once = tumDokum();
    SgkBelgeToplamlari belgeler;
    const OgrenciSayilariSonucu s =
        OgrenciSayilariniHesapla(secim({QStringLiteral("1"), QStringLiteral("2")}), turler, belgeler);
    EXPECT_EQ(tumDokum(), once);
    EXPECT_EQ(oturum().gIslemAyi, 11);
    EXPECT_EQ(oturum().gIslemAySirasi, 3);
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));

    // Rows of block 07: carried over, started, ended, insured, not computed, total. In September
    // Bora has no stored row: he counts among the students not computed.
    const std::array<std::array<long, 6>, 3> beklenen{{
        {0, 1, 0, 1, 1, 2},
        {1, 1, 0, 2, 0, 2},
        {2, 0, 1, 2, 0, 2},
    }};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        for (int r = 0; r < 6; ++r) {
            EXPECT_EQ(s.deger[r + 1][k], beklenen[k - 1][r]);
            EXPECT_EQ(s.deger[36 + r + 1][k], beklenen[k - 1][r]);
            EXPECT_EQ(s.deger[6 + r + 1][k], 0L);
        }
    }
    EXPECT_FALSE(s.deger[1][4].has_value());
}

}  // namespace nuvri::test
