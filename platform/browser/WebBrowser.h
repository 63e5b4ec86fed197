// The embedded web browser of the SGK and e-Okul windows, on Qt WebEngine.
//
// The engine is not linked into the program: the first browser made opens the module that holds
// it (see WebEngineInterface.h). When the module cannot be opened the browser says so where the
// page would be, and every page fails to load.
//
// Pages are never read from a cache: the browser's profile is its own, kept in memory, with
// no HTTP cache, and ClearCache() empties what the engine still holds. Certificates are checked
// by the engine against the system's trust store; an invalid one fails the page, it is never
// accepted silently.
//
// Every page operation is synchronous for the caller: it runs the script in the page and lets
// the event loop run until the answer comes, so the window's buttons stay usable meanwhile.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

namespace nuvri::browser {

class WebEnginePage;

// Element kinds of the field operations (the established numbering):
// 1 text input (falls back to 3), 2 input, 3 button click, 4 check box, 5 select by option
// text or value, 6 text area, 7 form submit, 8 image by picture address, 9 span, 10 div,
// 11 check box, 12 button click, 13 select (text of the chosen option), 14 table.
enum FieldKind : int {
    kText = 1, kInput = 2, kButton = 3, kCheck = 4, kSelect = 5, kTextArea = 6, kForm = 7,
    kImage = 8, kSpan = 9, kDiv = 10, kCheck2 = 11, kButton2 = 12, kSelectText = 13, kTable = 14,
};

class WebBrowser : public QWidget {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);
    ~WebBrowser() override;

    // Starts loading `url`, bypassing every cache.
    void Navigate(const QUrl& url);
    // True from the start of a load until it has finished.
    bool Busy() const { return m_busy; }
    // Lets events run until the browser is no longer busy, or Cancel() is called. False when
    // cancelled.
    bool WaitUntilNotBusy();
    void Cancel() { m_cancel = true; }
    // The whole current address, scheme included.
    QString LocationURL() const;
    bool LastLoadOk() const { return m_lastLoadOk; }

    // Empties what the browser keeps of earlier pages (it keeps no HTTP cache; the session
    // cookies stay, so a login holds).
    void ClearCache();
    int cacheClears() const { return m_cacheClears; }

    // Runs script in the page and gives its value (null when the page has none or fails).
    QVariant RunScript(const QString& script);

    // Whether an element of the kind's tag has this id or name (kinds 1 to 8; others: false).
    bool HasElement(const QString& name, int kind);
    // Finds the element (by id, else by the kind's tag, id or name), then sets, clicks,
    // selects or submits as the kind says. False when no element was found.
    bool SetFieldValue(const QString& name, const QString& value, int kind);
    // The element's value as text; empty when not found.
    QString GetFieldValue(const QString& name, int kind);
    bool IsFieldDisabled(const QString& name, int kind);
    // A handle of the element the lookup finds: a selector (`document.querySelector`) that
    // finds the same element while the page stays; empty when there is none.
    QString ElementHandle(const QString& name, int kind);
    // Sets (kinds 1, 2) or clicks (3, 8) an element found by its title; false when none.
    bool SetFieldByTitle(const QString& title, const QString& value, int kind);
    // The value of the element with this id as text; empty when there is none or it has none.
    QString ElementValue(const QString& id);
    // The bytes of the first picture whose address matches the pattern ("*", "?"), fetched in
    // the page's own session, as Base64; empty when there is none, the fetch failed or it took
    // longer than the limit.
    QString ImageBytesBase64(const QString& addressPattern, int timeLimitMs);
    // Option texts or values of a select, joined by the character 6.
    QString SelectTexts(const QString& name);
    QString SelectValues(const QString& name);
    int TableRowCount(const QString& tableId);
    QString TableCell(const QString& tableId, int row, int column);

    // The page's text (innerText of the body) and its outer text (of the document element).
    QString BodyText();
    QString OuterText();
    // True when the page's focused element is its body or a frame, or cannot be told.
    bool FocusOnPage();

    // A page asks for a new window: the handler gets the new page's view (owned by the
    // caller from then on) once the request was accepted. Without a handler, or while the
    // focus is on the page's body or a frame, the request is refused.
    void setNewWindowHandler(std::function<void(WebBrowser*)> handler) { m_newWindow = std::move(handler); }

    // A page asks for files (the user opened a file field): the handler gives the paths to hand
    // it, an empty list for none. No script can fill a file field; this is the way a window
    // puts a file there. Without a handler the engine's own file dialog asks the user.
    using FileChooser = std::function<QStringList(const QStringList& acceptedMimeTypes)>;
    void setFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }

    // Shows the HTML as the page, its relative addresses taken from baseUrl.
    void SetHtml(const QString& html, const QUrl& baseUrl);
    // Drops every cookie of the profile all browsers share: every window's session ends.
    void DeleteAllCookies();
    // For a window that clicks into the page itself: the widget that takes the page's mouse
    // and key events (null until the engine has made it) and the page's zoom.
    QWidget* FocusWidget() const;
    double ZoomFactor() const;

    // Call before the QApplication of a program that shows pages is made. The engine draws with
    // an OpenGL context shared with the application's, which Qt makes only when asked before
    // the application exists; the engine's module, opened later, can no longer ask.
    static void PrepareApplication() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

Q_SIGNALS:
    void DocumentComplete(const QString& url);
    void ProgressChange(int value, int maximum);
    void NavigateComplete(const QString& url);
    // A new-window request refused (for tests and the log).
    void NewWindowRefused();

private:
    // A browser for a window the opener's page opens, on the opener's profile.
    WebBrowser(WebBrowser* opener, QWidget* parent);
    void setUp(std::unique_ptr<WebEnginePage> engine);
    WebEnginePage* newWindowRequested();
    void waitForClickToStart();

    std::unique_ptr<WebEnginePage> m_engine;
    bool m_busy = false;
    bool m_cancel = false;
    bool m_lastLoadOk = false;
    int m_cacheClears = 0;
    std::function<void(WebBrowser*)> m_newWindow;
    FileChooser m_fileChooser;
};

}  // namespace nuvri::browser
