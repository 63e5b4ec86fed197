// Rename and delete of a coordinator teacher. The names are copied into every table that
// refers to a teacher, so both operations rewrite or remove them everywhere, in one
// transaction, and move or remove the teacher's photo.
#pragma once

#include "core/lib/EskiAdDenetimi.h"
#include "platform/db/Database.h"

#include <QString>

namespace nuvri {

enum class OgretmenDegistirmeSonucu {
    Tamam,
    AdBos,            // the new first name is empty after cleaning
    SoyadBos,         // the new surname is empty after cleaning
    BaskaOgretmenVar, // another stored teacher already has the new names
    EskiAdBos,        // the old first name or surname is empty: no teacher was on screen
    EskiOgretmenYok,  // no stored teacher has the old names
    FotoTasinamadi,   // the names were changed, the photo stayed under the old names
};

// The old names of a rename (trimmed) checked against the stored teachers, before the clerk is
// asked to confirm: Bos when either is empty, Kayitsiz when no teacher has them. From empty
// names the rename would give the new teacher every duty row, tracked form and weekly-hours row
// without a teacher.
EskiAdDurumu EskiOgretmeniDenetle(db::Database& db, const QString& eskiAd,
                                  const QString& eskiSoyad);

// Renames the teacher in KoordinatorBilgisi, the duty rows, the tracked forms, the weekly
// hours, the students (coordinator text and the split names) and TblAtananKoord, then moves
// the photo. The new names are trimmed and cleaned (left in the arguments) and checked, and
// the old ones checked again (EskiOgretmeniDenetle), before anything changes. Throws db::Error
// when the database refuses (nothing changed).
OgretmenDegistirmeSonucu Ogretmen_Bilgileri_Degistir(db::Database& db, const QString& eskiAd,
                                                     const QString& eskiSoyad, QString& yeniAd, QString& yeniSoyad);

// Clears the teacher from the students' coordinator text, deletes the teacher's further
// coordinator rows, tracked forms, duty rows, weekly hours and the teacher row, then removes
// the photo. Throws db::Error when the database refuses (nothing changed).
void OgretmenSil(db::Database& db, const QString& ad, const QString& soyad);

}  // namespace nuvri
