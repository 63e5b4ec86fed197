// Attendance rows of older files kept under the student number read as a whole number: student
// "0042" had its months under "        42", where every part of the program now keys them by the
// stored number text, "      0042". Such a row is this student's only when no row of the month
// lies under the present key and its name copies are those of this student and of no other
// student whose number reads as the same whole number (student "42" has that key as his own).
// Anything else stays as it is: nothing is merged or deleted.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <optional>

namespace nuvri::schema {

// The older key of a stored student number: its digits as a whole number, right-aligned in 10
// characters. Empty when the trimmed number is not all digits or the older key is the present one
// (no leading zero: "42" is keyed "        42" either way).
QString DevamEskiAnahtari(const QString& ogrNo);

// The month row (D_Yil, D_Ay_Kod as stored) that the student `ogrNo` (the stored number; blanks
// around it do not count) has under its older key by the rule above; its rowid, or nothing.
std::optional<qint64> DevamEskiSatiri(db::Database& db, const QString& yil, const QString& ay,
                                      const QString& ogrNo);

// The same row given the present key: true when there was one and it now lies under the present
// key (the padded number text). For a save that found no row of the month.
bool DevamEskiSatiriniAnahtarla(db::Database& db, const QString& yil, const QString& ay,
                                const QString& ogrNo);

// Every row of Ogrenci_Devamsizlik that the rule gives to a student with a leading zero goes to
// that student's present key, in one pass. The count of rows moved.
int DevamEskiAnahtarlariniDuzelt(db::Database& db);

} // namespace nuvri::schema
