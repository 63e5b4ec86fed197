#include "jobnotice/kit/KitOrtami.h"

#include "core/lib/ImzaliIndirme.h"

#include <QDir>
#include <QEventLoop>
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

namespace {

void bekle(int ms, QEventLoop::ProcessEventsFlags bayraklar)
{
    QEventLoop dongu;
    QTimer::singleShot(ms, &dongu, &QEventLoop::quit);
    dongu.exec(bayraklar);
}

}  // namespace

void PencereyiBekle(int ms)
{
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
