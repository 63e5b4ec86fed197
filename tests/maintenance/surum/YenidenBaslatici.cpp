// Stands for the program at its restart: hands its own id and the arguments after the first
// to YeniSurumuBaslat, which starts the first argument once this process has ended.
#include "core/lib/Shutdown.h"
#include "maintenance/surum/ProgramGuncelleme.h"

#include <QCoreApplication>
#include <QThread>

#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() < 2)
        return 2;
    // Ending takes a while (the program closes its databases first).
    nuvri::ShutdownHookEkle([] { QThread::msleep(300); });
    nuvri::surum::YeniSurumuBaslat(a.at(1), QStringList{QString::number(::getpid())} + a.mid(2));
    return 1;
}
