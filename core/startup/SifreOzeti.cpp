#include "core/startup/SifreOzeti.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>

#include <array>

namespace nuvri {

namespace {

constexpr int kYineleme = 60000;
constexpr int kTuzUzunlugu = 16;
constexpr int kOzetUzunlugu = 32;
constexpr int kBlok = 64;  // SHA-256 block size

QString isaret()
{
    return QStringLiteral("PBKDF2");
}

// HMAC-SHA-256 with the padded keys prepared once, since PBKDF2 runs it many thousand times.
class Hmac {
public:
    explicit Hmac(QByteArray anahtar)
    {
        if (anahtar.size() > kBlok)
            anahtar = QCryptographicHash::hash(anahtar, QCryptographicHash::Sha256);
        anahtar.resize(kBlok, '\0');
        m_ic = anahtar;
        m_dis = anahtar;
        for (int i = 0; i < kBlok; ++i) {
            m_ic[i] = static_cast<char>(m_ic[i] ^ 0x36);
            m_dis[i] = static_cast<char>(m_dis[i] ^ 0x5c);
        }
    }

    QByteArray operator()(const QByteArray& veri)
    {
        m_hash.reset();
        m_hash.addData(m_ic);
        m_hash.addData(veri);
        const QByteArray ic = m_hash.result();
        m_hash.reset();
        m_hash.addData(m_dis);
        m_hash.addData(ic);
        return m_hash.result();
    }

private:
    QByteArray m_ic;
    QByteArray m_dis;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
};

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
    if (a.size() != b.size())
        return false;
    unsigned char fark = 0;
    for (int i = 0; i < a.size(); ++i)
        fark |= static_cast<unsigned char>(a[i] ^ b[i]);
    return fark == 0;
}

}  // namespace

QByteArray Pbkdf2Sha256(const QByteArray& sifre, const QByteArray& tuz, int yineleme, int uzunluk)
{
    Hmac hmac(sifre);
    QByteArray sonuc;
    for (quint32 blok = 1; sonuc.size() < uzunluk; ++blok) {
        QByteArray u = tuz;
        u.append(static_cast<char>((blok >> 24) & 0xff));
        u.append(static_cast<char>((blok >> 16) & 0xff));
        u.append(static_cast<char>((blok >> 8) & 0xff));
        u.append(static_cast<char>(blok & 0xff));
        u = hmac(u);
        QByteArray t = u;
        for (int i = 1; i < yineleme; ++i) {
            u = hmac(u);
            for (int j = 0; j < t.size(); ++j)
                t[j] = static_cast<char>(t[j] ^ u[j]);
        }
        sonuc.append(t);
    }
    sonuc.truncate(uzunluk);
    return sonuc;
}

QString SifreOzetiOlustur(const QString& sifre)
{
    std::array<quint32, kTuzUzunlugu / 4> rastgele{};
    QRandomGenerator::system()->fillRange(rastgele.data(), rastgele.size());
    const QByteArray tuz(reinterpret_cast<const char*>(rastgele.data()), kTuzUzunlugu);
    const QByteArray ozet = Pbkdf2Sha256(sifre.toUtf8(), tuz, kYineleme, kOzetUzunlugu);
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
