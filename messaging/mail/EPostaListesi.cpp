/*
 * Keeps the remembered recipients and gathers what a mail window needs at its start. Names come
 * from a direct scan of the file's lines, while single addresses are read and written through
 * INI_OkuYaz.
 */
#include "messaging/mail/EPostaListesi.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "messaging/mail/EPostaAyarlama.h"
#include "settings/school/EPostaAyarlari.h"

#include <QFile>

namespace nuvri {

namespace {

QString bolum()
{
    return QStringLiteral("E-Mail");
}

} // namespace

QString EPostaListesiDosyasi()
{
    return DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("email.lst"));
}

QStringList EPostaListesiAdlari()
{
    QStringList adlar;
    QFile dosya(EPostaListesiDosyasi());
    if (!dosya.open(QIODevice::ReadOnly | QIODevice::Text))
        return adlar;
    // The scan ignores sections: a header such as "[E-Mail]" drops out because it has no "=".
    // Names are not trimmed, so "Ali =x" gives "Ali " with its space.
    for (const QString& satir : QString::fromUtf8(dosya.readAll()).split(u'\n')) {
        const qsizetype esit = satir.indexOf(u'=');
        if (esit >= 0)
            adlar.append(satir.left(esit));
    }
    return adlar;
}

QString EPostaListesiAdresi(const QString& ad)
{
    return INI_OkuYaz(QStringLiteral("GET"), EPostaListesiDosyasi(), bolum(), ad);
}

void EPostaListesineYaz(const QString& ad, const QString& adres)
{
    if (ad.trimmed().isEmpty() || adres.trimmed().isEmpty())
        return;
    INI_OkuYaz(QStringLiteral("WRITE"), EPostaListesiDosyasi(), bolum(), ad, adres);
}

EPostaListeSonucu EMail_Liste(QWidget* sahip)
{
    EPostaListeSonucu sonuc;
    sonuc.adlar = EPostaListesiAdlari();
    // May open the settings window and wait for the user, so the sender's address is read only
    // afterwards.
    sonuc.ayarVar = !EPostaSunucusunuDenetle(sahip).isEmpty();
    if (sonuc.ayarVar)
        sonuc.gonderen = INI_OkuYaz(QStringLiteral("GET"), EPostaAyarDosyasi(), EPostaAyarBolumu(),
                                    QStringLiteral("E-Mail"));
    return sonuc;
}

} // namespace nuvri
