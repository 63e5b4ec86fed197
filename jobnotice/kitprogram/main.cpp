// The helper kit's program: serves the query channel when started as quenvira, the
// browser-automation channel under any other name; the kit folder is the program's own.
#include "jobnotice/kitprogram/KitProgrami.h"
#include "platform/browser/WebBrowser.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv)
{
    nuvri::browser::WebBrowser::PrepareApplication();
    QApplication app(argc, argv);
    const QFileInfo kendisi(QCoreApplication::applicationFilePath());
    const auto rol = kendisi.completeBaseName().compare(QStringLiteral("quenvira"), Qt::CaseInsensitive) == 0
                         ? nuvri::sigortakiti::KitProgrami::Rol::Sorgu
                         : nuvri::sigortakiti::KitProgrami::Rol::Tarayici;
    nuvri::sigortakiti::KitProgrami program(rol, kendisi.absolutePath());
    return app.exec();
}
