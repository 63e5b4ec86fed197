// Putting an HttpRequest onto a curl handle: the address (web schemes only, redirects too),
// the verb, the headers in order and the body. Shared by the calls that keep the answer in
// memory and those that write it to a file. Private to the layer.
#pragma once

#include "platform/net/CurlSupport.h"
#include "platform/net/Http.h"

namespace nuvri::net::detail {

// What the handle points to while the transfer runs; it must outlive curl_easy_perform.
struct RequestData {
    QByteArray url;
    QByteArray method;
    StringList headers;
};

// The common settings (applyCommon, with the request's time-outs and the error buffer) and the
// request itself.
void applyRequest(CURL* c, const HttpRequest& request, RequestData& keep, char* errorBuffer);

// "host:port" of the request's address, or the address itself when it names no host.
QString where(const HttpRequest& request);

}  // namespace nuvri::net::detail
