// Reading and writing a student's month rows of Ogrenci_Devamsizlik: one month row, and the
// working period, which touches one row (calendar month) or two (the 15th to the 14th).
//
// A month row is found by (D_Yil, D_Ay_Kod, D_OgrNo) with the year and month of a position of
// the month table and the padded number (DevamsizlikAnahtarNo). Reading never creates a row.
// A month that an older program keyed by the number read as a whole number ("        42" for
// "0042") is read as the student's when it is plainly his (schema::DevamEskiSatiri), and a
// write moves it to the present key instead of adding a second row.
// A write creates the row when it is missing (name copies, month name, three strings of 31
// blanks) and changes only the days of the positions it is given: the other days and the name
// copies of an existing row stay as they are. Database failures reach the caller as db::Error
// and leave the rows as they were.
#pragma once

#include "attendance/entry/DevamsizlikKurallari.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nuvri {

// One month row as stored: the three day strings (31 blanks each when there is no row) and
// the arrival flag of the workplace's notification ("E", "H" or empty).
struct DevamsizlikAyKaydi {
    bool bulundu = false;
    QString isletme;
    QString okul;
    QString toplam;
    QString geldimi;
};
DevamsizlikAyKaydi DevamsizlikAyiOku(int aySirasi, const QString& anahtarNo);
// The same by the year and month as the row keeps them ("2024", "3").
DevamsizlikAyKaydi DevamsizlikAyiOku(const QString& yil, const QString& ay,
                                     const QString& anahtarNo);

// The codes of one day position: workplace, school and combined (each empty or one letter).
struct GunKodu {
    QString isletme;
    QString okul;
    QString toplam;
    bool operator==(const GunKodu&) const = default;
};
using DonemKodlari = std::array<GunKodu, kDevamGunSayisi + 1>; // by day position, 0 unused

// Writes the codes of positions parca.ilk to parca.son into the month row of parca.aySirasi
// (each at the day gGunSirasi gives the position; a day the month does not have is skipped).
// With `geldi`, D_Devamsizlik_Geldimi becomes "E" (true) or "H".
void DevamsizlikAyiYaz(const DonemParcasi& parca, const QString& anahtarNo, const QString& adi,
                       const QString& soyadi, const DonemKodlari& kodlar,
                       std::optional<bool> geldi = std::nullopt);

// Stores the three day strings of the month row of a month position (and with `geldi` the
// arrival flag "E" or "H"), adding the row with the name copies and the month's name when it
// is missing; an existing row keeps its name copies.
void AySatiriniYaz(int aySirasi, const QString& anahtarNo, const QString& adi, const QString& soyadi,
                   const QString& isletme, const QString& okul, const QString& toplam,
                   std::optional<bool> geldi = std::nullopt);

// The working period of a student as the grids show it: per position the stored codes of its
// day, trimmed and in capitals (empty for a position that is not a day of the period), and the
// arrival flag of the working month's row.
struct DonemKaydi {
    DonemKodlari gunler;
    bool geldi = false; // the working month's D_Devamsizlik_Geldimi is "E"
};
DonemKaydi DonemiOku(const QString& anahtarNo);
// The same with the period's positions already prepared (DonemGunleriniHazirla).
DonemKaydi DonemiOku(const QString& anahtarNo, const DonemGunleri& gunler);
// The periods of many students at once, by padded number (a student without rows gets an
// empty period).
QHash<QString, DonemKaydi> DonemleriOku(const QStringList& anahtarNolar, const DonemGunleri& gunler);

// Writes the period: every segment of DonemParcalari, the previous month first, in one
// transaction; the arrival flag (when given) goes with the working month's row only.
void DonemiYaz(const QString& anahtarNo, const QString& adi, const QString& soyadi,
               const DonemKodlari& kodlar, std::optional<bool> geldi = std::nullopt);

// The codes of a grid row for DonemiYaz: each position's code goes to the workplace string
// when its cell is a workplace day (light green) and to the school string otherwise, and is
// the day's combined code in both cases.
DonemKodlari IzgaraKodlari(const std::array<QString, kDevamGunSayisi + 1>& kodlar,
                           const std::array<GunRengi, kDevamGunSayisi + 1>& renkler);

} // namespace nuvri
