// One student's attendance over the school year (the window frmOgrenciDevamsizlikIsleme):
// the fourteen months of the month table with the workplace and school codes of each
// calendar month, the month totals by the school's deduction settings, the job-date rule of
// workplace codes, and the save of every unlocked month.
#pragma once

#include "attendance/entry/DevamsizlikBirlesimi.h"

#include <QString>

#include <array>
#include <vector>

namespace nuvri {

// The cells of one month row, by day 1 to 31 (element 0 unused).
using AyGunleri = std::array<QString, kDevamGunSayisi + 1>;

struct OgrenciYiliAyi {
    int sira = 0; // position in the month table
    int yil = 0;  // 0 for a position that holds no month
    int ay = 0;
    QString adi; // the month's name
    bool kilitli = false;
    AyGunleri isletme; // the stored codes, trimmed
    AyGunleri okul;
};

// The fourteen months of the month table with the student's stored codes (blank for a month
// without a row). Throws db::Error.
std::vector<OgrenciYiliAyi> OgrenciYiliniOku(const QString& anahtarNo);

// The days of a month row that count as absence: X and C, and R, S, İ, K where the school's
// settings deduct reports, referrals, leave and quarantine; F, Y and U never.
int TekOgrenciDevamSayisi(const AyGunleri& gunler);

// Whether a workplace code on that day lies outside the student's job: before the entry date or
// after the exit date ("dd.mm.yyyy"); never when either date is missing or not a date.
bool IsTarihleriDisinda(int yil, int ay, int gun, const QString& iseGiris,
                        const QString& istenCikis);

// Saves the months of the school year that hold a month and are not locked in the month table,
// in one transaction: of the days whose workplace or school code on screen (`ekrandaki`)
// differs from what the window read (`okunan`), each goes over the day stored now, and every
// such month row is written whole with the combined code of each day (TekOgrenciBirlesikKodu;
// days the month does not have stay blank); a missing row is added with the name copies. A day
// another clerk changed meanwhile to other codes refuses the whole save with a message naming
// it. A month of the save another clerk locked since the window read the month table refuses
// the whole save too (each month's lock read inside the save's transaction), with a message
// naming the month; the month then counts as locked, and `birlesim.bekleyenler` holds the
// changes of the other months. Refused without the write right; a failure is shown and leaves
// every row as it was.
struct OgrenciYiliKayitSonucu {
    bool yazildi = false;
    DevamYazimSonucu birlesim; // when refused for another clerk's days
};
OgrenciYiliKayitSonucu OgrenciYiliniKaydet(const QString& anahtarNo, const QString& adi,
                                           const QString& soyadi,
                                           const std::vector<OgrenciYiliAyi>& okunan,
                                           const std::vector<OgrenciYiliAyi>& ekrandaki,
                                           bool yazmaHakki);

} // namespace nuvri
