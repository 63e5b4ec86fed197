// The stand-in MEBBİS and e-Okul pages (eokul_site.py) on 127.0.0.1 over HTTPS.
#pragma once

#include "tests/servers/LocalServers.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>

namespace nuvri::test {

class LocalEOkulSite {
public:
    LocalEOkulSite(const QString& folder, const TestAuthority& authority);

    bool ok() const { return m_process->ok(); }
    QString error() const { return m_process->error(); }
    QString url(const QString& path) const;
    int port() const;

    // See eokul_site.py; read by the site on each request.
    void setConfig(const QJsonObject& config) const;
    // Every request the site received, in order: {"yontem", "yol", "sorgu", "form"}.
    QList<QJsonObject> requests() const;

private:
    QString m_folder;
    std::unique_ptr<ServerProcess> m_process;
};

}  // namespace nuvri::test
