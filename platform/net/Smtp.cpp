/*
 * Runs one mail session on a fresh curl handle. The host and the recipient list are checked first,
 * then the address, encryption, login and envelope are set, and curl pulls the message through a
 * read callback that advances a cursor. The recipient list, the cursor, the error buffer and the
 * message are used by pointer, so they must stay alive until curl_easy_perform returns.
 */
#include "platform/net/Smtp.h"

#include "platform/net/CurlSupport.h"

#include <QSysInfo>

#include <algorithm>
#include <cstring>

namespace nuvri::net {

namespace {

struct Upload {
    const QByteArray* data = nullptr;
    qsizetype position = 0;
};

// Copies the next piece of the message and moves the cursor. With a 16384-byte buffer, a message
// of 40000 bytes goes out as 16384, 16384 and 7232 bytes; a further call returns 0, which tells
// curl that the data has ended.
size_t readMessage(char* buffer, size_t size, size_t count, void* source)
{
    auto* upload = static_cast<Upload*>(source);
    const qsizetype left = upload->data->size() - upload->position;
    const size_t n = std::min(size * count, size_t(std::max<qsizetype>(left, 0)));
    std::memcpy(buffer, upload->data->constData() + upload->position, n);
    upload->position += qsizetype(n);
    return n;
}

QByteArray envelopeAddress(const QString& address)
{
    return "<" + address.trimmed().toUtf8() + ">";
}

}  // namespace

SmtpResult sendMail(const SmtpServer& server, const QString& from, const QStringList& to,
                    const QByteArray& message)
{
    SmtpResult result;
    const QString host = server.host.trimmed();
    const QString where = detail::hostPort(host, server.port);
    const QString noun = QStringLiteral("SMTP sunucusu");
    if (host.isEmpty()) {
        result.error = QStringLiteral("SMTP sunucusunun adı verilmemiş.");
        return result;
    }
    if (to.isEmpty()) {
        result.error = QStringLiteral("Alıcı adresi verilmemiş.");
        return result;
    }
    detail::EasyHandle handle = detail::newHandle();
    if (!handle) {
        result.error = QStringLiteral("Bağlantı hazırlanamadı.");
        return result;
    }
    CURL* c = handle.get();
    char errorBuffer[CURL_ERROR_SIZE];
    // The third value is the total time limit; SmtpServer has no such field, so zero is passed.
    detail::applyCommon(c, {server.connectTimeout, server.stallTimeout, std::chrono::seconds(0)},
                        errorBuffer);

    // The path of the address is the name curl greets the server with.
    const QString scheme = server.security == SmtpSecurity::ImplicitTls ? QStringLiteral("smtps")
                                                                        : QStringLiteral("smtp");
    QString greeting = QSysInfo::machineHostName();
    // A slash would cut the name short as a path, and an empty name would leave the greeting to
    // curl.
    if (greeting.isEmpty() || greeting.contains(u'/'))
        greeting = QStringLiteral("localhost");
    const QByteArray url = QStringLiteral("%1://%2/%3").arg(scheme, where, greeting).toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    // CURLUSESSL_ALL makes the session fail when the server does not offer STARTTLS, instead of
    // going on in plain text.
    curl_easy_setopt(c, CURLOPT_USE_SSL, server.security == SmtpSecurity::None ? long(CURLUSESSL_NONE)
                                                                                : long(CURLUSESSL_ALL));
    if (server.login) {
        // These buffers end with the block, which is fine because libcurl copies string options
        // when they are set.
        const QByteArray user = server.user.toUtf8();
        const QByteArray password = server.password.toUtf8();
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }

    const QByteArray sender = envelopeAddress(from);
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, sender.constData());
    detail::StringList recipients;
    for (const QString& address : to)
        detail::append(recipients, envelopeAddress(address));
    // Unlike strings, the list is not copied by libcurl; it is freed when recipients goes out of
    // scope, after the transfer.
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());

    Upload upload{&message, 0};
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(message.size()));

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        result.error = detail::describe(code, errorBuffer, noun, where);
        return result;
    }
    result.ok = true;
    return result;
}

}  // namespace nuvri::net
