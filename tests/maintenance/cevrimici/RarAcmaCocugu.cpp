// A program for the test that unar dies with the program that started it: it opens the RAR work
// given as its first argument into the folder given as its second, after printing "basladi" on
// its own line, with the password "Gizli1"; the test kills it while unar works.
#include "maintenance/cevrimici/CevrimiciYedek.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    const QStringList argumanlar = QCoreApplication::arguments();
    if (argumanlar.size() < 3)
        return 2;
    std::puts("basladi");
    std::fflush(stdout);
    const nuvri::CalismaAcmaSonucu s =
        nuvri::rarCalismasiniAc(argumanlar.at(1), QStringLiteral("Gizli1"), argumanlar.at(2));
    std::puts(qPrintable(s.hata));
    return s.basarili ? 0 : 1;
}
