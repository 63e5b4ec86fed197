// Reading the query program's answer (sonuclar.json) into the read-back grid: which ticked row
// each answer object fills, with what, and in which colour.
#pragma once

#include "jobnotice/sgk/KitKomutlari.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvri::sigortakiti {

struct SorguSatiri {
    QString tc;
    bool isaretli = false;
};

struct SorguCevabi {
    int satir = -1;        // index into the rows handed in
    bool sicilVar = false; // false: SGK gave no registration number; only the colour changes
    QString sicilNo;       // as the grid shows it
    QString tarih;
    QString evrakTarihi;
    QString evrakSayisi;
};

// The answers in file order; a later answer for a row overwrites an earlier one. Nothing when
// the text holds no "[" ... "]" list.
std::optional<std::vector<SorguCevabi>> SorguCevaplariniOku(const QString& metin, SorguYonu yon,
                                                            const std::vector<SorguSatiri>& satirlar);

// The registration number as the grid shows it: of 13 characters, its last four followed by
// its first nine; shorter ones unchanged.
QString SicilNoGosterimi(const QString& sicil);

// The entry query sends only identity numbers of 11 characters: the first ticked row (0-based)
// with another length, or nothing.
std::optional<int> GecersizTcSatiri(const std::vector<SorguSatiri>& satirlar);

} // namespace nuvri::sigortakiti
