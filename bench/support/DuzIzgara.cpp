/*
 * Copies a grid's texts out once, then times filling a bare table widget with them, so reading the
 * grid stays outside the measured time.
 */
#include "bench/support/DuzIzgara.h"

#include "platform/grid/SpreadGrid.h"

#include <QTableWidget>

namespace nuvri::bench {

std::vector<QStringList> IzgaraMetinleri(const grid::SpreadGrid& g)
{
    std::vector<QStringList> satirlar;
    satirlar.reserve(std::size_t(g.maxRows()));
    // The grid counts from 1 and the vector from 0: cell (1, 1) lands in satirlar[0][0].
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList s;
        s.reserve(g.maxCols());
        for (int c = 1; c <= g.maxCols(); ++c)
            s << g.text(r, c);
        satirlar.push_back(std::move(s));
    }
    return satirlar;
}

double DuzTabloyaYaz(QTableWidget& tablo, const std::vector<QStringList>& hucreler,
                     const Saat& saat)
{
    const double basla = saat();
    tablo.clearContents();
    tablo.setRowCount(int(hucreler.size()));
    // The first row sets the width for all, so rows should be equally long, as IzgaraMetinleri
    // makes them.
    tablo.setColumnCount(hucreler.empty() ? 0 : int(hucreler.front().size()));
    for (int r = 0; r < int(hucreler.size()); ++r) {
        const QStringList& s = hucreler[std::size_t(r)];
        for (int c = 0; c < s.size(); ++c)
            tablo.setItem(r, c, new QTableWidgetItem(s[c]));
    }
    return saat() - basla;
}

} // namespace nuvri::bench
