// Small vocabulary of the spread grid: cell types, sort keys and the Windows colour numbers
// (red + 256 × green + 65536 × blue) in which the program states its grid colours.
#pragma once

#include <QColor>

namespace nuvri::grid {

enum class CellType {
    Text,    // free text
    Number,  // shown in the Turkish form "1.234,50"; sorts by value
    Date,    // "dd.MM.yyyy"; sorts by date
    Check,   // a check box; its text is "1" or "0"
    Combo,   // a drop-down list; its text is the chosen item
    Button,  // a push button whose caption is the cell's text
    Static,  // a label: shown, never edited
    Picture, // one of the grid's pictures (setPictures) by the 1-based number in the cell's
             // text; nothing for an empty text or a number without a picture
};

// One key of a multi-key sort: a 1-based column and its direction.
struct SortKey {
    int col = 1;
    bool ascending = true;
};

// The colour presets of the program's grids, as Windows colour numbers.
namespace colours {
constexpr long LightHeader = 9881855;      // light orange: 255, 200, 150
constexpr long LightSelection = 13172735;  // light yellow: 255, 255, 200
constexpr long DarkHeader = 12632256;      // grey 192
constexpr long Black = 0;
constexpr long White = 16777215;
}  // namespace colours

inline QColor colorFromWin(long value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline long winFromColor(const QColor& c)
{
    return long(c.red()) + 256L * c.green() + 65536L * c.blue();
}

}  // namespace nuvri::grid
