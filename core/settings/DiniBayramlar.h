// The two religious feasts of a calendar year, Ramazan Bayramı and Kurban Bayramı, computed
// from the Umm al-Qura Hijri calendar (ICU). Their dates move about eleven days earlier each
// year, so years the built-in holiday table does not list get them from here.
#pragma once

#include <QDate>

#include <vector>

namespace nuvri {

// One day of a feast: the eve is a half day, the feast days are whole holidays.
struct BayramGunu {
    QDate tarih;
    bool yarimGun = false;
};

// Every feast day and eve that falls in the calendar year `yil`, in date order: Ramazan
// Bayramı (eve and three days from 1 Şevval), Kurban Bayramı (eve and four days from
// 10 Zilhicce). A feast that starts in December and ends in January is split between the
// two years. Empty when the calendar cannot be had.
std::vector<BayramGunu> DiniBayramGunleri(int yil);

}  // namespace nuvri
