// The grid-over-button column.
#include "students/documents/IzgaraSutunu.h"

#include "platform/grid/SpreadGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Gives the grid all spare height and keeps the button at the left; the returned layout has no
// parent, so the caller must add it to one.
QVBoxLayout* IzgaraSutunu(grid::SpreadGrid* izgara, QPushButton* dugme)
{
    auto* s = new QVBoxLayout;
    s->addWidget(izgara, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(dugme);
    alt->addStretch();
    s->addLayout(alt);
    return s;
}

} // namespace nuvri
