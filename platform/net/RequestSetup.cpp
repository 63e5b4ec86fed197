/*
 * Translates a request into options on a curl handle. The address, verb and header lines are built
 * in the caller's RequestData, while the body is handed over as a bare pointer, so both the
 * request and the RequestData must live until the transfer ends. A second function builds the text
 * that names the server.
 */
#include "platform/net/RequestSetup.h"

#include <QUrl>

namespace nuvri::net {

namespace detail {

void applyRequest(CURL* c, const HttpRequest& request, RequestData& keep, char* errorBuffer)
{
    applyCommon(c, {request.connectTimeout, request.stallTimeout, request.totalTimeout}, errorBuffer);
    keep.url = request.url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, keep.url.constData());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    // Only the web: an address from a setting or a page must never read a local file or
    // reach another kind of server, neither directly nor through a redirect.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");

    keep.method = request.method.toUpper();
    // HEAD is tested first, so a body given with it is not sent.
    if (keep.method == "HEAD") {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else if (keep.method == "POST" || !request.body.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        // The POST options above make curl send the body; for another verb, such as PUT, this
        // replaces just the word on the request line.
        if (keep.method != "POST")
            curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, keep.method.constData());
    } else if (keep.method != "GET") {
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, keep.method.constData());
    }

    bool expectGiven = false;
    for (const HttpHeader& h : request.headers) {
        append(keep.headers, h.name + ": " + h.value);
        expectGiven = expectGiven || h.name.compare("Expect", Qt::CaseInsensitive) == 0;
    }
    // A header line without a value removes the Expect header libcurl may add for larger bodies,
    // which would make it wait for an interim answer.
    if (!expectGiven)
        append(keep.headers, "Expect:");
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, keep.headers.get());
}

QString where(const HttpRequest& request)
{
    const QUrl url(request.url);
    // Without an explicit port, https gives 443 and other schemes 80.
    return url.isValid() && !url.host().isEmpty()
               ? hostPort(url.host(), url.port(url.scheme() == u"https" ? 443 : 80))
               : request.url;
}

}  // namespace detail

}  // namespace nuvri::net
