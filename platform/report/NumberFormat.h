// Number and date format strings of the report controls, written with Turkish separators.
//
// A number pattern is made of '0' (a digit always shown), '#' (a digit shown when
// significant), ',' (thousands grouping, printed "."), '.' (the decimal point, printed ","),
// '%' (the value times 100), and literal text (quoted "..." or escaped with '\').
// Up to three sections separated by ';': positive;negative;zero. A missing negative section
// prints the positive one with a leading "-". A zero section that is present but empty
// ("##,##0.00;;") prints zero as an empty text. Examples: "##,##0.00" 1234.5 -> "1.234,50",
// "#,##0" 1234.5 -> "1.235", "###,###" 0 -> "", "###,###.00" 0.5 -> ",50", "0.0" 2.5 -> "2,5".
#pragma once

#include <QString>
#include <QVariant>

namespace nuvri::report {

// Formats a number with a pattern as above. An empty pattern gives the plain text of the
// number with a decimal comma.
QString formatNumber(double value, const QString& pattern);

// Formats any value of a field: numbers through formatNumber, dates and times through the
// Qt date pattern ("dd.MM.yyyy"), everything else as its text. A null value is an empty
// text. zeroEmpty prints a numeric zero as an empty text whatever the pattern says.
QString formatValue(const QVariant& value, const QString& pattern, bool zeroEmpty = false);

// Reads a number written with Turkish separators ("1.234,50") or a plain one ("1234.5").
// Returns false when the text is not a number.
bool parseNumber(const QString& text, double* value);

}  // namespace nuvri::report
