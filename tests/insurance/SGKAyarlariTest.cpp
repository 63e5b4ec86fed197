// The engine's settings routine: working period bounds, rates by document type, the options
// and the warning about missing term dates.
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "tests/insurance/SigortaTestOrtami.h"

using namespace nuvri;
using namespace nuvri::test;

namespace {

// Runs SGKAyarlariniOku and checks what it leaves in the shared kurumAyarlari(), oturum() and
// sigortaHesabi() state. The tests prepare the settings row, the wage table and the working month
// first, because the routine takes them as they stand at the call; a later change shows after the
// next call. Warnings are not returned but caught in m_dialoglar. Shared state outlives a call, so
// tests that loop or call twice must set or clear what they depend on.
class SGKAyarlariTest : public SigortaTestOrtami {};

} // namespace

TEST_F(SGKAyarlariTest, WorkingPeriodBounds)
{
    struct Sinir {
        int yil;
        int ay;
        int aralik;
        const char* baslangic;
        const char* bitis;
        int ilkGun;
    };
    // With aralik 1 the period runs from the 15th of the month before to the 14th, so January 2024
    // starts in December 2023. With 0 it is the calendar month, and the two Februaries cover 29
    // and 28 days.
    const Sinir tablo[] = {
        {2024, 1, 1, "20231215", "20240114", 15},
        {2024, 3, 1, "20240215", "20240314", 15},
        {2024, 2, 0, "20240201", "20240229", 1},
        {2023, 2, 0, "20230201", "20230228", 1},
        {2023, 12, 0, "20231201", "20231231", 1},
    };
    for (const Sinir& s : tablo) {
        SCOPED_TRACE(s.baslangic);
        OkulAyarlari a;
        a.calismaAraligi = s.aralik;
        ayarlariYaz(a);
        oturum().gIslemYili = s.yil;
        oturum().gIslemAyi = s.ay;
        SGKAyarlariniOku(QString());
        const KurumAyarlari& k = kurumAyarlari();
        EXPECT_EQ(k.gIslemDonemiBaslangic, QString::fromLatin1(s.baslangic));
        EXPECT_EQ(k.gIslemDonemiBitis, QString::fromLatin1(s.bitis));
        EXPECT_EQ(k.gGunSirasi[1], s.ilkGun);
        // The day order fills 31 places whatever the month's length: with aralik 1 it goes from 15
        // to 31 (17 places) and then from 1 to 14 (14 places), even when the period crosses
        // February.
        EXPECT_EQ(k.gGunSirasi[31], s.aralik ? 14 : 31);
        EXPECT_EQ(k.gCalismaAraligi, s.aralik);
    }
}

TEST_F(SGKAyarlariTest, HealthRateOnlyForDocumentTypesThatPayIt)
{
    oturum().gIslemYili = 2024;
    oturum().gIslemAyi = 4;
    // Blanks round a type must not spoil the match, and an empty type counts as one without the
    // health rate. The other rate stays 2 for each row, so a type that loses the first must not
    // lose the second.
    const std::pair<const char*, float> tablo[] = {
        {"42", 7.5f}, {"43", 7.5f}, {"50", 7.5f}, {" 43 ", 7.5f}, {"07", 0.0f}, {"22", 0.0f}, {"", 0.0f}};
    for (const auto& [tur, oran] : tablo) {
        SCOPED_TRACE(tur);
        SGKAyarlariniOku(QString::fromLatin1(tur));
        EXPECT_FLOAT_EQ(kurumAyarlari().gSgkSaglikOrani, oran);
        EXPECT_FLOAT_EQ(kurumAyarlari().gSgkMeslekOrani, 2.0f);
    }
}

TEST_F(SGKAyarlariTest, ReadsTheOptionsAndTheMonthsDailyWage)
{
    OkulAyarlari a;
    a.raporDusumu = true;
    a.sevkDusumu = true;
    a.tescilTuru = 1;
    a.isletmeGunlerinde = 1;
    a.isletmeOkul = 1;
    ayarlariYaz(a);
    sql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Gunluk = 700.5 WHERE AsgariUcret_AyKodu = 4"));
    calismaAyi(2024, 4);
    // Set to 0 after calismaAyi, so that the 8 below can come from the routine alone: April is the
    // eighth month counted from September.
    oturum().gIslemAySirasi = 0;
    SGKAyarlariniOku(QString());
    const KurumAyarlari& k = kurumAyarlari();
    EXPECT_EQ(k.gRaporDusumu, QStringLiteral("True"));
    // Left unset above, as a control between the two options that are on.
    EXPECT_EQ(k.gIzinDusumu, QStringLiteral("False"));
    EXPECT_EQ(k.gSevkDusumu, QStringLiteral("True"));
    EXPECT_EQ(k.gSgkTescilTuru, 1);
    EXPECT_EQ(k.gIsletmeGunlerindeSigortaVar, 1);
    EXPECT_EQ(k.gSgkIsletmeOkul, 1);
    EXPECT_EQ(k.gDonemBaslamaTarihi, QStringLiteral("20230911"));
    EXPECT_EQ(k.gDonemBitisTarihi, QStringLiteral("20240621"));
    EXPECT_EQ(oturum().gIslemAySirasi, 8);
    EXPECT_FLOAT_EQ(sigortaHesabi().gGunlukUcret16Alti, 700.5f);
    EXPECT_FLOAT_EQ(sigortaHesabi().gGunlukUcret16Ustu, 700.5f);
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

TEST_F(SGKAyarlariTest, MissingTermDatesWarnOutsidePayroll)
{
    struct Donem {
        const char* baslama;
        const char* bitis;
        bool bordro;
        bool uyari;
    };
    // One bad date of the pair is enough for the warning: seven or nine characters, empty, or all
    // zeros. In a payroll run the same short date passes silently.
    const Donem tablo[] = {
        {"2023091", "20240621", false, true},  {"202309111", "20240621", false, true},
        {"20230911", "", false, true},          {"00000000", "20240621", false, true},
        {"2023091", "20240621", true, false},   {"20230911", "20240621", false, false},
    };
    oturum().gIslemYili = 2024;
    oturum().gIslemAyi = 4;
    for (const Donem& d : tablo) {
        SCOPED_TRACE(d.baslama);
        OkulAyarlari a;
        a.donemBaslama = QString::fromLatin1(d.baslama);
        a.donemBitis = QString::fromLatin1(d.bitis);
        a.calismaAraligi = 1;
        ayarlariYaz(a);
        // Messages pile up over the loop, and the count below is per row.
        m_dialoglar.clear();
        sigortaHesabi().gBordroHesabi = d.bordro;
        SGKAyarlariniOku(QString());
        ASSERT_EQ(m_dialoglar.messages().size(), d.uyari ? 1 : 0);
        if (d.uyari) {
            const ui::Message& m = m_dialoglar.lastMessage().message;
            EXPECT_EQ(m.title, QStringLiteral("Uyarı"));
            EXPECT_EQ(m.icon, ui::Icon::Warning);
            EXPECT_EQ(m.text, QStringLiteral("Sabit Bilgilerde Dönem Başlama ve Bitiş Tarihleri "
                                             "Yazılmamış!\nLütfen Sabit Bilgilerde Dönem Başlama "
                                             "ve Bitiş Tarihlerini Girip Tekrar Deneyiniz."));
        }
        // The bounds are set all the same.
        EXPECT_EQ(kurumAyarlari().gIslemDonemiBaslangic, QStringLiteral("20240315"));
    }
}

TEST_F(SGKAyarlariTest, NoSettingsRowKeepsTheSwitchesAndWarns)
{
    OkulAyarlari a;
    a.raporDusumu = true;
    a.calismaAraligi = 1;
    ayarlariYaz(a);
    oturum().gIslemYili = 2024;
    oturum().gIslemAyi = 4;
    SGKAyarlariniOku(QStringLiteral("43"));
    // The first run loaded True, interval 1 and the health rate for type 43. Without the row the
    // switch keeps its old value, while the interval and the rate fall to 0, so the period becomes
    // the calendar month.
    sql(QStringLiteral("DELETE FROM SABIT_BILGILER"));
    SGKAyarlariniOku(QStringLiteral("43"));
    const KurumAyarlari& k = kurumAyarlari();
    EXPECT_EQ(k.gRaporDusumu, QStringLiteral("True"));
    EXPECT_EQ(k.gCalismaAraligi, 0);
    EXPECT_FLOAT_EQ(k.gSgkSaglikOrani, 0.0f);
    EXPECT_EQ(k.gIslemDonemiBaslangic, QStringLiteral("20240401"));
    // From the second run: the first one had both term dates.
    EXPECT_EQ(m_dialoglar.messages().size(), 1);
}

TEST_F(SGKAyarlariTest, MonthOutsideTheTableTakesTheFirstPosition)
{
    oturum().gIslemYili = 2030;
    oturum().gIslemAyi = 5;
    // The first row gets a wage of its own, so the value read below tells which row was used for a
    // month the table does not hold.
    sql(QStringLiteral("UPDATE AsgariUcret SET AsgariUcret_Gunluk = 123.25 WHERE AsgariUcret_Sira = 1"));
    calismaAyi(2030, 5);
    SGKAyarlariniOku(QString());
    EXPECT_EQ(oturum().gIslemAySirasi, 1);
    EXPECT_FLOAT_EQ(sigortaHesabi().gGunlukUcret16Ustu, 123.25f);
}

TEST_F(SGKAyarlariTest, ANewRunForgetsEarlierStoreFailures)
{
    // An empty entry will do, as the list is just checked for being cleared.
    sigortaHesabi().gKayitHatalari.push_back({});
    oturum().gIslemYili = 2024;
    oturum().gIslemAyi = 4;
    SGKAyarlariniOku(QString());
    EXPECT_TRUE(sigortaHesabi().gKayitHatalari.empty());
}
