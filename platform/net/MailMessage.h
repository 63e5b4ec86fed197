// Composing an Internet mail message (RFC 5322 with MIME): headers with non-ASCII text as
// UTF-8 encoded words, a plain-text body, and files attached in Base64. Attachment names
// with Turkish letters travel as RFC 2231 parameters (with an encoded-word copy for older
// readers).
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nuvri::net {

struct MailAddress {
    QString address;
    QString name;  // display name; empty: the bare address
};

struct MailAttachment {
    QString fileName;         // the name the recipient sees
    QByteArray content;
    QByteArray contentType;   // empty: guessed from the name's extension

    // The file's bytes under its own name; nullopt (and `error`) when it cannot be read.
    static std::optional<MailAttachment> fromFile(const QString& path, QString* error = nullptr);
};

struct MailMessage {
    MailAddress from;
    QList<MailAddress> to;
    QString subject;
    QString text;  // any of CR LF, CR or LF ends a line; sent with CR LF
    QList<MailAttachment> attachments;
    QDateTime date;        // invalid: now
    QByteArray messageId;  // without brackets; empty: a new one at the sender's domain
};

// The whole message with CR LF line ends, ready for DATA. A body of ASCII lines of at most
// 998 characters goes as it is (7bit); any other body goes quoted-printable.
QByteArray composeMessage(const MailMessage& message);

// A header value: ASCII text as it is, anything else as UTF-8 "B" encoded words of at most
// 75 characters, folded onto continuation lines.
QByteArray encodeHeaderText(const QString& text);

}  // namespace nuvri::net
