/*
 * Fills the window registry with one factory per window name for the mail and SMS windows. A
 * factory takes the parent widget and builds a new window only when it is called, so registering
 * creates no widget. Other code asks PencereOlustur for the same text, as TopluEMailGoster does
 * with "Frm_TopluEMail", so a name changed here has to change there too.
 */
#include "messaging/MesajPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "messaging/mail/Frm_Email.h"
#include "messaging/mail/Frm_TopluEMail.h"
#include "messaging/mail/frmEmail_gonder.h"
#include "messaging/sms/Frm_OgrenciSms.h"
#include "messaging/sms/Frm_OgretmeneSms.h"
#include "messaging/sms/Frm_SMSSabitBilgiler.h"
#include "messaging/sms/Frm_SMSSendList.h"
#include "messaging/sms/frmMesajKaliplari.h"

namespace nuvri {

// Has to run before the first PencereOlustur call for one of these names; without it
// TopluEMailGoster finds no window and returns false.
void MesajPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_TopluEMail"), [](QWidget* ust) -> QWidget* { return new Frm_TopluEMail(ust); });
    PencereKaydet(QStringLiteral("frmEmail_gonder"), [](QWidget* ust) -> QWidget* { return new frmEmail_gonder(ust); });
    PencereKaydet(QStringLiteral("Frm_Email"), [](QWidget* ust) -> QWidget* { return new Frm_Email(ust); });
    PencereKaydet(QStringLiteral("Frm_SMSSabitBilgiler"),
                  [](QWidget* ust) -> QWidget* { return new Frm_SMSSabitBilgiler(ust); });
    PencereKaydet(QStringLiteral("frmMesajKaliplari"),
                  [](QWidget* ust) -> QWidget* { return new frmMesajKaliplari(ust); });
    PencereKaydet(QStringLiteral("frmMesajKaliplariGiris"),
                  [](QWidget* ust) -> QWidget* { return new frmMesajKaliplariGiris(ust); });
    PencereKaydet(QStringLiteral("Frm_OgrenciSms"), [](QWidget* ust) -> QWidget* { return new Frm_OgrenciSms(ust); });
    PencereKaydet(QStringLiteral("Frm_OgretmeneSms"),
                  [](QWidget* ust) -> QWidget* { return new Frm_OgretmeneSms(ust); });
    PencereKaydet(QStringLiteral("Frm_IsletmeyeSms"),
                  [](QWidget* ust) -> QWidget* { return new Frm_IsletmeyeSms(ust); });
    PencereKaydet(QStringLiteral("Frm_SMSSendList"), [](QWidget* ust) -> QWidget* { return new Frm_SMSSendList(ust); });
}

} // namespace nuvri
