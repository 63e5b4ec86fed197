// The save of the settings window ("&Kaydet"): the settings row, the headings and the wage
// table in one transaction, then the reload of the settings in memory.
#pragma once

#include "settings/school/AsgariUcretIzgarasi.h"
#include "settings/school/BaslikOnayKaydi.h"
#include "settings/school/SabitBilgilerKaydi.h"

namespace nuvri {

// The settings row, the headings and the wage grids as the window showed them (none when there
// was no row, or for grids never filled).
struct SabitBilgilerAnligi {
    std::optional<SatirAnligi> ayarlar;
    std::optional<SatirAnligi> basliklar;
    std::optional<AsgariUcretAnligi> ucretler; // AsgariUcretAnligiAl, at each fill of the grids
};
// Takes the settings row and the headings from the rows stored now and the window's values as
// it shows them (`ucretler` stays empty).
SabitBilgilerAnligi SabitBilgilerAnligiAl(const SabitBilgilerFormu& ayarlar,
                                          const BaslikOnayFormu& basliklar);

// Needs the write right. A term date that is not a date or an amount cell that is not a
// number is reported and nothing is written; a database failure is reported and leaves every
// table as it was. With the snapshot of what the window showed, the settings row, the headings
// and the wage months are read again in the save's transaction and merged (SatirBirlestir,
// AsgariUcretBirlestir): what another clerk changed since and this one did not stays; a field
// or cell both changed stores nothing of the three tables and is told, and so is a settings row
// deleted since (`birlesme` says which). After a conflict the settings are reloaded, so that
// the window shows what is stored; a wage month gone since is not written back, and what this
// clerk changed in it is told after the save. True when everything was stored and the settings
// were reloaded.
bool SabitBilgilerKaydet(const SabitBilgilerFormu& ayarlar, const BaslikOnayFormu& basliklar,
                         const AsgariUcretIzgaralari& ucretler,
                         const SabitBilgilerAnligi& anlik = {},
                         SatirBirlestirmeSonucu::Durum* birlesme = nullptr);

// A new school's settings row, made when the window opens with the write right so that the
// deductions it starts with count before the first "&Kaydet": written from `ayarlar` only when
// SABIT_BILGILER has no row (an existing row is never rewritten), without the headings and the
// wage table, then the settings are reloaded. Without the write right nothing is written or
// said. True when the row was made; a database failure is reported and leaves no row.
bool YeniOkulAyarSatiriniOlustur(const SabitBilgilerFormu& ayarlar);

} // namespace nuvri
