// A program for the kill test of a restore: in the data root given as its first argument it
// restores the slot archive given as its second, as the restore window does, after printing
// "basladi" on its own line. With "adim <n>" it kills itself just before step n of the
// replacement, with "yavas <ms>" each step waits that long (the test kills it at moments of
// its choice), with "say" it prints the number of steps at the end, with "arsivci <program>" the
// restore runs that program as its archiver. Run to its end it prints "tamam" and exits with 0.
#include "core/startup/GeriYuklemeGunlugu.h"
#include "core/startup/AcikVeritabanlari.h"
#include "maintenance/YedekArsivi.h"
#include "platform/ui/Locale.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    const QStringList argumanlar = QApplication::arguments();
    if (argumanlar.size() < 4)
        return 2;
    nuvri::ui::setTurkishLocale();
    nuvri::ui::ScriptedDialogs dialoglar;
    nuvri::ui::ScopedDialogs kapsam(dialoglar);
    nuvri::CalismaBaglamiKur(argumanlar.at(1));

    const QString kip = argumanlar.at(3);
    const int deger = argumanlar.value(4).toInt();
    if (kip == u"arsivci")
        nuvri::ArsivciPrograminiAyarla(argumanlar.value(4));
    int adimlar = 0;
    nuvri::GeriYuklemeAdimKancasiKur([&](int adim) {
        adimlar = adim + 1;
        if (kip == u"adim" && adim == deger)
            ::kill(::getpid(), SIGKILL);
        if (kip == u"yavas")
            QThread::msleep(static_cast<unsigned long>(deger));
    });
    std::puts("basladi");
    std::fflush(stdout);
    const nuvri::GeriYuklemeSonucu sonuc = nuvri::GeriYukle(
        argumanlar.at(1), argumanlar.at(2), [](const nuvri::GeriYuklemeSorusu&) { return true; });
    if (sonuc.durum != nuvri::GeriYuklemeDurumu::Tamam) {
        std::puts(qPrintable(sonuc.mesaj));
        return 1;
    }
    if (kip == u"say")
        std::printf("%d\n", adimlar);
    std::puts("tamam");
    std::fflush(stdout);
    return 0;
}
