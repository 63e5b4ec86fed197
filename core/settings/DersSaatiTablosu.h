// The lesson periods of the school day, filled by the settings loader from the lesson-hour
// file and read by the duty, guidance and attendance forms.
#pragma once

#include <QString>

#include <array>

namespace nuvri {

struct DersSaatiTablosu {
    // The school day has at most this many periods.
    static constexpr int kEnFazlaDersSaati = 15;

    // Number of lesson periods of the school day.
    qint16 gDersSaatiSayisi = kEnFazlaDersSaati;
    // Start and end time "HH:MM" of each period, indexed 1 to 15 (element 0 is not used).
    std::array<QString, kEnFazlaDersSaati + 1> gDersBaslamaSaati;
    std::array<QString, kEnFazlaDersSaati + 1> gDersBitisSaati;
    // Number of periods of the day last tested by TatilGunuMu, which sets it; callers read
    // it right after that call.
    qint16 gGunDersSayisi = 0;
};

// The program's lesson-period table.
DersSaatiTablosu& dersSaatiTablosu();

} // namespace nuvri
