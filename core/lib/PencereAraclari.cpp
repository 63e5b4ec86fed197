#include "core/lib/PencereAraclari.h"

#include <QPushButton>

namespace nuvri {

QPushButton* PencereDugmesi(QWidget* ust, const QString& ad, const QString& metin)
{
    auto* d = new QPushButton(metin, ust);
    d->setObjectName(ad);
    d->setAutoDefault(true);
    return d;
}

} // namespace nuvri
