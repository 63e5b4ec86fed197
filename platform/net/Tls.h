// Which certificate authorities the network layer trusts. Server certificates are always
// verified, against the system's authorities unless a bundle is named here (an installation
// with its own authority, or a test with the authority it made).
#pragma once

#include <QString>

namespace nuvri::net {

// A PEM file of trusted authorities that replaces the system's; empty: the system's.
void setTrustedCertificates(const QString& pemFile);
QString trustedCertificates();

}  // namespace nuvri::net
