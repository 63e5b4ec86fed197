// Students of the open-high-school program: its school list, school years and terms, the
// students of one term as the 43 columns of the window's grid, and their save into the year's
// OgrenciBilgisi. The program's databases are only read, through the Jet reader's private copy.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace nuvri::aciklise {

constexpr int kSutunSayisi = 43; // grid columns; 1 is the tick, 2 to 43 the record

// The settings database of an installation folder: <folder>/Data/Sabit.Mdb.
QString AcikLiseSabitDosyasi(const QString& klasor);
// The students' database: <folder>/Data/<school position + 1>/<year>/Ogrenci.Mdb; the position
// is 0-based. Existing folders and files are found whatever the letter case of their names.
QString AcikLiseOgrenciDosyasi(const QString& klasor, int okulSirasi, const QString& dersYili);

// Every OkulAdi of SabitBilgiler in table order; throws jet::JetHatasi when the file cannot
// be read.
QStringList AcikLiseOkullari(const QString& sabitDosyasi);
// "2000-2001" up to the pair beginning four years after `buYil`.
QStringList AcikLiseDersYillari(int buYil);
// The distinct terms of Ogrenci, descending.
QStringList AcikLiseDonemleri(const QString& ogrenciDosyasi);
// The students of the term ordered by number, each as the 43 grid texts (index 0 = column 1,
// empty: not ticked).
std::vector<QStringList> AcikLiseOgrencileri(const QString& ogrenciDosyasi, const QString& donem);

struct KayitSatiri {
    QString metin;
    bool basarili = false;
};

struct KayitSonucu {
    std::vector<KayitSatiri> aktarilanlar; // green lines
    std::vector<KayitSatiri> hatalar;      // red lines
    QString hata;                          // a row that could not be stored; nothing was saved then
    bool durduruldu = false;               // the clerk stopped the save: nothing was saved
};

// Adds each ticked row (column 1 = "1") as a new student, in one transaction: a number the
// year holds already is refused (same names: "Sistemde zaten bulunmakta"; other names too),
// the others are added. When a row cannot be stored, nothing is saved and `hata` names it.
// `ilerleme(i, n)` is told before the i-th of n rows; false stops the save, which stores nothing
// (`durduruldu`).
KayitSonucu AcikLiseOgrencileriKaydet(db::Database& yil, const std::vector<QStringList>& satirlar,
                                      const std::function<bool(int, int)>& ilerleme = {});

} // namespace nuvri::aciklise
