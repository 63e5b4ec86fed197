// Bar code encoders (Code 39 and Code 128).
#include "platform/report/Barcode.h"

#include <array>
#include <numeric>

namespace nuvri::report {

// Turns a text into a run of bar and space widths, in one of two codes. encodeBarcode picks the
// encoder. The Code 39 way looks up the table index of each character and appends that entry's
// widths; the Code 128 way first makes the list of symbol values, with start and check, and then
// turns those into widths. The constant tables are the only shared state. A value that cannot be
// encoded gives an error text and no widths.
int BarcodeEncoding::totalModules() const
{
    return std::accumulate(modules.begin(), modules.end(), 0);
}

namespace {

// Code 39 characters and their nine elements (bar, space, ... bar): 'w' wide, 'n' narrow.
constexpr char16_t kCode39Chars[] = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%*";
// In the order of kCode39Chars, so one index serves for both tables and is also the character's
// value in the check sum. An entry begins and ends with a bar.
constexpr const char* kCode39Patterns[] = {
    "nnnwwnwnn", "wnnwnnnnw", "nnwwnnnnw", "wnwwnnnnn", "nnnwwnnnw", "wnnwwnnnn", "nnwwwnnnn",
    "nnnwnnwnw", "wnnwnnwnn", "nnwwnnwnn", "wnnnnwnnw", "nnwnnwnnw", "wnwnnwnnn", "nnnnwwnnw",
    "wnnnwwnnn", "nnwnwwnnn", "nnnnnwwnw", "wnnnnwwnn", "nnwnnwwnn", "nnnnwwwnn", "wnnnnnnww",
    "nnwnnnnww", "wnwnnnnwn", "nnnnwnnww", "wnnnwnnwn", "nnwnwnnwn", "nnnnnnwww", "wnnnnnwwn",
    "nnwnnnwwn", "nnnnwnwwn", "wwnnnnnnw", "nwwnnnnnw", "wwwnnnnnn", "nwnnwnnnw", "wwnnwnnnn",
    "nwwnwnnnn", "nwnnnnwnw", "wwnnnnwnn", "nwwnnnwnn", "nwnwnwnnn", "nwnwnnnwn", "nwnnnwnwn",
    "nnnwnwnwn", "nwnnwnwnn",
};
// Leaves out the zero that ends the character array, so a null character in a value is not found.
constexpr int kCode39Count = 44;
constexpr int kWide = 3;

int code39Index(QChar c)
{
    for (int i = 0; i < kCode39Count; ++i) {
        if (kCode39Chars[i] == c.unicode())
            return i;
    }
    return -1;
}

// The index must be 0..43, as it is not tested here. Three of the nine elements are wide, so a
// character takes 3 * 3 + 6 = 15 modules.
void appendCode39(std::vector<int>& out, int index)
{
    for (const char* p = kCode39Patterns[index]; *p; ++p)
        out.push_back(*p == 'w' ? kWide : 1);
}

// Code 128 symbols 0..105 (six widths each) and the stop (seven widths).
constexpr std::array<const char*, 107> kCode128 = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};
constexpr int kStartB = 104;
constexpr int kStartC = 105;
// These two switch sets inside a symbol list. 99 means the switch only while set B is active; in
// set C the same number is the digit pair 99.
constexpr int kCodeB = 100;
constexpr int kCodeC = 99;
constexpr int kStop = 106;

// Only ASCII digits count, because the pairing in set C subtracts '0' from the character code.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int digitRun(const QString& v, int from)
{
    int n = 0;
    while (from + n < v.size() && isDigit(v.at(from + n)))
        ++n;
    return n;
}

}  // namespace

// "A1" with the check character gives the indexes 10 and 1, and 11 % 43 = 11 adds 'B'. With both
// stars that makes five characters of 15 modules and four gaps, 79 modules.
BarcodeEncoding encodeCode39(const QString& value, bool withCheck)
{
    BarcodeEncoding enc;
    const QString text = value.toUpper();
    if (text.isEmpty()) {
        enc.error = QStringLiteral("Barkod değeri boş.");
        return enc;
    }
    std::vector<int> indexes;
    for (QChar c : text) {
        const int i = code39Index(c);
        // The star is in the table, but inside the data it would read as the stop, so it is
        // refused like an unknown character.
        if (i < 0 || c == u'*') {
            enc.error = QStringLiteral("Barkodda kullanılamayan karakter: %1").arg(c);
            return enc;
        }
        indexes.push_back(i);
    }
    if (withCheck)
        indexes.push_back(std::accumulate(indexes.begin(), indexes.end(), 0) % 43);
    const int star = kCode39Count - 1;
    appendCode39(enc.modules, star);
    for (int i : indexes) {
        enc.modules.push_back(1);  // gap between characters
        appendCode39(enc.modules, i);
    }
    // A pattern ends in a bar and the next one starts with a bar; without this space the two would
    // merge and the alternation would be lost.
    enc.modules.push_back(1);
    appendCode39(enc.modules, star);
    return enc;
}

// "AB1234" gives 104 (start B), 33, 34, 99 (to set C), 12, 34 and the check 102: the weighted sum
// is 720, and 720 % 103 = 102.
std::vector<int> code128Symbols(const QString& value, QString* error)
{
    std::vector<int> symbols;
    for (QChar c : value) {
        if (c.unicode() < 32 || c.unicode() > 126) {
            if (error)
                *error = QStringLiteral("Barkodda kullanılamayan karakter: %1").arg(c);
            return {};
        }
    }
    if (value.isEmpty()) {
        if (error)
            *error = QStringLiteral("Barkod değeri boş.");
        return {};
    }
    // Set C pays off for a whole value of an even number of digits, or a run of at least
    // four digits at either end, or six inside the value.
    int pos = 0;
    bool setC = false;
    const int lead = digitRun(value, 0);
    // "12" starts in set C and "123" in set B. "12345" starts in C, writes 12 and 34, and goes to
    // B for the last digit.
    if ((lead == value.size() && lead % 2 == 0) || lead >= 4) {
        setC = true;
        symbols.push_back(kStartC);
    } else {
        symbols.push_back(kStartB);
    }
    while (pos < value.size()) {
        const int run = digitRun(value, pos);
        if (setC) {
            if (run >= 2) {
                symbols.push_back((value.at(pos).unicode() - u'0') * 10 + (value.at(pos + 1).unicode() - u'0'));
                pos += 2;
                continue;
            }
            // Fewer than two digits are left here, so the tests below cannot switch straight back
            // to C; the same character is written in set B in this pass.
            symbols.push_back(kCodeB);
            setC = false;
        }
        const bool atEnd = pos + run == value.size();
        // "A12345" has a run of five at the end: '1' goes out as 17 in set B, then 99, 23 and 45.
        // The next pass measures the run again from the new position.
        if (run >= 6 || (atEnd && run >= 4)) {
            if (run % 2 == 1) {
                // One digit in set B first, so that the rest pairs up.
                symbols.push_back(value.at(pos).unicode() - 32);
                ++pos;
            }
            symbols.push_back(kCodeC);
            setC = true;
            continue;
        }
        symbols.push_back(value.at(pos).unicode() - 32);
        ++pos;
    }
    // The start symbol counts once, and so does the first symbol after it; the weights then rise
    // by one. The wide type keeps a long value from overflowing the sum.
    long long sum = symbols.front();
    for (size_t i = 1; i < symbols.size(); ++i)
        sum += static_cast<long long>(i) * symbols[i];
    symbols.push_back(static_cast<int>(sum % 103));
    return symbols;
}

// A value outside the table gives an empty list instead of reading past its end.
std::vector<int> code128Pattern(int symbol)
{
    std::vector<int> widths;
    if (symbol < 0 || symbol > kStop)
        return widths;
    for (const char* p = kCode128[symbol]; *p; ++p)
        widths.push_back(*p - '0');
    return widths;
}

BarcodeEncoding encodeCode128(const QString& value)
{
    BarcodeEncoding enc;
    const std::vector<int> symbols = code128Symbols(value, &enc.error);
    if (symbols.empty())
        return enc;
    for (int s : symbols) {
        const std::vector<int> w = code128Pattern(s);
        enc.modules.insert(enc.modules.end(), w.begin(), w.end());
    }
    // The stop is added here and not in the symbol list, because the check sum does not cover it.
    const std::vector<int> stop = code128Pattern(kStop);
    enc.modules.insert(enc.modules.end(), stop.begin(), stop.end());
    return enc;
}

// Code 39 is encoded without its check character here, as the default argument applies.
BarcodeEncoding encodeBarcode(BarcodeSymbology symbology, const QString& value)
{
    return symbology == BarcodeSymbology::Code39 ? encodeCode39(value) : encodeCode128(value);
}

}  // namespace nuvri::report
