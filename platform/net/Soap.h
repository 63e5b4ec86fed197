// SOAP 1.1 over HTTP(S): the envelope of one method call, the call itself, and the result
// text of the answer.
#pragma once

#include "platform/net/Http.h"

#include <QByteArray>
#include <QString>

namespace nuvri::net {

// The text with &, <, >, " and ' written as entities.
QString xmlEscape(const QString& text);

// <?xml version="1.0" encoding="utf-8"?> and a soap:Envelope (prefixes xsi, xsd, soap) whose
// soap:Body holds one element named after the method, with `ns` as its default namespace,
// around `bodyXml` (already escaped XML). UTF-8.
QByteArray soapEnvelope(const QString& method, const QString& ns, const QString& bodyXml);

// The SOAP action of a method: the namespace followed directly by the method name.
QString soapAction(const QString& ns, const QString& method);

// A POST of the envelope with "Content-Type: text/xml; charset=utf-8" and "SOAPAction" (the
// action without quotes), followed by `extraHeaders`.
HttpResponse soapCall(const QString& url, const QString& action, const QByteArray& envelope,
                      const QList<HttpHeader>& extraHeaders = {});

// The text between "<method>Result>" ... "</<method>Result>" of the answer (the first of
// each); the whole answer when either is missing. Entities are left as they stand.
QString soapResultText(const QByteArray& answer, const QString& method);

}  // namespace nuvri::net
