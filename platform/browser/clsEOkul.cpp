/*
 * Lets sequential code drive the bound browser: a call starts a page, then runs the event loop
 * until the signal handlers set mConnOk or m_loadFailed, or someone sets mCancelInternetConn.
 * Other handlers run during such a wait, so windows can react, flags can change and the browser
 * can disappear, which turns m_browser null. A browser has to be bound with setWebBrowser first;
 * without one the element calls give false, zero or an empty string. Script files take a separate
 * path: download, signature check, storage for the run, then ExecJS.
 */
#include "platform/browser/clsEOkul.h"

#include "platform/archive/Signature.h"
#include "platform/net/Http.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QThread>

namespace nuvri::browser {

namespace {

// Runs pending events for at most about ms and may return sooner, so the timed waits read a clock
// rather than count calls.
void pump(int ms)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, ms);
}

}  // namespace

clsEOkul::~clsEOkul()
{
    // The handlers capture this object but have the browser as their context, so Qt would not drop
    // them when this object dies. Left connected, they would write into freed memory.
    QObject::disconnect(m_complete);
    QObject::disconnect(m_failed);
}

void clsEOkul::setWebBrowser(WebBrowser* browser)
{
    // Without this a formerly bound browser could still set mConnOk and end a wait meant for the
    // new one. Passing null just unbinds.
    QObject::disconnect(m_complete);
    QObject::disconnect(m_failed);
    m_browser = browser;
    if (!browser)
        return;
    m_complete = QObject::connect(browser, &WebBrowser::DocumentComplete, browser, [this](const QString& url) {
        mConnOk = true;
        // A blank page ends the wait but leaves mWURL empty after WebConn cleared it. WebConn then
        // returns an empty string, which WebSayfasiAc rejects as not matching.
        if (url != u"about:blank")
            mWURL = url;
        if (!mNoClearWebCache && m_browser)
            m_browser->ClearCache();
    });
    m_failed = QObject::connect(browser, &WebBrowser::NavigateComplete, browser, [this](const QString&) {
        if (m_browser && !m_browser->LastLoadOk())
            m_loadFailed = true;
    });
}

QString clsEOkul::WebConn(const QString& url)
{
    // All results are cleared before navigating, as a leftover from the previous page would end
    // the wait at once. This also lifts an earlier cancellation.
    mCancelInternetConn = false;
    mConnOk = false;
    mWURL.clear();
    m_loadFailed = false;
    if (!m_browser)
        return QStringLiteral("HATA");
    m_browser->Navigate(QUrl(url));
    // No clock ends this loop, only a completed page, a failed load, a cancellation or the loss of
    // the browser.
    while (!mConnOk && !mCancelInternetConn && !m_loadFailed && m_browser)
        pump(50);
    // Tested first, so a cancellation wins even when the page completed in the same round.
    if (mCancelInternetConn)
        return QStringLiteral("IPTAL");
    if (!mConnOk)
        return QStringLiteral("HATA");
    // The address is read after this wait, so if a redirect completes another page meanwhile, the
    // later address is returned.
    WaitUntilHTMLPageLoaded(false);
    return mWURL;
}

bool clsEOkul::WebSayfasiAc(const QString& url, const QString& pageUrl)
{
    if (url.isEmpty())
        return false;
    const QString expected = pageUrl.isEmpty() ? url : pageUrl;
    const QString reached = WebConn(url);
    if (reached == u"IPTAL" || reached == u"HATA") {
        mCancelInternetConn = true;
        return false;
    }
    // A prefix is enough, so an expected ".../list.aspx" also accepts ".../list.aspx?id=5". The
    // comparison is case-sensitive.
    if (!reached.startsWith(expected)) {
        mCancelInternetConn = true;
        return false;
    }
    return true;
}

// Returns false only when cancelled while waiting for mConnOk. Running out of time also gives
// true, so true does not prove that the page is ready.
bool clsEOkul::WaitUntilHTMLPageLoaded(bool checkBrowserEvent)
{
    // Gives a navigation that a click or script has just triggered a chance to begin before Busy
    // is asked.
    pump(100);
    QElapsedTimer started;
    started.start();
    if (checkBrowserEvent) {
        while (!mConnOk) {
            pump(50);
            if (started.elapsed() > 45000)
                return true;
            if (mCancelInternetConn)
                return false;
        }
    }
    // Both loops share one clock: if mConnOk took 40 seconds, about 6 remain here.
    while (m_browser && m_browser->Busy() && started.elapsed() < 46000)
        pump(100);
    return true;
}

bool clsEOkul::WaitURLPageForWebKontrolLOAD(const QString& ctrlId)
{
    QElapsedTimer started;
    started.start();
    while (m_browser && m_browser->ElementValue(ctrlId).isEmpty()) {
        // The cast comes before the multiplication so that a large MAX_WAIT_TIME cannot overflow
        // an int. The default 45 gives 45000 ms.
        if (started.elapsed() > qint64(MAX_WAIT_TIME) * 1000)
            return false;
        pump(100);
    }
    // The loop also ends when the browser disappears, which must not count as a found value.
    if (!m_browser)
        return false;
    WaitUntilHTMLPageLoaded(false);
    return true;
}

bool clsEOkul::HTML_SetFormFieldTitle(const QString& title, const QString& value, int kind)
{
    return m_browser && m_browser->SetFieldByTitle(title, value.isEmpty() ? QStringLiteral("VUNEK_ZARKU") : value, kind);
}

QString clsEOkul::HTML_GetObject(const QString& name, int kind)
{
    return m_browser ? m_browser->ElementHandle(name, kind) : QString();
}

std::optional<QByteArray> clsEOkul::indir(const QString& url)
{
    net::HttpRequest request;
    request.url = url;
    const net::HttpResponse answer = net::perform(request);
    // Only status 200 counts, so the body of an error page is never taken for content. An empty
    // body with status 200 is a success, distinct from nullopt.
    if (!answer.ok || answer.status != 200)
        return std::nullopt;
    return answer.body;
}

namespace {

QString metinOlarak(QByteArray body)
{
    // Removes the mark wherever it occurs, not just at the start, so joined files come out clean
    // too.
    body.replace(QByteArrayLiteral("\xEF\xBB\xBF"), QByteArray());
    return QString::fromUtf8(body);
}

// Whether the signature (Base64) is the publisher's for the bytes under the key.
bool imzaDogru(const QByteArray& icerik, const QByteArray& imza, const QByteArray& anahtar, QString* hata)
{
    // The verifier takes a file name, so the bytes go through a temporary file, which is deleted
    // when this function returns.
    QTemporaryFile dosya;
    // The flush matters because the verifier gets only the file's name; bytes still in the buffer
    // would be absent from what it checks.
    if (!dosya.open() || dosya.write(icerik) != icerik.size() || !dosya.flush()) {
        *hata = QStringLiteral("Geçici dosya yazılamadı: %1").arg(dosya.errorString());
        return false;
    }
    return archive::verifyFileSignature(dosya.fileName(), imza, anahtar, hata);
}

}  // namespace

QString clsEOkul::LoadHtmlFromWeb(const QString& url)
{
    const std::optional<QByteArray> body = indir(url);
    return body ? metinOlarak(*body) : QString();
}

bool clsEOkul::ExecJSFile(const QString& url, const QString& splitStr)
{
    // The two lists run in parallel, so one index serves both and they must grow together. The key
    // is the exact address: the same script with another query string is fetched and verified
    // again.
    qsizetype yer = m_betikAdresleri.indexOf(url);
    if (yer < 0) {
        QString hata;
        const std::optional<QByteArray> betik = indir(url);
        // The signature is requested only once the script has arrived. The chain below reports the
        // first thing that is absent, in that order.
        const std::optional<QByteArray> imza = betik ? indir(url + QStringLiteral(".sig")) : std::nullopt;
        if (!betik)
            hata = QStringLiteral("Betik dosyası indirilemedi.");
        else if (!imza)
            hata = QStringLiteral("Betik dosyasının imzası indirilemedi.");
        else if (mBetikAnahtari.trimmed().isEmpty())
            hata = QStringLiteral("Betik dosyalarının imza anahtarı tanımlı değil.");
        // An empty hata here means both downloads hold a value, which makes the dereferences
        // valid. The last test keeps a reason the verifier gave; the general text is used only
        // when it gave none.
        if (hata.isEmpty() && !imzaDogru(*betik, *imza, mBetikAnahtari, &hata) && hata.isEmpty())
            hata = QStringLiteral("İmza betik dosyasına uymuyor.");
        if (!hata.isEmpty()) {
            ui::messageBox(QStringLiteral("Betik dosyası doğrulanamadığı için çalıştırılmadı:\n%1\n%2").arg(url, hata),
                           ui::Buttons::Ok, ui::Icon::Critical);
            return false;
        }
        m_betikAdresleri << url;
        // The signature was checked on the raw bytes; the byte-order mark is dropped only from the
        // text that is kept and run.
        m_betikMetinleri << metinOlarak(*betik);
        yer = m_betikAdresleri.size() - 1;
    }
    ExecJS(m_betikMetinleri.at(yer), splitStr);
    return true;
}

QString clsEOkul::PageImageBase64(const QString& addressPattern)
{
    return m_browser ? m_browser->ImageBytesBase64(addressPattern, MAX_WAIT_TIME * 1000) : QString();
}

bool clsEOkul::HTML_SetFormFieldValue(const QString& name, const QString& value, int kind)
{
    if (!m_browser)
        return false;
    if (oturumKesildi())
        return false;
    return m_browser->SetFieldValue(name, value, kind);
}

// Dereferences m_browser without a test, so the caller must have checked it. Returns true only
// after raising the cancel flag and telling the user.
bool clsEOkul::oturumKesildi()
{
    const QString metin = m_browser->OuterText();
    if (metin.isEmpty())
        return false;
    // The second test needs the server name: with it blank, the remaining phrase would match the
    // error page of any unreachable site, so the test is skipped.
    QString mesaj;
    if (metin.contains(QStringLiteral("Kullanıcınız ile farklı bir bilgisayardan oturum açıldığından dolayı"))) {
        mesaj = QStringLiteral("Kullanıcınız ile farklı bir bilgisayardan oturum açıldığından dolayı E-OKUL bağlantınız "
                               "kesilmiştir.\nE-okul için diğer bilgisayardan çıkıp programı tekrar çalıştırınız.");
    } else if (!mEOkulSunucusu.trimmed().isEmpty()
               && metin.contains(mEOkulSunucusu.trimmed() + QStringLiteral(" web adresinin doğru olduğundan emin"))) {
        mesaj = QStringLiteral("İnternet bağlantısında oluşan sorundan dolayı E-OKUL bağlantınız kesilmiştir.  \n"
                               "Bağlantınızı kontrol edip programı tekrar çalıştırınız.");
    } else {
        return false;
    }
    // The web operation under way ends at its next wait; the program goes on.
    mCancelInternetConn = true;
    ui::messageBox(mesaj, ui::Buttons::Ok, ui::Icon::Critical);
    return true;
}

QString clsEOkul::HTML_GetFormFieldValue(const QString& name, int kind)
{
    return m_browser ? m_browser->GetFieldValue(name, kind) : QString();
}

bool clsEOkul::HTML_isObjectDisabled(const QString& name, int kind)
{
    return m_browser && m_browser->IsFieldDisabled(name, kind);
}

QString clsEOkul::HTML_GetComboBoxElements_TEXT(const QString& name)
{
    return m_browser ? m_browser->SelectTexts(name) : QString();
}

QString clsEOkul::HTML_GetComboBoxElements_VALUES(const QString& name)
{
    return m_browser ? m_browser->SelectValues(name) : QString();
}

int clsEOkul::HTML_GetTableRowCount(const QString& tableId)
{
    if (!m_browser)
        return 0;
    // Rows counted while the page is still loading could be too few.
    WaitUntilHTMLPageLoaded(false);
    return m_browser->TableRowCount(tableId);
}

QString clsEOkul::HTML_GetTableCellValue(const QString& tableId, int row, int column)
{
    return m_browser ? m_browser->TableCell(tableId, row, column) : QString();
}

void clsEOkul::ExecJS(const QString& script, const QString& splitString)
{
    if (!m_browser)
        return;
    // The script must meet a settled page, and this wait has no time limit. The browser can vanish
    // during it, hence the second test below.
    while (m_browser && m_browser->Busy())
        pump(50);
    if (!m_browser)
        return;
    // Without a split text the call returns right after starting the script; only the split form
    // waits for the page at the end.
    if (splitString.isEmpty()) {
        m_browser->RunScript(script);
        return;
    }
    // The text before the first split string runs as it is; every later piece had the split
    // string in front of it (a script beginning with "function" has only such pieces).
    const QStringList pieces = script.split(splitString);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QString p = pieces.at(i).trimmed();
        if (p.isEmpty())
            continue;
        // Split at "function", "a(); function f(){} function g(){}" runs as "a();", "function
        // f(){}" and "function g(){}". Every occurrence cuts, even inside a body or a string, so
        // the split text may stand only where a piece begins.
        m_browser->RunScript(i == 0 ? p : splitString + QLatin1Char(' ') + p);
    }
    WaitUntilHTMLPageLoaded(false);
}

clsEOkul& EOkul()
{
    // Built on the first call. All windows share its flags and its single bound browser, so
    // binding one window's browser unbinds another's.
    static clsEOkul shared;
    return shared;
}

}  // namespace nuvri::browser
