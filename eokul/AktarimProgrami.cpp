/*
 * Takes one request from the guard against re-entry to a running process. The public entry sets
 * the busy flag and calls ac, which prepares the installation, checks the program file, and asks
 * before it ends a copy that already runs. Only then does baslat launch the program and poll for
 * its process. The file check has to follow the preparation, since that step may be what puts the
 * file there.
 */
#include "eokul/AktarimProgrami.h"

#include "eokul/AktarimKurulumu.h"
#include "platform/proc/Process.h"
#include "platform/ui/Dialogs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <exception>

namespace nuvri::eokul {

namespace {

const QString kProgram = QStringLiteral("UI.exe");

// Set while a start runs, so a second request during its waits returns at once.
bool& mesgul()
{
    // One flag for the whole process, handed out by reference so that the entry both tests and
    // sets it.
    static bool m = false;
    return m;
}

void uyari(const QString& metin)
{
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning);
}

void baslat(const AktarimOrtami& ortam, const QString& sayfa)
{
    BeklemePenceresiAc(50);
    proc::StartOptions secenek;
    secenek.workingFolder = ortam.kurulumKlasoru;
    secenek.hidden = false;
    secenek.environment = ortam.programOrtami;
    const QStringList argumanlar = {QStringLiteral("--app-dir=") + ortam.kurulumKlasoru, ortam.baslatmaBayragi,
                                    QStringLiteral("--open=") + sayfa};
    // An archive made elsewhere may carry no permission bits: the program must be runnable.
    const QString program = ortam.programDosyasi();
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner | QFile::ExeUser);
    QString neden;
    if (!proc::startDetached(program, argumanlar, secenek, nullptr, &neden)) {
        // The wait window is closed before the warning here and after the wait below, so no
        // message appears while the bar is still up.
        BeklemePenceresiKapat();
        uyari(QStringLiteral("UI.exe başlatılamadı. Lütfen tekrar deneyin.\n") + neden);
        return;
    }
    // The launch is detached, so its success alone does not show that the program stays up; the
    // process list is asked instead.
    const bool goruldu = IslemBaslamasiniBekle(ortam, kProgram, ortam.baslamaSuresi);
    BeklemePenceresiKapat();
    // Two failures are told apart: the process was not seen within the time, or it was seen and
    // had gone again by this second look.
    if (!goruldu)
        uyari(QStringLiteral("UI.exe belirlenen sürede başlamadı."));
    else if (!IslemCalisiyorMu(ortam, kProgram))
        uyari(QStringLiteral("UI.exe başlatılamadı. Lütfen tekrar deneyin."));
}

void ac(const AktarimOrtami& ortam, const QString& sayfa)
{
    AktarimKurulumu kurulum(ortam);
    if (!kurulum.AktarimProgramiHazirla())
        return;
    if (!QFileInfo(ortam.programDosyasi()).isFile()) {
        ui::messageBox(QStringLiteral("Aktarım Programı dosyası bulunamadı!\n\n") + ortam.programDosyasi(), ui::Buttons::Ok,
                       ui::Icon::Critical, QStringLiteral("Hata"));
        return;
    }
    if (IslemCalisiyorMu(ortam, kProgram)) {
        const ui::Answer cevap = ui::messageBox(QStringLiteral("Aktarım Programı zaten açık. Yeniden başlatılsın mı?"),
                                                ui::Buttons::YesNo, ui::Icon::Question,
                                                QStringLiteral("Aktarım Programı"), 2);
        if (cevap != ui::Answer::Yes)
            return;
        IslemSonlandir(ortam, kProgram);
        QElapsedTimer sure;
        sure.start();
        // The process list is polled until it is empty or the limit in seconds has passed: a value
        // of 5 gives 5000 ms. The start follows in either case.
        while (IslemCalisiyorMu(ortam, kProgram) && sure.elapsed() < ortam.sonlandirmaSuresi * 1000LL)
            ortam.duraklat(200);
    }
    baslat(ortam, sayfa);
}

}  // namespace

void AktarimProgramiAc(const AktarimOrtami& ortam, const QString& sayfa)
{
    if (mesgul())
        return;
    mesgul() = true;
    try {
        ac(ortam, sayfa);
    } catch (const std::exception&) {
        // An exception can leave baslat before it closes the wait window, so it is closed here,
        // and the flag below is cleared for the next request.
        BeklemePenceresiKapat();
    }
    mesgul() = false;
}

}  // namespace nuvri::eokul
