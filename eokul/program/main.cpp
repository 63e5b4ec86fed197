// UI.exe: our e-Okul transfer program (see AktarimUygulamasi.h). Every window of the program
// is registered, so the reading windows the e-Okul window opens by name are found.
#include "app/PencereKayitlari.h"
#include "eokul/program/AktarimUygulamasi.h"
#include "platform/browser/WebBrowser.h"

#include <QApplication>

int main(int argc, char** argv)
{
    nuvri::browser::WebBrowser::PrepareApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nuvri e-Okul Aktarım"));
    nuvri::TumPencereleriKaydet();
    return nuvri::eokul::AktarimProgramiCalistir(QApplication::arguments().mid(1),
                                                 QProcessEnvironment::systemEnvironment());
}
