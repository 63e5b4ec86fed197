/*
 * Answers questions about the program's processes from a fresh process list each time, so no
 * process ids are kept between calls. The image name and the install folder together select the
 * processes. The waiting function repeats the same test that callers use directly, and moves the
 * wait window on between two tests.
 */
#include "eokul/AktarimSurecleri.h"

#include "eokul/BeklemePenceresi.h"
#include "platform/proc/Process.h"

#include <QElapsedTimer>
#include <QStringList>

namespace nuvri::eokul {

bool IslemCalisiyorMu(const AktarimOrtami& ortam, const QString& imajAdi)
{
    return !proc::processesNamedIn(imajAdi, ortam.kurulumKlasoru).isEmpty();
}

void IslemSonlandir(const AktarimOrtami& ortam, const QString& imajAdi)
{
    // The whole tree of each: the children are gathered before their parent goes, as they
    // would belong to another parent afterwards.
    QList<qint64> kimlikler;
    for (const proc::ProcessInfo& p : proc::processesNamedIn(imajAdi, ortam.kurulumKlasoru)) {
        kimlikler << p.pid;
        kimlikler << proc::descendants(p.pid);
    }
    QStringList yazilan;
    for (const qint64 pid : kimlikler) {
        proc::sendSignal(pid, proc::Signal::Kill);
        yazilan << QString::number(pid);
    }
    // The log line is written even when nothing was found; the list of ids then reads "yok".
    GuncellemeLoguYaz(ortam, QStringLiteral("TASKKILL: ") + imajAdi + QStringLiteral(" (") + ortam.kurulumKlasoru
                                 + QStringLiteral(") süreçler: ") + (yazilan.isEmpty() ? QStringLiteral("yok") : yazilan.join(u',')));
}

bool IslemBaslamasiniBekle(const AktarimOrtami& ortam, const QString& imajAdi, int saniye)
{
    QElapsedTimer sure;
    sure.start();
    for (;;) {
        // Tested before the first pause, so a process that already runs returns at once without
        // moving the bar.
        if (IslemCalisiyorMu(ortam, imajAdi))
            return true;
        BeklemeAdimiDondur();
        ortam.duraklat(150);
        // A last look after the limit catches a process that appeared during the final pause. With
        // 5 seconds the limit is 5000 ms; with 0 the loop ends only when the process is seen.
        if (saniye > 0 && sure.elapsed() >= saniye * 1000LL)
            return IslemCalisiyorMu(ortam, imajAdi);
    }
}

}  // namespace nuvri::eokul
