/*
 * Holds the process-wide certificate file and prepares curl handles for the network calls. A
 * caller makes a handle with newHandle(), passes it through applyCommon() and, when the transfer
 * fails, gives the code and the same error buffer to describe(). The certificate path is shared
 * state behind one mutex and is read at each applyCommon(), so a change reaches handles set up
 * afterwards.
 */
#include "platform/net/CurlSupport.h"

#include "platform/net/Tls.h"

#include <QMutex>

#include <mutex>

namespace nuvri::net {

namespace {

QMutex& tlsMutex()
{
    static QMutex m;
    return m;
}

// Hands out a bare reference, so hold tlsMutex() for as long as it is used.
QString& trustedFile()
{
    static QString file;
    return file;
}

}  // namespace

void setTrustedCertificates(const QString& pemFile)
{
    QMutexLocker lock(&tlsMutex());
    trustedFile() = pemFile;
}

// The copy is made before the lock is released, so the caller's string is unaffected by a later
// change.
QString trustedCertificates()
{
    QMutexLocker lock(&tlsMutex());
    return trustedFile();
}

namespace detail {

EasyHandle newHandle()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return EasyHandle(curl_easy_init());
}

void append(StringList& list, const QByteArray& line)
{
    // Null means out of memory and leaves the old list as it was, so the line is dropped and the
    // earlier ones stay owned. On success the old head is usually returned again, so it must be
    // released before reset(), which would otherwise free the list it is about to own.
    curl_slist* grown = curl_slist_append(list.get(), line.constData());
    if (grown) {
        (void)list.release();
        list.reset(grown);
    }
}

void applyCommon(CURL* c, const Timeouts& t, char* errorBuffer)
{
    // curl keeps the pointer, so the buffer must outlive the transfer. It may be left unwritten on
    // failure, and the empty string then tells describe() there is no detail.
    errorBuffer[0] = '\0';
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    const QString ca = trustedCertificates();
    if (!ca.isEmpty())
        curl_easy_setopt(c, CURLOPT_CAINFO, ca.toLocal8Bit().constData());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, long(t.connect.count()));
    // Below 1 byte per second for the whole stall time ends the transfer; zero leaves this check
    // off.
    if (t.stall.count() > 0) {
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, long(t.stall.count()));
    }
    if (t.total.count() > 0)
        curl_easy_setopt(c, CURLOPT_TIMEOUT, long(t.total.count()));
}

QString describe(CURLcode code, const char* errorBuffer, const QString& server, const QString& where)
{
    QString text;
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        text = QStringLiteral("%1 adresi geçersiz: %2").arg(server, where);
        break;
    case CURLE_COULDNT_RESOLVE_HOST:
        text = QStringLiteral("%1 bulunamadı: %2").arg(server, where);
        break;
    case CURLE_COULDNT_CONNECT:
        text = QStringLiteral("%1 ile bağlantı kurulamadı: %2").arg(server, where);
        break;
    case CURLE_OPERATION_TIMEDOUT:
        text = QStringLiteral("Zaman aşımı: %1 yanıt vermedi (%2).").arg(server, where);
        break;
    case CURLE_LOGIN_DENIED:
        text = QStringLiteral("%1 kullanıcı adını veya şifreyi kabul etmedi.").arg(server);
        break;
    case CURLE_USE_SSL_FAILED:
        text = QStringLiteral("%1 güvenli bağlantı (STARTTLS) sunmuyor.").arg(server);
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
        text = QStringLiteral("%1 sertifikası doğrulanamadı: %2").arg(server, where);
        break;
    case CURLE_SSL_CONNECT_ERROR:
        text = QStringLiteral("%1 ile güvenli bağlantı kurulamadı: %2").arg(server, where);
        break;
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        text = QStringLiteral("%1 ile bağlantı kesildi: %2").arg(server, where);
        break;
    default:
        text = QStringLiteral("%1 ile iletişim başarısız oldu: %2").arg(server, where);
        break;
    }
    const QString detail = QString::fromUtf8(errorBuffer).trimmed();
    return detail.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, detail);
}

QString hostPort(const QString& host, int port)
{
    // A colon marks an IPv6 literal, so "::1" with port 443 gives "[::1]:443"; pass the host
    // without brackets.
    const QString h = host.contains(u':') ? QStringLiteral("[%1]").arg(host) : host;
    return QStringLiteral("%1:%2").arg(h).arg(port);
}

}  // namespace detail
}  // namespace nuvri::net
