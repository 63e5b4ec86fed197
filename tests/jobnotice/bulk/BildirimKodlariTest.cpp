// The code lists: the branch texts, the document-type rule, the reason lists and the default
// exit reason the monthly declaration leaves behind.
#include "core/lib/IniFiles.h"
#include "jobnotice/bulk/BildirimKodlari.h"
#include "tests/jobnotice/BildirimTestOrtami.h"

namespace nuvri::test {
namespace {

using namespace isegiris;

// Compares the code lookups with fixed tables of inputs and expected texts, without a database.
// The lookups chain: BelgeTuru's result goes into CirakBelgeTuruMu and SigortaKoluMetni's into
// CirakKoluMu, so a changed text in the first can turn the answer of the second. Just the last
// test touches the disk, in a temporary folder of its own.
TEST(BildirimKodlari, DocumentTypeBySummerSwitchBranchAndDependantFlag)
{
    struct Durum {
        bool yaz;
        int kol;
        bool ktr;
        const char* tur;
        bool cirakKutusu;
    };
    // Without the summer switch branch 7 gives 7 or 42 by the flag. With it branches 7 and 37 both
    // give 22 when the flag is set, and branch 7 no longer counts as an apprentice type.
    const Durum durumlar[] = {
        {false, 7, true, "7", true},    {false, 7, false, "42", true},  {false, 19, true, "49", false},
        {false, 19, false, "50", false}, {false, 0, false, "50", false}, {true, 7, true, "22", false},
        {true, 7, false, "43", false},  {true, 37, true, "22", false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tur);
        EXPECT_EQ(BelgeTuru(d.yaz, d.kol, d.ktr), QString::fromLatin1(d.tur));
        EXPECT_EQ(CirakBelgeTuruMu(BelgeTuru(d.yaz, d.kol, d.ktr)), d.cirakKutusu);
    }
}

TEST(BildirimKodlari, BranchTextsAndTheBoxTheyBelongTo)
{
    EXPECT_EQ(SigortaKoluMetni(7), QStringLiteral("7-Cirak"));
    EXPECT_EQ(SigortaKoluMetni(19), QStringLiteral("19-Stajyer"));
    EXPECT_EQ(SigortaKoluMetni(0), QStringLiteral("37-Tamamlayıcı Eğitim"));
    EXPECT_TRUE(CirakKoluMu(SigortaKoluMetni(7)));
    EXPECT_FALSE(CirakKoluMu(SigortaKoluMetni(19)));
    EXPECT_FALSE(CirakKoluMu(SigortaKoluMetni(0)));
}

TEST(BildirimKodlari, ListPositionsHoldTheirCodes)
{
    const QStringList& cikis = IstenCikisNedenleri();
    // The size is asserted because the loop reads up to at(22). The empty entry at 0 makes
    // position and code agree: n = 5 must find "05-".
    ASSERT_EQ(cikis.size(), 23);
    EXPECT_TRUE(cikis.at(0).isEmpty());
    for (int n = 1; n <= 22; ++n)
        EXPECT_EQ(cikis.at(n).left(3), QStringLiteral("%1-").arg(n, 2, 10, QLatin1Char('0')));
    const QStringList& eksik = EksikGunNedenleri();
    ASSERT_EQ(eksik.size(), 21);
    EXPECT_EQ(KodluGiris(eksik, QStringLiteral("02")), QString()) << "02 is not offered";
    EXPECT_EQ(KodluGiris(eksik, QStringLiteral("15")), QStringLiteral("15-Devamsızlık"));
    EXPECT_EQ(KodluGiris(eksik, QString()), QString());
    EXPECT_EQ(KodluGiris(cikis, QStringLiteral(" 05 ")), QStringLiteral("05-Belirli iş süresinin sona ermesi"));
}

TEST(BildirimKodlari, TheDefaultExitReasonComesFromTheDeclarationsFile)
{
    TempFolder klasor;
    const QString dosya = klasor.path() + QStringLiteral("/istencikis.ini");
    EXPECT_EQ(VarsayilanCikisNedeniSirasi(klasor.path()), 5);
    // Positions 0 to 22 are accepted, 0 being the empty reason. 23, -1 and a word fall back to 5,
    // as the absent file did above.
    for (const auto& [deger, sira] : {std::pair{"4", 4}, std::pair{"0", 0}, std::pair{"22", 22}, std::pair{"23", 5},
                                      std::pair{"-1", 5}, std::pair{"dört", 5}}) {
        SCOPED_TRACE(deger);
        ASSERT_TRUE(INI_Yaz(dosya, QStringLiteral("İŞTENÇIKIŞ"), QStringLiteral("Nedeni"), QString::fromUtf8(deger)));
        EXPECT_EQ(VarsayilanCikisNedeniSirasi(klasor.path()), sira);
    }
}

}  // namespace
}  // namespace nuvri::test
