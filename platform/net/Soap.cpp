/*
 * Builds the XML of a SOAP call, posts it and cuts the result out of the answer by plain text
 * search, without an XML parser. A caller makes the envelope and the action first and passes both
 * to the call.
 */
#include "platform/net/Soap.h"

namespace nuvri::net {

QString xmlEscape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        case u'\'': out += QStringLiteral("&apos;"); break;
        default: out += ch; break;
        }
    }
    return out;
}

QByteArray soapEnvelope(const QString& method, const QString& ns, const QString& bodyXml)
{
    // The three values go in with one arg call, so a "%1" or "%2" inside bodyXml stays as it is;
    // chained calls would replace it.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
               "<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
               "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
               "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
               "<soap:Body><%1 xmlns=\"%2\">%3</%1></soap:Body></soap:Envelope>")
        .arg(method, xmlEscape(ns), bodyXml)
        .toUtf8();
}

QString soapAction(const QString& ns, const QString& method)
{
    return ns + method;
}

HttpResponse soapCall(const QString& url, const QString& action, const QByteArray& envelope,
                      const QList<HttpHeader>& extraHeaders)
{
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = envelope;
    request.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", action.toUtf8()}};
    request.headers += extraHeaders;
    return perform(request);
}

QString soapResultText(const QByteArray& answer, const QString& method)
{
    // For method Add and "<AddResult>5</AddResult>", the opening text is found at 1 and the
    // closing one at 12; the result starts at 1 + 10 = 11 and is "5".
    const QString text = QString::fromUtf8(answer);
    const QString open = method + QStringLiteral("Result>");
    const QString close = QStringLiteral("</") + open;
    const qsizetype start = text.indexOf(open);
    const qsizetype end = text.indexOf(close);
    if (start < 0 || end < 0)
        return text;
    const qsizetype from = start + open.size();
    // The opening text also matches inside a closing tag; if that is the first match, end lies
    // before from and the result is empty.
    return end >= from ? text.mid(from, end - from) : QString();
}

}  // namespace nuvri::net
