// The rebuild of the year's insurance rows: the months up to the working month that a student
// has attendance for come out as a fresh engine run makes them; no attendance row is created,
// later and locked months are left alone, the working month and period stay, and a refusal
// changes nothing.
#include "insurance/monthtools/SgkSatirYenileme.h"
#include "core/settings/AsgariUcret.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/Yetkiler.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/monthtools/bilgi_duzenle.h"
#include "tests/insurance/monthtools/AyAraclariOrtami.h"

#include <QLabel>

using namespace nuvri;
using namespace nuvri::test;

namespace {

class SgkSatirYenilemeTest : public AyAraclariOrtami {
protected:
    void SetUp() override
    {
        AyAraclariOrtami::SetUp();
        // Ayşe attends from September to May, one absence a month on a different day; Deniz,
        // who started on 15 April, in April and May. Ece and Can have no attendance at all.
        for (const auto& [yil, ay] : kAylar)
            devamYaz(m_ayse, yil, ay, gunler({{ay + 1, QStringLiteral("X")}}));
        devamYaz(m_deniz, 2024, 4, gunler({{20, QStringLiteral("R")}}));
        devamYaz(m_deniz, 2024, 5, QString());
    }

    // The months of the fixture school in which somebody attended, September to May.
    static constexpr std::pair<int, int> kAylar[] = {{2023, 9},  {2023, 10}, {2023, 11},
                                                     {2023, 12}, {2024, 1},  {2024, 2},
                                                     {2024, 3},  {2024, 4},  {2024, 5}};

    // Every attended month through the engine, month by month as the clerk does.
    void tazeHesapla()
    {
        for (const auto& [yil, ay] : kAylar) {
            calismaAyi(yil, ay);
            hesapla(m_ayse);
            if (yil == 2024 && ay >= 4)
                hesapla(m_deniz);
        }
    }

    QStringList devamSatirlari()
    {
        QStringList l;
        for (const QVariantList& s :
             satirlar(QStringLiteral("SELECT D_Yil, D_Ay_Kod, D_OgrNo FROM Ogrenci_Devamsizlik "
                                     "ORDER BY D_OgrNo, D_Yil, D_Ay_Kod")))
            l << QVariant(s).toStringList().join(u'|');
        return l;
    }

    SgkYenilemeSonucu yenile()
    {
        m_dialoglar.queueAnswer(ui::Answer::Yes);
        return SgkSatirlariniMotorlaYenile(true);
    }
};

} // namespace

TEST_F(SgkSatirYenilemeTest, RebuildsAttendedMonthsUpToTheWorkingMonthLikeAFreshRun)
{
    tazeHesapla();
    const QStringList taze = sgkSatirlari();
    ASSERT_EQ(taze.size(), 11); // Ayşe nine months, Deniz two
    const QStringList devam = devamSatirlari();

    // Spoil what is stored, and leave a row of June, after the working month.
    sql(QStringLiteral("DELETE FROM Ogrenci_SGK WHERE AY = 4"));
    sql(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 0, AYLIK_UCRET = 0 WHERE AY IN (1, 5)"));
    sql(QStringLiteral(
            "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
            "ISE_GIRIS_TARIHI, SGK_GUNU) VALUES (?, ?, 2024, 2, 'ESKİ İŞLETME', '20230101', 30)"),
        {noktasiz(m_ayse.no), m_ayse.tc});
    sql(QStringLiteral(
            "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
            "ISE_GIRIS_TARIHI, SGK_GUNU) VALUES (?, ?, 2024, 6, ?, '20230901', 7)"),
        {noktasiz(m_ayse.no), m_ayse.tc, m_ayse.isyeri});
    const QStringList haziran = sgkSatirlari(QStringLiteral("AY = 6"));

    // The working month and its period as the program holds them (a period of its own, so
    // that nothing the rebuild reads can pass for it).
    calismaAyi(2024, 5);
    KurumAyarlari& k = kurumAyarlari();
    k.gIslemDonemiBaslangic = QStringLiteral("20240415");
    k.gIslemDonemiBitis = QStringLiteral("20240514");
    k.gGunSirasi.fill(7);
    const int sira = oturum().gIslemAySirasi;

    const SgkYenilemeSonucu s = yenile();
    ASSERT_TRUE(s.yapildi);
    EXPECT_TRUE(s.hatalar.isEmpty()) << s.hatalar.join(u'\n').toStdString();
    EXPECT_EQ(s.aySayisi, 9);
    EXPECT_EQ(s.yenilenenAy, 11);
    EXPECT_EQ(s.ogrenciSayisi, 2);

    EXPECT_EQ(sgkSatirlari(QStringLiteral("AY <> 6")), taze);
    EXPECT_EQ(sgkSatirlari(QStringLiteral("AY = 6")), haziran);
    EXPECT_EQ(satirSayisi(m_ece.tc, 2023, 9) + satirSayisi(m_ece.tc, 2024, 4), 0);
    EXPECT_EQ(devamSatirlari(), devam);

    EXPECT_EQ(oturum().gIslemYili, 2024);
    EXPECT_EQ(oturum().gIslemAyi, 5);
    EXPECT_EQ(oturum().gIslemAySirasi, sira);
    EXPECT_EQ(k.gIslemDonemiBaslangic, QStringLiteral("20240415"));
    EXPECT_EQ(k.gIslemDonemiBitis, QStringLiteral("20240514"));
    EXPECT_EQ(k.gGunSirasi[1], 7);
    EXPECT_EQ(k.gGunSirasi[31], 7);

    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_EQ(m_dialoglar.lastMessage().message.text, SgkYenilemeSorusu());
    EXPECT_EQ(m_dialoglar.lastMessage().message.defaultButton, 2);
}

TEST_F(SgkSatirYenilemeTest, LockedMonthKeepsItsRows)
{
    tazeHesapla();
    ayiKilitle(2023, 11);
    sql(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 3 WHERE YIL = 2023 AND AY = 11"));
    const QStringList kasim = sgkSatirlari(QStringLiteral("YIL = 2023 AND AY = 11"));
    const QStringList digerleri = sgkSatirlari(QStringLiteral("NOT (YIL = 2023 AND AY = 11)"));
    sql(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 1 WHERE NOT (YIL = 2023 AND AY = 11)"));
    calismaAyi(2024, 5);

    const SgkYenilemeSonucu s = yenile();
    EXPECT_EQ(s.aySayisi, 8);
    EXPECT_EQ(sgkSatirlari(QStringLiteral("YIL = 2023 AND AY = 11")), kasim);
    EXPECT_EQ(sgkSatirlari(QStringLiteral("NOT (YIL = 2023 AND AY = 11)")), digerleri);
}

TEST_F(SgkSatirYenilemeTest, RefusalOrNoChangesNothing)
{
    tazeHesapla();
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

TEST_F(SgkSatirYenilemeTest, FailingStudentMonthIsKeptAndListedOthersRebuilt)
{
    tazeHesapla();
    const QStringList taze = sgkSatirlari();
    sql(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 2"));
    const QStringList denizNisan =
        sgkSatirlari(QStringLiteral("TC_KIMLIK_NO = ? AND AY = 4"), {m_deniz.tc});
    // Any store for Deniz's April fails.
    sql(QStringLiteral(
        "CREATE TRIGGER deniz_nisan BEFORE INSERT ON Ogrenci_SGK WHEN NEW.TC_KIMLIK_NO = '"
        "44444444444' AND NEW.AY = 4 BEGIN SELECT RAISE(ABORT, 'kilitli'); END"));
    calismaAyi(2024, 5);

    const SgkYenilemeSonucu s = yenile();
    ASSERT_EQ(s.hatalar.size(), 1);
    EXPECT_TRUE(s.hatalar.first().startsWith(QStringLiteral("0055 Deniz Öz, 2024 Nisan: ")))
        << s.hatalar.first().toStdString();
    EXPECT_EQ(s.ogrenciSayisi, 1);
    EXPECT_EQ(s.yenilenenAy, 10);
    // Deniz's April is as it was; every other month is rebuilt.
    EXPECT_EQ(sgkSatirlari(QStringLiteral("TC_KIMLIK_NO = ? AND AY = 4"), {m_deniz.tc}),
              denizNisan);
    QStringList digerleri;
    for (const QString& r : taze)
        if (!(r.contains(m_deniz.tc) && r.contains(QStringLiteral("|2024|4|"))))
            digerleri << r;
    EXPECT_EQ(sgkSatirlari(QStringLiteral("NOT (TC_KIMLIK_NO = ? AND AY = 4)"), {m_deniz.tc}),
              digerleri);
}

// A student-month whose engine run ends in an error (no workplace; a current workplace without
// an entry date beside an earlier one that computes) would lose its rows and get none: it is
// left as it was, listed with the engine's reason and not counted as rebuilt. A month whose
// daily wage is 0 is named once and kept.
TEST_F(SgkSatirYenilemeTest, EngineErrorsAndAMonthWithoutWagesAreListedAndKept)
{
    tazeHesapla();
    devamYaz(m_can, 2023, 10, gunler({{3, QStringLiteral("X")}}));
    devamYaz(m_ece, 2024, 3, gunler({{5, QStringLiteral("X")}}));
    for (const auto& [o, ay] : {std::pair{&m_can, 10}, std::pair{&m_ece, 3}})
        sql(QStringLiteral(
                "INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
                "ISE_GIRIS_TARIHI, SGK_GUNU) VALUES (?, ?, ?, ?, 'ESKİ İŞLETME', '20230101', 30)"),
            {noktasiz(o->no), o->tc, ay == 10 ? 2023 : 2024, ay});
    sql(QStringLiteral(
        "UPDATE AsgariUcret SET AsgariUcret_Gunluk = 0 WHERE AsgariUcret_YilKodu = 2023 AND "
        "AsgariUcret_AyKodu = 12"));
    sql(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 2"));
    const QString kalanlar =
        QStringLiteral("(TC_KIMLIK_NO IN (?, ?) AND AY IN (3, 10)) OR (YIL = 2023 AND AY = 12)");
    const QStringList once = sgkSatirlari(kalanlar, {m_can.tc, m_ece.tc});
    ASSERT_EQ(once.size(), 3);
    calismaAyi(2024, 5);

    const SgkYenilemeSonucu s = yenile();
    const QString degismedi =
        QStringLiteral("\nÖğrencinin bu ayki SGK ve devamsızlık kayıtları değiştirilmedi.");
    EXPECT_EQ(
        s.hatalar,
        (QStringList{QStringLiteral("0007 Can Demir, 2023 Ekim: İşletme Girilmemiş") + degismedi,
                     QStringLiteral("2023 Aralık: ") +
                         *AyHesaplanamazMesaji(2023, 12, AyUcretKullanimi::SigortaGunu) +
                         QStringLiteral(" (bu ayın SGK kayıtları değiştirilmedi)"),
                     QStringLiteral("0100 Ece Şahin, 2024 Mart: İşe Giriş Tarihi Girilmemiş") +
                         degismedi}));
    EXPECT_EQ(sgkSatirlari(kalanlar, {m_can.tc, m_ece.tc}), once);
    // Ayşe's eight other months and Deniz's two are rebuilt; only Deniz has no month left.
    EXPECT_EQ(s.yenilenenAy, 10);
    EXPECT_EQ(s.ogrenciSayisi, 1);
    EXPECT_EQ(deger(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK WHERE SGK_GUNU = 2")).toInt(),
              3);
}

TEST_F(SgkSatirYenilemeTest, AStoppedRebuildLeavesTheMonthAtHandAndTheLaterOnesAsTheyWere)
{
    tazeHesapla();
    const QStringList eylulEkim = sgkSatirlari(QStringLiteral("YIL = 2023 AND AY IN (9, 10)"));
    sql(QStringLiteral("UPDATE Ogrenci_SGK SET SGK_GUNU = 1"));
    const QStringList sonrakiler =
        sgkSatirlari(QStringLiteral("NOT (YIL = 2023 AND AY IN (9, 10))"));
    calismaAyi(2024, 5);
    // The clerk stops at the second student of November, the third month.
    const int ogrenciler =
        satirlar(QStringLiteral("SELECT COUNT(*) FROM OgrenciBilgisi")).front().front().toInt();
    m_dialoglar.queueRunStop(2 * ogrenciler + 2);

    const SgkYenilemeSonucu s = yenile();
    EXPECT_TRUE(s.yapildi);
    EXPECT_EQ(s.durdurulanAy, QStringLiteral("2023 Kasım"));
    EXPECT_EQ(m_dialoglar.runTotal(), 9 * ogrenciler);
    EXPECT_EQ(sgkSatirlari(QStringLiteral("YIL = 2023 AND AY IN (9, 10)")), eylulEkim);
    EXPECT_EQ(sgkSatirlari(QStringLiteral("NOT (YIL = 2023 AND AY IN (9, 10))")), sonrakiler);
    EXPECT_EQ(oturum().gIslemYili, 2024);
    EXPECT_EQ(oturum().gIslemAyi, 5);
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
