// The browser automation object the SGK and e-Okul windows share: it opens a page and waits
// for it, and fills, clicks and reads the page's elements through the bound browser.
//
// The host window binds its browser (webBrowser); the browser's completed pages then set
// mConnOk, remember the address in mWURL (never "about:blank") and empty the cache unless
// mNoClearWebCache is set. A page that fails to load (no connection, a certificate the system
// does not trust) ends the wait as a failure.
#pragma once

#include "platform/browser/WebBrowser.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri::browser {

class clsEOkul {
public:
    clsEOkul() = default;
    ~clsEOkul();
    clsEOkul(const clsEOkul&) = delete;
    clsEOkul& operator=(const clsEOkul&) = delete;

    void setWebBrowser(WebBrowser* browser);
    WebBrowser* webBrowser() const { return m_browser; }

    // Seconds an element wait (WaitURLPageForWebKontrolLOAD) and a picture fetch may take.
    int MAX_WAIT_TIME = 45;

    bool mConnOk = false;
    bool mCancelInternetConn = false;
    bool mNoClearWebCache = false;
    QString mWURL;
    // The e-Okul server's host name, for the lost-connection check of HTML_SetFormFieldValue.
    QString mEOkulSunucusu;
    // The public key (Base64) the script files' detached signatures are checked with; without
    // it no script file runs.
    QByteArray mBetikAnahtari;

    // Navigates without the cache and waits for the page: its address, "IPTAL" when cancelled,
    // "HATA" when the page could not be loaded.
    QString WebConn(const QString& url);
    // True when the page opened and its address begins with `pageUrl` (the URL itself when
    // empty); otherwise sets mCancelInternetConn.
    bool WebSayfasiAc(const QString& url, const QString& pageUrl = QString());
    bool WaitUntilHTMLPageLoaded(bool checkBrowserEvent);
    // The settings a registry held elsewhere need nothing here.
    bool isWebBrowser_IE9() const { return true; }

    // Waits until the element with this id has a value, then for the page; false after
    // MAX_WAIT_TIME seconds.
    bool WaitURLPageForWebKontrolLOAD(const QString& ctrlId);

    // Sets, clicks, selects or submits the element; false when none was found. First the page
    // is checked for a lost e-Okul login (another computer logged in with the user, or the
    // browser's page for an unreachable e-Okul server): the user is told, the running web
    // operation ends (mCancelInternetConn) and nothing is set.
    bool HTML_SetFormFieldValue(const QString& name, const QString& value, int kind);
    // Sets or clicks an element found by its title (an empty value is set as "VUNEK_ZARKU").
    bool HTML_SetFormFieldTitle(const QString& title, const QString& value, int kind);
    // The element the field lookup finds, as a handle for `document.querySelector` in scripts
    // run on the same page; empty when none.
    QString HTML_GetObject(const QString& name, int kind);
    QString HTML_GetFormFieldValue(const QString& name, int kind);
    bool HTML_isObjectDisabled(const QString& name, int kind);
    QString HTML_GetComboBoxElements_TEXT(const QString& name);
    QString HTML_GetComboBoxElements_VALUES(const QString& name);
    int HTML_GetTableRowCount(const QString& tableId);
    QString HTML_GetTableCellValue(const QString& tableId, int row, int column);
    // Runs script in the page; with a split text, piece by piece, then waits for the page.
    void ExecJS(const QString& script, const QString& splitString = QString());
    // The text at the address (the UTF-8 byte-order mark dropped); empty on any failure.
    QString LoadHtmlFromWeb(const QString& url);
    // The bytes of the page's first picture whose address matches the pattern ("*", "?"),
    // fetched in the page's session, as Base64; empty when none or failed.
    QString PageImageBase64(const QString& addressPattern);
    // Runs a script file in the page (as ExecJS, with `splitStr`) once its detached signature
    // (its address + ".sig") is verified with mBetikAnahtari. A verified script is downloaded
    // once per run; one that cannot be fetched or verified runs nothing, is not kept, and the
    // user is told. True when it ran.
    bool ExecJSFile(const QString& url, const QString& splitStr = QString());

private:
    bool oturumKesildi();
    static std::optional<QByteArray> indir(const QString& url);

    QPointer<WebBrowser> m_browser;
    QMetaObject::Connection m_complete;
    QMetaObject::Connection m_failed;
    bool m_loadFailed = false;
    // The verified script files of the run: addresses and texts.
    QStringList m_betikAdresleri;
    QStringList m_betikMetinleri;
};

// The one object the windows share.
clsEOkul& EOkul();

}  // namespace nuvri::browser
