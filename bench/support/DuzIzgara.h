// The floor of a window's list: the texts the program's grid shows, put the plainest way into a
// bare QTableWidget (one item a cell), so a window's listing is measured against the same rows
// read by the bare engine and the same cells shown by a stock widget.
#pragma once

#include "bench/support/PairedRatio.h"

#include <QStringList>

#include <vector>

class QTableWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::bench {

// The texts of the grid's cells, row by row (each row its columns from the first).
std::vector<QStringList> IzgaraMetinleri(const grid::SpreadGrid& g);

// The cells put into `tablo`, emptied first; the seconds `saat` gives for it.
double DuzTabloyaYaz(QTableWidget& tablo, const std::vector<QStringList>& hucreler,
                     const Saat& saat = DuvarSaati);

} // namespace nuvri::bench
