// Where a grid cell keeps what it has beyond its text (private to the grid layer).
#pragma once

#include <Qt>

namespace nuvri::grid::roles {

constexpr int Type = Qt::UserRole + 1;      // int(CellType), when the cell has its own
constexpr int Items = Qt::UserRole + 2;     // QStringList of a combo cell
constexpr int Decimals = Qt::UserRole + 3;  // int
constexpr int Locked = Qt::UserRole + 4;    // bool
constexpr int DefaultHeader = Qt::UserRole + 5;  // a column header still showing its letter
constexpr int Picture = Qt::UserRole + 6;  // QImage shown in the cell
constexpr int Note = Qt::ToolTipRole;      // the cell's note, shown as its tip

}  // namespace nuvri::grid::roles
