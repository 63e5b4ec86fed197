// What the official form windows share: the panels that a button shows and hides over the
// window, and the workplace grid filled with each workplace's card.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFrame;
class QWidget;

namespace nuvri {

struct IsletmeKarti;
namespace grid {
class SpreadGrid;
}

// A framed panel of the window, hidden until its button shows it.
QFrame* GizliPanel(QWidget* ust, const QString& ad);
// Shows the panel when it is hidden, hides it when it is shown.
void PaneliGosterGizle(QWidget* panel);

// One row per workplace of the records (by name), its cells made from the workplace's card;
// rows for blank names are left out when asked. Database errors reach the caller.
void IsletmeKartlariniListele(
    grid::SpreadGrid& izgara,
    const std::function<QStringList(const QString& ad, const IsletmeKarti& kart)>& hucreler,
    bool bosAdlarHaric = false);

} // namespace nuvri
