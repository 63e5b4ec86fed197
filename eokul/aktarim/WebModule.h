// Small shared routines of the web features: the plain SOAP request of the online backup, the
// name splitter, and the code tables that turn e-Okul's religion and blood-group texts into
// the codes stored with a student (and back).
#pragma once

#include <QString>

#include <utility>

namespace nuvri::eokul {

// Posts the envelope (every apostrophe written as a double quote) to the service with
// Content-Type "text/xml; charset=utf-8", SOAPAction = the action in double quotes and
// Accept "text/xml". The text inside the method's "...Result" element when the reply closes
// it, else the whole reply; "Error: <number> - <description>" on any failure. Never throws.
QString SoapIstekGonder(const QString& adres, const QString& soapAction, const QString& zarf,
                        const QString& metodAdi);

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
