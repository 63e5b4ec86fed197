// Nuvri: the program a vocational school uses to run its students' workplace training.
#include "app/PencereKayitlari.h"
#include "core/startup/frmSplash.h"
#include "maintenance/cevrimici/CevrimiciYedek.h"
#include "platform/browser/WebBrowser.h"

#include <QApplication>
#include <QTextStream>

#include <cstring>

#include <unistd.h>

int main(int argc, char* argv[])
{
    // "--cevrimici-sifre": the online backup's access password, typed at the terminal and
    // stored sealed; no window.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cevrimici-sifre") == 0) {
            QCoreApplication app(argc, argv);
            QTextStream giris(stdin);
            QTextStream cikti(stderr);
            return nuvri::CevrimiciSifreGirisi(QCoreApplication::arguments(), giris, cikti, ::isatty(STDIN_FILENO));
        }
    }
    nuvri::browser::WebBrowser::PrepareApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvri"));
    QApplication::setApplicationVersion(QStringLiteral(NUVRI_VERSION));
    nuvri::TumPencereleriKaydet();
    return nuvri::ProgramiBaslat(QApplication::arguments());
}
