// The sorts of the coordinator list grids: the seven-key sort of their order options, and the
// sort of a click on a column heading.
#pragma once

#include <QList>

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri {

// Seven keys from `ilkKolon` on, wrapping from 7 to 1: 2 gives 2, 3, 4, 5, 6, 7, 1.
QList<int> DonerekSiraAnahtarlari(int ilkKolon);

// Every cell selected and the rows sorted ascending by DonerekSiraAnahtarlari(ilkKolon); keys
// beyond the grid's columns count for nothing.
void DonerekSirala(grid::SpreadGrid& izgara, int ilkKolon);

// A click on the heading of a column below 10: the marked block is cleared and the rows are
// sorted ascending by that column, then by column 1. Other columns are left alone.
void BaslikTiklamasiylaSirala(grid::SpreadGrid& izgara, int kolon);

}  // namespace nuvri
