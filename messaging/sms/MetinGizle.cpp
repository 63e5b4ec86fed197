#include "messaging/sms/MetinGizle.h"

#include "core/lib/Cp1254.h"

namespace nuvri {

namespace {

// The code page byte of a character; -1 when it has none.
int bayt(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u;
    const QByteArray b = toCp1254(QString(c));
    if (b.size() == 1 && b[0] != '?')
        return static_cast<unsigned char>(b[0]);
    // The undefined bytes of the code page come back as the control character of that number.
    if (u <= 0xFF && fromCp1254(QByteArray(1, static_cast<char>(u))) == QString(QChar(0xFFFD)))
        return u;
    return -1;
}

QChar karakter(int b)
{
    const QString c = fromCp1254(QByteArray(1, static_cast<char>(b)));
    return c.size() == 1 && c[0] != QChar(0xFFFD) ? c[0] : QChar(static_cast<char16_t>(b));
}

std::optional<QString> kaydir(const QString& metin, int yon)
{
    QString sonuc;
    sonuc.reserve(metin.size());
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const int b = bayt(metin[i]);
        if (b < 0)
            return std::nullopt;
        const int kayma = kGizleOfset - kGizleAdim * static_cast<int>(i + 1);
        const int yeni = b + yon * kayma;
        if (yeni < 0 || yeni > 255)
            return std::nullopt;
        sonuc += karakter(yeni);
    }
    return sonuc;
}

} // namespace

std::optional<QString> MetinGizle(const QString& metin)
{
    return kaydir(metin, +1);
}

std::optional<QString> GizliMetinCoz(const QString& gizli)
{
    return kaydir(gizli, -1);
}

} // namespace nuvri
