/*
 * Fills in the kit's default places and offers the helpers that the kit code shares: the log line,
 * the in-use test, two pauses and the process names. Both pauses run a local event loop and differ
 * in whether user input is handled meanwhile.
 */
#include "jobnotice/kit/KitOrtami.h"

#include "core/lib/ImzaliIndirme.h"
#include "platform/proc/Process.h"

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace nuvri::sigortakiti {

KitOrtami VarsayilanKitOrtami()
{
    KitOrtami o;
    o.kitKoku = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zerumbo_kit");
    o.kitKlasoru = o.kitKoku + QStringLiteral("/zerumbo");
    o.geciciKlasor = QDir::tempPath();
    o.sunucu = KlasorAdresi(UreticiAyari(SunucuAyari()));
    o.bekle = PencereyiBekle;
    return o;
}

void KitLogYaz(const KitOrtami& ortam, const QString& metin)
{
    if (!QFileInfo(ortam.kitKlasoru).isDir())
        return;
    QFile log(ortam.logDosyasi());
    // A log that cannot be opened is passed over silently, so logging does not stop the work it
    // describes.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    log.write((QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")) + QStringLiteral(" - ")
               + metin + u'\n')
                  .toUtf8());
}

bool DosyaKullanimdaMi(const QString& yol)
{
    // A folder or a missing path gives false before the processes are searched.
    return QFileInfo(yol).isFile() && !proc::processesUsing(yol).isEmpty();
}

namespace {

void bekle(int ms, QEventLoop::ProcessEventsFlags bayraklar)
{
    QEventLoop dongu;
    // The loop is the timer's context object, so the timer cannot fire into a loop that is already
    // gone.
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec(bayraklar);
}

}  // namespace

void PencereyiBekle(int ms)
{
    // Input that arrives during the pause is not lost; Qt delivers it once events are processed
    // without this flag.
    bekle(ms, QEventLoop::ExcludeUserInputEvents);
}

void GirdiyleBekle(int ms)
{
    bekle(ms, QEventLoop::AllEvents);
}

const QStringList& KitSurecAdlari()
{
    static const QStringList adlar = {QStringLiteral("python.exe"),     QStringLiteral("pythonw.exe"),
                                      QStringLiteral("chromedriver.exe"), QStringLiteral("helper.exe"),
                                      QStringLiteral("quenvira.exe"),   QStringLiteral("SigortaliTescil.exe")};
    return adlar;
}

}  // namespace nuvri::sigortakiti
