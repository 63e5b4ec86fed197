#include "platform/net/Http.h"

#include "platform/net/CurlSupport.h"
#include "platform/net/RequestSetup.h"

namespace nuvri::net {

namespace {

size_t collectBody(char* data, size_t size, size_t count, void* target)
{
    static_cast<QByteArray*>(target)->append(data, qsizetype(size * count));
    return size * count;
}

// Each header line; a new status line (after a redirect or "100 Continue") starts the list anew.
size_t collectHeader(char* data, size_t size, size_t count, void* target)
{
    auto* headers = static_cast<QList<HttpHeader>*>(target);
    const QByteArray line = QByteArray(data, qsizetype(size * count)).trimmed();
    if (line.startsWith("HTTP/")) {
        headers->clear();
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        headers->append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    return size * count;
}

}  // namespace

QByteArray HttpResponse::header(const QByteArray& name) const
{
    for (const HttpHeader& h : headers)
        if (h.name.compare(name, Qt::CaseInsensitive) == 0)
            return h.value;
    return QByteArray();
}

HttpResponse perform(const HttpRequest& request)
{
    HttpResponse response;
    detail::EasyHandle handle = detail::newHandle();
    if (!handle) {
        response.error = QStringLiteral("Bağlantı hazırlanamadı.");
        return response;
    }
    CURL* c = handle.get();
    char errorBuffer[CURL_ERROR_SIZE];
    detail::RequestData keep;
    detail::applyRequest(c, request, keep, errorBuffer);

    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, collectHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &response.headers);

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        response.error = detail::describe(code, errorBuffer, QStringLiteral("Sunucu"), detail::where(request));
        response.body.clear();
        response.headers.clear();
        return response;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    response.ok = true;
    return response;
}

}  // namespace nuvri::net
