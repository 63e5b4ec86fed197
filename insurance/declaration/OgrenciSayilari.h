// The student-count control of the declaration desk: for every document type and every month
// of the school year up to the working month, the month run reads the stored insurance rows of
// the marked schools (nothing is deleted or recomputed) and gives the carried-over, started,
// ended, insured and not computed students; a seventh block sums the six. The working month is
// the same afterwards.
#pragma once

#include "insurance/declaration/BeyannameHesabi.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nuvri {

// The six rows of a type's block, in order.
const QStringList& SayimSatirlari();
// Column 1 of the first row of block b (0..6): "7", "42", "49", "50", "22", "43", "Toplam".
QString SayimBlokKodu(int blok);

// One type of the type grid as the control takes it, marked or not.
struct SayimBelgesi {
    QString kod;
    QString kanunNo;
};

struct OgrenciSayilariSonucu {
    // deger[satir][ay]: rows 1..42 of the count grid, months 1..14 (column ay + 2); empty for a
    // month after the working month.
    std::array<std::array<std::optional<long>, 15>, 43> deger{};
    // What the last month run (type 6, the working month) left: its rows and error rows.
    BelgeTuruSonucu sonCalisma;
    QStringList atlananOkullar;
};

// The control (OgrenciSayilariniHesapla). `belgeler` ends as the last month run left it.
// Throws db::Error; the working month and the user's school are back all the same.
OgrenciSayilariSonucu OgrenciSayilariniHesapla(const BeyannameSecimi& secim, const std::array<SayimBelgesi, 6>& turler,
                                               SgkBelgeToplamlari& belgeler);

} // namespace nuvri
