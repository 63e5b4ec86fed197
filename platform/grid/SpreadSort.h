// How the grid orders rows: number and date cells by value, check cells by their tick,
// everything else as text in Turkish order without regard to case (c < ç, g < ğ, ı < i,
// o < ö, s < ş, u < ü; I/ı and İ/i are case pairs). Empty cells come first.
#pragma once

#include "platform/grid/SpreadTypes.h"

#include <QString>

namespace nuvri::grid {

// At most this many keys take part in one sort.
constexpr int MaxSortKeys = 8;

// Negative, zero or positive as `a` sorts before, with or after `b`.
int compareTurkish(const QString& a, const QString& b);

// A cell's value as the sort sees it.
struct SortValue {
    enum Kind { Empty, Number, Text } kind = Empty;
    double number = 0;
    QString text;
};

SortValue sortValue(const QString& text, CellType type);
int compareSortValues(const SortValue& a, const SortValue& b);

}  // namespace nuvri::grid
