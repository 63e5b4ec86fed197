/*
 * Converts between UTF-16 text and single-byte code pages by table lookup. The table of a page is
 * built on first use by asking iconv what each of the 256 byte values means, and is then kept for
 * the life of the process. Decoding indexes the table by byte; encoding and the search for an
 * unmappable character use its reverse side, a flat array for low code points and a hash for the
 * rest. The convenience functions for whole strings all go through the one encoder loop.
 */
#include "core/lib/SingleByteCodec.h"

#include <QHash>
#include <QList>

#include <array>
#include <cstring>
#include <iconv.h>

namespace nuvri {

// Every character of both code pages lies below U+2200 (the Latin letters, the typographic
// marks, the euro and the trade mark sign): those are looked up in a flat array.
constexpr char32_t kFlatLimit = 0x2200;

// Both directions of one page. The flat array has 0x2200 = 8704 entries indexed by code point,
// which spares the encoder a hash lookup for nearly every character that is not ASCII.
struct SingleByteTable {
    std::array<char32_t, 256> toUnicode{};
    std::array<qint16, kFlatLimit> fromFlat{}; // the byte, or -1 where the page lacks the character
    QHash<char32_t, char> fromUnicode;         // the rest, should a page reach beyond the flat part
    bool asciiAsItIs = false;                  // the bytes 0x00 to 0x7F are the ASCII characters
};

namespace {

SingleByteTable buildTable(const char* iconvName)
{
    SingleByteTable built;
    built.fromFlat.fill(-1);
    // The byte order is named in the target, so iconv puts no byte order mark in front and one
    // character is exactly four bytes.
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
            // Counts only when iconv succeeds and fills all four bytes; otherwise the byte keeps
            // U+FFFD, the sign for undefined.
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
                outLeft == 0)
                cp = char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 |
                     char32_t(out[3]) << 24;
            // Puts the converter back in its initial state, so a byte that failed cannot affect
            // the next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        } else if (b < 0x80) {
            cp = char32_t(b); // without iconv at least ASCII survives
        }
        built.toUnicode[size_t(b)] = cp;
        // Undefined bytes get no reverse entry. Otherwise U+FFFD in a text would encode to one of
        // them instead of counting as replaced.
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

// The tables are function-local statics: each is built once, even with several threads, and its
// address stays valid for the encoders that keep a pointer to it.
const SingleByteTable& table(SingleByteCodePage page)
{
    switch (page) {
    case SingleByteCodePage::Iso88599: {
        static const SingleByteTable latin5 = buildTable("ISO-8859-9");
        return latin5;
    }
    case SingleByteCodePage::Cp1254:
        break;
    }
    static const SingleByteTable cp1254 = buildTable("CP1254");
    return cp1254;
}

} // namespace

SingleByteEncoder::SingleByteEncoder(SingleByteCodePage page) : m_table(&table(page)) {}

bool SingleByteEncoder::asciiAsItIs() const
{
    return m_table->asciiAsItIs;
}

qsizetype SingleByteEncoder::encode(QStringView text, char* bayt, int& replaced) const
{
    const SingleByteTable& t = *m_table;
    qsizetype n = 0;
    const qsizetype uzunluk = text.size();
    const bool ascii = t.asciiAsItIs;
    const qint16* duz = t.fromFlat.data();
    const char16_t* birim16 = text.utf16();
    qsizetype i = 0;
    while (i < uzunluk) {
        // Most of any file is ASCII: those characters are their own bytes, a run of them taken
        // four at a time while a block holds nothing else.
        if (ascii) {
            while (i + 4 <= uzunluk) {
                quint64 blok;
                std::memcpy(&blok, birim16 + i, sizeof blok);
                // The mask tests four UTF-16 units at once for any bit above 0x7F. "A" (0x0041)
                // passes, while "ç" (0x00E7) has bit 0x80 set and ends the fast run; the loop
                // below then takes the ASCII units before it one by one.
                if (blok & 0xFF80FF80FF80FF80ULL)
                    break;
                bayt[n] = static_cast<char>(blok);
                bayt[n + 1] = static_cast<char>(blok >> 16);
                bayt[n + 2] = static_cast<char>(blok >> 32);
                bayt[n + 3] = static_cast<char>(blok >> 48);
                i += 4;
                n += 4;
            }
            while (i < uzunluk && birim16[i] < 0x80)
                bayt[n++] = static_cast<char>(birim16[i++]);
            if (i >= uzunluk)
                break;
        }
        const char16_t unit = birim16[i++];
        if (unit < 0x80 && ascii) {
            bayt[n++] = static_cast<char>(unit);
            continue;
        }
        // Surrogates start at 0xD800, so a unit below the limit is a whole character and can index
        // the array directly.
        if (unit < kFlatLimit) {
            const qint16 b = duz[unit];
            if (b < 0)
                ++replaced;
            bayt[n++] = b < 0 ? '?' : static_cast<char>(b);
            continue;
        }
        char32_t cp = unit;
        // A valid pair consumes its second unit here and so gives one byte or one replacement. A
        // lone surrogate keeps its own value, is not found in the hash and becomes "?".
        if (QChar::isHighSurrogate(unit) && i < uzunluk && QChar::isLowSurrogate(birim16[i]))
            cp = QChar::surrogateToUcs4(unit, birim16[i++]);
        const auto it = t.fromUnicode.constFind(cp);
        if (it == t.fromUnicode.constEnd()) {
            bayt[n++] = '?';
            ++replaced;
        } else {
            bayt[n++] = *it;
        }
    }
    return n;
}

int appendSingleByte(SingleByteCodePage page, QStringView text, QByteArray& out)
{
    // One byte per character: never more bytes than UTF-16 units.
    const qsizetype start = out.size();
    out.resize(start + text.size());
    int missing = 0;
    const qsizetype n = SingleByteEncoder(page).encode(text, out.data() + start, missing);
    // Surrogate pairs give one byte for two units, so the unused end is cut off: "a" and an emoji
    // are three units but two bytes.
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

QString firstUnmappable(SingleByteCodePage page, QStringView text)
{
    const SingleByteTable& t = table(page);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit < 0x80 && t.asciiAsItIs)
            continue;
        if (unit < kFlatLimit) {
            if (t.fromFlat[unit] < 0)
                return QString(text.at(i));
            continue;
        }
        // Both units are needed to look the character up, to return it whole, and to step over it
        // when the page has it.
        const bool pair =
            QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const char32_t cp =
            pair ? QChar::surrogateToUcs4(unit, text.at(i + 1).unicode()) : char32_t(unit);
        if (!t.fromUnicode.contains(cp))
            return text.mid(i, pair ? 2 : 1).toString();
        if (pair)
            ++i;
    }
    return QString();
}

QString decodeSingleByte(SingleByteCodePage page, const QByteArray& bytes)
{
    const SingleByteTable& t = table(page);
    QList<char32_t> cps;
    cps.reserve(bytes.size());
    // A plain char may be signed, so the index is cast to unsigned: byte 0xFE must read entry 254,
    // not -2.
    for (char c : bytes)
        cps.append(t.toUnicode[static_cast<unsigned char>(c)]);
    return QString::fromUcs4(cps.constData(), cps.size());
}

} // namespace nuvri
