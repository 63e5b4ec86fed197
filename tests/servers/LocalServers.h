// Servers on 127.0.0.1 for tests and benchmarks, each a Python process that ends with its
// object. A test makes a TestAuthority, starts the servers with its certificate, trusts its
// authority (net::setTrustedCertificates) and reads back what the servers received.
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace nuvri::test {

// The authority and the server certificate (127.0.0.1, localhost) made in `folder`.
struct TestAuthority {
    QString caFile;
    QString certFile;
    QString keyFile;
    QString error;  // empty when made

    static TestAuthority make(const QString& folder);
};

// A server script run until the object ends; it prints one JSON line once listening.
class ServerProcess {
public:
    ServerProcess(const QString& script, const QStringList& arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    QJsonObject ready() const { return m_ready; }

private:
    QProcess m_process;
    QJsonObject m_ready;
    QString m_error;
};

// A port of 127.0.0.1 that nothing listens on (the system's choice, freed again).
int unusedPort();

// The JSON records (*.json) of a folder, in the order they were written.
QList<QJsonObject> records(const QString& folder);

class LocalSmtpServer {
public:
    // With `parse` false the server keeps the raw messages only (benchmarks).
    LocalSmtpServer(const QString& folder, const TestAuthority& authority, const QString& user,
                    const QString& password, bool parse = true);

    bool ok() const { return m_process->ok(); }
    QString error() const { return m_process->error(); }
    int startTlsPort() const;
    int implicitTlsPort() const;
    QString user() const { return m_user; }
    QString password() const { return m_password; }

    // Per message: port ("starttls" or "tls"), tls, login, mail_from, rcpt_tos; and, when
    // parsed: subject, from, to (decoded), body (LF line ends), body_transfer_encoding,
    // attachments [{filename, content_type, data (Base64)}].
    QList<QJsonObject> messages() const { return records(m_folder); }
    // The message as received, by position in messages().
    QByteArray rawMessage(int index) const;

private:
    QString m_folder;
    QString m_user;
    QString m_password;
    std::unique_ptr<ServerProcess> m_process;
};

class LocalHttpServer {
public:
    // HTTPS when an authority is given.
    explicit LocalHttpServer(const QString& folder, const TestAuthority* authority = nullptr);

    bool ok() const { return m_process->ok(); }
    QString error() const { return m_process->error(); }
    int port() const;
    QString url(const QString& path) const;

    void setAnswer(const QByteArray& body, int status = 200) const;
    void setDelay(double seconds) const;
    // Answers for the next requests, one entry each ({"body", "status", "delay"}, see
    // http_server.py); after them the answer above again. "{n}" in an answer becomes the
    // request's number.
    void setScript(const QJsonArray& answers) const;
    // Answers by path (with its query): {path: {"body", "status", "delay"}}; such a request
    // leaves the script alone.
    void setPages(const QJsonObject& pages) const;

    // Per request: method, path, headers [[name, value], ...], body (Base64).
    QList<QJsonObject> requests() const { return records(m_folder); }

private:
    QString m_folder;
    bool m_https = false;
    std::unique_ptr<ServerProcess> m_process;
};

// Serves the files of a folder (file_server.py): GET and HEAD by path, 404 for a missing file;
// a file "<name>.length" beside one makes HEAD announce that size instead.
class LocalFileServer {
public:
    // With `byHost` the first label of a request's host names the subfolder of `root` it is
    // served from (several mirrors under "<label>.localhost"); see file_server.py.
    LocalFileServer(const QString& root, const QString& recordFolder, bool byHost = false);

    bool ok() const { return m_process->ok(); }
    QString error() const { return m_process->error(); }
    // The address of the file at `path` ("/a.zip"); the base address with "/" at the end.
    QString url(const QString& path) const;

    // Per request: method, path, headers.
    QList<QJsonObject> requests() const { return records(m_records); }

private:
    QString m_records;
    std::unique_ptr<ServerProcess> m_process;
};

// The stand-in of the maker's remote services (remote_services_server.py): the eight slots
// ("/s<slot>/") and the online backup ("/yedek/...") behind one port, the SQL methods run on the
// SQLite file `database`. Its request records and the answers it is told to give lie in `folder`.
class LocalRemoteServices {
public:
    LocalRemoteServices(const QString& folder, const QString& database);

    bool ok() const { return m_process->ok(); }
    QString error() const { return m_process->error(); }
    int port() const;

    // Per request: path, headers, body (Base64), method, params {name: text}, sql.
    QList<QJsonObject> requests() const { return records(m_folder); }
    static QByteArray body(const QJsonObject& request);
    // Forgets the requests received and the answers set.
    void clear() const;
    // One answer per request ({"status", "body"} or {"drop": true}); fixed results by method.
    void setFaults(const QJsonArray& steps) const;
    void setResults(const QJsonObject& resultByMethod) const;
    // A control file of the server ("works": the backup's stored works), read and replaced whole.
    QJsonDocument control(const QString& name) const;
    void setControl(const QString& name, const QJsonDocument& content) const;

private:
    QString m_folder;
    std::unique_ptr<ServerProcess> m_process;
};

}  // namespace nuvri::test
