// Turkish collation by a weight table: every code point maps to a primary weight (the letter
// without case or accent) and a secondary weight (the accent). Texts compare by their primary
// weights first and by the first secondary difference only when all primaries agree, so
// "Kâtip" sorts beside "Katip" but is a different key, while "ALİ" and "ali" are one key.
#include "platform/db/TurkishCollation.h"

#include <sqlite3.h>

#include <QChar>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace nuvri::db {
namespace {

// Equality needs both weights, which is what likeTurkish asks for; the compare functions look at
// the two weights separately. A secondary of 0 means no accent.
struct Key {
    std::uint32_t primary = 0;
    std::uint32_t secondary = 0;
    bool operator==(const Key&) const = default;
};

// Non-letters keep their code point as weight, so digits and punctuation come first.
constexpr std::uint32_t kLetterBase = 0x200000;  // letters of the Turkish alphabet (and q w x)
// The bases keep three groups apart and in order: code points end at 0x10FFFF, below 0x200000, and
// the alphabet takes just 32 places from there, far short of 0x300000.
constexpr std::uint32_t kOtherLetter = 0x300000; // letters outside the Latin script, by code
constexpr char32_t kTableEnd = 0x1F00;           // code points below this come from the table

// The position in this array is the sort order: c is 2 and ç is 3, ı is 10 and i is 11. Inserting
// a letter moves the weights of those after it, and so the order that existing indexes were built
// in.
constexpr char32_t kAlphabet[] = {U'a', U'b', U'c', U'ç', U'd', U'e', U'f', U'g', U'ğ', U'h', U'ı',
                                  U'i', U'j', U'k', U'l', U'm', U'n', U'o', U'ö', U'p', U'q', U'r',
                                  U's', U'ş', U't', U'u', U'ü', U'v', U'w', U'x', U'y', U'z'};

int alphabetIndex(char32_t lower)
{
    for (int i = 0; i < int(std::size(kAlphabet)); ++i)
        if (kAlphabet[i] == lower)
            return i;
    // Not in the alphabet; computeKey then tries to reduce the letter to a base and its marks.
    return -1;
}

// The key of a code point worked out from Unicode data; only used to fill the table.
Key computeKey(char32_t cp)
{
    // The Turkish case pairs differ from the default Unicode ones.
    if (cp == U'I')
        return {kLetterBase + std::uint32_t(alphabetIndex(U'ı')), 0};
    if (cp == U'İ')
        return {kLetterBase + std::uint32_t(alphabetIndex(U'i')), 0};
    if (!QChar::isLetter(cp))
        return {std::uint32_t(cp), 0};
    const char32_t lower = QChar::toLower(cp);
    // The alphabet is tried before the decomposition. In the other order ç would break up into c
    // and a cedilla and sort as an accented c instead of as its own letter.
    if (const int idx = alphabetIndex(lower); idx >= 0)
        return {kLetterBase + std::uint32_t(idx), 0};
    if (QChar::decompositionTag(lower) == QChar::Canonical) {
        const QString parts = QChar::decomposition(lower);
        const QList<uint> ucs = parts.toUcs4();
        if (ucs.size() >= 2 && char32_t(ucs[0]) != lower) {
            // The base letter gets its key by the same rules, so â takes the primary of a. Its
            // mark U+0302 gives 0x302 - 0x2FF = 3, and the key is {0x200000, 3}.
            const Key base = computeKey(char32_t(ucs[0]));
            std::uint32_t mark = 0;
            // Seven bits for each mark: U+0302 followed by U+0301 gives 3 * 0x80 + 2 = 386. Marks
            // in the 0x300 block give 1 to 112, so 0x7F for those outside it cannot collide with
            // them.
            for (int i = 1; i < ucs.size(); ++i)
                mark = mark * 0x80 + ((ucs[i] >= 0x300 && ucs[i] < 0x370) ? ucs[i] - 0x2FF : 0x7F);
            // The factor 0x4000 leaves 14 bits, the room of two marks, below any accent the base
            // letter already carries.
            return {base.primary, base.secondary * 0x4000 + mark};
        }
    }
    return {kOtherLetter + std::uint32_t(lower), 0};
}

struct Tables {
    // Primaries alone are enough here: a to z are all in the alphabet and the other ASCII
    // characters are not letters, so computeKey gives each of them secondary 0. The ASCII path of
    // compareTurkish relies on that.
    std::array<std::uint32_t, 128> ascii{};
    std::vector<Key> wide; // code points 0x80 .. kTableEnd-1

    Tables()
    {
        for (char32_t c = 0; c < 128; ++c)
            ascii[c] = computeKey(c).primary;
        // 0x1F00 - 0x80 = 7808 entries; a code point is looked up at its value less 0x80.
        wide.resize(kTableEnd - 0x80);
        for (char32_t c = 0x80; c < kTableEnd; ++c)
            wide[c - 0x80] = computeKey(c);
    }
};

// Built once at start-up, so the hot compare path reads it without an initialisation guard.
const Tables kTables;

// kTables is filled by a constructor at run time, so comparing is meant for after static
// initialisation, not for the constructor of another static object.
inline const Tables& tables()
{
    return kTables;
}

inline bool continuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Decodes one code point at `i` and advances; a stray byte becomes a code point of its own.
inline char32_t decodeUtf8(const unsigned char* s, int n, int& i) noexcept
{
    const unsigned char c = s[i];
    if (c < 0x80) {
        ++i;
        return c;
    }
    // The bound is tested before the next byte is read. C0 and C1 are left out since they could
    // only begin an overlong form of an ASCII character. C3 A7 gives (3 << 6) | 0x27 = 0xE7, which
    // is ç.
    if (c >= 0xC2 && c < 0xE0 && i + 1 < n && continuation(s[i + 1])) {
        const char32_t cp = (char32_t(c & 0x1F) << 6) | (s[i + 1] & 0x3F);
        i += 2;
        return cp;
    }
    if (c >= 0xE0 && c < 0xF0 && i + 2 < n && continuation(s[i + 1]) && continuation(s[i + 2])) {
        const char32_t cp =
            (char32_t(c & 0x0F) << 12) | (char32_t(s[i + 1] & 0x3F) << 6) | (s[i + 2] & 0x3F);
        i += 3;
        return cp;
    }
    if (c >= 0xF0 && c < 0xF5 && i + 3 < n && continuation(s[i + 1]) && continuation(s[i + 2]) &&
        continuation(s[i + 3])) {
        const char32_t cp = (char32_t(c & 0x07) << 18) | (char32_t(s[i + 1] & 0x3F) << 12) |
                            (char32_t(s[i + 2] & 0x3F) << 6) | (s[i + 3] & 0x3F);
        i += 4;
        return cp;
    }
    ++i;
    // Byte FF becomes 0xDCFF and so stays distinct from the real character U+00FF. Moving on by
    // one byte guarantees that callers' loops end on malformed text.
    return 0xDC00 + c;
}

inline char32_t decodeUtf16(QStringView s, qsizetype& i) noexcept
{
    const char16_t c = s[i].unicode();
    ++i;
    // A valid pair uses up two units; a lone surrogate falls through and stands for itself.
    if (QChar::isHighSurrogate(c) && i < s.size() && QChar::isLowSurrogate(s[i].unicode()))
        return QChar::surrogateToUcs4(c, s[i++].unicode());
    return c;
}

inline Key keyOf(char32_t cp, const Tables& t) noexcept
{
    if (cp < 0x80)
        return {t.ascii[cp], 0};
    if (cp < kTableEnd)
        return t.wide[cp - 0x80];
    // Above the table letters have their case folded but are not decomposed, so their secondary is
    // 0.
    if (QChar::isLetter(cp))
        return {kOtherLetter + std::uint32_t(QChar::toLower(cp)), 0};
    return {std::uint32_t(cp), 0};
}

// Callers have already found a and b to be different; equal weights would come out as 1.
inline int sign(std::uint32_t a, std::uint32_t b)
{
    return a < b ? -1 : 1;
}

int sqlCollate(void*, int aLen, const void* a, int bLen, const void* b)
{
    return compareTurkish(static_cast<const char*>(a), aLen, static_cast<const char*>(b), bLen);
}

// SQLite turns "x LIKE y ESCAPE e" into like(y, x, e), so the pattern is argv[0] and the text
// argv[1].
void sqlLike(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    char32_t escape = 0;
    if (argc == 3) {
        if (sqlite3_value_type(argv[2]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
        // The text is fetched before its length: sqlite3_value_text may convert the value, and the
        // byte count must be that of the UTF-8 form.
        const auto* e = sqlite3_value_text(argv[2]);
        const int en = sqlite3_value_bytes(argv[2]);
        int i = 0;
        if (en > 0)
            escape = decodeUtf8(e, en, i);
        // Decoding one character must use up all the bytes. For "ab" i stops at 1 while en is 2,
        // which is an error.
        if (en == 0 || i != en) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const auto* pattern = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const int pn = sqlite3_value_bytes(argv[0]);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    const int tn = sqlite3_value_bytes(argv[1]);
    sqlite3_result_int(ctx, likeTurkish(pattern, pn, text, tn, escape) ? 1 : 0);
}

void sqlVal(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        sqlite3_result_value(ctx, argv[0]);
        return;
    default:
        break;
    }
    const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    const double v = leadingNumber(QString::fromUtf8(t, sqlite3_value_bytes(argv[0])));
    // A whole result is returned as an integer, so Val('12abc') is 12 and not 12.0. The limit lies
    // just under 2^53, where doubles still hold every whole number exactly.
    if (std::trunc(v) == v && std::fabs(v) < 9.0e15)
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(v));
    else
        sqlite3_result_double(ctx, v);
}

} // namespace

// Where two texts first differ, at a character boundary: identical bytes make identical keys, so
// the comparison can start there. Returns -1 when the texts are the same bytes.
inline int sharedPrefix(const unsigned char* sa, int aLen, const unsigned char* sb,
                        int bLen) noexcept
{
    const int n = std::min(aLen, bLen);
    int k = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Eight bytes are compared at a time, through memcpy since the texts need not be aligned.
        // On a little-endian machine the lowest bits come first in memory: if the lowest differing
        // bit is 17, then 17 / 8 = 2 and the third byte is the first that differs.
        for (; k + 8 <= n; k += 8) {
            std::uint64_t x;
            std::uint64_t y;
            std::memcpy(&x, sa + k, 8);
            std::memcpy(&y, sb + k, 8);
            if (x != y) {
                k += std::countr_zero(x ^ y) / 8;
                break;
            }
        }
    }
    // Covers the last bytes short of a block of eight; after a break above it stops at once.
    while (k < n && sa[k] == sb[k])
        ++k;
    if (k == n && aLen == bLen)
        return -1;
    // A byte below 0x80 is always a character of its own, so the one after it starts a character in
    // both texts; bytes of a longer sequence before the difference are read again.
    while (k > 0 && sa[k - 1] >= 0x80)
        --k;
    // For "Kâ" and "Kã" the bytes C3 A2 and C3 A3 differ at index 2. The loop steps back to 1, so
    // that both letters are decoded whole.
    return k;
}

int compareTurkish(const char* a, int aLen, const char* b, int bLen) noexcept
{
    const Tables& t = tables();
    const auto* sa = reinterpret_cast<const unsigned char*>(a);
    const auto* sb = reinterpret_cast<const unsigned char*>(b);
    const int start = sharedPrefix(sa, aLen, sb, bLen);
    if (start < 0)
        return 0;
    int i = start;
    int j = start;
    int secondary = 0;
    while (i < aLen && j < bLen) {
        const unsigned char ca = sa[i];
        const unsigned char cb = sb[j];
        // Two ASCII characters differ in their primary or not at all, so this path needs no
        // decoding and leaves the secondary alone.
        if (ca < 0x80 && cb < 0x80) {
            if (ca != cb && t.ascii[ca] != t.ascii[cb])
                return sign(t.ascii[ca], t.ascii[cb]);
            ++i;
            ++j;
            continue;
        }
        const Key ka = keyOf(decodeUtf8(sa, aLen, i), t);
        const Key kb = keyOf(decodeUtf8(sb, bLen, j), t);
        if (ka.primary != kb.primary)
            return sign(ka.primary, kb.primary);
        // The first accent difference is remembered, but a later primary difference overrules it:
        // "Kâr" sorts before "Kasa" because r comes before s, though â comes after a.
        if (secondary == 0 && ka.secondary != kb.secondary)
            secondary = sign(ka.secondary, kb.secondary);
    }
    // One text has run out. Length decides before the remembered accent, so "kâ" sorts before
    // "kat".
    if (i < aLen)
        return 1;
    if (j < bLen)
        return -1;
    return secondary;
}

// The same walk over UTF-16 without the shared-prefix shortcut. Both overloads take their keys
// from keyOf, so well-formed text gets the same order in memory as in SQL; a change to one loop
// belongs in the other.
int compareTurkish(QStringView a, QStringView b) noexcept
{
    const Tables& t = tables();
    qsizetype i = 0;
    qsizetype j = 0;
    int secondary = 0;
    while (i < a.size() && j < b.size()) {
        const Key ka = keyOf(decodeUtf16(a, i), t);
        const Key kb = keyOf(decodeUtf16(b, j), t);
        if (ka.primary != kb.primary)
            return sign(ka.primary, kb.primary);
        if (secondary == 0 && ka.secondary != kb.secondary)
            secondary = sign(ka.secondary, kb.secondary);
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return secondary;
}

bool likeTurkish(const char* pattern, int pn, const char* text, int tn, char32_t escape) noexcept
{
    const Tables& t = tables();
    const auto* pat = reinterpret_cast<const unsigned char*>(pattern);
    const auto* txt = reinterpret_cast<const unsigned char*>(text);
    // Whole keys are compared, accent included: İ matches i, but â does not match a.
    auto same = [&t](char32_t x, char32_t y) { return x == y || keyOf(x, t) == keyOf(y, t); };

    int p = 0;
    int s = 0;
    int starP = -1; // pattern position after the last %
    int starS = -1; // text position that % currently stops at
    while (s < tn) {
        if (p < pn) {
            int pNext = p;
            char32_t pc = decodeUtf8(pat, pn, pNext);
            bool literal = false;
            // The escape is compared by code point, not by key. With nothing after it in the
            // pattern there is no match.
            if (escape != 0 && pc == escape) {
                if (pNext >= pn)
                    return false;
                pc = decodeUtf8(pat, pn, pNext);
                literal = true;
            }
            // The % first takes no characters at all; the two saved positions let it take more
            // later.
            if (!literal && pc == U'%') {
                starP = pNext;
                starS = s;
                p = pNext;
                continue;
            }
            int sNext = s;
            const char32_t tc = decodeUtf8(txt, tn, sNext);
            if ((!literal && pc == U'_') || same(pc, tc)) {
                p = pNext;
                s = sNext;
                continue;
            }
        }
        // On a mismatch, or when the pattern ends too early, the last % takes one more character
        // and matching resumes after it. With "%ab" on "aab" the first try fails at the second a,
        // then starS becomes 1 and "ab" fits. Going back to the last % is enough, as an earlier
        // one could gain nothing more.
        if (starP < 0)
            return false;
        decodeUtf8(txt, tn, starS);
        s = starS;
        p = starP;
    }
    // The text is used up, so whatever remains of the pattern must match nothing: "ab%" fits "ab",
    // "ab_" does not.
    while (p < pn) {
        int q = p;
        if (decodeUtf8(pat, pn, q) != U'%')
            return false;
        p = q;
    }
    return true;
}

double leadingNumber(QStringView text) noexcept
{
    std::string digits;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skipBlanks = [&] {
        while (i < n &&
               (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n' || text[i] == u'\r'))
            ++i;
    };
    auto at = [&](char16_t c) { return i < n && text[i].unicode() == c; };

    skipBlanks();
    // &H1F is 1 * 16 + 15 = 31 and &O17 is 8 + 7 = 15. Any other letter after & falls through to
    // the decimal reading, which finds no digit and gives 0.
    if (at(u'&') && i + 1 < n) {
        const char16_t kind = QChar::toUpper(text[i + 1].unicode());
        const int base = kind == u'H' ? 16 : kind == u'O' ? 8 : 0;
        if (base != 0) {
            i += 2;
            qint64 value = 0;
            for (skipBlanks(); i < n; ++i, skipBlanks()) {
                const char16_t c = QChar::toUpper(text[i].unicode());
                int d = -1;
                if (c >= u'0' && c <= u'9')
                    d = c - u'0';
                else if (c >= u'A' && c <= u'F')
                    d = c - u'A' + 10;
                // A value of at most 2^48 grows to no more than 2^52 + 15 in one step, which fits
                // qint64 and is exact as a double.
                if (d < 0 || d >= base || value > (qint64(1) << 48))
                    break;
                value = value * base + d;
            }
            return double(value);
        }
    }
    if (at(u'-') || at(u'+')) {
        if (at(u'-'))
            digits += '-';
        ++i;
        skipBlanks();
    }
    bool anyDigit = false;
    bool point = false;
    // Blanks are skipped between digits as well, so "1 234" reads as 1234. A second point ends the
    // number.
    for (; i < n; skipBlanks()) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digits += char(c);
            anyDigit = true;
        } else if (c == u'.' && !point) {
            digits += '.';
            point = true;
        } else {
            break;
        }
        ++i;
    }
    // D marks an exponent as E does: "1.5D3" is 1500. The exponent is collected apart and joined
    // on once it has a digit, so "12e" stays 12.
    if (anyDigit && i < n &&
        (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        std::string exponent = "e";
        qsizetype k = i + 1;
        if (k < n && (text[k] == u'-' || text[k] == u'+'))
            exponent += char(text[k++].unicode());
        bool expDigit = false;
        while (k < n && text[k] >= u'0' && text[k] <= u'9') {
            exponent += char(text[k++].unicode());
            expDigit = true;
        }
        if (expDigit)
            digits += exponent;
    }
    if (!anyDigit)
        return 0.0;
    double value = 0.0;
    const char* first = digits.data();
    // The minus is taken off here and put back in the return; a plus was not stored at all, as
    // from_chars would refuse it. from_chars also ignores the locale, so the point is the decimal
    // sign everywhere.
    if (*first == '-')
        ++first;
    const auto res = std::from_chars(first, digits.data() + digits.size(), value);
    // A number beyond the range of a double, such as 1e999, ends here as 0.
    if (res.ec != std::errc())
        return 0.0;
    return digits[0] == '-' ? -value : value;
}

// Registration holds for one connection, so each connection that sorts or compares a TR column
// needs this call first. Defining like with 2 and 3 arguments replaces the function behind SQL's
// LIKE operator. The first failure skips the rest and its code is returned.
int registerTurkishFunctions(sqlite3* db)
{
    tables();
    int rc = sqlite3_create_collation_v2(db, kTurkishCollation, SQLITE_UTF8, nullptr, sqlCollate,
                                         nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "like", 2, flags, nullptr, sqlLike, nullptr, nullptr,
                                        nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "like", 3, flags, nullptr, sqlLike, nullptr, nullptr,
                                        nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function_v2(db, "Val", 1, flags, nullptr, sqlVal, nullptr, nullptr,
                                        nullptr);
    return rc;
}

} // namespace nuvri::db
