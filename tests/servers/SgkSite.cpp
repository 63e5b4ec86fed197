/*
 * Prepares the environment for an embedded browser that trusts the test authority, and runs the
 * login site it visits. TrustAuthorityInBrowser must succeed before the browser engine starts, as
 * the engine reads its environment then. LocalSgkSite starts the script, passes settings in
 * config.json and reads back the files the site leaves in its folder.
 */
#include "tests/servers/SgkSite.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace nuvri::test {

QString TrustAuthorityInBrowser(const TestAuthority& authority)
{
    // Static, because HOME goes on pointing here after the return; the folder is removed when the
    // program ends.
    static QTemporaryDir home;
    if (!home.isValid())
        return QStringLiteral("no temporary folder");
    const QString db = home.filePath(QStringLiteral(".pki/nssdb"));
    QDir().mkpath(db);
    // The "sql:" prefix selects the SQLite form of the database.
    const QString dbArg = QStringLiteral("sql:") + db;
    QProcess p;
    p.start(QStringLiteral("certutil"), {QStringLiteral("-N"), QStringLiteral("-d"), dbArg, QStringLiteral("--empty-password")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("certutil -N: ") + QString::fromUtf8(p.readAllStandardError()) + p.errorString();
    // "C,," trusts the authority for TLS servers only; the mail and code signing fields stay
    // empty.
    p.start(QStringLiteral("certutil"), {QStringLiteral("-A"), QStringLiteral("-d"), dbArg, QStringLiteral("-n"),
                                         QStringLiteral("nuvri-test"), QStringLiteral("-t"), QStringLiteral("C,,"),
                                         QStringLiteral("-i"), authority.caFile});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("certutil -A: ") + QString::fromUtf8(p.readAllStandardError());
    // Set last, so a failed certutil leaves the environment unchanged.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return QString();
}

LocalSgkSite::LocalSgkSite(const QString& folder, const TestAuthority& authority) : m_folder(folder)
{
    QDir().mkpath(folder);
    m_process = std::make_unique<ServerProcess>(
        QStringLiteral(NUVRI_TEST_SERVERS_DIR "/sgk_site.py"),
        QStringList{QStringLiteral("--out"), folder, QStringLiteral("--cert"), authority.certFile,
                    QStringLiteral("--key"), authority.keyFile});
}

QString LocalSgkSite::host() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_process->ready().value(QStringLiteral("port")).toInt());
}

void LocalSgkSite::setConfig(const QJsonObject& config) const
{
    QFile f(QDir(m_folder).filePath(QStringLiteral("config.json.tmp")));
    if (f.open(QIODevice::WriteOnly))
        f.write(QJsonDocument(config).toJson());
    f.close();
    // The rename does not overwrite, so the old file is removed first. Writing to a .tmp name
    // keeps the site from reading half a file.
    QFile::remove(QDir(m_folder).filePath(QStringLiteral("config.json")));
    f.rename(QDir(m_folder).filePath(QStringLiteral("config.json")));
}

QList<QJsonObject> LocalSgkSite::logins() const
{
    QList<QJsonObject> out;
    // Counts up from 1 to the first missing number, so login-10 follows login-9, which sorting by
    // name would not give.
    for (int n = 1;; ++n) {
        QFile f(QDir(m_folder).filePath(QStringLiteral("login-%1.json").arg(n)));
        if (!f.open(QIODevice::ReadOnly))
            break;
        out << QJsonDocument::fromJson(f.readAll()).object();
    }
    return out;
}

QList<QJsonObject> LocalSgkSite::fieldChanges() const
{
    QList<QJsonObject> out;
    QFile f(QDir(m_folder).filePath(QStringLiteral("alanlar.jsonl")));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // The line break at the end leaves an empty last piece, which is skipped.
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            out << QJsonDocument::fromJson(line).object();
    return out;
}

}  // namespace nuvri::test
