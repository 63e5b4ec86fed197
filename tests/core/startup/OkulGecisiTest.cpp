// The shared guard of actions that work across schools: it switches the working school and
// year with their databases and settings, and brings the user's school back however the
// action ends.
#include "core/startup/OkulGecisi.h"

#include "core/schema/Templates.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/ResimKlasorleri.h"
#include "platform/db/Database.h"
#include "platform/db/FileUse.h"
#include "tests/core/settings/AyarTestOrtami.h"

#include <QFileInfo>

#include <stdexcept>

using namespace nuvri;

namespace {

class OkulGecisiTest : public test::AyarTestOrtami {
protected:
    void SetUp() override
    {
        test::AyarTestOrtami::SetUp();
        oturum().gOgrenciResimYolu =
            OgrenciResimYolu(QStringLiteral("1"), QStringLiteral("2024-2025"));
        okulHazirla(QStringLiteral("1"), QStringLiteral("2024-2025"),
                    QStringLiteral("Birinci Müdür"));
        okulHazirla(QStringLiteral("2"), QStringLiteral("2024-2025"),
                    QStringLiteral("İkinci Müdür"));
        okulHazirla(QStringLiteral("1"), QStringLiteral("2023-2024"),
                    QStringLiteral("Geçen Yılın Müdürü"));
        kurum().execute(QStringLiteral(
            "INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES "
            "('1', 'Birinci Okul', '2024-2025'), ('2', 'İkinci Okul', '2024-2025')"));
        calismaAyi(2024, 10);
        ASSERT_EQ(kurumAyarlari().gMudurAdi, QStringLiteral("Birinci Müdür"));
    }

    // A year database whose settings row names its principal.
    static void okulHazirla(const QString& okulNo, const QString& dersYili, const QString& mudur)
    {
        const QString yol = YilVeritabaniYolu(okulNo, dersYili);
        if (!QFileInfo::exists(yol))
            schema::YeniYilVeritabani(yol);
        db::Database vt = db::Database::open(yol);
        vt.execute(QStringLiteral("DELETE FROM SABIT_BILGILER"));
        vt.execute(
            QStringLiteral(
                "INSERT INTO SABIT_BILGILER (SB_Mudur_Adi, SB_CALISMA_ARALIGI) VALUES (?, 0)"),
            {mudur});
        vt.execute(QStringLiteral("DELETE FROM BaslikOnay"));
        vt.execute(QStringLiteral("INSERT INTO BaslikOnay (Baslik1) VALUES (?)"),
                   {mudur + QStringLiteral(" Okulu")});
    }

    // Everything the guard must have put back: context, open databases and settings.
    void birinciOkulda()
    {
        const OturumBilgisi& o = oturum();
        EXPECT_EQ(o.gOkulNo, QStringLiteral("1"));
        EXPECT_EQ(o.gDersYili, QStringLiteral("2024-2025"));
        EXPECT_EQ(o.gOkulAdi, QStringLiteral("Deneme Mesleki ve Teknik Anadolu Lisesi"));
        EXPECT_EQ(o.gOgrenciResimYolu,
                  OgrenciResimYolu(QStringLiteral("1"), QStringLiteral("2024-2025")));
        EXPECT_EQ(o.gIslemYili, 2024);
        EXPECT_EQ(o.gIslemAyi, 10);
        ASSERT_TRUE(acikVeritabanlari().gOgrenciDb.has_value());
        EXPECT_EQ(QFileInfo(ogrenciDb().path()).fileName(), QStringLiteral("OG12024.MDB"));
        EXPECT_TRUE(acikVeritabanlari().gKurumDb.has_value());
        EXPECT_EQ(kurumAyarlari().gMudurAdi, QStringLiteral("Birinci Müdür"));
        EXPECT_EQ(onayBasliklari().gBaslik[1], QStringLiteral("Birinci Müdür Okulu"));
    }
};

TEST_F(OkulGecisiTest, AnErrorInsideBringsTheUsersSchoolBack)
{
    try {
        OkulGecisi gecis;
        ASSERT_TRUE(gecis.OkulaGec(QStringLiteral("2")));
        EXPECT_EQ(oturum().gOkulNo, QStringLiteral("2"));
        EXPECT_EQ(oturum().gOkulAdi, QStringLiteral("İkinci Okul"));
        EXPECT_EQ(oturum().gOgrenciResimYolu,
                  OgrenciResimYolu(QStringLiteral("2"), QStringLiteral("2024-2025")));
        EXPECT_EQ(QFileInfo(ogrenciDb().path()).fileName(), QStringLiteral("OG22024.MDB"));
        EXPECT_EQ(kurumAyarlari().gMudurAdi, QStringLiteral("İkinci Müdür"));
        oturum().gIslemAyi = 3; // an action may move the working month on its way
        throw std::runtime_error("okul 2 işlenirken hata");
    } catch (const std::runtime_error&) {
    }
    birinciOkulda();
    EXPECT_TRUE(m_dialoglar.messages().isEmpty());
}

TEST_F(OkulGecisiTest, SchoolsAndYearsInTurnThenBack)
{
    {
        OkulGecisi gecis;
        // The school list's own forms of the number name the same school.
        ASSERT_TRUE(gecis.OkulaGec(QStringLiteral(" 02")));
        EXPECT_EQ(oturum().gOkulNo, QStringLiteral("2"));
        EXPECT_EQ(kurumAyarlari().gMudurAdi, QStringLiteral("İkinci Müdür"));

        // Another school year of school 1.
        ASSERT_TRUE(gecis.OkulaGec(QStringLiteral("1"), QStringLiteral("2023-2024")));
        EXPECT_EQ(oturum().gDersYili, QStringLiteral("2023-2024"));
        EXPECT_EQ(QFileInfo(ogrenciDb().path()).fileName(), QStringLiteral("OG12023.MDB"));
        EXPECT_EQ(kurumAyarlari().gMudurAdi, QStringLiteral("Geçen Yılın Müdürü"));

        // A school without a year database: nothing changes, the last school stays open.
        EXPECT_FALSE(gecis.OkulaGec(QStringLiteral("3")));
        EXPECT_FALSE(gecis.OkulaGec(QString()));
        EXPECT_EQ(oturum().gDersYili, QStringLiteral("2023-2024"));
        EXPECT_EQ(QFileInfo(ogrenciDb().path()).fileName(), QStringLiteral("OG12023.MDB"));

        gecis.GeriDon();
        birinciOkulda();
        // Nothing more happens at the end of the scope.
        oturum().gIslemAyi = 11;
    }
    EXPECT_EQ(oturum().gIslemAyi, 11);
}

TEST_F(OkulGecisiTest, YearTablesAndSettingsSwitchesOpenNoRecordsetsThenAllComesBack)
{
    {
        OkulGecisi gecis;
        ASSERT_TRUE(
            gecis.OkulaGec(QStringLiteral("2"), QString(), OkulGecisi::Acilis::YilTablolari));
        EXPECT_EQ(oturum().gOkulNo, QStringLiteral("2"));
        EXPECT_EQ(oturum().gOkulAdi, QStringLiteral("İkinci Okul"));
        EXPECT_EQ(oturum().gOgrenciResimYolu,
                  OgrenciResimYolu(QStringLiteral("2"), QStringLiteral("2024-2025")));
        EXPECT_EQ(QFileInfo(ogrenciDb().path()).fileName(), QStringLiteral("OG22024.MDB"));
        EXPECT_TRUE(acikVeritabanlari().gKurumDb.has_value());
        EXPECT_FALSE(acikVeritabanlari().gRsOgrenci.has_value());
        // The settings records are the user's until the guard brings his school back.
        EXPECT_EQ(kurumAyarlari().gMudurAdi, QStringLiteral("Birinci Müdür"));

        // A settings switch reads that school's settings records, still without the recordsets.
        ASSERT_TRUE(gecis.OkulaGec(QStringLiteral("2"), QString(), OkulGecisi::Acilis::Ayarlar));
        EXPECT_EQ(QFileInfo(ogrenciDb().path()).fileName(), QStringLiteral("OG22024.MDB"));
        EXPECT_FALSE(acikVeritabanlari().gRsOgrenci.has_value());
        EXPECT_FALSE(acikVeritabanlari().gRsIsletme.has_value());
        EXPECT_EQ(kurumAyarlari().gMudurAdi, QStringLiteral("İkinci Müdür"));
        EXPECT_EQ(onayBasliklari().gBaslik[1], QStringLiteral("İkinci Müdür Okulu"));

        // A full switch after it opens everything of that school.
        ASSERT_TRUE(gecis.OkulaGec(QStringLiteral("1"), QStringLiteral("2023-2024")));
        EXPECT_TRUE(acikVeritabanlari().gRsOgrenci.has_value());
        EXPECT_EQ(kurumAyarlari().gMudurAdi, QStringLiteral("Geçen Yılın Müdürü"));
    }
    birinciOkulda();
    EXPECT_TRUE(acikVeritabanlari().gRsOgrenci.has_value());
    EXPECT_TRUE(acikVeritabanlari().gVeritabaniAcik);
}

TEST_F(OkulGecisiTest, UnreadableSettingsOfTheUsersSchoolLeaveNoOtherSchoolsSettings)
{
    {
        OkulGecisi gecis;
        ASSERT_TRUE(gecis.OkulaGec(QStringLiteral("2")));
        ASSERT_EQ(onayBasliklari().gBaslik[1], QStringLiteral("İkinci Müdür Okulu"));
        // Meanwhile the user's own school loses its settings table.
        db::Database vt =
            db::Database::open(YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2024-2025")));
        vt.execute(QStringLiteral("DROP TABLE SABIT_BILGILER"));
    }
    EXPECT_EQ(oturum().gOkulNo, QStringLiteral("1"));
    EXPECT_EQ(QFileInfo(ogrenciDb().path()).fileName(), QStringLiteral("OG12024.MDB"));
    EXPECT_TRUE(kurumAyarlari().gMudurAdi.isEmpty());
    EXPECT_TRUE(onayBasliklari().gBaslik[1].isEmpty());
    ASSERT_EQ(m_dialoglar.messages().size(), 1);
    EXPECT_TRUE(m_dialoglar.lastMessage().message.text.startsWith(
        QStringLiteral("Çalışılan okulun ayarları yeniden okunamadı.")));
}

// While a run keeps its visits' connections, a school visited again goes on with the
// connection it had (seeing what others wrote meanwhile), one left with a transaction pending
// is rolled back and opened afresh, the user's school comes back on its own connection, and
// the end of the run closes what it kept.
TEST_F(OkulGecisiTest, ARunKeepsItsVisitsConnectionsUntilItEnds)
{
    const QString ikinci = YilVeritabaniYolu(QStringLiteral("2"), QStringLiteral("2024-2025"));
    const auto kullanicilar = [] {
        return ogrenciDb().scalar(QStringLiteral("SELECT count(*) FROM kullanici")).toInt();
    };
    VeritabaniAc();
    const db::DatabaseImpl* kullanicinin = acikVeritabanlari().gOgrenciDb->impl();
    {
        const ZiyaretBaglantilari ziyaretler;
        const db::DatabaseImpl* ilkZiyaret = nullptr;
        {
            OkulGecisi gecis;
            ASSERT_TRUE(gecis.OkulaGec(QStringLiteral("2")));
            ilkZiyaret = acikVeritabanlari().gOgrenciDb->impl();
            EXPECT_EQ(kullanicilar(), 0);
        }
        birinciOkulda();
        EXPECT_EQ(acikVeritabanlari().gOgrenciDb->impl(), kullanicinin);
        EXPECT_TRUE(QFileInfo::exists(db::useLockPath(ikinci)));
        {
            db::Database baska = db::Database::open(ikinci);
            baska.execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi) VALUES ('ayse')"));
        }
        {
            OkulGecisi gecis;
            ASSERT_TRUE(gecis.OkulaGec(QStringLiteral("2")));
            EXPECT_EQ(acikVeritabanlari().gOgrenciDb->impl(), ilkZiyaret);
            EXPECT_EQ(kullanicilar(), 1);
            ogrenciDb().beginTransaction();
            ogrenciDb().execute(
                QStringLiteral("INSERT INTO kullanici (kullanici_adi) VALUES ('ali')"));
        }
        birinciOkulda();
        {
            OkulGecisi gecis;
            ASSERT_TRUE(gecis.OkulaGec(QStringLiteral("2")));
            EXPECT_EQ(ogrenciDb().transactionDepth(), 0);
            EXPECT_EQ(kullanicilar(), 1);
        }
        birinciOkulda();
    }
    EXPECT_FALSE(QFileInfo::exists(db::useLockPath(ikinci)));
    EXPECT_EQ(acikVeritabanlari().gOgrenciDb->impl(), kullanicinin);
    EXPECT_TRUE(acikVeritabanlari().gRsOgrenci.has_value());
    // Without a run a visit's connection closes as it is left.
    {
        OkulGecisi gecis;
        ASSERT_TRUE(gecis.OkulaGec(QStringLiteral("2")));
    }
    EXPECT_FALSE(QFileInfo::exists(db::useLockPath(ikinci)));
    birinciOkulda();
}

} // namespace
