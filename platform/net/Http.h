// HTTP and HTTPS requests on libcurl. Synchronous: perform() returns when the answer is in,
// the connection failed, or a time-out ended it. Server certificates are always verified
// (Tls.h). An answer with any status counts as an answer; only a failed transfer is an error.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>

namespace nuvri::net {

struct HttpHeader {
    QByteArray name;
    QByteArray value;
};

// The stages of a request in the order they come, numbered as the old transfer control
// numbered its states (2, host resolved, and 11, error, are not told).
enum class HttpStage {
    Resolving = 1,  // the host's address is looked up
    Connecting = 3,
    Connected = 4,  // after the TLS handshake on https
    Sending = 5,    // the request goes out
    Sent = 6,
    Receiving = 7,  // the answer's first line is in
    Received = 8,   // the whole answer is in
    Closing = 9,
    Closed = 10,
    Completed = 12,
};

struct HttpRequest {
    QByteArray method = "GET";  // "GET", "POST", "HEAD", or another verb sent as it is
    QString url;
    QList<HttpHeader> headers;  // sent in this order; no "Expect" header unless given here
    QByteArray body;            // the body of a POST (or of another verb, when not empty)
    bool followRedirects = false;
    // A file: address is answered from the disk (a readable file 200 with its bytes, anything
    // else 404), for addresses of the installation's own settings (a folder laid out as the
    // maker's server). Never set for an address a server sent; redirects stay web-only.
    bool localFiles = false;
    std::chrono::seconds connectTimeout{30};
    std::chrono::seconds stallTimeout{30};  // no byte moving for this long ends the request
    std::chrono::seconds totalTimeout{0};   // 0: no limit on the whole request
    // Told of each stage on the calling thread as the request goes on. Returning false stops
    // the request as soon as the transfer allows; the response then has `stopped` set.
    std::function<bool(HttpStage)> progress;
    // Called on the calling thread while the request waits or moves (about once a second at
    // least, more often while bytes move), e.g. to let a window handle its events. Returning
    // false stops the request as `progress` does.
    std::function<bool()> keepGoing;
};

struct HttpResponse {
    bool ok = false;            // an answer arrived, whatever its status
    long status = 0;            // 200, 404, 500, ...
    QList<HttpHeader> headers;  // of the last answer, in order
    QByteArray body;
    QString error;              // Turkish description when !ok
    int errorCode = 0;          // the transfer's error number when !ok (libcurl's code)
    bool stopped = false;       // the progress callback stopped the request

    // The value of the first header of that name (letter case ignored); empty when none.
    QByteArray header(const QByteArray& name) const;
};

HttpResponse perform(const HttpRequest& request);

}  // namespace nuvri::net
