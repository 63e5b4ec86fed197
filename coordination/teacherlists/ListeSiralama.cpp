// Sorting the coordinator list grids.
#include "coordination/teacherlists/ListeSiralama.h"

#include "core/lib/GridHelpers.h"
#include "platform/grid/SpreadGrid.h"

#include <QTableWidget>

namespace nuvri {

namespace {
// Sorts the coordinator grids by several ascending keys, so that ties in one column are settled by
// the next. The order options use a rotating run of seven columns, a heading click just two.
constexpr int kAnahtarSayisi = 7;
}

QList<int> DonerekSiraAnahtarlari(int ilkKolon)
{
    QList<int> kolonlar;
    // Counts from 0 and adds 1 back: ilkKolon 5 gives 5, 6, 7, then 7 % 7 + 1 = 1, and 2, 3, 4.
    for (int i = 0; i < kAnahtarSayisi; ++i)
        kolonlar << (ilkKolon - 1 + i) % kAnahtarSayisi + 1;
    return kolonlar;
}

void DonerekSirala(grid::SpreadGrid& izgara, int ilkKolon)
{
    SpreadCokluSirala(izgara, DonerekSiraAnahtarlari(ilkKolon));
}

void BaslikTiklamasiylaSirala(grid::SpreadGrid& izgara, int kolon)
{
    if (kolon < 1 || kolon >= 10)
        return;
    izgara.table()->clearSelection();
    izgara.sortRows({grid::SortKey{kolon, true}, grid::SortKey{1, true}});
}

}  // namespace nuvri
