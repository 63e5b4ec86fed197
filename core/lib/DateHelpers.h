// Dates kept as text: conversions between "ddmmyyyy", "dd.mm.yyyy" and "yyyymmdd", repair
// of dates typed as digits, checks of typed dates, and the working-calendar day letters.
//
// The helpers that build a day-month-year text use the separator of the program's short
// date format "dd.MM.yyyy", which is ".". Functions documented to give Empty return a null
// QString (isEmpty() is true).
#pragma once

#include "core/settings/DersSaatiTablosu.h"

#include <QDate>
#include <QString>
#include <QVariant>

namespace nuvri {

// The separator between day, month and year in the program's short date format.
inline constexpr QChar kTarihAyraci = u'.';

// A date as users and stored texts write it: day, month and year separated by ".", "/" or
// "-" ("1.9.2023", "01/09/2023"), the year with 4 digits or with 1 to 2 digits (00–29 are
// 2000–2029, 30–99 are 1930–1999); or "yyyy-MM-dd". A time "HH:mm" or "HH:mm:ss" may follow
// after a blank. Surrounding blanks are ignored. An invalid QDate when the text is not a
// date (31.02.2023, 01.13.2023).
QDate TarihOku(const QString& metin);
// The value as a date: a date value itself, or a date text read by TarihOku. Invalid for Null
// and for anything else.
QDate TarihDegeri(const QVariant& deger);

// "dd?mm?yyyy" → "ddmmyyyy"; Empty for any length but 10.
QString Noktasiz_Tarih(const QString& metin);
// "ddmmyyyy" → "dd.mm.yyyy"; Empty for any length but 8.
QString Tarih_Noktala(const QString& metin);
// "dd.mm.yyyy" → "yyyymmdd", always 8 characters: fields that are missing stay blank
// ("12.05" → "    0512", "" → 8 blanks).
QString TarihYilAyGun(const QString& metin);
// "yyyymmdd" → "dd.mm.yyyy"; shorter texts give the parts they hold ("0914" → "14.09.").
QString YilAyGunTarih(const QString& metin);
// A date typed as digits with its separators added ("01092023" → "01.09.2023", "010923" →
// "01.09.23"); Empty when the result is not a date.
QString TarihDuzenle(const QString& metin);
// Strict check of "ddmmyyyy" and "dd?mm?yyyy": digits only, year from 1000, the day within
// the month's length.
bool TarihGecerliMi(const QString& metin);
// Format check of a 10-character "dd?mm?yyyy" whose separators are "/", "-" or ".": day 1–31,
// month 1–12, year 1900–2040; month lengths are not checked.
bool TarihBicimKontrol(const QVariant& deger);

// Whether a working-calendar day letter is a day off: "P", "T", "I", "S" and "X", and "C"
// (Saturday) when `cumartesiDahil`. Sets `gGunDersSayisi` of the lesson-period table to the
// number of periods of that day: all of them, or for "Y" (half-day holiday) those that
// start before 13:00.
bool TatilGunuMu(const QString& harf, bool cumartesiDahil,
                 DersSaatiTablosu& dersSaatleri = dersSaatiTablosu());

} // namespace nuvri
