/*
 * Checks password digests from the bottom up: first the PBKDF2 derivation against fixed answers
 * and against libcrypto, then the digest text that is made from a password, recognised and
 * verified. The tests use no fixture and share no state. SifreDogrula meets three kinds of stored
 * text here, a digest, a clear value and a damaged digest, and SifreOzetiMi is what tells the
 * clear value from the other two.
 */
#include "core/startup/SifreOzeti.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <openssl/evp.h>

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

// The same bytes as libcrypto's own PBKDF2 call, around the lengths where HMAC and PBKDF2 change
// course: a password longer than a block is hashed first, the derived key spans blocks.
TEST(ShellSifreOzeti, Pbkdf2GivesLibcryptosBytesAtEveryLength)
{
    // The reference derivation. The buffer gets its full size first because libcrypto writes
    // straight into it. The return value is checked with EXPECT_EQ, since the ASSERT macros cannot
    // be used in a function that returns a value.
    const auto kutuphane = [](const QByteArray& sifre, const QByteArray& tuz, int yineleme, int uzunluk) {
        QByteArray r(uzunluk, '\0');
        EXPECT_EQ(PKCS5_PBKDF2_HMAC(sifre.constData(), int(sifre.size()),
                                    reinterpret_cast<const unsigned char*>(tuz.constData()), int(tuz.size()),
                                    yineleme, EVP_sha256(), uzunluk, reinterpret_cast<unsigned char*>(r.data())),
                  1);
        return r;
    };
    // Repeatable bytes from 0x20 to 0xE7: byte 0 is 32, byte 1 is 69, byte 6 is 32 + 222 % 200 =
    // 54. Many lie above 127, so a mistake with signed chars would show. With n = 0 the result is
    // empty.
    const auto metin = [](int n) {
        QByteArray b;
        for (int i = 0; i < n; ++i)
            b.append(char(0x20 + (i * 37) % 200));
        return b;
    };
    // SHA-256 works on 64-byte blocks, so 63, 64 and 65 stand around the length where HMAC starts
    // to hash the password first.
    for (const int sifreBoyu : {0, 1, 55, 63, 64, 65, 200}) {
        for (const int tuzBoyu : {0, 16, 60}) {
            // Each PBKDF2 block gives 32 bytes: 31 cuts the first block short, 33 needs a second,
            // and 100 takes four with only 4 bytes used of the last.
            for (const int uzunluk : {1, 31, 32, 33, 64, 100}) {
                for (const int yineleme : {1, 2, 3, 1000}) {
                    SCOPED_TRACE(testing::Message() << sifreBoyu << " " << tuzBoyu << " " << uzunluk << " " << yineleme);
                    const QByteArray sifre = metin(sifreBoyu);
                    // Skipping three bytes makes the salt start differently from the password, so
                    // swapped arguments cannot go unnoticed.
                    const QByteArray tuz = metin(tuzBoyu + 3).mid(3);
                    ASSERT_EQ(Pbkdf2Sha256(sifre, tuz, yineleme, uzunluk).toHex(),
                              kutuphane(sifre, tuz, yineleme, uzunluk).toHex());
                }
            }
        }
    }
    // Zero iterations give an empty result, not a key.
    EXPECT_TRUE(Pbkdf2Sha256("x", "y", 0, 32).isEmpty());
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
    // A text that is not a digest is compared as it stands, so letter case and a trailing space
    // both count.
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
    // Each of these still counts as a digest, so none may fall back to the clear comparison;
    // there, checking b against itself would match.
    for (const QString& b : bozuklar) {
        SCOPED_TRACE(b.toStdString());
        EXPECT_TRUE(SifreOzetiMi(b));
        EXPECT_FALSE(SifreDogrula(QStringLiteral("x"), b));
        EXPECT_FALSE(SifreDogrula(b, b));
    }
}
