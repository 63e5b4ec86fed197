// The web engine as the browser sees it: one page with the view that shows it.
//
// WebBrowser drives every page through these classes. Qt WebEngine itself lives in a module of
// its own (WebEngineModule.cpp, built as nuvri_web_engine.so) that the browser opens when the
// first browser is made, so a run that shows no page never maps the engine's libraries. The
// module links Qt only, none of our libraries: the two sides share nothing but these classes
// and Qt's types, and are built together by the same compiler.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace nuvri::browser {

class WebEnginePage;

// What a page tells its browser. Every call comes from the event loop of the main thread.
struct WebEngineEvents {
    std::function<void()> loadStarted;
    std::function<void(int percent)> loadProgress;
    std::function<void(bool ok)> loadFinished;
    // The page asks for a new window: the page (made by openedPage) to load it in, or null to
    // refuse.
    std::function<WebEnginePage*()> newWindow;
    // The page asks for files: the paths to hand it, or nothing for the engine's own dialog.
    std::function<std::optional<QStringList>(const QStringList& acceptedMimeTypes)> chooseFiles;
};

class WebEnginePage {
public:
    virtual ~WebEnginePage() = default;

    // The widget that shows the page, a child of the parent the page was made with.
    virtual QWidget* view() const = 0;
    virtual void setEvents(WebEngineEvents events) = 0;

    // Loads the address asking every cache on the way for a fresh copy.
    virtual void navigate(const QUrl& url) = 0;
    // Runs the script in the page; `done` gets its value (null when it has none or fails).
    virtual void runScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
    virtual QUrl url() const = 0;
    virtual void setHtml(const QString& html, const QUrl& baseUrl) = 0;
    // Every cookie of the page's profile, which all pages share.
    virtual void deleteAllCookies() = 0;
    virtual double zoomFactor() const = 0;
    // The widget that takes the page's mouse and key events; null until the engine made it.
    virtual QWidget* focusWidget() const = 0;

    // A page for a window this page opens, on the same profile, so its session holds there.
    virtual std::unique_ptr<WebEnginePage> openedPage(QWidget* parent) = 0;
};

class WebEngineFactory {
public:
    // A page on the profile all browsers share (in memory, no HTTP cache).
    virtual std::unique_ptr<WebEnginePage> createPage(QWidget* parent) = 0;

protected:
    ~WebEngineFactory() = default;
};

// Raised whenever the classes above change, so that a module of another build is refused.
inline constexpr int kWebEngineInterfaceVersion = 1;

// For tests only: the module file the next browser opens, instead of looking for the built one
// (an empty name looks as usual again). Defined by the browser, not by the module.
void setWebEngineModuleForTesting(const QString& file);

}  // namespace nuvri::browser

// The module's one entry point: its factory, or null when it was built for another version of
// the interface.
extern "C" nuvri::browser::WebEngineFactory* nuvri_web_engine_factory(int interfaceVersion);
