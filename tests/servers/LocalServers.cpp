/*
 * Starts Python server scripts and exchanges data with them through files. Each server class
 * builds its script's arguments and hands them to a ServerProcess, whose constructor blocks until
 * the script prints one JSON line; the ports are read from that line. Afterwards answers and
 * faults are set by writing files into the server's folder, and requests are read back from the
 * JSON files there. Check ok() after construction, because a server that failed to start reports
 * port 0.
 */
#include "tests/servers/LocalServers.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace nuvri::test {

namespace {

// Debian's interpreter, which has the packages the scripts import (a python3 earlier on the
// PATH may be another installation without them).
QString python()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                            : QStringLiteral("python3");
}

QString script(const char* name)
{
    // NUVRI_TEST_SERVERS_DIR must be a string literal from the build, since it is joined to "/" at
    // compile time.
    return QStringLiteral(NUVRI_TEST_SERVERS_DIR "/") + QString::fromLatin1(name);
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(content);
}

}  // namespace

// Runs the script to its end and waits up to a minute. The paths are filled only on success, so
// after a failure they are empty and error holds the script's own message.
TestAuthority TestAuthority::make(const QString& folder)
{
    TestAuthority a;
    QProcess p;
    p.start(python(), {script("test_ca.py"), folder});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        a.error = QStringLiteral("test CA: %1 %2").arg(p.errorString(), QString::fromUtf8(p.readAllStandardError()));
        return a;
    }
    // These three names are assumed here, not reported by the script, so they must change together
    // with test_ca.py.
    a.caFile = QDir(folder).filePath(QStringLiteral("ca.pem"));
    a.certFile = QDir(folder).filePath(QStringLiteral("server.pem"));
    a.keyFile = QDir(folder).filePath(QStringLiteral("server.key"));
    return a;
}

ServerProcess::ServerProcess(const QString& scriptPath, const QStringList& arguments)
{
    // Standard output carries the ready line and nothing may mix with it; standard error is kept
    // apart for the failure message.
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(python(), QStringList{scriptPath} + arguments);
    if (!m_process.waitForStarted(20000)) {
        m_error = m_process.errorString();
        return;
    }
    QByteArray line;
    // The line can arrive in pieces, so they are gathered up to the line break. The loop also ends
    // when the process exits or stays silent for 30 seconds.
    while (!line.contains('\n') && m_process.state() == QProcess::Running) {
        if (!m_process.waitForReadyRead(30000))
            break;
        line += m_process.readAllStandardOutput();
    }
    m_ready = QJsonDocument::fromJson(line.trimmed()).object();
    // No output, a cut line, invalid JSON and an empty object all end here as an empty m_ready and
    // count as a failed start.
    if (m_ready.isEmpty())
        m_error = QStringLiteral("server did not start: %1").arg(QString::fromUtf8(m_process.readAllStandardError()));
}

ServerProcess::~ServerProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Closing its standard input is the script's cue to end. If it still runs five seconds later
    // it is killed, so the destructor does not wait without limit.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

int unusedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    // sin_port is still 0, which lets the system choose a free port; getsockname then writes the
    // chosen one into the same structure.
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
                       && ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length) == 0;
    ::close(fd);
    // The port is turned into host byte order. If binding failed the result is 1, so callers never
    // get 0.
    return bound ? ntohs(a.sin_port) : 1;
}

QList<QJsonObject> records(const QString& folder)
{
    QList<QJsonObject> out;
    const QDir dir(folder);
    // Sorted by name as text, so this is the order of writing only if the names sort that way:
    // "0002" comes before "0010", but "10" before "2".
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        if (f.open(QIODevice::ReadOnly))
            out.append(QJsonDocument::fromJson(f.readAll()).object());
    }
    return out;
}

LocalSmtpServer::LocalSmtpServer(const QString& folder, const TestAuthority& authority,
                                 const QString& user, const QString& password, bool parse)
    : m_folder(folder), m_user(user), m_password(password)
{
    // Made before the script starts, since the script gets this folder as its output place.
    QDir().mkpath(folder);
    QStringList args{QStringLiteral("--out"), folder, QStringLiteral("--cert"), authority.certFile,
                     QStringLiteral("--key"), authority.keyFile, QStringLiteral("--user"), user,
                     QStringLiteral("--password"), password};
    if (!parse)
        args << QStringLiteral("--no-parse");
    m_process = std::make_unique<ServerProcess>(script("smtp_server.py"), args);
}

int LocalSmtpServer::startTlsPort() const
{
    // A missing entry converts to 0, which is also the result when the server did not start.
    return m_process->ready().value(QStringLiteral("starttls")).toInt();
}

int LocalSmtpServer::implicitTlsPort() const
{
    return m_process->ready().value(QStringLiteral("tls")).toInt();
}

QByteArray LocalSmtpServer::rawMessage(int index) const
{
    const QDir dir(m_folder);
    // Sorted by name like records(), so an index means the same message in both as long as each
    // message's two files sort alike.
    const QStringList names = dir.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name);
    if (index < 0 || index >= names.size())
        return QByteArray();
    QFile f(dir.filePath(names.at(index)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The authority is read only here, and m_https keeps the one fact needed later, so it need not
// outlive the constructor.
LocalHttpServer::LocalHttpServer(const QString& folder, const TestAuthority* authority)
    : m_folder(folder), m_https(authority != nullptr)
{
    QDir().mkpath(folder);
    QStringList args{QStringLiteral("--out"), folder};
    if (authority)
        args << QStringLiteral("--cert") << authority->certFile << QStringLiteral("--key") << authority->keyFile;
    m_process = std::make_unique<ServerProcess>(script("http_server.py"), args);
}

int LocalHttpServer::port() const
{
    return m_process->ready().value(QStringLiteral("port")).toInt();
}

QString LocalHttpServer::url(const QString& path) const
{
    // The path goes in last on purpose: an escape such as "%20" in it would otherwise be taken for
    // a place marker by the next arg(). It must begin with "/".
    return QStringLiteral("%1://127.0.0.1:%2%3")
        .arg(m_https ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port())
        .arg(path);
}

void LocalHttpServer::setAnswer(const QByteArray& body, int status) const
{
    // Body and status are two files written one after the other, so set the answer before sending
    // the request that should get it.
    writeFile(QDir(m_folder).filePath(QStringLiteral("answer")), body);
    writeFile(QDir(m_folder).filePath(QStringLiteral("status")), QByteArray::number(status));
}

void LocalHttpServer::setDelay(double seconds) const
{
    // QByteArray::number writes a decimal point in any locale: 0.25 becomes "0.25".
    writeFile(QDir(m_folder).filePath(QStringLiteral("delay")), QByteArray::number(seconds));
}

void LocalHttpServer::setScript(const QJsonArray& answers) const
{
    writeFile(QDir(m_folder).filePath(QStringLiteral("script")), QJsonDocument(answers).toJson(QJsonDocument::Compact));
}

void LocalHttpServer::setPages(const QJsonObject& pages) const
{
    writeFile(QDir(m_folder).filePath(QStringLiteral("pages")), QJsonDocument(pages).toJson(QJsonDocument::Compact));
}

LocalFileServer::LocalFileServer(const QString& root, const QString& recordFolder, bool byHost)
    : m_records(recordFolder)
{
    // Records have a folder apart from the served files, so a served .json file is not listed as a
    // request.
    QDir().mkpath(root);
    QDir().mkpath(recordFolder);
    QStringList arguments{QStringLiteral("--root"), root, QStringLiteral("--out"), recordFolder};
    if (byHost)
        arguments << QStringLiteral("--by-host");
    m_process = std::make_unique<ServerProcess>(script("file_server.py"), arguments);
}

QString LocalFileServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_process->ready().value(QStringLiteral("port")).toInt()).arg(path);
}

LocalRemoteServices::LocalRemoteServices(const QString& folder, const QString& database)
    : m_folder(folder)
{
    QDir().mkpath(folder);
    m_process = std::make_unique<ServerProcess>(
        script("remote_services_server.py"), QStringList{QStringLiteral("--out"), folder, QStringLiteral("--db"), database});
}

int LocalRemoteServices::port() const
{
    return m_process->ready().value(QStringLiteral("port")).toInt();
}

QByteArray LocalRemoteServices::body(const QJsonObject& request)
{
    return QByteArray::fromBase64(request.value(QStringLiteral("body")).toString().toLatin1());
}

void LocalRemoteServices::clear() const
{
    // Removes each plain file directly in the folder, records and control files alike. A database
    // file kept in that same folder would go too.
    const QDir dir(m_folder);
    for (const QString& name : dir.entryList(QDir::Files))
        QFile::remove(dir.filePath(name));
}

void LocalRemoteServices::setFaults(const QJsonArray& steps) const
{
    setControl(QStringLiteral("faults"), QJsonDocument(steps));
}

void LocalRemoteServices::setResults(const QJsonObject& resultByMethod) const
{
    setControl(QStringLiteral("results"), QJsonDocument(resultByMethod));
}

QJsonDocument LocalRemoteServices::control(const QString& name) const
{
    QFile f(QDir(m_folder).filePath(name));
    // A control file that is absent or holds invalid JSON gives a null document.
    return f.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(f.readAll()) : QJsonDocument();
}

void LocalRemoteServices::setControl(const QString& name, const QJsonDocument& content) const
{
    // Written beside and renamed into place: the server reads the file at every request.
    const QString path = QDir(m_folder).filePath(name);
    writeFile(path + QStringLiteral(".tmp"), content.toJson());
    // QFile::rename refuses a target that exists, so the old file has to go first.
    QFile::remove(path);
    QFile::rename(path + QStringLiteral(".tmp"), path);
}

}  // namespace nuvri::test
