// The browser's pages on Qt WebEngine: the module nuvri_web_engine.so, opened by WebBrowser when
// the first browser is made (see WebEngineInterface.h). It links Qt only.
#include "platform/browser/WebEngineInterface.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWebEngineCookieStore>
#include <QWebEngineHttpRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace nuvri::browser {

namespace {

// One profile for every browser of the run, in memory only and without an HTTP cache, so that
// a login made in one window holds in the windows its pages open.
QWebEngineProfile* sharedProfile()
{
    // The guarded pointer turns null when the application object deletes the profile, so a later
    // call builds a new one instead of returning a dangling address.
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = new QWebEngineProfile(QCoreApplication::instance());
        profile->setHttpCacheType(QWebEngineProfile::NoCache);
        profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    }
    return profile;
}

class EnginePage;

// Answers the questions the engine puts by virtual call, new windows and file choice; load
// progress arrives by signal and is wired up in EnginePage.
class Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile* profile, const WebEngineEvents& events) : QWebEnginePage(profile), m_events(events) {}

protected:
    QWebEnginePage* createWindow(WebWindowType) override;

    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles, const QStringList& acceptedMimeTypes) override
    {
        if (m_events.chooseFiles) {
            // An empty list is still an answer and means no files chosen. Only nullopt, or a
            // missing handler, falls through to the engine's own dialog.
            if (std::optional<QStringList> files = m_events.chooseFiles(acceptedMimeTypes))
                return *files;
        }
        return QWebEnginePage::chooseFiles(mode, oldFiles, acceptedMimeTypes);
    }

private:
    // Refers to the owning EnginePage's m_events, so handlers given later through setEvents apply
    // here at once. The owner must therefore outlive this page.
    const WebEngineEvents& m_events;
};

// Owns both the view and the page. It has to be destroyed before the parent widget, which would
// otherwise delete the view first and leave m_view dangling.
class EnginePage final : public WebEnginePage {
public:
    EnginePage(QWebEngineProfile* profile, QWidget* parent)
        : m_view(new QWebEngineView(parent)), m_page(new Page(profile, m_events))
    {
        m_page->settings()->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);
        m_view->setPage(m_page);
        // The page is the context object of these connections, so they end with it. Each handler
        // is tested when its signal fires, which lets setEvents come later or replace the
        // handlers.
        QObject::connect(m_page, &QWebEnginePage::loadStarted, m_page, [this] {
            if (m_events.loadStarted)
                m_events.loadStarted();
        });
        QObject::connect(m_page, &QWebEnginePage::loadProgress, m_page, [this](int value) {
            if (m_events.loadProgress)
                m_events.loadProgress(value);
        });
        QObject::connect(m_page, &QWebEnginePage::loadFinished, m_page, [this](bool ok) {
            if (m_events.loadFinished)
                m_events.loadFinished(ok);
        });
    }

    ~EnginePage() override
    {
        // The page goes before the view that shows it.
        m_view->setPage(nullptr);
        delete m_page;
        delete m_view;
    }

    QWidget* view() const override { return m_view; }
    void setEvents(WebEngineEvents events) override { m_events = std::move(events); }

    void navigate(const QUrl& url) override
    {
        QWebEngineHttpRequest request(url);
        request.setHeader("Cache-Control", "no-cache");
        request.setHeader("Pragma", "no-cache");
        m_page->load(request);
    }

    void runScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        // Returns before the script has run. The value reaches done later from the event loop, so
        // whatever done captures must still be alive then.
        m_page->runJavaScript(script, done);
    }

    QUrl url() const override { return m_page->url(); }
    void setHtml(const QString& html, const QUrl& baseUrl) override { m_page->setHtml(html, baseUrl); }
    // The profile is shared, so this ends cookie-based logins in every open browser, not just in
    // this page.
    void deleteAllCookies() override { m_page->profile()->cookieStore()->deleteAllCookies(); }
    double zoomFactor() const override { return m_view->zoomFactor(); }
    QWidget* focusWidget() const override { return m_view->focusProxy(); }

    std::unique_ptr<WebEnginePage> openedPage(QWidget* parent) override
    {
        // The new page starts without handlers; whoever asked for it must call setEvents on it.
        return std::make_unique<EnginePage>(m_page->profile(), parent);
    }

    QWebEnginePage* page() const { return m_page; }

private:
    // Must stay declared before m_page: members are initialised in this order, and Page is given a
    // reference to it.
    WebEngineEvents m_events;
    QWebEngineView* m_view;
    Page* m_page;
};

// Defined after EnginePage because the cast needs the complete type. The cast is unchecked, so
// newWindow may return only pages made here by openedPage or createPage. Ownership stays with the
// browser, and null refuses the window.
QWebEnginePage* Page::createWindow(WebWindowType)
{
    // The new window's page is always one of this module's.
    WebEnginePage* opened = m_events.newWindow ? m_events.newWindow() : nullptr;
    return opened ? static_cast<EnginePage*>(opened)->page() : nullptr;
}

class Factory final : public WebEngineFactory {
public:
    std::unique_ptr<WebEnginePage> createPage(QWidget* parent) override
    {
        return std::make_unique<EnginePage>(sharedProfile(), parent);
    }
};

}  // namespace

}  // namespace nuvri::browser

extern "C" Q_DECL_EXPORT nuvri::browser::WebEngineFactory* nuvri_web_engine_factory(int interfaceVersion)
{
    // The caller never owns the factory, a static that lives as long as the module. The pages'
    // code lives here too, so the module must stay loaded while one exists.
    static nuvri::browser::Factory factory;
    return interfaceVersion == nuvri::browser::kWebEngineInterfaceVersion ? &factory : nullptr;
}
