// The document headings and approval blocks of the settings window (table BaslikOnay): the
// school's row read for the window, the one row written back, and the standard heading.
#pragma once

#include "core/lib/SatirBirlestirme.h"

#include <QString>

#include <array>
#include <optional>

namespace nuvri {

struct BaslikOnayFormu {
    QString okulAdi;               // the school's name on official forms
    std::array<QString, 4> baslik; // heading lines 1 to 4 (box index = line - 1)
    std::array<QString, 12> onay;  // block i line j in box 3 * (i - 1) + (j - 1)
};

// The school's row (OkulKodu = gOkulNo), trimmed; empty texts when there is none. `kayitli`
// receives the row as stored (left empty when there is none).
BaslikOnayFormu BaslikOnayOku(KayitliSatir* kayitli = nullptr);
// The school's row as stored; nothing when there is none.
std::optional<KayitliSatir> BaslikOnaySatiri();

// The texts as the save stores them (trimmed), by column.
SutunDegerleri BaslikOnaySutunlari(const BaslikOnayFormu& form);

// Replaces every row of BaslikOnay with one row of the school holding the trimmed texts. Runs
// inside the caller's transaction; the settings reload that follows the save brings the
// school's document name (gOnayOkulAdi) into memory.
void BaslikOnayYaz(const BaslikOnayFormu& form);
// The same with the columns given; a column not given is left empty.
void BaslikOnayYaz(const SutunDegerleri& sutunlar);

// The headings' fields as the window labels them.
AlanEtiketleri BaslikOnayAlanEtiketleri();

// "T.C.", the province name followed by " VALİLİĞİ" and the school name followed by
// " MÜDÜRLÜĞÜ" as lines 1 to 3; line 4 stays as it was.
std::array<QString, 4> StandartBaslik(const std::array<QString, 4>& mevcut, const QString& ilAdi,
                                      const QString& okulAdi);

} // namespace nuvri
