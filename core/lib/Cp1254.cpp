// The code page's table is taken from the C library's iconv once, at first use.
#include "core/lib/Cp1254.h"

#include <QHash>

#include <array>
#include <iconv.h>

namespace nuvri {

namespace {

struct Cp1254Table {
    std::array<char32_t, 256> toUnicode{};
    QHash<char32_t, char> fromUnicode;
};

const Cp1254Table& table()
{
    static const Cp1254Table t = [] {
        Cp1254Table built;
        iconv_t cd = iconv_open("UTF-32LE", "CP1254");
        for (int b = 0; b < 256; ++b) {
            char32_t cp = 0xFFFD;
            if (cd != reinterpret_cast<iconv_t>(-1)) {
                char in = static_cast<char>(b);
                unsigned char out[4] = {};
                char* inPtr = &in;
                char* outPtr = reinterpret_cast<char*>(out);
                size_t inLeft = 1, outLeft = sizeof out;
                if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1) &&
                    outLeft == 0) {
                    cp = char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 |
                         char32_t(out[3]) << 24;
                }
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
            } else if (b < 0x80) {
                cp = char32_t(b);  // without iconv at least ASCII survives
            }
            built.toUnicode[b] = cp;
            if (cp != 0xFFFD)
                built.fromUnicode.insert(cp, static_cast<char>(b));
        }
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
        return built;
    }();
    return t;
}

}  // namespace

QByteArray toCp1254(const QString& text)
{
    const Cp1254Table& t = table();
    QByteArray out;
    out.reserve(text.size());
    for (char32_t cp : text.toUcs4())
        out.append(t.fromUnicode.value(cp, '?'));
    return out;
}

QString fromCp1254(const QByteArray& bytes)
{
    const Cp1254Table& t = table();
    QList<char32_t> cps;
    cps.reserve(bytes.size());
    for (char c : bytes)
        cps.append(t.toUnicode[static_cast<unsigned char>(c)]);
    return QString::fromUcs4(cps.constData(), cps.size());
}

}  // namespace nuvri
