/*
 * Creates and checks stored passwords. SifreOzetiOlustur draws a random salt, derives 32 bytes
 * with Pbkdf2Sha256 and writes PBKDF2$rounds$salt$digest with both byte strings in hex;
 * SifreDogrula takes such a text apart with ayir and repeats the derivation with the rounds and
 * salt found there. A stored value without the PBKDF2$ prefix is compared as it stands.
 */
#include "core/startup/SifreOzeti.h"

#include <QRandomGenerator>
#include <QStringList>

// The SHA-256 state of the low-level calls is a plain value: PBKDF2 below copies it where the
// library's own PBKDF2 copies a whole digest context in each of its 60,000 rounds.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>

namespace nuvri {

namespace {

// Used for new digests only; a stored one carries its own count, so changing this leaves older
// digests checkable.
constexpr int kYineleme = 60000;
constexpr int kTuzUzunlugu = 16;
constexpr int kOzetUzunlugu = 32;

QString isaret()
{
    return QStringLiteral("PBKDF2");
}

// Lower case only, as toHex writes it. QByteArray::fromHex skips characters that are not hex, so
// this check has to come before the decoding.
bool hexMi(const QString& s, int uzunluk)
{
    if (s.size() != uzunluk)
        return false;
    for (const QChar c : s) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
              (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    }
    return true;
}

struct Parcalar {
    int yineleme = 0;
    QByteArray tuz;
    QByteArray ozet;
};

// p is complete only when this returns true; on false it may be partly filled.
bool ayir(const QString& saklanan, Parcalar& p)
{
    const QStringList parca = saklanan.split(QLatin1Char('$'));
    if (parca.size() != 4 || parca[0] != isaret())
        return false;
    bool sayi = false;
    p.yineleme = parca[1].toInt(&sayi);
    // Zero rounds would give an empty result from Pbkdf2Sha256, and the upper limit bounds the
    // time of one check.
    if (!sayi || p.yineleme < 1 || p.yineleme > 10'000'000)
        return false;
    if (!hexMi(parca[2], kTuzUzunlugu * 2) || !hexMi(parca[3], kOzetUzunlugu * 2))
        return false;
    p.tuz = QByteArray::fromHex(parca[2].toLatin1());
    p.ozet = QByteArray::fromHex(parca[3].toLatin1());
    return true;
}

bool sabitSureliEsit(const QByteArray& a, const QByteArray& b)
{
    // CRYPTO_memcmp takes the same time wherever the bytes differ; the sizes are compared first
    // because it reads the same count from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

}  // namespace

// PBKDF2 with HMAC-SHA-256 (RFC 8018), the same bytes as libcrypto's PKCS5_PBKDF2_HMAC: the
// inner and outer states of the key's HMAC are made once, and each round continues a copy of
// them with the 32 bytes of the round before, two compressions a round.
QByteArray Pbkdf2Sha256(const QByteArray& sifre, const QByteArray& tuz, int yineleme, int uzunluk)
{
    if (yineleme < 1 || uzunluk < 0)
        return {};
    constexpr int kBlok = SHA256_CBLOCK;
    constexpr int kOzet = SHA256_DIGEST_LENGTH;
    unsigned char anahtar[kBlok] = {};
    // HMAC wants a key of one block, 64 bytes: a longer password is replaced by its 32-byte hash,
    // a shorter one is filled up by the zeros already there.
    if (sifre.size() > kBlok)
        SHA256(reinterpret_cast<const unsigned char*>(sifre.constData()), size_t(sifre.size()), anahtar);
    else
        std::memcpy(anahtar, sifre.constData(), size_t(sifre.size()));
    unsigned char ic[kBlok];
    unsigned char dis[kBlok];
    for (int i = 0; i < kBlok; ++i) {
        ic[i] = anahtar[i] ^ 0x36;
        dis[i] = anahtar[i] ^ 0x5c;
    }
    SHA256_CTX icDurum;
    SHA256_CTX disDurum;
    SHA256_Init(&icDurum);
    SHA256_Update(&icDurum, ic, kBlok);
    SHA256_Init(&disDurum);
    SHA256_Update(&disDurum, dis, kBlok);

    QByteArray sonuc(uzunluk, '\0');
    unsigned char u[kOzet];
    unsigned char t[kOzet];
    SHA256_CTX c;
    // Each pass yields 32 bytes, and blocks count from 1. A length of 40 takes two passes, the
    // second giving 8 bytes; a length of 0 takes none.
    for (quint32 blok = 1; int(blok - 1) * kOzet < uzunluk; ++blok) {
        const unsigned char sira[4] = {uchar(blok >> 24), uchar(blok >> 16), uchar(blok >> 8), uchar(blok)};
        c = icDurum;
        SHA256_Update(&c, tuz.constData(), size_t(tuz.size()));
        SHA256_Update(&c, sira, sizeof sira);
        SHA256_Final(u, &c);
        c = disDurum;
        SHA256_Update(&c, u, kOzet);
        SHA256_Final(u, &c);
        std::memcpy(t, u, kOzet);
        // Starts at 1 because the salted round above was the first; 60000 rounds mean 59999 passes
        // here.
        for (int tur = 1; tur < yineleme; ++tur) {
            c = icDurum;
            SHA256_Update(&c, u, kOzet);
            SHA256_Final(u, &c);
            c = disDurum;
            SHA256_Update(&c, u, kOzet);
            SHA256_Final(u, &c);
            for (int i = 0; i < kOzet; ++i)
                t[i] ^= u[i];
        }
        const int bas = int(blok - 1) * kOzet;
        std::memcpy(sonuc.data() + bas, t, size_t(std::min(kOzet, uzunluk - bas)));
    }
    // Nothing of the password stays behind in memory.
    OPENSSL_cleanse(anahtar, sizeof anahtar);
    OPENSSL_cleanse(ic, sizeof ic);
    OPENSSL_cleanse(dis, sizeof dis);
    OPENSSL_cleanse(&icDurum, sizeof icDurum);
    OPENSSL_cleanse(&disDurum, sizeof disDurum);
    OPENSSL_cleanse(&c, sizeof c);
    OPENSSL_cleanse(u, sizeof u);
    OPENSSL_cleanse(t, sizeof t);
    return sonuc;
}

QString SifreOzetiOlustur(const QString& sifre)
{
    // Four 32-bit values make the 16 salt bytes.
    std::array<quint32, kTuzUzunlugu / 4> rastgele{};
    QRandomGenerator::system()->fillRange(rastgele.data(), rastgele.size());
    const QByteArray tuz(reinterpret_cast<const char*>(rastgele.data()), kTuzUzunlugu);
    const QByteArray ozet = Pbkdf2Sha256(sifre.toUtf8(), tuz, kYineleme, kOzetUzunlugu);
    if (ozet.isEmpty())
        throw std::bad_alloc();  // never for these arguments
    return isaret() + QLatin1Char('$') + QString::number(kYineleme) + QLatin1Char('$') +
           QString::fromLatin1(tuz.toHex()) + QLatin1Char('$') + QString::fromLatin1(ozet.toHex());
}

bool SifreOzetiMi(const QString& saklanan)
{
    Parcalar p;
    // The prefix alone is enough, so a damaged digest is still taken for one and SifreDogrula
    // refuses it instead of comparing it as plain text.
    return saklanan.startsWith(isaret() + QLatin1Char('$')) || ayir(saklanan, p);
}

bool SifreDogrula(const QString& sifre, const QString& saklanan)
{
    if (!SifreOzetiMi(saklanan))
        return sifre == saklanan;
    Parcalar p;
    if (!ayir(saklanan, p))
        return false;
    return sabitSureliEsit(Pbkdf2Sha256(sifre.toUtf8(), p.tuz, p.yineleme, kOzetUzunlugu), p.ozet);
}

}  // namespace nuvri
