#include "core/startup/SifreOzeti.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace nuvri;

TEST(ShellSifreOzeti, Pbkdf2GivesTheKnownAnswers)
{
    struct Durum {
        int yineleme;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
        {4096, "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.yineleme);
        EXPECT_EQ(Pbkdf2Sha256("password", "salt", d.yineleme, 32).toHex(), QByteArray(d.beklenen));
    }
    // A derived key longer than one block.
    EXPECT_EQ(Pbkdf2Sha256("passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 40).toHex(),
              QByteArray("348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"));
}

TEST(ShellSifreOzeti, DigestsAreSaltedAndVerifyOnlyTheirPassword)
{
    const QString sifre = QStringLiteral("Şifre12");
    const QString a = SifreOzetiOlustur(sifre);
    const QString b = SifreOzetiOlustur(sifre);
    EXPECT_NE(a, b) << "every digest has its own salt";
    EXPECT_FALSE(a.contains(sifre));
    EXPECT_LE(a.size(), 255);
    for (const QString& ozet : {a, b}) {
        EXPECT_TRUE(SifreOzetiMi(ozet));
        EXPECT_TRUE(SifreDogrula(sifre, ozet));
        EXPECT_FALSE(SifreDogrula(QStringLiteral("şifre12"), ozet));
        EXPECT_FALSE(SifreDogrula(QString(), ozet));
        EXPECT_FALSE(SifreDogrula(ozet, ozet)) << "the stored text is not a password";
    }
}

// A digest as the users' table keeps it (written by an earlier build): it must keep verifying.
TEST(ShellSifreOzeti, AStoredDigestStillVerifies)
{
    const QString saklanan = QStringLiteral(
        "PBKDF2$60000$000102030405060708090a0b0c0d0e0f$"
        "c7999dffcfd3a118c7595d0349678ecbb0c3335c06bf96f46b0fd5e4961be027");
    EXPECT_TRUE(SifreDogrula(QStringLiteral("Şifre12"), saklanan));
    EXPECT_FALSE(SifreDogrula(QStringLiteral("Şifre13"), saklanan));
}

TEST(ShellSifreOzeti, ClearValuesOfOlderDatabasesCompareExactly)
{
    EXPECT_FALSE(SifreOzetiMi(QStringLiteral("abc")));
    EXPECT_TRUE(SifreDogrula(QStringLiteral("abc"), QStringLiteral("abc")));
    EXPECT_FALSE(SifreDogrula(QStringLiteral("ABC"), QStringLiteral("abc")));
    EXPECT_FALSE(SifreDogrula(QStringLiteral("abc "), QStringLiteral("abc")));
}

TEST(ShellSifreOzeti, ADamagedDigestNeverMatches)
{
    const QString iyi = SifreOzetiOlustur(QStringLiteral("x"));
    QString kirpik = iyi;
    kirpik.chop(2);
    const QStringList bozuklar = {
        kirpik,
        QStringLiteral("PBKDF2$"),
        QStringLiteral("PBKDF2$0$00$00"),
        QString(iyi).replace(QStringLiteral("PBKDF2$"), QStringLiteral("PBKDF2$-")),
    };
    for (const QString& b : bozuklar) {
        SCOPED_TRACE(b.toStdString());
        EXPECT_TRUE(SifreOzetiMi(b));
        EXPECT_FALSE(SifreDogrula(QStringLiteral("x"), b));
        EXPECT_FALSE(SifreDogrula(b, b));
    }
}
