// A program for the kill test of the Jet conversion: in the data root given as its first
// argument it opens the database file given (relative to the root) as its second, as any part
// of the program opens one of its own files, after printing "basladi" on its own line. The test
// kills it at chosen moments; run to its end it prints "tamam" and exits with 0.
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    const QStringList argumanlar = QCoreApplication::arguments();
    if (argumanlar.size() != 3)
        return 2;
    nuvri::CalismaBaglamiKur(argumanlar.at(1));
    std::puts("basladi");
    std::fflush(stdout);
    try {
        nuvri::db::Database::open(QDir(argumanlar.at(1)).filePath(argumanlar.at(2))).close();
    } catch (const nuvri::db::Error& e) {
        std::puts(qPrintable(e.message()));
        return 1;
    }
    std::puts("tamam");
    std::fflush(stdout);
    return 0;
}
