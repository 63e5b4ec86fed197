// The working-calendar grid without its widget: what each key does to a day, where the cursor
// goes next, the date line of a day, the colour of a day code, and the save with the write
// right.
#pragma once

#include "core/settings/CalismaTakvimi.h"

#include <QColor>
#include <QString>

#include <optional>

namespace nuvri {

// The day actions of the grid's keys.
enum class TakvimIslemi {
    Tatil,     // Enter or "T"
    Idari,     // F8 or "I"
    YarimGun,  // F7 or "Y"
    Somestir,  // F9 or "S"
    Sil,       // Space: empties a day that exists
    TamSil,    // B: empties any day, also one that does not exist
    HaftaSonu, // C or P: the weekend letter back
};

// The action of a key press (a Qt key code and the typed text); nothing for a key the grid
// swallows or leaves to the view (arrows).
std::optional<TakvimIslemi> TakvimTusIslemi(int tus, const QString& metin);

// Whether the key press types a character, which the grid swallows when it has no action.
bool TakvimYazilanKarakter(int tus, const QString& metin);

// Applies the action to day `gun` (1 to 31) of the month.
void TakvimGunIsle(TakvimAyi& ay, int gun, TakvimIslemi islem);

// The day after (satir, gun): from day 31 to day 1 of the next row, from the last row to the
// first.
struct TakvimHucresi {
    int satir = 1;
    int gun = 1;
};
TakvimHucresi TakvimSonrakiGun(TakvimHucresi h, int satirSayisi = DonemAyTablosu::kAySayisi);

// "dd.mm.yyyy / <weekday>" of the day; empty for a day that does not exist or a month without
// a year.
QString TakvimTarihMetni(const TakvimAyi& ay, int gun);

// The text and background of a day code: red for "C", "P" and "T", blue for "Y", green for
// "I", magenta for "S", the locked colour for a day that does not exist, white otherwise.
QColor TakvimKodRengi(QChar kod, bool kilitli);
inline const QColor kTakvimKilitRengi{255, 240, 160};

// The title line of the window for a school year.
QString TakvimBasligi(const QString& dersYili);

// The month label of column 1 ("2024-Eylül").
QString TakvimAyEtiketi(const DonemAyTablosu& aylar, int satir);

enum class TakvimKayitSonucu { Kaydedildi, Cakisti, Yapilmadi };

// Stores the calendar (TakvimKaydet, which reloads the settings). Needs the write right; a
// failure is reported and leaves the stored calendar as it was. With `gosterilen`, the calendar
// as stored when the window showed it (TakvimOku), every month is merged day by day with the
// calendar stored now, read in the save's transaction: a day another clerk changed since and
// this one did not keeps his code, and a day both changed to different codes stores nothing of
// the calendar and is told (Cakisti: the month, the day and both codes; the window shows the
// stored calendar again). "&Takvim Oluştur" is this clerk's change of every day it sets anew.
TakvimKayitSonucu TakvimKaydetYetkili(const TakvimTablosu& takvim,
                                      const std::optional<TakvimTablosu>& gosterilen = {});

} // namespace nuvri
