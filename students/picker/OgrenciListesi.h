// The student picker's list: the students of the year database walked in the order of one of
// four keys between two optional bounds, with the cells as stored; the TC filter; and what a
// choice hands back (the stored number, trimmed: numbers are texts, "0042" is not 42).
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace nuvri {

enum class OgrenciSiralama { Numara, Ad, Soyad, Sinif };

// One listed student: number, workplace, first name, surname, class, age, TC number, as
// stored (Null as empty).
struct OgrenciListeSatiri {
    QStringList hucreler;
};

// The walk of the picker's "&Göster": from the first key not below the start bound (numbers
// by their numeric values; names and classes case-insensitively, both cut to the length of
// the shorter) to the first key past the end bound. In the name and class orders a key below
// the start bound also ends the walk, so the end bound "A" admits every key that begins with
// A. Empty bounds are not used. Database failures reach the caller as db::Error.
std::vector<OgrenciListeSatiri> OgrenciListesiniOku(OgrenciSiralama siralama, const QString& baslangic,
                                                    const QString& bitis);

// -1, 0 or 1 as a key compares with a bound in the given order.
int AnahtarKarsilastir(OgrenciSiralama siralama, const QString& anahtar, const QString& sinir);

// Whether a row with that TC cell stays visible under the filter text (trimmed; empty shows
// every row).
bool TcFiltresindenGecer(const QString& tcHucresi, const QString& filtre);

}  // namespace nuvri
