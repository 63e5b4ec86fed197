// The student grid of the lists: no tick column, every row is a student to print. Columns:
// the stored number (sorted by value), first name, surname, class, a hidden empty column,
// field and branch, workplace, then the window's own.
#pragma once

#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

namespace liste_sutunu {
constexpr int Numara = 1;
constexpr int Adi = 2;
constexpr int Soyadi = 3;
constexpr int Sinif = 4;
constexpr int AlanDal = 6;
constexpr int Isyeri = 7;
} // namespace liste_sutunu

grid::SpreadGrid* ListeOgrenciIzgarasi(QWidget* ust, const QString& ad,
                                       const QStringList& ekBasliklar = {},
                                       const QList<double>& ekGenislikler = {});

// Fills a class tick grid (1 tick, 2 class code, 3 level): the distinct stored class codes
// that are not the empty text, unticked, by level, then code.
void SinifSeviyeIzgarasiDoldur(grid::SpreadGrid& izgara);

// Columns 1 to 7 for the student the recordset stands on (every value trimmed).
QStringList ListeOgrenciHucreleri(const db::Recordset& rs);

} // namespace nuvri
