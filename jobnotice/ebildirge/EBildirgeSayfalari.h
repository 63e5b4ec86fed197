// SGK's e-Bildirge site as the upload window uses it: its address (a setting) and pages, and
// handing a file to a page's file field.
#pragma once

#include <QString>

namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri::ebildirge {

// Nuvri.ini [Uretici] EBildirgeAdresi (scheme and host), "https://ebildirge.sgk.gov.tr" when
// unset; always opened over HTTPS.
QString EBildirgeAdresi();

namespace sayfa {
inline const QString Giris = QStringLiteral("/WPEB/amp/loginldap");
inline const QString DosyaTransfer = QStringLiteral("/WPEB/amp/dosyatransferPage");
}  // namespace sayfa

QString EBildirgeSayfasi(const QString& yol);

// Puts the file into the page's file field `alan` (by id, else by name) the way a user does:
// the field is clicked and the browser's file chooser answers with the file. No script can
// set a file field. False when the page has no such field or the field did not take the file.
// The browser must be shown.
bool DosyaAlaninaKoy(browser::WebBrowser& web, const QString& alan, const QString& dosya);

}  // namespace nuvri::ebildirge
