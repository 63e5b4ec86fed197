// Small shared routines of the web features: the plain SOAP request of the online backup, the
// reader of an HTML table shown in the embedded browser, the name splitter, and the code tables that turn e-Okul's religion and blood-group texts into
// the codes stored with a student (and back).
#pragma once

#include <QList>
#include <QString>

#include <array>
#include <utility>

namespace nuvri::browser {
class WebBrowser;
}

namespace nuvri::eokul {

// One row of a table read from the browser: five text fields whose meaning the caller gives.
using HtmlTabloKaydi = std::array<QString, 5>;

// Posts the envelope (every apostrophe written as a double quote) to the service with
// Content-Type "text/xml; charset=utf-8", SOAPAction = the action in double quotes and
// Accept "text/xml". The text inside the method's "...Result" element when the reply closes
// it, else the whole reply; "Error: <number> - <description>" on any failure. Never throws.
QString SoapIstekGonder(const QString& adres, const QString& soapAction, const QString& zarf,
                        const QString& metodAdi);

// Appends one record per row of the shared browser's table `tabloId` (the header row is
// skipped). The column list, e.g. "2,4,4,3,1", names the cell of each of the five fields;
// the fourth field holds the cell's leading number written as text (0 without one), the
// others the cell text as it stands. With `adSoyadAyir` the second field, a full name, is
// split into first names (field 2) and surname (field 3). No table or no list: nothing.
void HtmlTabloSatirlariOku(const QString& tabloId, const QString& sutunlar,
                           QList<HtmlTabloKaydi>& kayitlar, bool adSoyadAyir);

// Rows of the n-th (from 0) TABLE of the browser's page; 0 when there is none.
int HtmlTabloSatirSayisi(browser::WebBrowser* tarayici, int sira);

// Text of the selected option of the first SELECT with this id or name that has one; empty
// when none.
QString SeciliSecenekMetni(const QString& idVeyaAd, browser::WebBrowser* tarayici);

// "Ad İkinci Soyad" → {"Ad İkinci", "Soyad"}; one word is a first name alone.
std::pair<QString, QString> AdSoyadAyir(const QString& adSoyad);

// "İslam" 1, "Hıristiyan" 2, "Musevi" 3, any other non-empty text 4; empty for empty.
QString DinKodu(const QString& din);
// "A Rh(+)" 1 ... "0 Rh(-)" 8 by exact text; empty for anything else.
QString KanGrubuKodu(const QString& kanGrubu);
// The reverse tables: code → text; empty for an unknown code.
QString DinAdi(const QString& kod);
QString KanGrubuAdi(const QString& kod);

} // namespace nuvri::eokul
