/*
 * Asks the system resolver for IPv4 addresses of a host name and writes the first one as text,
 * with an empty string for every failure.
 */
#include "platform/net/Resolve.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

namespace nuvri::net {

QString resolveIPv4(const QString& host)
{
    const QByteArray name = host.trimmed().toUtf8();
    if (name.isEmpty())
        return QString();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the same address from being listed once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(name.constData(), nullptr, &hints, &found) != 0 || !found)
        return QString();
    char text[INET_ADDRSTRLEN] = {};
    // The cast holds because the hints admit AF_INET results only.
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const bool ok = ::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr;
    ::freeaddrinfo(found);
    return ok ? QString::fromLatin1(text) : QString();
}

}  // namespace nuvri::net
