// HTTP(S) requests and SOAP calls against a local server; the envelope and the reading of
// the result text.
#include "platform/net/Http.h"
#include "platform/net/Resolve.h"
#include "platform/net/Soap.h"
#include "platform/net/Tls.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for the texts the tests compare.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace nuvri::net {
namespace {

// Returns a list and not a map, because the tests check the order of the headers; a name sent
// twice would also stay visible.
QList<std::pair<QString, QString>> headersOf(const QJsonObject& request)
{
    QList<std::pair<QString, QString>> out;
    for (const QJsonValue& h : request[u"headers"].toArray())
        out.append({h.toArray()[0].toString(), h.toArray()[1].toString()});
    return out;
}

TEST(Http, PostCarriesHeadersInOrderAndAnyStatusIsAnAnswer)
{
    test::TempFolder tmp;
    test::LocalHttpServer server(tmp.path());
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    // A 500 with a body still has to come back as ok: that flag tells that an answer arrived, and
    // the status tells what the server thought of the request.
    server.setAnswer("<hata/>", 500);

    HttpRequest r;
    r.method = "POST";
    r.url = server.url(QStringLiteral("/RemoteServices.asmx?op=SendEmail"));
    // The last header is named like a method and its value looks like the rest of a request line.
    // It must travel as an ordinary header, in its given place.
    r.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "urn:x/Y"}, {"POST", "/// HTTP/1.1"}};
    // The closing letter takes two bytes in UTF-8, so the body is 300002 bytes long and a length
    // counted in characters would cut it short.
    r.body = QByteArray(300000, 'a') + "ğ";
    const HttpResponse answer = perform(r);
    ASSERT_TRUE(answer.ok) << answer.error.toStdString();
    EXPECT_EQ(answer.status, 500);
    EXPECT_EQ(answer.body, QByteArray("<hata/>"));
    EXPECT_EQ(answer.header("content-type"), QByteArray("text/xml; charset=utf-8"));

    const QList<QJsonObject> got = server.requests();
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0][u"method"].toString(), QStringLiteral("POST"));
    EXPECT_EQ(got[0][u"path"].toString(), QStringLiteral("/RemoteServices.asmx?op=SendEmail"));
    // The server's record keeps the body in base64, so it is decoded before the bytes are
    // compared.
    EXPECT_EQ(QByteArray::fromBase64(got[0][u"body"].toString().toLatin1()), r.body);
    const auto headers = headersOf(got[0]);
    QStringList names;
    for (const auto& [name, value] : headers)
        names << name;
    // An HTTP client may announce a large body with an Expect header and wait for the server's
    // go-ahead; this body has to go out without it.
    EXPECT_FALSE(names.contains(QStringLiteral("Expect"), Qt::CaseInsensitive));
    const qsizetype type = names.indexOf(QStringLiteral("Content-Type"));
    // indexOf gives -1 for a missing name. Stopping here keeps the index below valid: with the
    // type at 2, the three names are entries 2 to 4 and the value checked last is entry 4.
    ASSERT_GE(type, 0);
    EXPECT_EQ(names.mid(type, 3), QStringList({QStringLiteral("Content-Type"), QStringLiteral("SOAPAction"), QStringLiteral("POST")}));
    EXPECT_EQ(headers[type + 2].second, QStringLiteral("/// HTTP/1.1"));
}

TEST(Http, HttpsWithTheTrustedAuthorityOnly)
{
    test::TempFolder tmp;
    const test::TestAuthority authority = test::TestAuthority::make(tmp.path());
    ASSERT_TRUE(authority.error.isEmpty()) << authority.error.toStdString();
    // The server is handed a pointer to the authority, which is declared earlier and so outlives
    // it.
    test::LocalHttpServer server(tmp.file(QStringLiteral("http")), &authority);
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    server.setAnswer("tamam");

    HttpRequest r;
    r.url = server.url(QStringLiteral("/"));
    // The test authority isn't known yet, so the same request that succeeds further down must fail
    // on the certificate.
    HttpResponse answer = perform(r);
    EXPECT_FALSE(answer.ok);
    EXPECT_TRUE(answer.error.contains(QStringLiteral("sertifikası doğrulanamadı"))) << answer.error.toStdString();

    setTrustedCertificates(authority.caFile);
    answer = perform(r);
    // The setting isn't part of the request and would reach later tests. It is reset before the
    // assertion, since a failing ASSERT leaves the test at once.
    setTrustedCertificates(QString());
    ASSERT_TRUE(answer.ok) << answer.error.toStdString();
    EXPECT_EQ(answer.body, QByteArray("tamam"));
    // Two requests were made but one was recorded: the refused one ended before the server got
    // anything to answer.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST(Http, SilentServerAndClosedPortEndWithAMessage)
{
    test::TempFolder tmp;
    test::LocalHttpServer server(tmp.path());
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    server.setDelay(4);
    HttpRequest r;
    r.url = server.url(QStringLiteral("/"));
    // Shorter than the server's delay, so the wait for the first byte runs into this limit.
    r.stallTimeout = std::chrono::seconds(1);
    HttpResponse answer = perform(r);
    EXPECT_FALSE(answer.ok);
    EXPECT_TRUE(answer.error.startsWith(QStringLiteral("Zaman aşımı"))) << answer.error.toStdString();

    // Nothing listens on this port, so the message must speak of the connection and not of a
    // timeout, although the short limit is still set.
    r.url = QStringLiteral("http://127.0.0.1:%1/").arg(test::unusedPort());
    answer = perform(r);
    EXPECT_FALSE(answer.ok);
    EXPECT_TRUE(answer.error.contains(QStringLiteral("bağlantı kurulamadı"))) << answer.error.toStdString();
}

// An address from a setting reaches web servers only: a local file is never read through it.
TEST(Http, OnlyWebAddressesAreFollowed)
{
    test::TempFolder tmp;
    const QString secret = tmp.path() + QStringLiteral("/gizli.txt");
    QFile f(secret);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("gizli");
    f.close();
    HttpRequest r;
    // The file exists and can be read, so the failure comes from the kind of address and not from
    // a missing file.
    r.url = QStringLiteral("file://") + secret;
    const HttpResponse answer = perform(r);
    EXPECT_FALSE(answer.ok);
    EXPECT_FALSE(answer.body.contains("gizli"));
}

TEST(Http, ProgressTellsEveryStageInOrderAndCanStopTheRequest)
{
    test::TempFolder tmp;
    test::LocalHttpServer server(tmp.path());
    ASSERT_TRUE(server.ok()) << server.error().toStdString();
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, \x061
    // would be the single letter "a" instead of the control byte and a "1".
    server.setAnswer("1\x06" "1\r\n");
    // The lists are compared whole, so each stage must be reported exactly once, even when a
    // 200000-byte body goes out in several pieces. A GET without a body passes through Sending and
    // Sent as well.
    const QList<HttpStage> all = {HttpStage::Resolving, HttpStage::Connecting, HttpStage::Connected,
                                  HttpStage::Sending,   HttpStage::Sent,       HttpStage::Receiving,
                                  HttpStage::Received,  HttpStage::Closing,    HttpStage::Closed,
                                  HttpStage::Completed};
    for (const QByteArray& method : {QByteArray("GET"), QByteArray("POST")}) {
        SCOPED_TRACE(method.toStdString());
        QList<HttpStage> seen;
        HttpRequest r;
        r.method = method;
        r.url = server.url(QStringLiteral("/production/smslist.asp?SessionID=7"));
        r.body = method == "POST" ? QByteArray(200000, 'x') : QByteArray();
        r.progress = [&seen](HttpStage s) {
            seen << s;
            return true;
        };
        const HttpResponse answer = perform(r);
        ASSERT_TRUE(answer.ok) << answer.error.toStdString();
        EXPECT_EQ(answer.body, QByteArray("1\x06" "1\r\n"));
        EXPECT_EQ(seen, all);
    }

    // Stopped once the request is out: no answer, and the response says it was stopped.
    server.setDelay(2);
    QList<HttpStage> seen;
    HttpRequest r;
    r.url = server.url(QStringLiteral("/yavas"));
    r.progress = [&seen](HttpStage s) {
        seen << s;
        // False asks for the stop, and only at Sent. The server's delay makes sure that the answer
        // isn't already there by then.
        return s != HttpStage::Sent;
    };
    const HttpResponse stopped = perform(r);
    EXPECT_FALSE(stopped.ok);
    EXPECT_TRUE(stopped.stopped);
    // A stop sets an error number just as a failure does, so callers tell the two apart by the
    // stopped flag.
    EXPECT_NE(stopped.errorCode, 0);
    EXPECT_EQ(stopped.error, QStringLiteral("İstek durduruldu."));
    // Nothing is reported after the callback has refused, not even Closing or Closed.
    EXPECT_EQ(seen.last(), HttpStage::Sent);

    // A failure is no stop, and carries the transfer's number.
    HttpRequest closed;
    closed.url = QStringLiteral("http://127.0.0.1:%1/").arg(test::unusedPort());
    // This callback never asks for a stop, so the failure can only come from the connection.
    closed.progress = [](HttpStage) { return true; };
    const HttpResponse failed = perform(closed);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.stopped);
    EXPECT_NE(failed.errorCode, 0);
}

TEST(Soap, EnvelopeAndResultText)
{
    // Compared byte for byte. The parameters go in as ready XML, tags intact, so a value inside
    // them has to be escaped beforehand.
    EXPECT_EQ(soapEnvelope(QStringLiteral("SendEmail"), QStringLiteral("http://servis.example/"),
                           QStringLiteral("<a>1</a>")),
              QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                         "<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                         "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                         "<soap:Body><SendEmail xmlns=\"http://servis.example/\"><a>1</a></SendEmail>"
                         "</soap:Body></soap:Envelope>"));
    EXPECT_EQ(soapAction(QStringLiteral("http://servis.example/"), QStringLiteral("SendEmail")),
              QStringLiteral("http://servis.example/SendEmail"));
    EXPECT_EQ(xmlEscape(QStringLiteral("a&b<c>d\"e'f")), QStringLiteral("a&amp;b&lt;c&gt;d&quot;e&apos;f"));

    // Only the text between a plain opening tag and its closing tag is taken out. A prefixed tag,
    // a missing closing tag or another document gives the whole answer back, while an empty result
    // element gives empty text.
    const std::pair<QByteArray, QString> answers[] = {
        {"<r><SendEmailResponse><SendEmailResult>1</SendEmailResult></SendEmailResponse></r>", QStringLiteral("1")},
        {"<x:SendEmailResult>0</x:SendEmailResult>", QStringLiteral("<x:SendEmailResult>0</x:SendEmailResult>")},
        {"<SendEmailResult></SendEmailResult>", QString()},
        {"<html>Hata</html>", QStringLiteral("<html>Hata</html>")},
        {"<SendEmailResult>1", QStringLiteral("<SendEmailResult>1")},
    };
    for (const auto& [answer, expected] : answers)
        EXPECT_EQ(soapResultText(answer, QStringLiteral("SendEmail")), expected) << answer.constData();
}

TEST(Resolve, NamesAndLiterals)
{
    // Blanks around a literal address are dropped.
    EXPECT_EQ(resolveIPv4(QStringLiteral(" 127.0.0.1 ")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(resolveIPv4(QStringLiteral("localhost")), QStringLiteral("127.0.0.1"));
    // The top-level name "invalid" is reserved and never resolves. Failure is an empty text, the
    // same as for an empty name.
    EXPECT_EQ(resolveIPv4(QStringLiteral("yok.invalid")), QString());
    EXPECT_EQ(resolveIPv4(QString()), QString());
}

}  // namespace
}  // namespace nuvri::net
