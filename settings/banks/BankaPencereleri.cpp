// Registration of the bank windows.
#include "settings/banks/BankaPencereleri.h"

#include "core/startup/PencereKaydi.h"
#include "settings/banks/Frm_BankaSec.h"
#include "settings/banks/Frm_BankaTanimlari.h"

namespace nuvri {

// Registers a factory for each bank window under its name; a factory creates a new window with the
// parent passed to it.
void BankaPencereleriniKaydet()
{
    PencereKaydet(QStringLiteral("Frm_BankaTanimlari"), [](QWidget* ust) { return new Frm_BankaTanimlari(ust); });
    PencereKaydet(QStringLiteral("Frm_BankaSec"), [](QWidget* ust) { return new Frm_BankaSec(ust); });
}

}  // namespace nuvri
