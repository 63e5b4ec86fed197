// The failure message shared by the workplace, district and bank windows.
#include "settings/workplaces/AyarDenetimleri.h"

#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

void KayitHatasiGoster(const QString& islem, const std::exception& hata)
{
    const auto* dbHatasi = dynamic_cast<const db::Error*>(&hata);
    const QString neden = dbHatasi ? dbHatasi->message() : QString::fromUtf8(hata.what());
    ui::messageBox(islem + QStringLiteral(" yapılamadı:\r\n") + neden +
                       QStringLiteral("\r\n\r\nHiçbir kayıt değiştirilmedi."),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
}

}  // namespace nuvri
