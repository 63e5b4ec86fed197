// What the HTTP and SMTP calls share: one easy handle per call, the trusted authorities, the
// time-outs, and the Turkish description of a failed transfer. Private to the layer.
#pragma once

#include <curl/curl.h>

#include <QString>

#include <chrono>
#include <memory>

namespace nuvri::net::detail {

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using StringList = std::unique_ptr<curl_slist, ListDeleter>;

// A new handle, the library initialised once per process. Null when curl cannot make one.
EasyHandle newHandle();

// Appends one line to a curl list, keeping ownership in `list`.
void append(StringList& list, const QByteArray& line);

struct Timeouts {
    std::chrono::seconds connect{30};
    std::chrono::seconds stall{30};   // no byte moving for this long ends the transfer
    std::chrono::seconds total{0};    // 0: the whole transfer has no limit
};

// No signals, verified peers against the trusted authorities, the time-outs, and the error
// buffer (CURL_ERROR_SIZE bytes) that describe() reads.
void applyCommon(CURL* c, const Timeouts& t, char* errorBuffer);

// The Turkish description of a failed transfer. `server` names the peer in the text
// ("SMTP sunucusu", "Sunucu"), `where` is the host and port.
QString describe(CURLcode code, const char* errorBuffer, const QString& server, const QString& where);

// "host:port", with brackets around an IPv6 literal.
QString hostPort(const QString& host, int port);

}  // namespace nuvri::net::detail
