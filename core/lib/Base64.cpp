/*
 * Converts between bytes and Base64 text through two lookup tables filled once in the constructor
 * and only read afterwards, so the const methods share no changing state. File access and text
 * conversion are separate steps that a caller chains around the coding, for instance Load and then
 * Encode. GUID formatting stands apart and uses none of this.
 */
#include "core/lib/Base64.h"

#include "core/lib/Cp1254.h"

#include <QFile>
#include <QSaveFile>

namespace nuvri {

// The message is stored as UTF-8, which is what mesaj() decodes again.
DosyaHatasi::DosyaHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()) {}

// Builds the reverse table from the alphabet. Entries not set here keep the 0 from their
// initialiser, which is why Decode reads "=" and foreign characters as 0.
clsB64::clsB64()
{
    static const char alfabe[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) {
        m_kodlar[i] = alfabe[i];
        m_degerler[static_cast<unsigned char>(alfabe[i])] = static_cast<unsigned char>(i);
    }
}

QByteArray clsB64::Encode(const QByteArray& giris) const
{
    const qsizetype n = giris.size();
    QByteArray cikis;
    cikis.reserve((n + 2) / 3 * 4);
    for (qsizetype i = 0; i < n; i += 3) {
        const qsizetype kalan = n - i;
        const unsigned b0 = static_cast<unsigned char>(giris[i]);
        const unsigned b1 = kalan > 1 ? static_cast<unsigned char>(giris[i + 1]) : 0;
        const unsigned b2 = kalan > 2 ? static_cast<unsigned char>(giris[i + 2]) : 0;
        // Missing bytes count as 0 in the 24-bit group. The single byte "M" (77) gives the indexes
        // 19 and 16, then two pads: "TQ==".
        const unsigned grup = b0 << 16 | b1 << 8 | b2;
        cikis.append(m_kodlar[(grup >> 18) & 63]);
        cikis.append(m_kodlar[(grup >> 12) & 63]);
        cikis.append(kalan > 1 ? m_kodlar[(grup >> 6) & 63] : '=');
        cikis.append(kalan > 2 ? m_kodlar[grup & 63] : '=');
    }
    return cikis;
}

QByteArray clsB64::Decode(const QByteArray& giris) const
{
    const qsizetype n = giris.size();
    const qsizetype tamGruplar = n / 4;
    const qsizetype artan = n % 4;
    // Padding is looked for only when the length is a multiple of 4; it shortens the last full
    // group, so "TQ==" gives 3 - 2 = 1 byte.
    int dolgu = 0;
    if (artan == 0 && n >= 4 && giris[n - 1] == '=')
        dolgu = giris[n - 2] == '=' ? 2 : 1;

    // Positions past the end read as 0, so a short last group can be assembled like a full one.
    auto deger = [this, &giris](qsizetype i) -> unsigned {
        return i < giris.size() ? m_degerler[static_cast<unsigned char>(giris[i])] : 0;
    };
    QByteArray cikis;
    cikis.reserve(tamGruplar * 3 + 2);
    const qsizetype gruplar = tamGruplar + (artan > 0 ? 1 : 0);
    for (qsizetype g = 0; g < gruplar; ++g) {
        const qsizetype i = g * 4;
        const unsigned grup =
            deger(i) << 18 | deger(i + 1) << 12 | deger(i + 2) << 6 | deger(i + 3);
        int bayt = 3;
        // A single leftover character holds only 6 bits, so it yields 1 - 1 = 0 bytes.
        if (g == tamGruplar)
            bayt = static_cast<int>(artan) - 1;  // a short trailing group
        else if (g == tamGruplar - 1)
            bayt -= dolgu;
        if (bayt > 0)
            cikis.append(static_cast<char>((grup >> 16) & 0xFF));
        if (bayt > 1)
            cikis.append(static_cast<char>((grup >> 8) & 0xFF));
        if (bayt > 2)
            cikis.append(static_cast<char>(grup & 0xFF));
    }
    return cikis;
}

QByteArray clsB64::Load(const QString& strPathName) const
{
    QFile f(strPathName);
    if (!f.open(QIODevice::ReadOnly))
        throw DosyaHatasi(strPathName + QStringLiteral(" dosyası okunamadı: ") + f.errorString());
    return f.readAll();
}

void clsB64::Save(const QByteArray& pbArrayInput, const QString& strPathName) const
{
    QSaveFile f(strPathName);
    // The target is replaced only by commit(); leaving through the exception before that discards
    // the temporary file.
    if (!f.open(QIODevice::WriteOnly) || f.write(pbArrayInput) != pbArrayInput.size() ||
        !f.commit()) {
        throw DosyaHatasi(strPathName + QStringLiteral(" dosyası yazılamadı: ") + f.errorString());
    }
}

QByteArray clsB64::StringToByteArray(const QString& strIn) const
{
    return toCp1254(strIn);
}

QString clsB64::ByteArrayToString(const QByteArray& pbArrayInput) const
{
    return fromCp1254(pbArrayInput);
}

QString GuidMetni(const QUuid& guid)
{
    if (guid.isNull())
        return QString();
    auto hex = [](quint64 v, int basamak) {
        return QStringLiteral("%1").arg(v, basamak, 16, QLatin1Char('0')).toUpper();
    };
    // The first two bytes of data4 form the fourth block of the text, the other six the last one.
    QString son;
    for (int i = 2; i < 8; ++i)
        son += hex(guid.data4[i], 2);
    return QLatin1Char('{') + hex(guid.data1, 8) + QLatin1Char('-') + hex(guid.data2, 4) +
           QLatin1Char('-') + hex(guid.data3, 4) + QLatin1Char('-') + hex(guid.data4[0], 2) +
           hex(guid.data4[1], 2) + QLatin1Char('-') + son + QLatin1Char('}');
}

QString YeniGUID()
{
    return GuidMetni(QUuid::createUuid());
}

}  // namespace nuvri
