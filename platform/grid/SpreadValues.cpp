// Text forms of typed grid cells.
#include "platform/grid/SpreadValues.h"

#include <QLocale>

#include <cmath>

namespace nuvri::grid::values {
namespace {

// Converts numbers, dates and ticks from and to text, using one Turkish locale built on first use.
// The readers trim their text and accept several forms, while the formatters write a single one.
const QLocale& turkish()
{
    static const QLocale locale(QLocale::Turkish, QLocale::Turkey);
    return locale;
}

}  // namespace

std::optional<double> parseNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    double v = turkish().toDouble(t, &ok);
    // The Turkish reading wins where both are possible, so "1.234" is 1234; the decimal point form
    // is tried only after it fails.
    if (!ok)
        v = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString formatNumber(double value, int decimals)
{
    return turkish().toString(value, 'f', decimals);
}

QDate parseDate(const QString& text)
{
    const QString t = text.trimmed();
    for (const QString& format : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy"),
                                  QStringLiteral("yyyy-MM-dd")}) {
        const QDate d = QDate::fromString(t, format);
        if (d.isValid())
            return d;
    }
    return QDate();
}

QString formatDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

bool isTrue(const QString& text)
{
    const QString t = text.trimmed();
    // A number decides by its value, so "0,00" is unticked; only other texts are compared with the
    // words.
    if (const auto n = parseNumber(t))
        return *n != 0;
    const QString lower = turkish().toLower(t);
    return lower == QLatin1String("true") || lower == QStringLiteral("doğru");
}

}  // namespace nuvri::grid::values
