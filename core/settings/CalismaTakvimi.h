// The working calendar of the school year without its window: building the fourteen months
// with weekends and the built-in holidays, reading and storing them in Sb_Takvim, and the
// check at school selection that the working month has a calendar.
//
// Day codes: "0" school day (stored only; empty in memory), "P" Sunday, "C" Saturday,
// "T" holiday, "Y" half-day holiday, "I" administrative holiday, "S" semester or summer
// break, "X" no such day.
#pragma once

#include "core/settings/DonemAyTablosu.h"

#include <QChar>
#include <QString>

#include <array>
#include <vector>

namespace nuvri {

// One month of the calendar as the calendar grid holds it: a code or nothing per day.
struct TakvimAyi {
    qint32 yil = 0;
    qint16 ay = 0;
    std::array<QChar, 32> kod{};    // days 1 to 31; a null QChar is an empty day
    std::array<bool, 32> kilitli{}; // days that do not exist in the month
};

// Month positions 1 to 14 (element 0 is not used).
using TakvimTablosu = std::array<TakvimAyi, DonemAyTablosu::kAySayisi + 1>;

// A built-in holiday: `gun` of `ay`, in every year (yil 0) or in one year.
struct YerlesikTatil {
    qint32 yil;
    qint16 ay;
    qint16 gun;
    bool yarimGun;
};

// Every holiday of the built-in table, the every-year days first.
const std::vector<YerlesikTatil>& yerlesikTatiller();
// The holidays of one calendar year, the every-year days first: the table's days of that
// year, or for years after the table Ramazan and Kurban Bayramı with their eves.
std::vector<YerlesikTatil> YilinTatilleri(qint32 yil);

// A new calendar of the months of the month table: Saturdays "C", Sundays "P", days past the
// month's end "X" and locked; with `tatilleriOlustur` also the built-in holidays (a holiday
// "T" over any letter, a half-day "Y" only on a day still empty).
TakvimTablosu TakvimOlustur(const DonemAyTablosu& aylar, bool tatilleriOlustur);
void YerlesikTatilleriIsle(TakvimAyi& ay);

// The stored calendar of the months of the month table; `bulunanAy` gets the number of
// months that had a row.
TakvimTablosu TakvimOku(const DonemAyTablosu& aylar, int* bulunanAy = nullptr);

// The two stored strings of a month: weekday digits ("1" Monday … "7" Sunday, "X" for a
// locked day or a month without a year) and day codes ("0" for an empty day).
QString TakvimGunMetni(const TakvimAyi& ay);
QString TakvimTatilMetni(const TakvimAyi& ay);

// Days of the month marked as a day off ("C", "P", "T", "Y", "I" or "S").
int ToplamTatil(const TakvimAyi& ay);

// Stores the fourteen months in one transaction, each replacing the stored row of its year and
// month, then reloads the settings; the rows of other months stay (those of a month table
// another clerk rebuilt from another start month). A month that appears twice in the month
// table is stored once.
void TakvimKaydet(const TakvimTablosu& takvim);

// At school selection: when the working month (or, when the working month is not one of the
// school year's months, any month) has no calendar row, builds the calendar with the
// built-in holidays and stores only the months that have no row, so the days the user
// marked in the other months stay; then reloads the settings. Returns the number of months
// added.
int TakvimKontrol();

} // namespace nuvri
