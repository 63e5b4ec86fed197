// The monthly insurance rows Ogrenci_SGK: the engine's writer, the readers of one stored
// period and of a student's month, the deletion every recomputation starts with, and the
// premium arithmetic shared by the computation and the readers.
#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

namespace nuvri {

// Adds the frame's computed period to Ogrenci_SGK (never replaces: the month is deleted
// first). Nothing is written after an error text; a period without a TC number or workplace
// gets the error text "TC Kimlik Numarası Girilmemiş" or "İşletme Girilmemiş" instead of a
// row. gHesapYapildi becomes True only once the row is stored. A row that would repeat the
// key of one already stored (same workplace name and entry date in the month) is refused
// with its message box and listed in gKayitHatalari as refused; the caller goes on, so the
// function returns true. Any other failed store goes to gKayitHatalari and returns false.
bool SGKSatiriYaz();

// Reads the stored row of period gDonemSirasi (TC number, workplace, entry date, working year
// and month) into the frame's results, with the premiums computed at the current rates.
// gHesapYapildi tells whether a row was found.
void KayitliSGKSonucuOku();

// Sums the stored rows of gHesapTcKimlikNo for the working year and month into the frame:
// the day counts, the wage base, the daily wages into gGunlukUcret16Alti; the reason codes and
// the job dates are those of the last row in entry-date order.
void SGKAyToplamlariniOku();

// A student's sums of a month as SGKAyToplamlariniOku leaves them in the frame.
struct SGKAyToplami {
    int sgkGunu = 0;
    int devamsizlikSayisi = 0;
    int raporSayisi = 0;
    int izinSayisi = 0;
    int karantinaSayisi = 0;
    int eksikGunSayisi = 0;
    double aylikUcret = 0;
    double gunlukUcret = 0;
    QString eksikGunNedeni;     // of the last row in entry-date order
    QString istenCikisNedeni;
    QVariant iseGirisTarihi;    // of the last row, as stored
    QVariant istenCikisTarihi;
    int satirSayisi = 0;        // the rows summed
};

// The sums of a month for every student of the working year database, keyed by the TC number
// as the rows hold it, from one read of the month's rows: for each student what
// SGKAyToplamlariniOku gives. A student without rows is not in the map (zeros and empty texts).
// For lists of many students; throws db::Error.
QHash<QString, SGKAyToplami> SGKAyToplamlariniTopluOku(int yil, int ay);

// Deletes the student's Ogrenci_SGK rows of a month; throws db::Error, changing nothing, on
// failure. Returns the number of rows deleted.
int SGKAySatirlariniSil(const QString& tcKimlikNo, int yil, int ay);

// A premium of a wage base at a rate in percent, as a currency amount rounded to the kuruş.
double SGKPrimiHesapla(double aylikUcret, float oran);

// The message of a period whose row would repeat another row's key (same workplace name and
// entry date in the month).
QString AyniIsyeriMesaji(const QString& ogrNo, const QString& adi, const QString& soyadi);

} // namespace nuvri
