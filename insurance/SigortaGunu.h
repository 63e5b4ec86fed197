// Computing one workplace period of a student's month: merging the school and workplace day
// strings, clamping the month to the period's job dates, counting absence, report, leave,
// referral and quarantine days by the school's settings, and deriving the insured days, the
// missing days, the wage base and the two premiums.
#pragma once

#include <QString>

namespace nuvri {

// Computes period gDonemSirasi of the frame's list for the month gHesapYil / gHesapAy into the
// frame's results. In a month that is not locked and outside payroll mode it then stores the
// attendance row's derived columns and the period's Ogrenci_SGK row together (SGKSatiriYaz);
// when either store fails neither is kept, the failure goes to the frame's gKayitHatalari and
// gHesapYapildi stays False. A period refused as a repeated key keeps the attendance row and
// has no insurance row (gHesapYapildi False, listed as refused). A locked month changes nothing and
// reports gHesapYapildi True; payroll mode computes even a locked month and writes nothing. A
// student missing from OgrenciBilgisi gives no result and no text. A month that is not in the month
// table, or (outside payroll mode) whose daily wage base is 0, computes and writes nothing and
// leaves the reason in gHesapHataMesaji. Errors while reading the database reach the caller as
// db::Error.
void SigortaGunuHesapla();

// The student's age in the month yil/ay from the birth date "ddmmyyyy" (digits shorter than
// 8 are padded with zeros in front), as the engine counts it: the years between, one less
// when the birth month is later than the month; the day is not looked at.
int OgrenciYasi(const QString& dogumTarihi, int yil, int ay);

// Whether the computed month is one of those whose partial months raise a daily wage with no
// more than two decimals by one kuruş.
bool KismiAyKurusKuraliVar(int yil, int ay);

} // namespace nuvri
