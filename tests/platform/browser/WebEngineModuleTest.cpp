// The browser without the engine's module: it says so where the page would be, and every page
// fails as one that did not load. Once the module is found again, browsers show pages.
#include "platform/browser/WebBrowser.h"
#include "platform/browser/WebEngineInterface.h"
#include "platform/browser/clsEOkul.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QTemporaryDir>

using namespace nuvri::browser;

namespace {

// Makes the browser look for its engine module in a chosen file for as long as an object of this
// type lives; the destructor goes back to the usual search. The test does this with three unusable
// files and expects a message in place of the page, and failed loads that still send their signals
// and end the waiting. Afterwards it loads a page with the real module in the same process, so an
// earlier failure may not be remembered.
struct ModuleForTesting {
    explicit ModuleForTesting(const QString& file) { setWebEngineModuleForTesting(file); }
    ~ModuleForTesting() { setWebEngineModuleForTesting(QString()); }
};

TEST(WebEngineModule, ABrowserWithoutItsModuleSaysSoAndItsPagesFailToLoad)
{
    // Set before the first browser is made, since the engine reads it when it starts.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // It has the module's file name but holds plain text, so it is found and then cannot be
    // loaded.
    const QString notALibrary = folder.filePath(QStringLiteral("nuvri_web_engine.so"));
    {
        QFile f(notALibrary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bu bir kitaplık değil");
    }
    // The three cases fail at different steps: no file, a file that is no library, and a real
    // library without the factory function. Each message must name what was wrong.
    struct Case {
        const char* what;
        QString file;
        QString said;  // a part of the message
    } cases[] = {
        {"missing", folder.filePath(QStringLiteral("yok/nuvri_web_engine.so")),
         QStringLiteral("nuvri_web_engine.so dosyası bulunamadı (bakılan yerler: ") + folder.path()},
        {"not a library", notALibrary, notALibrary},
        {"without the entry", QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6"),
         QStringLiteral("nuvri_web_engine_factory")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared before the browser, so that it is destroyed after it and the chosen file stays
        // in force for the browser's whole life.
        ModuleForTesting module(c.file);
        WebBrowser web;
        web.resize(800, 600);
        web.show();
        const QList<QLabel*> labels = web.findChildren<QLabel*>();
        // An ASSERT, because first() may not be called on an empty list.
        ASSERT_EQ(labels.size(), 1);
        EXPECT_TRUE(labels.first()->text().startsWith(u"Web tarayıcısı bileşeni yüklenemedi: ")) << labels.first()->text().toStdString();
        EXPECT_TRUE(labels.first()->text().contains(c.said)) << labels.first()->text().toStdString();

        int progress = 0, completed = 0, navigated = 0;
        QObject::connect(&web, &WebBrowser::ProgressChange, &web, [&] { ++progress; });
        QObject::connect(&web, &WebBrowser::DocumentComplete, &web, [&] { ++completed; });
        QObject::connect(&web, &WebBrowser::NavigateComplete, &web, [&] { ++navigated; });
        EOkul().setWebBrowser(&web);
        const QString address = QStringLiteral("https://127.0.0.1:9/SigortaliTescil/amp/loginldap");
        EXPECT_EQ(EOkul().WebConn(address), u"HATA");
        EXPECT_FALSE(EOkul().WebSayfasiAc(address));
        EXPECT_TRUE(EOkul().mCancelInternetConn);
        EXPECT_EQ(EOkul().mWURL, QString());
        EXPECT_FALSE(web.Busy());
        EXPECT_FALSE(web.LastLoadOk());
        // The browser keeps the address that was asked for, while mWURL stays empty because no
        // page was opened.
        EXPECT_EQ(web.LocationURL(), address);
        // WebConn and WebSayfasiAc navigate once each, which makes two. DocumentComplete is left
        // out for a failed page.
        EXPECT_EQ(navigated, 2);
        EXPECT_EQ(completed, 0);
        EXPECT_EQ(progress, 2);

        web.Navigate(QUrl(address));
        // The failure is not reported inside Navigate: the browser is busy first, as with a real
        // load, so callers that wait work the same way.
        EXPECT_TRUE(web.Busy());
        // True means that loading has ended, not that it succeeded; LastLoadOk tells that.
        EXPECT_TRUE(web.WaitUntilNotBusy());
        EXPECT_FALSE(web.LastLoadOk());
        // An invalid value, not 2: no page exists to run the script.
        EXPECT_FALSE(web.RunScript(QStringLiteral("1 + 1")).isValid());
        EXPECT_EQ(web.BodyText(), QString());
        EXPECT_FALSE(web.HasElement(QStringLiteral("j_username"), kText));
        EXPECT_FALSE(EOkul().HTML_SetFormFieldValue(QStringLiteral("j_username"), QStringLiteral("1"), kText));
        EXPECT_EQ(web.FocusWidget(), nullptr);
        // There is no result to check; the call just has to return without an engine.
        web.DeleteAllCookies();
        // Detached in every pass, before the browser goes out of scope.
        EOkul().setWebBrowser(nullptr);
    }

    // With the usual search the module is found again.
    WebBrowser web;
    web.resize(800, 600);
    bool loaded = false;
    QObject::connect(&web, &WebBrowser::NavigateComplete, &web, [&] { loaded = true; });
    // The content is handed over directly, so no server has to answer at the address.
    web.SetHtml(QStringLiteral("<html><body><p>İçerik ışığı</p></body></html>"), QUrl(QStringLiteral("http://127.0.0.1/")));
    QElapsedTimer clock;
    clock.start();
    // The wait is long because the engine may start for the first time here.
    while (!loaded && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(web.LastLoadOk());
    // The label exists only in place of a missing engine.
    EXPECT_TRUE(web.findChildren<QLabel*>().isEmpty());
    EXPECT_EQ(web.BodyText().trimmed(), u"İçerik ışığı");
}

}  // namespace
