// Host-name resolution through the system resolver.
#pragma once

#include <QString>

namespace nuvri::net {

// The first IPv4 address of the trimmed host name as dotted decimal text ("127.0.0.1"); an
// IPv4 literal gives itself. Empty when the name does not resolve. Blocks while the
// resolver answers.
QString resolveIPv4(const QString& host);

}  // namespace nuvri::net
