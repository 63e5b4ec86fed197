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

namespace nuvri::browser {

class clsEOkul {
public:
    clsEOkul() = default;
    ~clsEOkul();
    clsEOkul(const clsEOkul&) = delete;
    clsEOkul& operator=(const clsEOkul&) = delete;

    void setWebBrowser(WebBrowser* browser);
    WebBrowser* webBrowser() const { return m_browser; }

    bool mConnOk = false;
    bool mCancelInternetConn = false;
    bool mNoClearWebCache = false;
    QString mWURL;

    // Navigates without the cache and waits for the page: its address, "IPTAL" when cancelled,
    // "HATA" when the page could not be loaded.
    QString WebConn(const QString& url);
    // True when the page opened and its address begins with `pageUrl` (the URL itself when
    // empty); otherwise sets mCancelInternetConn.
    bool WebSayfasiAc(const QString& url, const QString& pageUrl = QString());
    bool WaitUntilHTMLPageLoaded(bool checkBrowserEvent);
    // The settings a registry held elsewhere need nothing here.
    bool isWebBrowser_IE9() const { return true; }

    bool HTML_SetFormFieldValue(const QString& name, const QString& value, int kind);
    QString HTML_GetFormFieldValue(const QString& name, int kind);
    bool HTML_isObjectDisabled(const QString& name, int kind);
    QString HTML_GetComboBoxElements_TEXT(const QString& name);
    QString HTML_GetComboBoxElements_VALUES(const QString& name);
    int HTML_GetTableRowCount(const QString& tableId);
    QString HTML_GetTableCellValue(const QString& tableId, int row, int column);
    // Runs script in the page; with a split text, piece by piece, then waits for the page.
    void ExecJS(const QString& script, const QString& splitString = QString());

private:
    QPointer<WebBrowser> m_browser;
    QMetaObject::Connection m_complete;
    QMetaObject::Connection m_failed;
    bool m_loadFailed = false;
};

// The one object the windows share.
clsEOkul& EOkul();

}  // namespace nuvri::browser
