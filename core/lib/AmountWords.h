// Money amounts in Turkish words, as contracts, payment orders and bank lists print them
// ("binikiyüzotuzdört TL."). Words are written together without blanks; at most 18 digits
// of whole lira are named (up to "katrilyon").
#pragma once

#include <QString>

namespace nuvri {

// Lower-case words with the units "TL." and "KR.". `metin` is a plain number: digits and at
// most one decimal separator ("." when present, else ","), no thousands separators. A blank
// text gives empty text, an amount of 0 "sıfır". With `isaret` not 0 and no decimal part,
// the words are marked "#…# TL.".
QString YaziyaCevir(const QString& metin, int isaret = 0);

// Lower-case words with the units "TL" and "Kr" ("binikiyüzotuzdört TL ellialtı Kr");
// `metin` is digits, optionally "," and the kuruş digits. With `isaret` not 0 the words before
// "Kr" are marked "#…#". A text without "," carries no unit.
QString YaziyaCevirKr(const QString& metin, int isaret = 0);

// Upper-case words of the lira part (unit "TL") or, with `kurus`, of the kuruş part (unit
// "Krş") of the amount rounded to cents; empty text when that part is 0. With `isaret` the
// words are marked "#…#". The sign of the amount is not said.
QString YaziyaCevirBuyuk(double tutar, bool kurus, bool isaret);

} // namespace nuvri
