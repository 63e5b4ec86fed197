// A year database in the oldest single-file layout that the upgrade run takes over: the
// current layout without the tables and columns the run creates, with the columns it widens
// narrow, the older columns and tables it converts and removes, and older indexes. Used by the
// upgrade tests and the upgrade benchmark (no test framework needed).
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace nuvri::test {

// The working context of these files: school 1 ("Deneme MTAL") of the school year 2024-2025 in
// the data root `kok`, working month March 2025.
void yilGuncelleBaglamiKur(const QString& kok);

// Makes the file at `yol` (which must not exist) in that layout, empty.
void yilEskiDuzenOlustur(const QString& yol);

// Fills an older-layout database with `ogrenciSayisi` students (numbers from 1001), two
// attendance months each with the older premium columns, two workplaces, a teacher, the
// older definition lists and the fourteen wage rows of the school year starting in
// September of `ilkYil`.
void yilEskiDuzenVerisiYaz(db::Database& vt, int ogrenciSayisi, int ilkYil);

} // namespace nuvri::test
