// A helper of the upgrade tests, run as a process of its own so that a test can end it at any
// moment: upgrades the year database of school 1, school year 2024-2025, in the data root given
// as its argument. Prints "basladi" when the upgrade begins and "tamam" or "hata" when it ends.
#include "core/schema/YilGuncelle.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/core/schema/YilEskiDuzen.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace nuvri;
    QCoreApplication uygulama(argc, argv);
    if (argc != 2)
        return 2;
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    test::yilGuncelleBaglamiKur(QString::fromLocal8Bit(argv[1]));
    std::puts("basladi");
    std::fflush(stdout);
    const bool tamam = schema::YilVeritabaniGuncelle().tamam();
    std::puts(tamam ? "tamam" : "hata");
    std::fflush(stdout);
    TumVeritabanlariniKapat();
    return tamam ? 0 : 1;
}
