/*
 * Registers a factory for the send window and one for the receive window under their class names;
 * each call builds a new window with the parent it is given.
 */
#include "maintenance/cevrimici/CevrimiciYedekPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "maintenance/cevrimici/frmReceiveCalismaFromKemru.h"
#include "maintenance/cevrimici/frmSendCalismaToKemru.h"

namespace nuvri {

void CevrimiciYedekPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("frmSendCalismaToKemru"),
                  [](QWidget* ust) -> QWidget* { return new frmSendCalismaToKemru(ust); });
    PencereKaydet(QStringLiteral("frmReceiveCalismaFromKemru"),
                  [](QWidget* ust) -> QWidget* { return new frmReceiveCalismaFromKemru(ust); });
}

}  // namespace nuvri
