// What the workplace lists share: every workplace card read in one pass, and counts printed
// as empty cells when they are 0.
#pragma once

#include "core/settings/IsletmeKarti.h"

#include <QList>
#include <QString>

namespace nuvri {

// The cards of every workplace (without bank and student counts), in name order, or with
// `tabloSirasi` in the table's stored order.
QList<IsletmeKarti> IsletmeKartlari(bool tabloSirasi = false);

// A count as printed on the lists: empty when it is not greater than 0.
QString SifirsizSayi(qint64 sayi);
// The same for a count held as text ("0" and "" are empty; any other text stays).
QString SifirsizSayi(const QString& sayi);

} // namespace nuvri
