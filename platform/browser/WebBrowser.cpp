#include "platform/browser/WebBrowser.h"

#include "platform/browser/WebEngineInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLibrary>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace nuvri::browser {

namespace {

// The engine's module as the first browser opened it: its factory, or why it could not be
// opened.
struct EngineModule {
    bool tried = false;
    WebEngineFactory* factory = nullptr;
    QString error;
};

// The module of the run, and the file a test has it opened from instead.
struct EngineLoader {
    EngineModule module;
    QString fileForTesting;
};

EngineLoader& engineLoader()
{
    static EngineLoader loader;
    return loader;
}

// The module next to the program first (where an installed program keeps it), then where the
// build put it.
EngineModule openEngineModule()
{
    const QString built = QStringLiteral(NUVRI_WEB_ENGINE_MODULE);
    QStringList files;
    if (const QString& forTesting = engineLoader().fileForTesting; !forTesting.isEmpty()) {
        files << forTesting;
    } else {
        files << QDir(QCoreApplication::applicationDirPath()).filePath(QFileInfo(built).fileName()) << built;
        files.removeDuplicates();
    }
    EngineModule module;
    module.tried = true;
    for (const QString& file : files) {
        if (!QFileInfo::exists(file))
            continue;
        // Qt WebEngine cannot be unloaded once it has started.
        QLibrary library(file);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load()) {
            module.error = library.errorString();
            continue;
        }
        using Entry = WebEngineFactory* (*)(int);
        const auto entry = reinterpret_cast<Entry>(library.resolve("nuvri_web_engine_factory"));
        if (!entry) {
            module.error = QStringLiteral("%1 bir web tarayıcısı bileşeni değil (nuvri_web_engine_factory yok).").arg(file);
            continue;
        }
        module.factory = entry(kWebEngineInterfaceVersion);
        if (module.factory)
            return module;
        module.error = QStringLiteral("%1 bu programın sürümüne ait değil.").arg(file);
    }
    if (module.error.isEmpty())
        module.error = QStringLiteral("%1 dosyası bulunamadı (bakılan yerler: %2).")
                           .arg(QFileInfo(built).fileName(), files.join(QStringLiteral(", ")));
    qWarning("Web tarayıcısı bileşeni yüklenemedi: %s", qUtf8Printable(module.error));
    return module;
}

// Stands for the engine when its module cannot be opened: the view says why, and every page
// fails to load, as a page of an unreachable server does.
class UnavailablePage final : public WebEnginePage {
public:
    UnavailablePage(const QString& reason, QWidget* parent)
        : m_reason(reason), m_label(new QLabel(QStringLiteral("Web tarayıcısı bileşeni yüklenemedi: ") + reason, parent))
    {
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setWordWrap(true);
        m_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    ~UnavailablePage() override { delete m_label; }

    QWidget* view() const override { return m_label; }
    void setEvents(WebEngineEvents events) override { m_events = std::move(events); }
    void navigate(const QUrl& url) override { fail(url); }
    void runScript(const QString&, std::function<void(const QVariant&)> done) override { done(QVariant()); }
    QUrl url() const override { return m_url; }
    void setHtml(const QString&, const QUrl& baseUrl) override { fail(baseUrl); }
    void deleteAllCookies() override {}
    double zoomFactor() const override { return 1.0; }
    QWidget* focusWidget() const override { return nullptr; }
    std::unique_ptr<WebEnginePage> openedPage(QWidget* parent) override
    {
        return std::make_unique<UnavailablePage>(m_reason, parent);
    }

private:
    void fail(const QUrl& url)
    {
        m_url = url;
        // From the event loop, as an engine answers.
        QTimer::singleShot(0, m_label, [this] {
            if (m_events.loadStarted)
                m_events.loadStarted();
            if (m_events.loadFinished)
                m_events.loadFinished(false);
        });
    }

    QString m_reason;
    QLabel* m_label;
    WebEngineEvents m_events;
    QUrl m_url;
};

std::unique_ptr<WebEnginePage> newEnginePage(QWidget* parent)
{
    EngineModule& module = engineLoader().module;
    if (!module.tried)
        module = openEngineModule();
    if (!module.factory)
        return std::make_unique<UnavailablePage>(module.error, parent);
    return module.factory->createPage(parent);
}

QString jsText(const QString& text)
{
    // A JSON string is a valid script string literal.
    return QString::fromUtf8(QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// The element lookup and the field operations, run in the page. `op` is "has", "set", "get"
// or "disabled".
const char* const kFieldScript = R"JS(
(function (name, kind, op, value) {
  var tags = {1: ['INPUT'], 2: ['INPUT'], 3: ['BUTTON', 'INPUT'], 4: ['INPUT'], 5: ['SELECT'],
              6: ['TEXTAREA'], 7: ['FORM'], 8: ['IMG'], 9: ['SPAN'], 10: ['DIV'], 11: ['INPUT'],
              12: ['BUTTON', 'INPUT'], 13: ['SELECT'], 14: ['TABLE']};
  if (op === 'has') {
    var hasTag = {1: 'INPUT', 2: 'INPUT', 3: 'INPUT', 4: 'INPUT', 8: 'INPUT', 5: 'SELECT',
                  6: 'TEXTAREA', 7: 'FORM'}[kind];
    if (!hasTag) return false;
    var all = document.getElementsByTagName(hasTag);
    for (var h = 0; h < all.length; ++h)
      if (all[h].id === name || all[h].getAttribute('name') === name) return true;
    return false;
  }
  function find(k) {
    var byId = document.getElementById(name);
    if (byId) return byId;
    var list = tags[k];
    if (!list) return null;
    for (var t = 0; t < list.length; ++t) {
      var els = document.getElementsByTagName(list[t]);
      for (var i = els.length - 1; i >= 0; --i) {
        var e = els[i];
        if (k === 8) { if ((e.getAttribute('src') || '').indexOf(name) >= 0) return e; continue; }
        var n = e.getAttribute('name');
        if ((e.id && e.id === name) || (n && n === name)) return e;
      }
    }
    if (k === 1) return find(3);
    return null;
  }
  var el = find(kind);
  if (op === 'mark') {
    if (!el) return '';
    var mark = el.getAttribute('data-nuvri-nesne');
    if (!mark) {
      window.__nuvriNesne = (window.__nuvriNesne || 0) + 1;
      mark = String(window.__nuvriNesne);
      el.setAttribute('data-nuvri-nesne', mark);
    }
    return '[data-nuvri-nesne="' + mark + '"]';
  }
  if (op === 'disabled') return el ? !!el.disabled : false;
  var tag = el ? el.tagName : '';
  var editable = tag === 'INPUT' || tag === 'TEXTAREA';
  var clickable = tag === 'INPUT' || tag === 'BUTTON';
  function changed() {
    el.dispatchEvent(new Event('input', {bubbles: true}));
    el.dispatchEvent(new Event('change', {bubbles: true}));
  }
  if (op === 'set') {
    if (!el) return false;
    if (kind === 1 || kind === 2 || kind === 6) { if (editable) { el.value = value; changed(); } }
    else if (kind === 3 || kind === 12 || kind === 8) { if (clickable) el.click(); }
    else if (kind === 4 || kind === 11) { if (tag === 'INPUT') { el.checked = (value === '1'); changed(); } }
    else if (kind === 5 || kind === 13) {
      if (tag === 'SELECT') {
        for (var o = 0; o < el.options.length; ++o) {
          var opt = el.options[o];
          if (opt.text === value || opt.value === value) { el.selectedIndex = o; changed(); break; }
        }
      }
    }
    else if (kind === 7) { if (tag === 'FORM') el.submit(); }
    return true;
  }
  if (!el) return '';
  if (kind === 1 || kind === 2 || kind === 6) return el.value === undefined ? '' : String(el.value);
  if (kind === 4 || kind === 11) return el.checked ? 'True' : 'False';
  if (kind === 5 || kind === 13) {
    if (tag !== 'SELECT' || el.selectedIndex < 0) return '';
    var s = el.options[el.selectedIndex];
    if (kind === 5) return s.value;
    return s.value === '-1' ? '' : s.text;
  }
  if (kind === 8) return el.getAttribute('src') || '';
  if (kind === 9 || kind === 10 || kind === 14) return el.innerText;
  return '';
})
)JS";

// Setting or clicking by an element's title: kinds 1 and 2 set the last INPUT with that title,
// 3 clicks the first INPUT whose title or value is the text, 8 the first IMG whose picture
// address contains it.
const char* const kTitleScript = R"JS(
(function (title, kind, value) {
  function changed(el) {
    el.dispatchEvent(new Event('input', {bubbles: true}));
    el.dispatchEvent(new Event('change', {bubbles: true}));
  }
  var inputs = document.getElementsByTagName('INPUT'), i;
  if (kind === 1 || kind === 2) {
    for (i = inputs.length - 1; i >= 0; --i)
      if (inputs[i].title === title) { inputs[i].value = value; changed(inputs[i]); return true; }
    return false;
  }
  if (kind === 3) {
    for (i = 0; i < inputs.length; ++i)
      if (inputs[i].title === title || inputs[i].value === title) { inputs[i].click(); return true; }
    return false;
  }
  if (kind === 8) {
    var images = document.getElementsByTagName('IMG');
    for (i = 0; i < images.length; ++i)
      if ((images[i].getAttribute('src') || '').indexOf(title) >= 0) { images[i].click(); return true; }
    return false;
  }
  return false;
})
)JS";

// Starts fetching the first picture whose whole address matches the pattern ("*" any run of
// characters, "?" one); the bytes arrive later as Base64 in window.__nuvriResim ("" when the
// fetch failed). False when the page has no such picture.
const char* const kImageScript = R"JS(
(function (pattern) {
  var body = '';
  for (var c = 0; c < pattern.length; ++c) {
    var ch = pattern.charAt(c);
    if (ch === '*') body += '.*';
    else if (ch === '?') body += '.';
    else if ('\\^$.|+()[]{}/'.indexOf(ch) >= 0) body += '\\' + ch;
    else body += ch;
  }
  var rx = new RegExp('^' + body + '$', 'i');
  var images = document.getElementsByTagName('IMG'), src = null;
  for (var i = 0; i < images.length && src === null; ++i) {
    if (rx.test(images[i].src) || rx.test(images[i].getAttribute('src') || '')) src = images[i].src;
  }
  window.__nuvriResim = null;
  if (src === null) return false;
  fetch(src, {credentials: 'include', cache: 'no-store'})
    .then(function (r) { if (!r.ok) throw new Error(String(r.status)); return r.arrayBuffer(); })
    .then(function (b) {
      var bytes = new Uint8Array(b), text = '';
      for (var k = 0; k < bytes.length; k += 0x8000)
        text += String.fromCharCode.apply(null, bytes.subarray(k, k + 0x8000));
      window.__nuvriResim = btoa(text);
    })
    .catch(function () { window.__nuvriResim = ''; });
  return true;
})
)JS";

const char* const kFocusScript =
    "(function(){var a=document.activeElement; if(!a) return true; var t=a.tagName;"
    " return t==='BODY'||t==='HTML'||t==='IFRAME'||t==='FRAME';})()";

}  // namespace

void setWebEngineModuleForTesting(const QString& file)
{
    engineLoader() = EngineLoader{EngineModule(), file};
}

WebBrowser::WebBrowser(QWidget* parent) : QWidget(parent)
{
    setUp(newEnginePage(this));
}

WebBrowser::WebBrowser(WebBrowser* opener, QWidget* parent) : QWidget(parent)
{
    setUp(opener->m_engine->openedPage(this));
}

// The engine's page and view go with m_engine, before the widget's children.
WebBrowser::~WebBrowser() = default;

void WebBrowser::setUp(std::unique_ptr<WebEnginePage> engine)
{
    m_engine = std::move(engine);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_engine->view());

    WebEngineEvents events;
    events.loadStarted = [this] {
        m_busy = true;
        Q_EMIT ProgressChange(0, 100);
    };
    events.loadProgress = [this](int value) { Q_EMIT ProgressChange(value, 100); };
    events.loadFinished = [this](bool ok) {
        m_busy = false;
        m_lastLoadOk = ok;
        if (ok)
            Q_EMIT DocumentComplete(LocationURL());
        Q_EMIT NavigateComplete(LocationURL());
    };
    events.newWindow = [this] { return newWindowRequested(); };
    events.chooseFiles = [this](const QStringList& acceptedMimeTypes) -> std::optional<QStringList> {
        if (!m_fileChooser)
            return std::nullopt;
        return m_fileChooser(acceptedMimeTypes);
    };
    m_engine->setEvents(std::move(events));
}

void WebBrowser::Navigate(const QUrl& url)
{
    m_cancel = false;
    m_busy = true;
    m_engine->navigate(url);
}

bool WebBrowser::WaitUntilNotBusy()
{
    QPointer<WebBrowser> self(this);
    while (self && m_busy && !m_cancel)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (!self)
        return false;
    const bool cancelled = m_cancel;
    m_cancel = false;
    return !cancelled;
}

QString WebBrowser::LocationURL() const
{
    return m_engine->url().toString(QUrl::FullyEncoded);
}

void WebBrowser::SetHtml(const QString& html, const QUrl& baseUrl)
{
    m_engine->setHtml(html, baseUrl);
}

void WebBrowser::DeleteAllCookies()
{
    m_engine->deleteAllCookies();
}

QWidget* WebBrowser::FocusWidget() const
{
    return m_engine->focusWidget();
}

double WebBrowser::ZoomFactor() const
{
    return m_engine->zoomFactor();
}

void WebBrowser::ClearCache()
{
    // The profile keeps no HTTP cache at all (NoCache) and every page is asked for with
    // no-cache, so there is nothing stored to empty. The engine's own clearHttpCache() is not
    // used: it also drops the session cookies, which would log the user out after every page.
    m_cacheClears++;
}

QVariant WebBrowser::RunScript(const QString& script)
{
    struct State {
        bool done = false;
        QVariant value;
    };
    auto state = std::make_shared<State>();
    QPointer<WebBrowser> self(this);
    m_engine->runScript(script, [state](const QVariant& v) {
        state->value = v;
        state->done = true;
    });
    while (!state->done && self)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return state->value;
}

static QString fieldCall(const QString& name, int kind, const char* op, const QString& value = QString())
{
    return QString::fromUtf8(kFieldScript).trimmed() + QStringLiteral("(%1, %2, '%3', %4)")
                                                           .arg(jsText(name))
                                                           .arg(kind)
                                                           .arg(QString::fromLatin1(op), jsText(value));
}

bool WebBrowser::HasElement(const QString& name, int kind)
{
    return RunScript(fieldCall(name, kind, "has")).toBool();
}

bool WebBrowser::SetFieldValue(const QString& name, const QString& value, int kind)
{
    const bool found = RunScript(fieldCall(name, kind, "set", value)).toBool();
    if (found && (kind == kButton || kind == kButton2 || kind == kForm || kind == kImage))
        waitForClickToStart();
    return found;
}

void WebBrowser::waitForClickToStart()
{
    // A click or a submit may start a page: give the engine a moment to say so, so that a wait
    // that follows sees the browser busy.
    QElapsedTimer clock;
    clock.start();
    QPointer<WebBrowser> self(this);
    while (self && !m_busy && clock.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

QString WebBrowser::GetFieldValue(const QString& name, int kind)
{
    return RunScript(fieldCall(name, kind, "get")).toString();
}

QString WebBrowser::ElementHandle(const QString& name, int kind)
{
    return RunScript(fieldCall(name, kind, "mark")).toString();
}

bool WebBrowser::SetFieldByTitle(const QString& title, const QString& value, int kind)
{
    const bool done = RunScript(QString::fromUtf8(kTitleScript).trimmed()
                                + QStringLiteral("(%1, %2, %3)").arg(jsText(title)).arg(kind).arg(jsText(value)))
                          .toBool();
    if (done && (kind == kButton || kind == kImage))
        waitForClickToStart();
    return done;
}

QString WebBrowser::ElementValue(const QString& id)
{
    return RunScript(QStringLiteral("(function(){var e=document.getElementById(%1);"
                                    " if(!e||e.value===undefined||e.value===null) return ''; return String(e.value);})()")
                         .arg(jsText(id)))
        .toString();
}

QString WebBrowser::ImageBytesBase64(const QString& addressPattern, int timeLimitMs)
{
    // The picture is fetched by the page itself, so the request carries the page's session.
    const QVariant started = RunScript(QString::fromUtf8(kImageScript).trimmed()
                                       + QStringLiteral("(%1)").arg(jsText(addressPattern)));
    if (!started.toBool())
        return QString();
    QElapsedTimer clock;
    clock.start();
    QPointer<WebBrowser> self(this);
    while (self && clock.elapsed() < timeLimitMs) {
        const QVariant v = RunScript(QStringLiteral("window.__nuvriResim"));
        if (v.isValid() && !v.isNull())
            return v.toString();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return QString();
}

bool WebBrowser::IsFieldDisabled(const QString& name, int kind)
{
    return RunScript(fieldCall(name, kind, "disabled")).toBool();
}

static QString optionsCall(const QString& name, const char* member)
{
    return QStringLiteral("(function(){var e=document.getElementById(%1)||document.getElementsByName(%1)[0];"
                          " if(!e||!e.options) return ''; var r=[]; for(var i=0;i<e.options.length;++i)"
                          " r.push(e.options[i].%2); return r.join('\\u0006');})()")
        .arg(jsText(name), QString::fromLatin1(member));
}

QString WebBrowser::SelectTexts(const QString& name)
{
    return RunScript(optionsCall(name, "text")).toString();
}

QString WebBrowser::SelectValues(const QString& name)
{
    return RunScript(optionsCall(name, "value")).toString();
}

int WebBrowser::TableRowCount(const QString& tableId)
{
    return RunScript(QStringLiteral("(function(){var t=document.getElementById(%1);"
                                    " return (t&&t.tagName==='TABLE')?t.rows.length:0;})()")
                         .arg(jsText(tableId)))
        .toInt();
}

QString WebBrowser::TableCell(const QString& tableId, int row, int column)
{
    return RunScript(QStringLiteral("(function(){try{var t=document.getElementById(%1);"
                                    " return t.rows[%2].cells[%3].innerText.trim();}catch(e){return '';}})()")
                         .arg(jsText(tableId))
                         .arg(row)
                         .arg(column))
        .toString();
}

QString WebBrowser::BodyText()
{
    return RunScript(QStringLiteral("document.body ? document.body.innerText : ''")).toString();
}

QString WebBrowser::OuterText()
{
    return RunScript(QStringLiteral("document.documentElement ? document.documentElement.innerText : ''")).toString();
}

bool WebBrowser::FocusOnPage()
{
    const QVariant v = RunScript(QString::fromLatin1(kFocusScript));
    return !v.isValid() || v.toBool();
}

WebEnginePage* WebBrowser::newWindowRequested()
{
    auto* candidate = new WebBrowser(this, nullptr);
    // The engine asks from inside its own call: the focus is read once it has returned.
    QPointer<WebBrowser> target(candidate);
    QPointer<WebBrowser> self(this);
    m_engine->runScript(QString::fromLatin1(kFocusScript), [self, target](const QVariant& v) {
        if (!target)
            return;
        const bool onPage = !v.isValid() || v.toBool();
        if (!self || onPage || !self->m_newWindow) {
            target->deleteLater();
            if (self)
                Q_EMIT self->NewWindowRefused();
            return;
        }
        // The handler may show a window modally: it runs once the engine's call has returned,
        // never inside it.
        QMetaObject::invokeMethod(
            target.data(),
            [self, target] {
                if (self && target)
                    self->m_newWindow(target);
                else if (target)
                    target->deleteLater();
            },
            Qt::QueuedConnection);
    });
    return candidate->m_engine.get();
}

}  // namespace nuvri::browser

#if defined(__SANITIZE_ADDRESS__)
// Built with the address sanitizer, a program that embeds the browser would stop at errors of
// Qt WebEngine's own: libQt6WebEngineCore (6.4) deletes some of its objects through a base of
// another size (new-delete-type-mismatch, which the sanitizer cannot suppress by library, so
// that check is off in these programs), and it, with the fontconfig it loads, leaves memory
// to the end of the process (suppressed by library name). Nothing of this program's code is
// named here.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n";
}
#endif
