/*
 * Gives window captions a version prefix, reads the computer's name with a fallback, and passes
 * the busy pointer on to the dialog service.
 */
#include "core/lib/SystemHelpers.h"

#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QVersionNumber>
#include <QWidget>

namespace nuvri {

QString VersiyonOneki()
{
    // Missing parts of the version read as 0: "2.5" gives "(2.5.0) ", and an unset version
    // "(0.0.0) ".
    const QVersionNumber v = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("(") + QString::number(v.majorVersion()) + QLatin1Char('.') +
           QString::number(v.minorVersion()) + QLatin1Char('.') +
           QString::number(v.microVersion()) + QStringLiteral(") ");
}

QString BaslikVersiyonEkle(const QString& baslik)
{
    // This check also makes a repeated call harmless: the prefix begins with "(" itself, so it is
    // not added twice.
    if (baslik.startsWith(QLatin1Char('(')))
        return baslik;
    return VersiyonOneki() + baslik;
}

void BaslikVersiyonEkle(QWidget* pencere)
{
    if (pencere)
        pencere->setWindowTitle(BaslikVersiyonEkle(pencere->windowTitle()));
}

QString NulaKadarAl(const QString& metin)
{
    const qsizetype nul = metin.indexOf(QChar(0));
    return nul < 0 ? metin : metin.left(nul);
}

QString BilgisayarAdi()
{
    // Cut at the NUL before trimming, so that blanks in front of it go too.
    const QString ad = NulaKadarAl(QSysInfo::machineHostName()).trimmed();
    return ad.isEmpty() ? QStringLiteral("????") : ad;
}

void ImlecBekle()
{
    ui::dialogs().beginBusy();
}

void ImlecNormal()
{
    ui::dialogs().resetBusy();
}

}  // namespace nuvri
