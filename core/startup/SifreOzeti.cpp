#include "core/startup/SifreOzeti.h"

#include <QRandomGenerator>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <new>

namespace nuvri {

namespace {

constexpr int kYineleme = 60000;
constexpr int kTuzUzunlugu = 16;
constexpr int kOzetUzunlugu = 32;

QString isaret()
{
    return QStringLiteral("PBKDF2");
}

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

bool ayir(const QString& saklanan, Parcalar& p)
{
    const QStringList parca = saklanan.split(QLatin1Char('$'));
    if (parca.size() != 4 || parca[0] != isaret())
        return false;
    bool sayi = false;
    p.yineleme = parca[1].toInt(&sayi);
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
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

}  // namespace

QByteArray Pbkdf2Sha256(const QByteArray& sifre, const QByteArray& tuz, int yineleme, int uzunluk)
{
    QByteArray sonuc(uzunluk, '\0');
    if (PKCS5_PBKDF2_HMAC(sifre.constData(), int(sifre.size()),
                          reinterpret_cast<const unsigned char*>(tuz.constData()), int(tuz.size()),
                          yineleme, EVP_sha256(), uzunluk,
                          reinterpret_cast<unsigned char*>(sonuc.data())) != 1)
        return {};  // only an impossible argument or no memory: never matches a stored digest
    return sonuc;
}

QString SifreOzetiOlustur(const QString& sifre)
{
    std::array<quint32, kTuzUzunlugu / 4> rastgele{};
    QRandomGenerator::system()->fillRange(rastgele.data(), rastgele.size());
    const QByteArray tuz(reinterpret_cast<const char*>(rastgele.data()), kTuzUzunlugu);
    const QByteArray ozet = Pbkdf2Sha256(sifre.toUtf8(), tuz, kYineleme, kOzetUzunlugu);
    if (ozet.isEmpty())
        throw std::bad_alloc();  // the library refuses only when it has no memory left
    return isaret() + QLatin1Char('$') + QString::number(kYineleme) + QLatin1Char('$') +
           QString::fromLatin1(tuz.toHex()) + QLatin1Char('$') + QString::fromLatin1(ozet.toHex());
}

bool SifreOzetiMi(const QString& saklanan)
{
    Parcalar p;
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
