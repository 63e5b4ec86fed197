// The failure message shared by the workplace, district and bank windows.
#include "settings/workplaces/AyarDenetimleri.h"

#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

void KayitHatasiGoster(const QString& islem, const std::exception& hata)
{
    ui::messageBox(KayitHatasiMesaji(islem, hata));
}

// A db::Error gives its own text, other exceptions their what() read as UTF-8. The message always
// says that no record was changed, so callers must use it only when nothing of the failed
// operation remains stored.
ui::Message KayitHatasiMesaji(const QString& islem, const std::exception& hata)
{
    const auto* dbHatasi = dynamic_cast<const db::Error*>(&hata);
    const QString neden = dbHatasi ? dbHatasi->message() : QString::fromUtf8(hata.what());
    return ui::Message::ok(islem + QStringLiteral(" yapılamadı:\r\n") + neden +
                               QStringLiteral("\r\n\r\nHiçbir kayıt değiştirilmedi."),
                           ui::Icon::Critical, QStringLiteral("Uyarı"));
}

}  // namespace nuvri
