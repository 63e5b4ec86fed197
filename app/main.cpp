// Nuvri: the program a vocational school uses to run its students' workplace training.
#include "app/PencereKayitlari.h"
#include "core/startup/frmSplash.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvri"));
    QApplication::setApplicationVersion(QStringLiteral(NUVRI_VERSION));
    nuvri::TumPencereleriKaydet();
    return nuvri::ProgramiBaslat(QApplication::arguments());
}
