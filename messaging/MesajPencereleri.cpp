#include "messaging/MesajPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "messaging/mail/Frm_Email.h"
#include "messaging/mail/Frm_TopluEMail.h"
#include "messaging/mail/frmEmail_gonder.h"

namespace nuvri {

void MesajPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_TopluEMail"), [](QWidget* ust) -> QWidget* { return new Frm_TopluEMail(ust); });
    PencereKaydet(QStringLiteral("frmEmail_gonder"), [](QWidget* ust) -> QWidget* { return new frmEmail_gonder(ust); });
    PencereKaydet(QStringLiteral("Frm_Email"), [](QWidget* ust) -> QWidget* { return new Frm_Email(ust); });
}

} // namespace nuvri
