/*
 * Reads and writes one logo path per school number in an ini file. Storing and deleting both go
 * through yaz, so they share the check of the write right and the error report.
 */
#include "settings/school/OkulLogosu.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/ui/Dialogs.h"

namespace nuvri {

namespace {

bool yaz(const QString& deger)
{
    if (!YazmaHakkiKontrol())
        return false;
    // For a write, an empty result means success; any other text is the reason, shown to the user.
    const QString sonuc = INI_OkuYaz(QStringLiteral("WRITE"), OkulLogoDosyasi(),
                                     QStringLiteral("logo"), oturum().gOkulNo, deger);
    if (sonuc.isEmpty())
        return true;
    ui::messageBox(QStringLiteral("Logo bilgisi yazılamadı (%1): %2").arg(OkulLogoDosyasi(), sonuc),
                   ui::Buttons::Ok, ui::Icon::Critical, QStringLiteral("Uyarı"));
    return false;
}

} // namespace

QString OkulLogoDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("logo.ini"));
}

QString OkulLogoYolu()
{
    // Trimming turns the single blank that OkulLogoSil stores into an empty path.
    return INI_OkuYaz(QStringLiteral("GET"), OkulLogoDosyasi(), QStringLiteral("logo"),
                      oturum().gOkulNo)
        .trimmed();
}

bool OkulLogoYaz(const QString& yol)
{
    return yaz(yol.trimmed());
}

bool OkulLogoSil()
{
    return yaz(QStringLiteral(" "));
}

} // namespace nuvri
