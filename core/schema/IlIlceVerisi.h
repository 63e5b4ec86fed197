// The built-in lists of Turkey's 81 provinces and their districts. The year template carries
// the provinces; the province and district update file (Guncel_il_ilce.mdb) that the program
// ships carries the districts, which the update step adds to each year database. Province
// codes are the plate codes; district codes are fixed once given (schools store them in their
// settings). Source, licence and the code rules: core/schema/data.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <vector>

namespace nuvri::schema {

struct IlKaydi {
    int kod = 0;  // plate code, 1 to 81
    QString ad;   // in Turkish capitals ("ANKARA")
};

struct IlceKaydi {
    int ilKodu = 0;
    int ilceKodu = 0;
    QString ad;  // in Turkish capitals ("ÇANKAYA")
};

// In code order (districts by province, then district code).
const std::vector<IlKaydi>& yerlesikIller();
const std::vector<IlceKaydi>& yerlesikIlceler();

// Adds every built-in province whose code Meb_Il_Tablo of `db` lacks; the rows it has stay
// as they are. Returns the number added. Throws db::Error.
int EksikIlleriEkle(db::Database& db);

// The name of the update file in the program folder.
QString IlIlceGuncellemeDosyasiAdi();  // "Guncel_il_ilce.mdb"

// Fills an empty database as the update file: SabitBilgiler (one row, ililceguncellendi
// empty), Meb_Il_Tablo with the provinces and Meb_Ilce_Tablo with the districts, in one
// transaction. Throws db::Error.
void IlIlceGuncellemeDosyasiniDoldur(db::Database& db);

} // namespace nuvri::schema
