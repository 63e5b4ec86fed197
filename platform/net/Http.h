// HTTP and HTTPS requests on libcurl. Synchronous: perform() returns when the answer is in,
// the connection failed, or a time-out ended it. Server certificates are always verified
// (Tls.h). An answer with any status counts as an answer; only a failed transfer is an error.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>

namespace nuvri::net {

struct HttpHeader {
    QByteArray name;
    QByteArray value;
};

struct HttpRequest {
    QByteArray method = "GET";  // "GET", "POST", "HEAD", or another verb sent as it is
    QString url;
    QList<HttpHeader> headers;  // sent in this order; no "Expect" header unless given here
    QByteArray body;            // the body of a POST (or of another verb, when not empty)
    bool followRedirects = false;
    std::chrono::seconds connectTimeout{30};
    std::chrono::seconds stallTimeout{30};  // no byte moving for this long ends the request
    std::chrono::seconds totalTimeout{0};   // 0: no limit on the whole request
};

struct HttpResponse {
    bool ok = false;            // an answer arrived, whatever its status
    long status = 0;            // 200, 404, 500, ...
    QList<HttpHeader> headers;  // of the last answer, in order
    QByteArray body;
    QString error;              // Turkish description when !ok

    // The value of the first header of that name (letter case ignored); empty when none.
    QByteArray header(const QByteArray& name) const;
};

HttpResponse perform(const HttpRequest& request);

}  // namespace nuvri::net
