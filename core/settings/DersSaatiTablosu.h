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

// Name of the lesson-hour file in the program folder, written by the lesson-hour window: one
// line per period, the start time in its first five characters and the end time in its last
// five ("08:30\t09:10").
inline constexpr char16_t kGorevSaatleriDosyasi[] = u"GorevSaatleri.txt";

// Empties the period times and fills them from the first 15 lines of the lesson-hour file;
// a missing file leaves them empty. Sets the number of periods to 15.
void GorevSaatleriniOku(const QString& dosyaYolu, DersSaatiTablosu& tablo = dersSaatiTablosu());

} // namespace nuvri
