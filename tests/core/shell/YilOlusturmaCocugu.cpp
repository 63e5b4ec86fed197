// A program for the kill test of a new school year: in the data root given as its first
// argument it accepts school 1 of the school year given as its second argument, as the
// selection window's OK does, after printing "basladi" on its own line. The test kills it at
// chosen moments; run to its end it prints "tamam" and exits with 0.
#include "core/schema/KurumGuncelle.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/KurumSecimi.h"
#include "platform/ui/Locale.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QDate>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    const QStringList argumanlar = QApplication::arguments();
    if (argumanlar.size() != 3)
        return 2;
    nuvri::ui::setTurkishLocale();
    nuvri::ui::ScriptedDialogs dialoglar;
    nuvri::ui::ScopedDialogs kapsam(dialoglar);
    nuvri::CalismaBaglamiKur(argumanlar.at(1));
    nuvri::schema::KurumVeritabaniGuncelle();

    std::puts("basladi");
    std::fflush(stdout);
    const nuvri::KurumSecimiSonucu sonuc = nuvri::KurumSecimiTamamla(
        argumanlar.at(2), 1, QStringLiteral("Deneme Okulu"), {QStringLiteral("1")}, QDate(2025, 10, 15));
    nuvri::TumVeritabanlariniKapat();
    std::puts(sonuc.tamam() ? "tamam" : qPrintable(sonuc.mesaj));
    std::fflush(stdout);
    return sonuc.tamam() ? 0 : 1;
}
