// The core's embedded report layouts.
#include "core/pickers/GomuluRaporDuzeni.h"

#include "core/report/BelgeMetinleri.h"
#include "platform/report/LayoutLoader.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

// Loads an embedded report layout and fills in its texts before handing it out, and shows the
// message for a layout that failed.
report::Layout GomuluRaporDuzeni(const QString& klasor, const QString& ad)
{
    const QString dosya = GomuluRaporDosyasi(klasor, ad);
    // An empty path is reported as a LayoutError too, so callers handle a bad name and an
    // unreadable layout in one catch.
    if (dosya.isEmpty())
        throw report::LayoutError(ad, 0, 0, QStringLiteral("Geçersiz rapor adı."));
    report::Layout duzen = report::loadLayout(dosya);
    BelgeMetinleriniDoldur(duzen);
    return duzen;
}

void RaporDuzeniHatasiGoster(const QString& aciklama)
{
    ui::messageBox(QStringLiteral("Rapor hazırlanamadı.\n") + aciklama, ui::Buttons::Ok, ui::Icon::Critical,
                   QStringLiteral("Uyarı"));
}

}  // namespace nuvri
