// Reading and writing the values of typed grid cells in their Turkish text forms.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace nuvri::grid::values {

// "1.234,50", "1234,5" and "-3" read in the Turkish form; a text that is no Turkish number
// but a plain one with a decimal point ("1234.50", from the program's own values) reads so
// too. Anything else, and empty text, gives nothing.
std::optional<double> parseNumber(const QString& text);
// Turkish form with thousands separators: 1234.5 → "1.234,50".
QString formatNumber(double value, int decimals);

// "dd.MM.yyyy" (also "d.M.yyyy") and ISO "yyyy-MM-dd".
QDate parseDate(const QString& text);
QString formatDate(const QDate& date);

// Check cells: "1", any other non-zero number, "true"/"doğru" (any case) are ticked.
bool isTrue(const QString& text);

}  // namespace nuvri::grid::values
