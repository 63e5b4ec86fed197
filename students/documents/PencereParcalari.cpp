// The shared window pieces.
#include "students/documents/PencereParcalari.h"

#include "platform/grid/SpreadGrid.h"

#include <QDate>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvri {

// Assembles two small widget pieces for the document windows: a grid stacked over a left-aligned
// button, and a calendar date field.
QVBoxLayout* IzgaraSutunu(grid::SpreadGrid* izgara, QPushButton* dugme)
{
    auto* s = new QVBoxLayout;
    // The stretch factor of 1 gives the grid the spare height, so the button row stays low.
    s->addWidget(izgara, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(dugme);
    alt->addStretch();
    s->addLayout(alt);
    return s;
}

QDateEdit* TarihSecici(QWidget* ust, const char* ad)
{
    auto* d = new QDateEdit(QDate::currentDate(), ust);
    d->setObjectName(QString::fromLatin1(ad));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

} // namespace nuvri
