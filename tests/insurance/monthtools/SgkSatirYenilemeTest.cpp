// The rebuild of the year's insurance rows: unlocked months come out as a fresh engine run
// makes them, locked months are left alone, and a refusal changes nothing.
#include "core/settings/DonemAyTablosu.h"
#include "core/startup/Yetkiler.h"
#include "insurance/monthtools/SgkSatirYenileme.h"
#include "insurance/monthtools/bilgi_duzenle.h"
#include "tests/insurance/monthtools/AyAraclariOrtami.h"

#include <QLabel>

using namespace nuvri;
using namespace nuvri::test;

namespace {

class SgkSatirYenilemeTest : public AyAraclariOrtami {
protected:
    // Every month of the school year through the engine, month by month as the clerk does.
    void yiliHesapla()
    {
        const DonemAyTablosu& t = donemAyTablosu();
        for (int i = 1; i <= DonemAyTablosu::kAySayisi; ++i)
            ayiHesapla(t.gYilKodu[i], t.gAyKodu[i]);
        calismaAyi(2024, 4);
    }
};

} // namespace

TEST_F(SgkSatirYenilemeTest, RebuildMatchesFreshRunAndKeepsLockedMonths)
{
    yiliHesapla();
    const QStringList taze = sgkSatirlari(QStringLiteral("NOT (YIL = 2023 AND AY = 11)"));
    ASSERT_FALSE(taze.isEmpty());

    // November is locked with figures of its own; the unlocked months are spoilt.
    ayiKilitle(2023, 11);
    sql(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 3 WHERE YIL = 2023 AND AY = 11"));
    const QStringList kasim = sgkSatirlari(QStringLiteral("YIL = 2023 AND AY = 11"));
    sql(QStringLiteral("DELETE FROM Ogrenci_SGK WHERE AY = 4"));
    sql(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 0, AYLIK_UCRET = 0 WHERE AY = 1"));
    sql(QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
                       "ISE_GIRIS_TARIHI) VALUES (?, ?, 2024, 2, 'ESKİ İŞLETME', '20230101')"),
        {noktasiz(m_ayse.no), m_ayse.tc});
    calismaAyi(2024, 5);

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    const SgkYenilemeSonucu s = SgkSatirlariniMotorlaYenile(true);
    ASSERT_TRUE(s.yapildi);
    EXPECT_TRUE(s.hatalar.isEmpty()) << s.hatalar.join(u'\n').toStdString();
    EXPECT_EQ(s.ogrenciSayisi, 4);
    EXPECT_EQ(s.aySayisi, 13);

    EXPECT_EQ(sgkSatirlari(QStringLiteral("NOT (YIL = 2023 AND AY = 11)")), taze);
    EXPECT_EQ(sgkSatirlari(QStringLiteral("YIL = 2023 AND AY = 11")), kasim);
    EXPECT_EQ(oturum().gIslemYili, 2024);
    EXPECT_EQ(oturum().gIslemAyi, 5);

    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, SgkYenilemeSorusu());
    EXPECT_EQ(m_dialoglar.lastMessage().message.defaultButton, 2);
}

TEST_F(SgkSatirYenilemeTest, RefusalOrNoChangesNothing)
{
    ayiHesapla(2024, 4);
    sql(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 1"));
    const QStringList once = sgkSatirlari();

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    EXPECT_FALSE(SgkSatirlariniMotorlaYenile(false).yapildi);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, YazmaYetkisiYokMesaji());
    EXPECT_EQ(sgkSatirlari(), once);

    m_dialoglar.clear();
    m_dialoglar.queueAnswer(ui::Answer::No);
    bool basladi = false;
    EXPECT_FALSE(SgkSatirlariniMotorlaYenile(true, [&basladi] { basladi = true; }).yapildi);
    EXPECT_FALSE(basladi);
    EXPECT_EQ(sgkSatirlari(), once);
}

TEST_F(SgkSatirYenilemeTest, FailingStudentKeepsWholeYearOthersRebuilt)
{
    yiliHesapla();
    const QStringList taze = sgkSatirlari();
    sql(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 2"));
    const QStringList bozuk = sgkSatirlari(QStringLiteral("TC_KIMLIK_NO = ?"), {m_deniz.tc});
    // Any store for Deniz's April fails.
    sql(QStringLiteral("CREATE TRIGGER deniz_nisan BEFORE INSERT ON Ogrenci_SGK WHEN NEW.TC_KIMLIK_NO = '"
                       "44444444444' AND NEW.AY = 4 BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    const SgkYenilemeSonucu s = SgkSatirlariniMotorlaYenile(true);
    ASSERT_EQ(s.hatalar.size(), 1);
    EXPECT_TRUE(s.hatalar.first().startsWith(QStringLiteral("0055 Deniz Öz: ")));
    EXPECT_EQ(s.ogrenciSayisi, 3);
    // Deniz keeps every month as it was, the others are rebuilt.
    EXPECT_EQ(sgkSatirlari(QStringLiteral("TC_KIMLIK_NO = ?"), {m_deniz.tc}), bozuk);
    QStringList digerleri;
    for (const QString& r : taze)
        if (!r.contains(m_deniz.tc))
            digerleri << r;
    EXPECT_EQ(sgkSatirlari(QStringLiteral("TC_KIMLIK_NO <> ?"), {m_deniz.tc}), digerleri);
}

TEST_F(SgkSatirYenilemeTest, WindowShowsStatusOnlyAfterYes)
{
    bilgi_duzenle w;
    m_dialoglar.queueAnswer(ui::Answer::No);
    w.Command1_Click();
    EXPECT_TRUE(w.Label2()->text().isEmpty());

    m_dialoglar.queueAnswer(ui::Answer::Yes);
    w.Command1_Click();
    EXPECT_EQ(w.Label2()->text(), QStringLiteral("Bilgiler Düzenlendi."));
}
