// The program's own start (ProgramiBaslat) for the single-copy tests, with one addition: once
// the single-copy check has let it through it prints "acildi" on its own line, and the main
// window and its login follow as usual. A copy the check stops ends without printing it. The
// arguments are the program's (--root DIR).
#include "core/startup/frmSplash.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvri"));
    nuvri::AcilisIsiKaydet(QStringLiteral("test"), [] {
        std::puts("acildi");
        std::fflush(stdout);
    });
    return nuvri::ProgramiBaslat(QApplication::arguments());
}
