// Rebuilds the monthly insurance rows (Ogrenci_SGK) from the values the older layout kept on
// the students' attendance rows, without computing anything anew.
#pragma once

#include "platform/db/Database.h"

#include <QStringList>

namespace nuvri::schema {

struct SgkYenidenKurmaSonucu {
    int eklenenSatir = 0;
    // Attendance rows whose key (TC number, year, month, workplace, entry date) another row
    // had taken already; each as "<student number> <year>/<month>". The first row kept it.
    QStringList cakisanlar;
};

// Replaces every row of Ogrenci_SGK of `db` in one transaction: on failure the table is as it
// was and db::Error is thrown.
SgkYenidenKurmaSonucu OGRENCI_SGK_TABLOSU_OLUSTUR(db::Database& db);
// The same on the context's year database.
SgkYenidenKurmaSonucu OGRENCI_SGK_TABLOSU_OLUSTUR();

// ddmmyyyy (trimmed, at least 8 characters) as yyyymmdd; anything shorter gives "".
QString GunAyYilTarihiCevir(const QString& metin);

} // namespace nuvri::schema
