#include "platform/net/Http.h"

#include "platform/net/CurlSupport.h"
#include "platform/net/LocalFile.h"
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

// Follows a request through its stages for the caller's progress callback. Each stage is told
// once, in order; a stage the transfer skips (no body to send) is told before the next one.
class StageReporter {
public:
    StageReporter(const std::function<bool(HttpStage)>& progress, const std::function<bool()>& keepGoing,
                  qsizetype bodySize)
        : m_progress(progress), m_keepGoing(keepGoing), m_bodySize(bodySize)
    {
    }

    bool active() const { return bool(m_progress) || bool(m_keepGoing); }
    bool stopped() const { return m_stopped; }

    // The transfer's regular call: asks the caller whether to go on.
    bool tick()
    {
        if (!m_stopped && m_keepGoing && !m_keepGoing())
            m_stopped = true;
        return !m_stopped;
    }

    // Tells the stage unless it was told already; false once the caller stopped the request.
    bool reach(HttpStage stage)
    {
        if (!m_progress || m_stopped || int(stage) <= m_last)
            return !m_stopped;
        m_last = int(stage);
        if (!m_progress(stage))
            m_stopped = true;
        return !m_stopped;
    }

    void sentBytes(size_t bytes)
    {
        m_sent += qsizetype(bytes);
        if (m_sent >= m_bodySize)
            reach(HttpStage::Sent);
    }
    void headerSent()
    {
        if (m_bodySize == 0)
            reach(HttpStage::Sent);
    }

private:
    const std::function<bool(HttpStage)>& m_progress;
    const std::function<bool()>& m_keepGoing;
    qsizetype m_bodySize;
    qsizetype m_sent = 0;
    int m_last = 0;
    bool m_stopped = false;
};

int onSocket(void* reporter, curl_socket_t, curlsocktype)
{
    return static_cast<StageReporter*>(reporter)->reach(HttpStage::Connecting) ? CURL_SOCKOPT_OK
                                                                                 : CURL_SOCKOPT_ERROR;
}

int onConnected(void* reporter, char*, char*, int, int)
{
    auto* r = static_cast<StageReporter*>(reporter);
    return r->reach(HttpStage::Connected) && r->reach(HttpStage::Sending) ? CURL_PREREQFUNC_OK
                                                                           : CURL_PREREQFUNC_ABORT;
}

int onTraffic(CURL*, curl_infotype type, char*, size_t size, void* reporter)
{
    auto* r = static_cast<StageReporter*>(reporter);
    switch (type) {
    case CURLINFO_HEADER_OUT: r->headerSent(); break;
    case CURLINFO_DATA_OUT: r->sentBytes(size); break;
    case CURLINFO_HEADER_IN:
        r->reach(HttpStage::Sent);
        r->reach(HttpStage::Receiving);
        break;
    default: break;
    }
    return 0;
}

// Called often while the transfer runs (and at least once a second while it waits): asks the
// caller whether to go on, and ends the transfer once the caller has stopped the request.
int onTick(void* reporter, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<StageReporter*>(reporter)->tick() ? 0 : 1;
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
    if (detail::answeredLocally(request))
        return detail::performLocal(request);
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

    StageReporter stages(request.progress, request.keepGoing, request.body.size());
    if (stages.active()) {
        curl_easy_setopt(c, CURLOPT_SOCKOPTFUNCTION, onSocket);
        curl_easy_setopt(c, CURLOPT_SOCKOPTDATA, &stages);
        curl_easy_setopt(c, CURLOPT_PREREQFUNCTION, onConnected);
        curl_easy_setopt(c, CURLOPT_PREREQDATA, &stages);
        curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, onTraffic);
        curl_easy_setopt(c, CURLOPT_DEBUGDATA, &stages);
        curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);  // the traffic goes to onTraffic only
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onTick);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &stages);
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }

    const CURLcode code = stages.reach(HttpStage::Resolving) ? curl_easy_perform(c) : CURLE_ABORTED_BY_CALLBACK;
    if (code != CURLE_OK) {
        response.stopped = stages.stopped();
        response.errorCode = int(code);
        response.error = response.stopped
                             ? QStringLiteral("İstek durduruldu.")
                             : detail::describe(code, errorBuffer, QStringLiteral("Sunucu"), detail::where(request));
        response.body.clear();
        response.headers.clear();
        return response;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    response.ok = true;
    if (stages.active()) {
        // The connection closes with the handle; the stages after the answer are told around it.
        stages.reach(HttpStage::Received);
        stages.reach(HttpStage::Closing);
        handle.reset();
        stages.reach(HttpStage::Closed);
        stages.reach(HttpStage::Completed);
        // A stop after the whole answer is in loses nothing: the answer stands.
    }
    return response;
}

}  // namespace nuvri::net
