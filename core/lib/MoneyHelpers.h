// Money amounts and their rounding, Turkish month and weekday names, month lengths.
//
// Amounts are doubles that stand for fixed-point values exact to 4 decimals (Currency). All
// rounding of money in the program goes through OndalikYuvarla: it rounds the decimal value
// the double stands for (its shortest round-trip decimal text), half away from zero, so
// 1.005 becomes 1.01 although the binary double is a little below 1.005.
#pragma once

#include <QString>
#include <QVariant>

namespace nuvri {

// The amount rounded to `hane` decimals (0 to 15), half away from zero, as invariant text
// ("-1234.57": point, no thousands separator, exactly `hane` decimals, no "-" for a zero
// result). Empty text for NaN and infinities.
QString OndalikMetin(double deger, int hane);
// As OndalikMetin with a decimal comma: an amount as a clerk types it into a box and as the
// forms print it beside its words ("10201,27").
QString OndalikMetinVirgullu(double deger, int hane);

// The amount rounded to `hane` decimals, half away from zero on its decimal value. NaN and
// infinities give 0.
double OndalikYuvarla(double deger, int hane);

// The amount as a Currency value: rounded to 4 decimals; 0 outside the Currency range.
double ParaDegeri(double deger);

// The Currency amount rounded to cents (10.125 → 10.13, -10.125 → -10.13).
double IkiHaneYuvarla(double tutar);

// "1.234,50": thousands ".", decimal ",", exactly two decimals. "0.00" (with a point) when
// the amount is Null, empty or 0.
QString TutarFormatla(const QVariant& tutar);
// As TutarFormatla, but empty text when the amount is Null, empty or 0.
QString TutarFormatlaBos(const QVariant& tutar);
// Two decimals and a third one only when it is not zero ("12,345", "12,30"); empty text when
// the amount is Null, empty or 0.
QString TutarFormatlaBos3(const QVariant& tutar);

// "Ocak" … "Aralık" for 1 to 12 (a number or a number text); empty text for anything else.
QString AyAdi(const QVariant& ay);
// The weekday name ("Pazartesi" … "Pazar") of a date or date text; empty text when the value
// is not a date.
QString GunAdi(const QVariant& tarih);
// Days of the month (28 to 31); 0 when the month or year does not exist.
qint16 AyGunSayisi(qint32 yil, qint16 ay);

} // namespace nuvri
