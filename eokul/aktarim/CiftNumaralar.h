// Students of the year who share a school number, or an identity number: the two scans as the
// duplicate-number window lists them (with the new numbers it proposes) and the save of what
// the clerk accepts.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <vector>

namespace nuvri::eokul {

// A row of the list: the stored values (trimmed) and the new ones.
struct CiftNumaraSatiri {
    QString adi;
    QString soyadi;
    QString eskiNo;
    QString eskiTc;
    QString yeniNo;
    QString yeniTc;
};

// The first number the school-number scan gives is this plus one.
inline constexpr qint64 kYeniNumaraTabani = 990000000;

// Each distinct (number, names, identity number) of a number that has more than one, by
// number; the new number counts up from kYeniNumaraTabani + 1 over every listed row, the new
// identity number is the staged student's of that number and names (empty when none).
// Throws db::Error.
std::vector<CiftNumaraSatiri> NumarasiAyniOlanlar(db::Database& yil);

// Each distinct (identity number, names, number) of an identity number that has more than one
// (an empty identity number included); the new values are the stored ones. Throws db::Error.
std::vector<CiftNumaraSatiri> TcKimlikNoAyniOlanlar(db::Database& yil);

struct CiftNumaraKayitSonucu {
    int degisen = 0; // rows whose values changed
    QString hata;    // the failure, naming the student; nothing was written then
};

// In one transaction, for every row whose number or identity number changes: the students of
// that number and names get the new number (right-aligned in 10) and the new identity number
// (an empty one keeps the stored number); their attendance rows of that number and names,
// and the insurance and earlier-workplace rows of their identity number, the new number.
CiftNumaraKayitSonucu CiftNumaralariKaydet(db::Database& yil,
                                           const std::vector<CiftNumaraSatiri>& satirlar);

} // namespace nuvri::eokul

namespace nuvri::eokul {

// A student of the year that e-Okul's staged students lack.
struct KarsilastirmaSatiri {
    QString adi;
    QString soyadi;
    QString numara;
    QString tcKimlikNo;
    QString cikisTarihi; // dd.mm.yyyy; empty unless the stored text has 8 characters
    QString sinif;
    bool ayrildi = false; // a job exit date is stored (shown in red)
};

// The students whose trimmed identity number no staged student has, by first name and
// surname. Throws db::Error.
std::vector<KarsilastirmaSatiri> EOkuldaOlmayanlar(db::Database& yil);

} // namespace nuvri::eokul
