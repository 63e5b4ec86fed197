// Downloads straight to a file, and the size a server announces for a file. The body is
// written through a temporary file beside the target, which replaces the target only when the
// whole body of a 200 answer has arrived: a failed or refused download leaves no file and an
// older file of that name untouched.
#pragma once

#include "platform/net/Http.h"

#include <QString>

namespace nuvri::net {

struct DownloadResult {
    bool ok = false;   // a 200 answer arrived whole and is now the file
    long status = 0;   // the answer's status (0 when none arrived)
    qint64 size = 0;   // bytes written, when ok
    QString error;     // Turkish description when !ok
};

// Sends the request (normally a GET) and writes the answer's body to `path`. With
// `syncToDisk` false the file is not forced to the disk before it replaces the target (a
// scratch file that is used and deleted at once, where the wait would only cost time); it
// still replaces the target only whole.
DownloadResult download(const HttpRequest& request, const QString& path, bool syncToDisk = true);

// The Content-Length a HEAD request for the address gets with status 200; -1 when the
// request fails, the status is another, or the server gives no length. The request's verb is
// replaced by HEAD.
qint64 remoteSize(HttpRequest request);

}  // namespace nuvri::net
