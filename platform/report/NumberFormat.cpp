// Number and date formatting for report fields.
#include "platform/report/NumberFormat.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QStringList>
#include <QTime>

#include <cmath>

namespace nuvri::report {

namespace {

// One section of a number pattern, split into its parts.
struct Section {
    QString prefix;
    QString suffix;
    int minInt = 0;       // '0' digit positions before the point
    int minFrac = 0;      // '0' digit positions after the point
    int maxFrac = 0;      // all digit positions after the point
    // Set by a ',' ahead of the point. Its position does not matter: applySection always groups by
    // threes.
    bool grouping = false;
    bool percent = false;
    // Stays false for a section of literal text only, which then prints without the number.
    bool hasDigits = false;
};

// Splits at ';' outside quotes and escapes.
QStringList splitSections(const QString& pattern)
{
    // Quotes and backslashes are copied into the parts because parseSection interprets them again.
    // There is at least one part even for an empty pattern, and "0;;" gives "0", "" and "", which
    // is how formatNumber recognises an empty zero section.
    QStringList parts;
    QString current;
    bool quoted = false;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\\' && i + 1 < pattern.size()) {
            current += c;
            current += pattern.at(++i);
            continue;
        }
        if (c == u'"')
            quoted = !quoted;
        if (c == u';' && !quoted) {
            parts << current;
            current.clear();
            continue;
        }
        current += c;
    }
    parts << current;
    return parts;
}

// Walks the section once, moving from prefix to number to suffix. Quoted and escaped characters
// become literals and never count as digit positions. In "0-0" the first '0' is a digit position,
// the '-' ends the number, and the second '0' is printed as it stands.
Section parseSection(const QString& text)
{
    Section s;
    bool quoted = false;
    bool inNumber = false;
    bool afterNumber = false;
    bool afterPoint = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        QString literal;
        if (quoted) {
            if (c == u'"')
                quoted = false;
            else
                literal = c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'\\' && i + 1 < text.size()) {
            literal = text.at(++i);
        } else if (!afterNumber && (c == u'0' || c == u'#')) {
            inNumber = true;
            s.hasDigits = true;
            if (afterPoint) {
                ++s.maxFrac;
                // A '0' forces every position up to its own, so ".0#" gives minFrac 1 and maxFrac
                // 2, while ".#0" gives 2 for both.
                if (c == u'0')
                    s.minFrac = s.maxFrac;
            } else if (c == u'0') {
                ++s.minInt;
            }
        } else if (!afterNumber && c == u',' && (inNumber || i + 1 < text.size())) {
            if (!afterPoint)
                s.grouping = true;
            inNumber = true;
        } else if (!afterNumber && c == u'.') {
            afterPoint = true;
            inNumber = true;
        } else if (c == u'%') {
            s.percent = true;
            literal = c;
        } else {
            literal = c;
        }
        if (!literal.isEmpty()) {
            // The first literal after a digit position closes the number for good; this and later
            // literals go to the suffix.
            if (inNumber) {
                afterNumber = true;
                inNumber = false;
            }
            (afterNumber ? s.suffix : s.prefix) += literal;
        }
    }
    return s;
}

// Expects a magnitude without sign, since the rounding and digit handling below do not deal with a
// minus; formatNumber takes care of the sign.
QString applySection(double magnitude, const Section& s)
{
    if (!s.hasDigits)
        return s.prefix + s.suffix;
    if (s.percent)
        magnitude *= 100.0;
    // The decimals are carried in one whole number and cut off again as text: 2.675 with two
    // places becomes 268, then "2" and "68". Percent is applied earlier so that rounding sees the
    // printed value: 0.1234 with "0.0%" gives "12,3%".
    const double scale = std::pow(10.0, s.maxFrac);
    // Half away from zero, with a nudge for values such as 2.675 that binary keeps just below.
    const double scaled = std::floor(magnitude * scale + 0.5 + 1e-9 * std::max(1.0, magnitude * scale));
    QString digits = QString::number(scaled, 'f', 0);
    // Pads until at least one integer digit remains for the cut: 0.05 with two places is "5",
    // padded to "005", then split into "0" and "05".
    while (digits.size() <= s.maxFrac)
        digits.prepend(u'0');
    QString intPart = digits.left(digits.size() - s.maxFrac);
    QString fracPart = digits.right(s.maxFrac);
    // Optional decimals go only from the end: 2.5 with "0.0#" has "50" here and keeps "5".
    while (fracPart.size() > s.minFrac && fracPart.endsWith(u'0'))
        fracPart.chop(1);
    // Leading zeros of the integer part only as far as '0' digit positions ask.
    while (intPart.startsWith(u'0') && intPart.size() > s.minInt)
        intPart.remove(0, 1);
    while (intPart.size() < s.minInt)
        intPart.prepend(u'0');
    if (s.grouping && intPart.size() > 3) {
        QString grouped;
        const int n = intPart.size();
        // A dot goes in wherever a multiple of three digits remains: with 1234567 that is before
        // index 1 and index 4, giving "1.234.567".
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                grouped += u'.';
            grouped += intPart.at(i);
        }
        intPart = grouped;
    }
    QString number = intPart;
    if (!fracPart.isEmpty())
        number += u',' + fracPart;
    return s.prefix + number + s.suffix;
}

QString plainNumber(double value)
{
    // Fifteen significant digits hide binary noise, so 0.1 + 0.2 prints "0,3"; very large or very
    // small values come out with an exponent.
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', u',');
    return text;
}

}  // namespace

QString formatNumber(double value, const QString& pattern)
{
    if (pattern.isEmpty())
        return plainNumber(value);
    const QStringList sections = splitSections(pattern);
    // Only an exact zero selects the third section; 0.001 still uses the first one and may print
    // as zero there.
    if (value == 0.0 && sections.size() >= 3)
        return sections.at(2).isEmpty() ? QString() : applySection(0.0, parseSection(sections.at(2)));
    // The negative section receives the magnitude and has to show the sign itself: -5 with "0;(0)"
    // prints "(5)". An empty one falls through to the first section with a leading minus.
    if (value < 0 && sections.size() >= 2 && !sections.at(1).isEmpty())
        return applySection(-value, parseSection(sections.at(1)));
    const QString text = applySection(std::fabs(value), parseSection(sections.at(0)));
    // The check runs on the finished text because only that shows the rounding: -0.3 with "0"
    // gives "0", while -1234.5 with "#,##0" gives "-1.235".
    if (value < 0) {
        // A value that rounds to zero shows no minus sign.
        bool anyDigit = false;
        for (QChar c : text)
            anyDigit = anyDigit || (c.isDigit() && c != u'0');
        return anyDigit ? QStringLiteral("-") + text : text;
    }
    return text;
}

QString formatValue(const QVariant& value, const QString& pattern, bool zeroEmpty)
{
    if (value.isNull() || !value.isValid())
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (zeroEmpty && number == 0.0)
            return QString();
        if (pattern.isEmpty())
            return plainNumber(number);
        return formatNumber(number, pattern);
    }
    case QMetaType::QDate:
        return pattern.isEmpty() ? value.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                                 : value.toDate().toString(pattern);
    case QMetaType::QDateTime:
        return pattern.isEmpty() ? value.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
                                 : value.toDateTime().toString(pattern);
    case QMetaType::QTime:
        return pattern.isEmpty() ? value.toTime().toString(QStringLiteral("hh:mm:ss"))
                                 : value.toTime().toString(pattern);
    // Neither the pattern nor zeroEmpty applies to a bool, so false prints "0" even when zeros are
    // to be empty.
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        break;
    }
    const QString text = value.toString();
    // Without a pattern or zeroEmpty the text is not parsed at all, so a code such as "007" keeps
    // its zeros. Text that parseNumber rejects is returned unchanged as well.
    if (!pattern.isEmpty() || zeroEmpty) {
        // Text that holds a number is formatted like a number, as the forms hand over
        // their grid texts.
        double number = 0;
        if (parseNumber(text, &number)) {
            if (zeroEmpty && number == 0.0)
                return QString();
            if (!pattern.isEmpty())
                return formatNumber(number, pattern);
        }
    }
    return text;
}

// Leaves the target untouched when the text is not a number; a null pointer is accepted when only
// the check is wanted.
bool parseNumber(const QString& text, double* value)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    double v = 0;
    if (t.contains(u',')) {
        // Turkish writing: "." groups thousands, "," is the decimal point.
        t.remove(u'.');
        t.replace(u',', u'.');
        v = t.toDouble(&ok);
    } else {
        // Without a comma a single dot is a decimal point, so "1.234" reads as 1.234. Only when
        // that reading fails are the dots dropped as grouping: "1.234.567" becomes 1234567.
        v = t.toDouble(&ok);
        if (!ok) {
            const QString noDots = QString(t).remove(u'.');
            v = noDots.toDouble(&ok);
        }
    }
    if (ok && value)
        *value = v;
    return ok;
}

}  // namespace nuvri::report
