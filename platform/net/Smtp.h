// Sending one composed message through an SMTP server on libcurl: plain, upgraded by
// STARTTLS, or over TLS from the first byte; with or without login. Synchronous. Server
// certificates are always verified (Tls.h). Lines of the message that begin with "." are
// escaped on the wire and arrive unchanged.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

namespace nuvri::net {

enum class SmtpSecurity {
    None,         // no TLS
    StartTls,     // connect plain, then STARTTLS is required before anything else
    ImplicitTls,  // TLS from the first byte (usually port 465)
};

struct SmtpServer {
    QString host;
    int port = 25;
    SmtpSecurity security = SmtpSecurity::None;
    bool login = false;  // AUTH with the user name and password
    QString user;
    QString password;
    std::chrono::seconds connectTimeout{60};
    std::chrono::seconds stallTimeout{60};  // no byte moving for this long ends the session
};

struct SmtpResult {
    bool ok = false;
    QString error;  // Turkish description when !ok; never holds the password
};

// One SMTP session: MAIL FROM `from`, RCPT TO every address of `to`, DATA `message` (a whole
// message with CRLF line ends, as MailMessage composes it).
SmtpResult sendMail(const SmtpServer& server, const QString& from, const QStringList& to,
                    const QByteArray& message);

}  // namespace nuvri::net
