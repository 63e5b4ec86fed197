// The weekly model's planning of one coordinator teacher: the week of 15 lesson periods by
// seven weekdays, in which the teacher is busy at school in some periods and at a workplace in
// others; the teacher's workplaces with their students; and the save that rewrites the
// teacher's busy masks and weekly duty rows.
#pragma once

#include "coordination/duty/GorevTablosu.h"
#include "platform/db/Database.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace nuvri {

// One cell of the week: busy at school or free, and the workplace where the teacher is in that
// period (empty for none). The two are independent: a busy cell may carry a workplace.
struct HaftaHucresi {
    bool mesgul = false;
    QString isletme;
};

// The week: period 1..15 by weekday 1..7 (index 0 unused on both).
class HaftaTablosu {
public:
    static constexpr int kDonemSayisi = kMaskeUzunlugu;

    HaftaHucresi& hucre(int donem, int gun) { return m_hucreler[static_cast<size_t>(donem)][static_cast<size_t>(gun)]; }
    const HaftaHucresi& hucre(int donem, int gun) const
    {
        return m_hucreler[static_cast<size_t>(donem)][static_cast<size_t>(gun)];
    }
    static bool icinde(int donem, int gun)
    {
        return donem >= 1 && donem <= kDonemSayisi && gun >= 1 && gun <= kHaftaGunSayisi;
    }
    // The number of cells whose trimmed workplace is `isletme` (Turkish case ignored).
    int isletmeHucreSayisi(const QString& isletme) const;

private:
    std::array<std::array<HaftaHucresi, kHaftaGunSayisi + 1>, kDonemSayisi + 1> m_hucreler{};
};

// Cells of the week as (period, weekday); cells outside the week are ignored by every operation.
using HucreListesi = std::vector<std::pair<int, int>>;

// The stored week of a teacher (names exactly as given): a cell is busy when character p of the
// weekday's busy mask is "1"; every 15-character duty mask puts its workplace into its marked
// cells, the rows taken in workplace order so that a later workplace wins a shared cell.
HaftaTablosu HaftaTablosuDoldur(db::Database& db, const QString& ad, const QString& soyad);

// The operations on marked cells. Assign: a free cell gets the workplace (an earlier one is
// replaced), a busy one is left alone. Remove: the workplace goes, busy or not. Close: a free
// cell without a workplace becomes busy. Open: a busy cell becomes free, keeping its workplace.
void IsletmeyiAta(HaftaTablosu& hafta, const HucreListesi& hucreler, const QString& isletme);
void IsletmeyiKaldir(HaftaTablosu& hafta, const HucreListesi& hucreler);
void HucreleriKapat(HaftaTablosu& hafta, const HucreListesi& hucreler);
void HucreleriAc(HaftaTablosu& hafta, const HucreListesi& hucreler);

// The label of lesson period p: its start time, a blank and its end time, or the start alone
// when the end is empty.
QString DonemEtiketi(int donem, const DersSaatiTablosu& dersSaatleri = dersSaatiTablosu());

// One workplace of the teacher as the weekly window lists it.
struct HaftalikIsletme {
    QString isletme;
    int ogrenciSayisi = 0;  // the teacher's students working there
    int haftalikSaat = 0;   // lesson hours of the stored weekly row there (0: none)
};

// The teacher's workplaces (KoordinatorIsletmeleri) with their student counts and stored hours.
std::vector<HaftalikIsletme> HaftalikIsletmeler(db::Database& db, const QString& ad, const QString& soyad);

// The teacher's dated visits (rows with a visit date), names exactly as given: the rows the
// weekly save would remove besides the weekly ones.
int TarihliZiyaretSayisi(db::Database& db, const QString& ad, const QString& soyad);

// Rewrites the teacher's week in one transaction: deletes the teacher's OgretmenHaftalikZaman
// row and every duty row of the names (exactly as given), then writes one busy row of seven
// 20-character masks ("1" for busy periods, positions 16-20 "0") and one weekly duty row per
// workplace standing in at least one cell: 15-character masks with "1" for its periods and
// "X" in the flag of each weekday that has one. A workplace in no cell keeps no row, its link
// row included. Throws db::Error; the tables are then as they were.
void HaftalikProgramYaz(db::Database& db, const QString& ad, const QString& soyad, const HaftaTablosu& hafta);

// The save of the weekly window: refused with its message without the write right; when the
// teacher has dated visits it asks first, naming their number, whether they may go (No, the
// default, saves nothing); a database failure is reported with nothing changed. True when the
// week was stored.
bool HaftalikProgramKaydet(db::Database& db, const QString& ad, const QString& soyad, const HaftaTablosu& hafta);

}  // namespace nuvri
