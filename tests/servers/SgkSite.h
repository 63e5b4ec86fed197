// The stand-in SGK site (sgk_site.py) on 127.0.0.1 over HTTPS, and the trust of the test's
// authority by the embedded browser: a throwaway NSS database under a temporary HOME, so the
// browser checks the site's certificate as it checks any other.
#pragma once

#include "tests/servers/LocalServers.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace nuvri::test {

// Makes $HOME a fresh temporary folder whose .pki/nssdb trusts the authority, and turns the
// engine's sandbox off (the tests run as root). Call once, before the first browser is made.
// Empty when done, else the reason.
QString TrustAuthorityInBrowser(const TestAuthority& authority);

class LocalSgkSite {
public:
    LocalSgkSite(const QString& folder, const TestAuthority& authority);

    bool ok() const { return m_process->ok(); }
    QString error() const { return m_process->error(); }
    // "https://127.0.0.1:<port>", the host part the program's setting takes.
    QString host() const;
    QString url(const QString& path) const { return host() + path; }

    // {"first": [...], "old": [...], "results": {tc: text}}, read by the site on each request.
    void setConfig(const QJsonObject& config) const;
    // The posted login forms, in order.
    QList<QJsonObject> logins() const;
    // Every change of a page field a browser made, in order: {"ad", "deger", "sayfa"}.
    QList<QJsonObject> fieldChanges() const;

private:
    QString m_folder;
    std::unique_ptr<ServerProcess> m_process;
};

}  // namespace nuvri::test
