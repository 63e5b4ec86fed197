// The record window's bulk age: every student's completed years on a day, from his birth date
// of the identity register (else the school's), written with his number in its key form.
#pragma once

#include "insurance/statustools/SigortaPrimListesi.h"

#include <QDate>
#include <QString>

namespace nuvri {

// The age on `gun` of a "ddmmyyyy" birth date (characters 1-2 day, 3-4 month, 5-8 year):
// the years between, one less until the day after the birthday (on the birthday itself the
// age is not yet raised). Empty when any of the pieces is not a number.
QString KayitYasi(const QString& dogumTarihi, const QDate& gun);

// With the write right, every student gets `ogr_yasi` = KayitYasi on `gun` of his
// `ogr_nufus_dogum_tarihi`, or of `ogr_dogum_tarihi` when that one is empty (a student whose
// date gives no age keeps his), and his number right-aligned in 10 characters where no other
// student has that form; all in one transaction (Basla_Click).
YasAdimiSonucu TopluYasHesapla(bool yazmaHakki, const QDate& gun);

} // namespace nuvri
