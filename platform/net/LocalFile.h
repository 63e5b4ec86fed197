// The file: addresses a request may name when it says so (HttpRequest::localFiles): a folder laid
// out as a server answers from the disk, a readable file 200 with its bytes, anything else 404.
// Private to the layer.
#pragma once

#include "platform/net/Http.h"

#include <QString>

namespace nuvri::net::detail {

// Whether the request is one the disk answers.
bool answeredLocally(const HttpRequest& request);
// The local file of a file: address (its query left out).
QString localPath(const HttpRequest& request);
// The answer: GET with the body, HEAD with the Content-Length only.
HttpResponse performLocal(const HttpRequest& request);

}  // namespace nuvri::net::detail
