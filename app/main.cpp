// Nuvri: the program a vocational school uses to run its students' workplace training.
#include "core/lib/DataRoot.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/ui/Locale.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvri"));
    QApplication::setApplicationVersion(QStringLiteral(NUVRI_VERSION));
    // Turkish number and date formats for this program only; the machine's settings stay as they are.
    nuvri::ui::setTurkishLocale();

    nuvri::CalismaBaglamiKur(nuvri::resolveDataRoot(QApplication::arguments()));

    QMainWindow window;
    window.setObjectName(QStringLiteral("ANA_FORM"));
    window.setWindowTitle(QStringLiteral("Nuvri"));
    window.resize(1024, 700);
    window.show();
    const int code = app.exec();
    nuvri::TumVeritabanlariniKapat();
    return code;
}
