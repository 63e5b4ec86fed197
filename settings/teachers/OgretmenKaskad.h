// Rename and delete of a coordinator teacher. The names are copied into every table that
// refers to a teacher, so both operations rewrite or remove them everywhere, in one
// transaction, and move or remove the teacher's photo.
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace nuvri {

enum class OgretmenDegistirmeSonucu {
    Tamam,
    AdBos,             // the new first name is empty after cleaning
    SoyadBos,          // the new surname is empty after cleaning
    BaskaOgretmenVar,  // another stored teacher already has the new names
    FotoTasinamadi,    // the names were changed, the photo stayed under the old names
};

// Renames the teacher in KoordinatorBilgisi, the duty rows, the tracked forms, the weekly
// hours, the students (coordinator text and the split names) and TblAtananKoord, then moves
// the photo. The new names are trimmed and cleaned (left in the arguments) and checked
// before anything changes. Throws db::Error when the database refuses (nothing changed).
OgretmenDegistirmeSonucu Ogretmen_Bilgileri_Degistir(db::Database& db, const QString& eskiAd,
                                                     const QString& eskiSoyad, QString& yeniAd, QString& yeniSoyad);

// Clears the teacher from the students' coordinator text, deletes the teacher's further
// coordinator rows, tracked forms, duty rows, weekly hours and the teacher row, then removes
// the photo. Throws db::Error when the database refuses (nothing changed).
void OgretmenSil(db::Database& db, const QString& ad, const QString& soyad);

}  // namespace nuvri
