/*
 * Runs a Python web server script as a child process for tests and exchanges files with it through
 * one folder. The constructor creates the folder and starts the script with the test certificate
 * and key; url() builds addresses from the port the process reports. setConfig() and requests()
 * work on files in that folder.
 */
#include "tests/servers/EOkulSite.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace nuvri::test {

LocalEOkulSite::LocalEOkulSite(const QString& folder, const TestAuthority& authority) : m_folder(folder)
{
    QDir().mkpath(folder);
    m_process = std::make_unique<ServerProcess>(
        QStringLiteral(NUVRI_TEST_SERVERS_DIR "/eokul_site.py"),
        QStringList{QStringLiteral("--out"), folder, QStringLiteral("--cert"), authority.certFile,
                    QStringLiteral("--key"), authority.keyFile});
}

int LocalEOkulSite::port() const
{
    return m_process->ready().value(QStringLiteral("port")).toInt();
}

QString LocalEOkulSite::url(const QString& path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(path);
}

void LocalEOkulSite::setConfig(const QJsonObject& config) const
{
    // Written under a temporary name first, so config.json is never seen half written. The old
    // file is removed because QFile::rename() does not overwrite, which leaves a short moment with
    // no config.json.
    QFile f(QDir(m_folder).filePath(QStringLiteral("config.json.tmp")));
    if (f.open(QIODevice::WriteOnly))
        f.write(QJsonDocument(config).toJson());
    f.close();
    QFile::remove(QDir(m_folder).filePath(QStringLiteral("config.json")));
    f.rename(QDir(m_folder).filePath(QStringLiteral("config.json")));
}

QList<QJsonObject> LocalEOkulSite::requests() const
{
    QList<QJsonObject> out;
    QFile f(QDir(m_folder).filePath(QStringLiteral("istekler.jsonl")));
    // With no log file yet, the result is an empty list, the same as for no requests.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        if (!line.isEmpty())
            out << QJsonDocument::fromJson(line).object();
    }
    return out;
}

}  // namespace nuvri::test
