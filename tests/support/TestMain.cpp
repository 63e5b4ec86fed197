// main() of every test executable: an offscreen Qt application with the Turkish locale,
// as the program itself sets it, then GoogleTest. The offscreen screen is the one most school
// PCs have, 1366×768.
#include "platform/browser/WebBrowser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" NUVRI_SOURCE_DIR "/tests/support/ekran-1366x768.json");
    nuvri::browser::WebBrowser::PrepareApplication();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
