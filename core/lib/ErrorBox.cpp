/*
 * Builds the text of the general error box, shows it and decides whether the program goes on.
 * GenelHataMesaji2 only forwards, so GenelHataMesaji holds the one path: compose the text, ask,
 * then either return to the caller or hand over to ProgramiSonlandir.
 */
#include "core/lib/ErrorBox.h"

#include "core/lib/Shutdown.h"
#include "core/lib/SystemHelpers.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace nuvri {

namespace {

// The name set on the application or, without one, the executable's file name up to its last dot:
// "ofis.2.bin" gives "ofis.2".
QString programAdi()
{
    const QString ad = QCoreApplication::applicationName();
    if (!ad.isEmpty())
        return ad;
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace

QString GenelHataMetni(long hataNo, const QString& aciklama, const QString& rutinAdi)
{
    const QString son = QStringLiteral("\n");
    return QStringLiteral(" HATA OLUSAN ") + son + son + QStringLiteral(" Program Adi    : ") +
           programAdi() + son + QStringLiteral(" Rutin Adi      : ") + rutinAdi + son +
           QStringLiteral(" Hata Kodu      : ") + QString::number(hataNo) + son +
           QStringLiteral(" Hata Aciklamasi: ") + son + aciklama + son;
}

void GenelHataMesaji(long hataNo, const QString& aciklama, const QString& rutinAdi,
                     std::optional<bool> devam)
{
    ImlecNormal();
    ui::Message m;
    m.text = GenelHataMetni(hataNo, aciklama, rutinAdi);
    m.title = QStringLiteral("Genel HATA");
    m.buttons = ui::Buttons::OkCancel;
    m.icon = ui::Icon::Critical;
    m.defaultButton = 1;
    const ui::Answer cevap = ui::dialogs().message(m);
    // Each answer but Ok falls through to the end of the program, even when devam was passed.
    if (cevap == ui::Answer::Ok && devam.has_value())
        return;
    ImlecNormal();
    ProgramiSonlandir(HataIleSonlanmaKodu);
}

void GenelHataMesaji2(long hataNo, const QString& aciklama, const QString& rutinAdi,
                      std::optional<bool> devam)
{
    GenelHataMesaji(hataNo, aciklama, rutinAdi, devam);
}

}  // namespace nuvri
