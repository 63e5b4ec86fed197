#include "core/lib/SingleByteCodec.h"

#include <QHash>
#include <QList>

#include <array>
#include <cstring>
#include <iconv.h>

namespace nuvri {

namespace {

// Every character of both code pages lies below U+2200 (the Latin letters, the typographic
// marks, the euro and the trade mark sign): those are looked up in a flat array.
constexpr char32_t kFlatLimit = 0x2200;

struct CodeTable {
    std::array<char32_t, 256> toUnicode{};
    std::array<qint16, kFlatLimit> fromFlat{};  // the byte, or -1 where the page lacks the character
    QHash<char32_t, char> fromUnicode;          // the rest, should a page reach beyond the flat part
    bool asciiAsItIs = false;  // the bytes 0x00 to 0x7F are the ASCII characters
};

CodeTable buildTable(const char* iconvName)
{
    CodeTable built;
    built.fromFlat.fill(-1);
    iconv_t cd = iconv_open("UTF-32LE", iconvName);
    const bool haveIconv = cd != reinterpret_cast<iconv_t>(-1);
    for (int b = 0; b < 256; ++b) {
        char32_t cp = 0xFFFD;
        if (haveIconv) {
            char in = static_cast<char>(b);
            unsigned char out[4] = {};
            char* inPtr = &in;
            char* outPtr = reinterpret_cast<char*>(out);
            size_t inLeft = 1, outLeft = sizeof out;
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) && outLeft == 0)
                cp = char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 | char32_t(out[3]) << 24;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else if (b < 0x80) {
            cp = char32_t(b);  // without iconv at least ASCII survives
        }
        built.toUnicode[size_t(b)] = cp;
        if (cp == 0xFFFD)
            continue;
        if (cp < kFlatLimit)
            built.fromFlat[cp] = static_cast<qint16>(b);
        else
            built.fromUnicode.insert(cp, static_cast<char>(b));
    }
    if (haveIconv)
        iconv_close(cd);
    built.asciiAsItIs = true;
    for (int b = 0; b < 0x80; ++b)
        built.asciiAsItIs = built.asciiAsItIs && built.toUnicode[size_t(b)] == char32_t(b);
    return built;
}

const CodeTable& table(SingleByteCodePage page)
{
    switch (page) {
    case SingleByteCodePage::Iso88599: {
        static const CodeTable latin5 = buildTable("ISO-8859-9");
        return latin5;
    }
    case SingleByteCodePage::Cp1254:
        break;
    }
    static const CodeTable cp1254 = buildTable("CP1254");
    return cp1254;
}

}  // namespace

int appendSingleByte(SingleByteCodePage page, const QString& text, QByteArray& out)
{
    const CodeTable& t = table(page);
    // One byte per character: never more bytes than UTF-16 units.
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* bayt = out.data() + start;
    qsizetype n = 0;
    int missing = 0;
    const QChar* birim = text.constData();
    const qsizetype uzunluk = text.size();
    const bool ascii = t.asciiAsItIs;
    const qint16* duz = t.fromFlat.data();
    const char16_t* birim16 = reinterpret_cast<const char16_t*>(birim);
    for (qsizetype i = 0; i < uzunluk; ++i) {
        // Most of any file is ASCII: those characters are their own bytes, copied eight at a
        // time while a block holds nothing else.
        if (ascii) {
            while (i + 8 <= uzunluk) {
                quint64 ilk, son;
                std::memcpy(&ilk, birim16 + i, sizeof ilk);
                std::memcpy(&son, birim16 + i + 4, sizeof son);
                if ((ilk | son) & 0xFF80FF80FF80FF80ULL)
                    break;
                for (int k = 0; k < 8; ++k)
                    bayt[n + k] = static_cast<char>(birim16[i + k]);
                i += 8;
                n += 8;
            }
            if (i >= uzunluk)
                break;
        }
        const char16_t unit = birim16[i];
        if (unit < 0x80 && ascii) {
            bayt[n++] = static_cast<char>(unit);
            continue;
        }
        if (unit < kFlatLimit) {
            const qint16 b = duz[unit];
            if (b < 0)
                ++missing;
            bayt[n++] = b < 0 ? '?' : static_cast<char>(b);
            continue;
        }
        char32_t cp = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < uzunluk && birim[i + 1].isLowSurrogate())
            cp = QChar::surrogateToUcs4(unit, birim[++i].unicode());
        const auto it = t.fromUnicode.constFind(cp);
        if (it == t.fromUnicode.constEnd()) {
            bayt[n++] = '?';
            ++missing;
        } else {
            bayt[n++] = *it;
        }
    }
    out.truncate(start + n);
    return missing;
}

QByteArray encodeSingleByte(SingleByteCodePage page, const QString& text, int* replaced)
{
    QByteArray out;
    const int missing = appendSingleByte(page, text, out);
    if (replaced)
        *replaced = missing;
    return out;
}

QString firstUnmappable(SingleByteCodePage page, const QString& text)
{
    const CodeTable& t = table(page);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit < 0x80 && t.asciiAsItIs)
            continue;
        if (unit < kFlatLimit) {
            if (t.fromFlat[unit] < 0)
                return QString(text.at(i));
            continue;
        }
        const bool pair = QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t cp = pair ? QChar::surrogateToUcs4(unit, text.at(i + 1).unicode()) : char32_t(unit);
        if (!t.fromUnicode.contains(cp))
            return text.mid(i, pair ? 2 : 1);
        if (pair)
            ++i;
    }
    return QString();
}

QString decodeSingleByte(SingleByteCodePage page, const QByteArray& bytes)
{
    const CodeTable& t = table(page);
    QList<char32_t> cps;
    cps.reserve(bytes.size());
    for (char c : bytes)
        cps.append(t.toUnicode[static_cast<unsigned char>(c)]);
    return QString::fromUcs4(cps.constData(), cps.size());
}

}  // namespace nuvri
