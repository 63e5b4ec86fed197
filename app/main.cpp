// Nuvri: the program a vocational school uses to run its students' workplace training.
#include "core/lib/DataRoot.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvri"));
    // Turkish number and date formats for this program only; the machine's settings stay as they are.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));

    const QString root = nuvri::resolveDataRoot(QApplication::arguments());
    QDir().mkpath(root);

    QMainWindow window;
    window.setObjectName(QStringLiteral("ANA_FORM"));
    window.setWindowTitle(QStringLiteral("Nuvri"));
    window.resize(1024, 700);
    window.show();
    return app.exec();
}
