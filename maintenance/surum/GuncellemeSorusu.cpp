/*
 * Asks whether to update, starts the updater from the data root as a separate process and then
 * ends this program. What the updater has to know travels with the start, as arguments and
 * environment variables that GuncelleyiciCalistir reads back. A No, a missing updater or a failed
 * start returns false and leaves the program running.
 */
#include "maintenance/surum/GuncellemeSorusu.h"

#include "core/lib/Shutdown.h"
#include "core/lib/SystemHelpers.h"
#include "core/startup/MenuCalistir.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/surum/Guncelleyici.h"
#include "platform/proc/Process.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace nuvri::surum {

bool GuncellemeSorusu()
{
    const QString baslik = QStringLiteral("KEMRU");
    if (ui::messageBox(QStringLiteral("Programınızı GÜNCELLEMEK istiyor musunuz?\n"
                                      "(Bu programı kullanabilmek için bilgisayarın internete bağlı olması gerekir.)"),
                       ui::Buttons::YesNo, ui::Icon::Question, baslik) != ui::Answer::Yes)
        return false;
    const QString kok = oturum().gProgramYolu;
    const QString guncelleyici = DosyaYoluHarfDuyarsiz(kok, QStringLiteral("update.exe"));
    if (!QFileInfo(guncelleyici).isFile()) {
        ui::messageBox(QStringLiteral("Güncelleme programınız bulunamadı."), ui::Buttons::Ok, ui::Icon::Critical, baslik);
        return false;
    }
    proc::StartOptions secenek;
    secenek.workingFolder = kok;
    secenek.hidden = false;
    // What the updater replaces and starts again: this program, of this version, on this data root.
    secenek.environment = {GuncelleyiciKokDegiskeni() + u'=' + kok,
                           GuncelleyiciProgramDegiskeni() + u'=' + QCoreApplication::applicationFilePath(),
                           GuncelleyiciSurumDegiskeni() + u'=' + ProgramSurumu()};
    QString neden;
    // The key and the program number must keep this order: the receiving side expects them at
    // positions 1 and 2, after the program's name.
    if (!proc::startDetached(guncelleyici, {GuncelleyiciAnahtari(), gProgramNo()}, secenek, nullptr, &neden)) {
        ui::messageBox(neden, ui::Buttons::Ok, ui::Icon::Critical, baslik);
        return false;
    }
    // Comes only after a successful start, otherwise the user would be left with neither program.
    ProgramiSonlandir(0);
    return true;
}

}  // namespace nuvri::surum
