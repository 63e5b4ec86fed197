// update.exe: the updater the menu item "Versiyon Güncelle(INTERNET'ten)" starts (see
// maintenance/surum/Guncelleyici.h).
//
// Test hook: with NUVRI_GUNCELLEYICI_KAYDI=<file> no window shows: every question is answered
// Yes, and the file gets one line per message ("mesaj <text>", line breaks as "|") and, in
// place of the restart, "yeniden <program> <arguments>".
#include "core/startup/frmSplash.h"
#include "maintenance/surum/Guncelleyici.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QFile>

#include <optional>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvri"));
    nuvri::BolgeselAyarlariYap();
    const QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    const QString kayit = ortam.value(QStringLiteral("NUVRI_GUNCELLEYICI_KAYDI"));
    if (kayit.isEmpty())
        return nuvri::surum::GuncelleyiciCalistir(QApplication::arguments(), ortam);

    nuvri::ui::ScriptedDialogs diyaloglar;
    for (int i = 0; i < 8; ++i)
        diyaloglar.queueAnswer(nuvri::ui::Answer::Yes);
    QStringList satirlar;
    int kod = 0;
    {
        nuvri::ui::ScopedDialogs kapsam(diyaloglar);
        kod = nuvri::surum::GuncelleyiciCalistir(QApplication::arguments(), ortam,
                                                 [&satirlar](const QString& program, const QStringList& argumanlar) {
                                                     satirlar << QStringLiteral("yeniden ") + program + u' ' +
                                                                     argumanlar.join(u' ');
                                                 });
    }
    QStringList mesajlar;
    for (const auto& m : diyaloglar.messages())
        mesajlar << QStringLiteral("mesaj ") + QString(m.message.text).replace(u'\n', u'|');
    QFile f(kayit);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append))
        f.write((mesajlar + satirlar).join(u'\n').toUtf8() + '\n');
    return kod;
}
