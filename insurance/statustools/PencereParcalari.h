// Small window parts the status-tool windows share: a plain button, a list grid with static
// columns, and the select-all / clear-all button pair over a grid's mark column.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QPushButton;
class QStackedWidget;
class QWidget;

namespace nuvri::grid {
class SpreadGrid;
}

namespace nuvri::sgkaraclari {

// A grid with the given headings and widths, every column static; with `isaretSutunu` the
// first column is a check column.
grid::SpreadGrid* izgara(QWidget* ust, const QString& ad, const QStringList& basliklar,
                         const QList<double>& genislik, bool isaretSutunu);

// Two buttons on top of each other: the one in front marks every row "1" (or "0") in the
// mark column (the first unless given) and brings the other to the front.
QStackedWidget* isaretCifti(QWidget* ust, const QString& secAdi, const QString& kaldirAdi, grid::SpreadGrid* g,
                            int kolon = 1);

} // namespace nuvri::sgkaraclari
