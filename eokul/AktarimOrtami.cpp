/*
 * Gathers the folders, mirror settings and program environment the transfer code runs with, and
 * gives it a log writer, a private download folder and a repainting pause. VarsayilanAktarimOrtami
 * fills one struct from settings and session, storing PencereyiBekle as its pause; the clock stays
 * unset, so simdi() uses the system time.
 */
#include "eokul/AktarimOrtami.h"

#include "core/lib/ImzaliIndirme.h"
#include "core/startup/OturumBilgisi.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

namespace nuvri::eokul {

void GuncellemeLoguYaz(const AktarimOrtami& ortam, const QString& metin)
{
    if (ortam.anaKlasor.isEmpty())
        return;
    QFile log(ortam.logDosyasi());
    // Append mode creates a missing file but not its folder, so the folder is made only after a
    // first open fails.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append)
        && !(QDir().mkpath(ortam.anaKlasor) && log.open(QIODevice::WriteOnly | QIODevice::Append)))
        return;
    log.write((ortam.simdi().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" - ") + metin + u'\n')
                  .toUtf8());
}

AktarimOrtami VarsayilanAktarimOrtami()
{
    AktarimOrtami o;
    QString ana = UreticiAyari(AktarimKlasoruAyari());
    if (ana.isEmpty())
        ana = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Eokul_Aktarim");
    o.anaKlasor = QDir::cleanPath(ana);
    o.kurulumKlasoru = o.anaKlasor + QStringLiteral("/Zoduzar_Urazoroz");
    o.geciciKlasor = OzelGeciciKlasor(QDir::tempPath());
    const QString sema = UreticiAyari(SunucuSemasiAyari()).toLower();
    // An empty setting keeps the struct's default "https".
    if (!sema.isEmpty())
        o.sema = sema;
    o.onek = UreticiAyari(SunucuOnekiAyari());
    o.alan = UreticiAyari(SunucuAlaniAyari());
    o.anahtar = UreticiAyari(IndirmeAnahtariAyari()).toLatin1();
    const QString bayrak = UreticiAyari(BaslatmaBayragiAyari());
    if (!bayrak.isEmpty())
        o.baslatmaBayragi = bayrak;
    const OturumBilgisi& s = oturum();
    o.programOrtami = {QStringLiteral("NUVRI_ROOT=") + s.gProgramYolu, QStringLiteral("NUVRI_OKUL_NO=") + s.gOkulNo,
                       QStringLiteral("NUVRI_DERS_YILI=") + s.gDersYili};
    o.bekle = PencereyiBekle;
    return o;
}

QString OzelGeciciKlasor(const QString& ust)
{
    const QString klasor = QDir(ust).filePath(QStringLiteral("nuvri-eokul-%1").arg(::getuid()));
    const QByteArray yol = QFile::encodeName(klasor);
    ::mkdir(yol.constData(), 0700);
    // The mkdir result is ignored because the folder may remain from an earlier run; this check
    // decides. lstat does not follow a link, so a link fails S_ISDIR.
    struct stat durum {};
    if (::lstat(yol.constData(), &durum) != 0 || !S_ISDIR(durum.st_mode) || durum.st_uid != ::getuid())
        return {};
    // Mode 0755 & 077 gives 055, so group and others have access and the folder is narrowed to
    // 0700.
    if ((durum.st_mode & 077) != 0 && ::chmod(yol.constData(), 0700) != 0)
        return {};
    return klasor;
}

void PencereyiBekle(int ms)
{
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    // Timers and repaints still run here, so other code can execute before the pause returns.
    dongu.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace nuvri::eokul
