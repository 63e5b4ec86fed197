/*
 * Turns a caught exception into one critical message box that names the operation and the reason.
 */
#include "settings/school/OkulAyarHatasi.h"

#include "platform/db/Error.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

void OkulAyarHatasiGoster(const QString& islem, const std::exception& hata)
{
    const auto* dbHata = dynamic_cast<const db::Error*>(&hata);
    // A db::Error carries its own text; what() of other exceptions is decoded from the local 8-bit
    // encoding.
    const QString neden = dbHata ? dbHata->message() : QString::fromLocal8Bit(hata.what());
    ui::messageBox(QStringLiteral("%1 yapılamadı: %2\nBilgiler değiştirilmedi.").arg(islem, neden),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
}

} // namespace nuvri
