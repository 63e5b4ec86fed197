// Shared pieces of the pickers.
#include "core/pickers/SecimOrtak.h"

#include "platform/grid/SpreadGrid.h"

namespace nuvri {

// A backslash goes before each special character and one open "%" at the end: "5%_a" becomes
// "5\%\_a%". An empty beginning gives "%" alone.
QString BaslayanDeseni(const QString& bas)
{
    QString desen;
    desen.reserve(bas.size() + 1);
    for (const QChar c : bas) {
        // The backslash is escaped too, because it is the ESCAPE character itself.
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            desen += QLatin1Char('\\');
        desen += c;
    }
    desen += QLatin1Char('%');
    return desen;
}

int IlkBaslayanSatir(const grid::SpreadGrid& izgara, int kolon, const QString& metin,
                     const std::function<QString(const QString&)>& donustur)
{
    // Converted once, before the loop. An empty search text matches row 1 if the grid has rows.
    const QString aranan = donustur ? donustur(metin) : metin;
    for (int satir = 1; satir <= izgara.maxRows(); ++satir) {
        const QString hucre = izgara.text(satir, kolon);
        if ((donustur ? donustur(hucre) : hucre).startsWith(aranan))
            return satir;
    }
    return 0;
}

}  // namespace nuvri
