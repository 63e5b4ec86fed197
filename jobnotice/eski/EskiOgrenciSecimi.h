// How the older notification window opens its student-selection window: through the window
// registry by its name, with the property "islemTuru" ("G" job entry, "C" job exit) set before
// it is shown. The selection window writes the ticked rows itself into this window's list
// `SpOgrenci` (columns 1 to 11: tick, student number as stored, first name, surname, class,
// field, branch, TC identity number, job entry or exit date as dd.mm.yyyy, school number, first
// four characters of the school year).
#pragma once

#include <QString>

namespace nuvri::eski {

inline const QString kOgrenciSecimPenceresi = QStringLiteral("Frm_IseGirisCikisOgrenciSecimi");
inline constexpr char kIslemTuruOzelligi[] = "islemTuru";

}  // namespace nuvri::eski
