// Day strings of a month (31 characters, one code letter a day) and the two small helpers of
// the engine that other subsystems use: the weekday number and rounding to the kuruş.
#pragma once

#include <QString>
#include <QVariant>

namespace nuvri {

// The school and workplace day strings merged day by day: each day holds the code letter of
// higher precedence of the two (U > C > K > F > S > İ > R > X > Y), in capitals, the leave as
// "İ" (from any of "I", "İ", "ı", "i"); a day with no code letter stays blank. The result has
// 31 characters whatever the inputs' lengths.
QString GunDizileriniBirlestir(const QString& okul, const QString& isletme);

// Days of a merged string counted for the attendance row: R and S as reports, İ as leave,
// X and C as absences, over all 31 positions. All 0 when the text is not 31 characters long.
struct DevamKodSayilari {
    int rapor = 0;
    int izin = 0;
    int devamsiz = 0;
};
DevamKodSayilari DevamKodlariniSay(const QString& birlesik);

// Weekday of a date (QDate, QDateTime or date text): 1 Monday ... 7 Sunday; 0 when the value
// is not a date.
int HaftaGunNo(const QVariant& tarih);

// An amount rounded to two decimals, half up on its third decimal (12.345 → 12.35, 12.344 →
// 12.34); amounts with at most two decimals come back unchanged. Meant for positive amounts;
// a negative one is rounded half away from zero.
double KurusYuvarla(double tutar);

} // namespace nuvri
