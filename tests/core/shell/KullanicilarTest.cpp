/*
 * Tests the users of a year database: the login check, adding and deleting users, and changing a
 * password. Each test gets a fresh database file built by YeniYilVeritabani and works on it
 * through one open connection. Most of them call the user functions and then read the tables
 * directly, so that both the answer and what was stored are checked. The last test closes that
 * connection and goes through the session's own database instead, because the function it tests
 * takes no database.
 */
#include "core/schema/Templates.h"
#include "core/startup/Kullanicilar.h"
#include "core/startup/SifreOzeti.h"
#include "core/startup/Yetkiler.h"
#include "tests/core/shell/ShellFixture.h"

using namespace nuvri;

namespace {

class ShellKullanicilar : public test::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        schema::YeniYilVeritabani(m_tmp.file(QStringLiteral("yil.mdb")));
        m_vt.emplace(db::Database::open(m_tmp.file(QStringLiteral("yil.mdb"))));
    }
    void TearDown() override
    {
        // The file lies in the temporary folder of the base class, so the connection is closed
        // before that class tears down.
        m_vt.reset();
        ShellTest::TearDown();
    }
    // Reads the password column past the login check, so a test can tell a digest from clear text
    // and see whether a call rewrote it.
    QString saklanan(const QString& ad)
    {
        return m_vt->scalar(QStringLiteral("SELECT kullanicisifre FROM kullanici WHERE kullanici_adi = ?"), {ad})
            .toString();
    }
    std::optional<db::Database> m_vt;
};

}  // namespace

TEST_F(ShellKullanicilar, TheFirstLoginOfAnEmptyYearBecomesItsFirstUser)
{
    // The spaces around the name go before the cut: 5 + 1 + 10 + 1 + 3 = 20 characters end at
    // "Ayş". Cutting first would let the two leading spaces use up part of the 20.
    const GirisSonucu ilk = KullaniciGirisKontrol(*m_vt, QStringLiteral("  Müdür Yardımcısı Ayşe Hanım  "),
                                                  QStringLiteral("gizli"));
    EXPECT_EQ(ilk.durum, GirisSonucu::Durum::IlkKullanici);
    EXPECT_EQ(ilk.kullaniciAdi, QStringLiteral("Müdür Yardımcısı Ayş")) << "names are cut to 20 characters";
    EXPECT_TRUE(SifreOzetiMi(saklanan(ilk.kullaniciAdi)));

    // From then on the table has a user and the check is the ordinary one.
    EXPECT_EQ(KullaniciGirisKontrol(*m_vt, QStringLiteral("başkası"), QStringLiteral("gizli")).durum,
              GirisSonucu::Durum::AdGecersiz);
    // The password is compared with its case, unlike the name. Neither this failed login nor the
    // one before it adds a user, so the count stays 1.
    EXPECT_EQ(KullaniciGirisKontrol(*m_vt, ilk.kullaniciAdi, QStringLiteral("GİZLİ")).durum,
              GirisSonucu::Durum::SifreGecersiz);
    EXPECT_EQ(KullaniciSayisi(*m_vt), 1);
}

TEST_F(ShellKullanicilar, ANameTypedInAnotherCaseIsFoundAndGivenAsStored)
{
    KullaniciEkle(*m_vt, QStringLiteral("İdris"), QStringLiteral("s1"));
    // Turkish lower case turns İDRİS into idris, and the spaces of the last spelling are trimmed.
    // The answer carries the stored spelling, which callers can use as the key for later queries.
    for (const QString& yazilan : {QStringLiteral("idris"), QStringLiteral("İDRİS"), QStringLiteral(" İdris ")}) {
        SCOPED_TRACE(yazilan.toStdString());
        const GirisSonucu s = KullaniciGirisKontrol(*m_vt, yazilan, QStringLiteral("s1"));
        EXPECT_EQ(s.durum, GirisSonucu::Durum::Basarili);
        EXPECT_EQ(s.kullaniciAdi, QStringLiteral("İdris"));
    }
    EXPECT_EQ(KullaniciGirisKontrol(*m_vt, QStringLiteral("IDRIS"), QStringLiteral("s1")).durum,
              GirisSonucu::Durum::AdGecersiz)
        << "dotless I is not the capital of i";
}

TEST_F(ShellKullanicilar, AClearPasswordOfAnOlderDatabaseIsAcceptedOnceAndStoredAsADigest)
{
    // An older layout: a narrow password column holding clear text.
    db::FieldDef dar = *m_vt->field(QStringLiteral("kullanici"), QStringLiteral("kullanicisifre"));
    // Ten characters are enough for "Eski12", but the login has to widen the column before it
    // stores a digest; the size is checked for at least 255 below.
    dar.size = 10;
    m_vt->alterField(QStringLiteral("kullanici"), QStringLiteral("kullanicisifre"), dar);
    // Written with SQL rather than KullaniciEkle, so that the column holds exactly this clear
    // text.
    m_vt->execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi, kullanicisifre) VALUES ('kemru', 'Eski12')"));
    m_vt->execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi, kullanicisifre) VALUES ('diger', 'x')"));

    EXPECT_EQ(KullaniciGirisKontrol(*m_vt, QStringLiteral("kemru"), QStringLiteral("eski12")).durum,
              GirisSonucu::Durum::SifreGecersiz);
    EXPECT_EQ(saklanan(QStringLiteral("kemru")), QStringLiteral("Eski12")) << "a failed check changes nothing";

    const GirisSonucu s = KullaniciGirisKontrol(*m_vt, QStringLiteral("kemru"), QStringLiteral("Eski12"));
    EXPECT_EQ(s.durum, GirisSonucu::Durum::Basarili);
    EXPECT_TRUE(s.ozeteCevrildi);
    const QString ozet = saklanan(QStringLiteral("kemru"));
    EXPECT_TRUE(SifreOzetiMi(ozet));
    EXPECT_FALSE(ozet.contains(QStringLiteral("Eski12")));
    EXPECT_GE(m_vt->field(QStringLiteral("kullanici"), QStringLiteral("kullanicisifre"))->size, 255);
    EXPECT_EQ(saklanan(QStringLiteral("diger")), QStringLiteral("x")) << "other users are left as they were";

    // The next login checks the digest; the clear text stored before is no longer what counts.
    const GirisSonucu ikinci = KullaniciGirisKontrol(*m_vt, QStringLiteral("kemru"), QStringLiteral("Eski12"));
    EXPECT_EQ(ikinci.durum, GirisSonucu::Durum::Basarili);
    EXPECT_FALSE(ikinci.ozeteCevrildi);
    // The same digest as before: an ordinary login does not write the password again.
    EXPECT_EQ(saklanan(QStringLiteral("kemru")), ozet);
    // The stored digest is no password itself. If the clear text comparison were still tried on a
    // converted row, typing the digest would be accepted.
    EXPECT_EQ(KullaniciGirisKontrol(*m_vt, QStringLiteral("kemru"), ozet).durum, GirisSonucu::Durum::SifreGecersiz);
}

TEST_F(ShellKullanicilar, TheLastUserIsNeverDeletedAndADeletedUserLosesTheRights)
{
    KullaniciEkle(*m_vt, QStringLiteral("a"), QStringLiteral("1"));
    KullaniciEkle(*m_vt, QStringLiteral("b"), QStringLiteral("2"));
    // Called for the row each check leaves in ProgramHaklari. The count of 1 for "a" below shows
    // that such rows are made, which gives the 0 for "b" its meaning.
    YetkiKontrol(*m_vt, QStringLiteral("b"), QStringLiteral("Sabit Bilgiler"));
    YetkiKontrol(*m_vt, QStringLiteral("a"), QStringLiteral("Sabit Bilgiler"));

    // The user is stored as "b", so deleting ignores case as the login does.
    EXPECT_EQ(KullaniciSil(*m_vt, QStringLiteral("B")), KullaniciSilSonucu::Silindi);
    EXPECT_EQ(KullaniciAdlari(*m_vt), QStringList{QStringLiteral("a")});
    EXPECT_EQ(m_vt->scalar(QStringLiteral("SELECT COUNT(*) FROM ProgramHaklari WHERE KullaniciAdi = 'b'")).toInt(), 0);
    EXPECT_EQ(m_vt->scalar(QStringLiteral("SELECT COUNT(*) FROM ProgramHaklari WHERE KullaniciAdi = 'a'")).toInt(), 1);

    EXPECT_EQ(KullaniciSil(*m_vt, QStringLiteral("a")), KullaniciSilSonucu::SonKullanici);
    EXPECT_EQ(KullaniciAdlari(*m_vt), QStringList{QStringLiteral("a")});
}

TEST_F(ShellKullanicilar, APasswordChangeStoresOnlyTheNewDigest)
{
    KullaniciEkle(*m_vt, QStringLiteral("a"), QStringLiteral("eski"));
    EXPECT_FALSE(SifreDegistir(*m_vt, QStringLiteral("yok"), QStringLiteral("yeni")));
    // The name is trimmed and matched without case here too, while an unknown name gives false.
    ASSERT_TRUE(SifreDegistir(*m_vt, QStringLiteral(" A "), QStringLiteral("yeni")));
    EXPECT_EQ(KullaniciGirisKontrol(*m_vt, QStringLiteral("a"), QStringLiteral("eski")).durum,
              GirisSonucu::Durum::SifreGecersiz);
    EXPECT_EQ(KullaniciGirisKontrol(*m_vt, QStringLiteral("a"), QStringLiteral("yeni")).durum,
              GirisSonucu::Durum::Basarili);
}

TEST_F(ShellKullanicilar, ALaterPasswordCheckVerifiesAgainstTheStoredDigest)
{
    // Year and school are set before YilVeritabaniYolu is called, as it takes no arguments and has
    // only the session to go by. VeritabaniAc then opens the database that ogrenciDb gives.
    m_vt.reset();
    oturum().gDersYili = QStringLiteral("2024-2025");
    oturum().gOkulNo = QStringLiteral("1");
    schema::YeniYilVeritabani(YilVeritabaniYolu());
    VeritabaniAc();
    KullaniciEkle(ogrenciDb(), QStringLiteral("ali"), QStringLiteral("doğru"));
    oturum().gKullaniciAdi = QStringLiteral("ali");
    EXPECT_TRUE(KullaniciSifresiDogrula(QStringLiteral("doğru")));
    EXPECT_FALSE(KullaniciSifresiDogrula(QStringLiteral("yanlış")));
    // The name comes from the session, so without one even the right password is refused.
    oturum().gKullaniciAdi.clear();
    EXPECT_FALSE(KullaniciSifresiDogrula(QStringLiteral("doğru")));
}
