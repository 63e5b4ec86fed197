/*
 * Builds a complete mail message as bytes, ready for sending. composeMessage() writes the headers,
 * then either the text alone or a multipart body with the text first and the attachments after it.
 * Header text that is not printable ASCII becomes Base64 encoded words, the body goes as 7bit or
 * quoted-printable, and attachments go as Base64. The helpers append to one buffer in order and
 * end their parts with CR LF, which the next boundary line relies on.
 */
#include "platform/net/MailMessage.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUuid>

namespace nuvri::net {

namespace {

const QByteArray kCrlf = "\r\n";

// Control characters fail too, so a name or subject with a line break in it gets encoded and
// cannot start a new header line. Empty text passes.
bool isPlainAscii(const QString& text)
{
    for (const QChar ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() > 0x7E)
            return false;
    return true;
}

// Encoded words of at most 75 characters: 45 bytes of UTF-8 make 60 of Base64; a character
// is never cut between two words.
QList<QByteArray> encodedWords(const QString& text)
{
    QList<QByteArray> words;
    QByteArray chunk;
    const auto flush = [&] {
        if (!chunk.isEmpty())
            words.append("=?UTF-8?B?" + chunk.toBase64() + "?=");
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is taken as one character, since half of it has no valid UTF-8 form.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray bytes = text.mid(i, length).toUtf8();
        i += length - 1;
        // The word is closed before the character that would overflow it: 44 bytes and a two-byte
        // letter make 46, so the letter opens the next word. A full word is 60 characters of
        // Base64 and 12 of framing, 72 in all.
        if (chunk.size() + bytes.size() > 45)
            flush();
        chunk += bytes;
    }
    flush();
    return words;
}

// Readers drop the white space between neighbouring encoded words, so the folds add no gaps to the
// decoded text.
QByteArray foldedWords(const QString& text)
{
    return encodedWords(text).join(kCrlf + " ");
}

bool needsQuoting(const QString& name)
{
    static const QString specials = QStringLiteral("()<>[]:;@\\,.\"");
    for (const QChar ch : name)
        if (specials.contains(ch))
            return true;
    return false;
}

QByteArray addressHeader(const MailAddress& a)
{
    const QByteArray address = a.address.trimmed().toUtf8();
    const QString name = a.name.trimmed();
    if (name.isEmpty())
        return address;
    QByteArray shown;
    if (!isPlainAscii(name)) {
        shown = foldedWords(name);
    } else if (needsQuoting(name)) {
        QString quoted = name;
        // Backslashes are doubled first; the other way round, those added before quotes would be
        // doubled as well.
        quoted.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        shown = "\"" + quoted.toLatin1() + "\"";
    } else {
        shown = name.toLatin1();
    }
    return shown + " <" + address + ">";
}

// Splits at CR LF, CR or LF.
QList<QByteArray> bodyLines(const QString& text)
{
    QString unified = text;
    // CR LF is replaced before the lone CR, or one Windows line break would count as two. Empty
    // text still gives one empty line.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QList<QByteArray> lines;
    for (const QString& line : unified.split(u'\n'))
        lines.append(line.toUtf8());
    return lines;
}

// Quoted-printable of one line (RFC 2045): soft breaks keep every output line within 76.
QByteArray quotedPrintable(const QByteArray& line)
{
    QByteArray out;
    int column = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line.at(i));
        // A space or tab at the end of a line is encoded (a space as =20), because mail transport
        // may strip trailing white space.
        const bool last = i + 1 == line.size();
        QByteArray piece;
        if ((byte >= 33 && byte <= 126 && byte != '=') || ((byte == ' ' || byte == '\t') && !last))
            piece = QByteArray(1, char(byte));
        else
            piece = "=" + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
        // The limit is 75 to leave room for the "=" of the soft break. A piece is 1 or 3 bytes and
        // is never split: at column 74 an escape would reach 77, so it moves to the next line.
        if (column + piece.size() > 75) {
            out += "=" + kCrlf;
            column = 0;
        }
        out += piece;
        column += int(piece.size());
    }
    return out;
}

// Writes the part's last headers, the blank line and the text, so it must be called while the
// headers are still open. One line over 998 bytes, or one byte that is neither tab nor printable
// ASCII, switches the whole body to quoted-printable.
void appendBody(QByteArray& out, const QString& text)
{
    const QList<QByteArray> lines = bodyLines(text);
    bool plain = true;
    for (const QByteArray& line : lines) {
        if (line.size() > 998) {
            plain = false;
            break;
        }
        for (const char ch : line) {
            const auto byte = static_cast<unsigned char>(ch);
            if (byte > 126 || (byte < 32 && byte != '\t')) {
                plain = false;
                break;
            }
        }
    }
    out += "Content-Type: text/plain; charset=UTF-8" + kCrlf;
    out += "Content-Transfer-Encoding: " + QByteArray(plain ? "7bit" : "quoted-printable") + kCrlf;
    out += kCrlf;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += kCrlf;
        out += plain ? lines.at(i) : quotedPrintable(lines.at(i));
    }
    out += kCrlf;
}

// Meant for names that passed isPlainAscii(), for which the Latin-1 conversion loses nothing.
QByteArray quotedParameter(const QString& value)
{
    QString v = value;
    v.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return "\"" + v.toLatin1() + "\"";
}

// RFC 2231: UTF-8 with every byte outside the unreserved set percent-encoded.
QByteArray extendedParameter(const QString& value)
{
    return "UTF-8''" + value.toUtf8().toPercentEncoding("!#$&+^`{}|~");
}

void appendAttachment(QByteArray& out, const MailAttachment& a)
{
    QByteArray type = a.contentType;
    if (type.isEmpty()) {
        // Only the file name's extension is looked at, not the content; an unknown one falls back
        // to application/octet-stream.
        const QMimeType guessed = QMimeDatabase().mimeTypeForFile(a.fileName, QMimeDatabase::MatchExtension);
        type = guessed.isValid() && !guessed.isDefault() ? guessed.name().toLatin1()
                                                         : QByteArray("application/octet-stream");
    }
    const QString name = a.fileName;
    if (isPlainAscii(name)) {
        out += "Content-Type: " + type + "; name=" + quotedParameter(name) + kCrlf;
        out += "Content-Disposition: attachment; filename=" + quotedParameter(name) + kCrlf;
    } else {
        // A non-ASCII name is given in two forms: encoded words in name, and the RFC 2231 form in
        // filename*, where "ş.pdf" becomes UTF-8''%C5%9F.pdf.
        out += "Content-Type: " + type + ";" + kCrlf + " name=\"" + foldedWords(name) + "\"" + kCrlf;
        out += "Content-Disposition: attachment;" + kCrlf + " filename*=" + extendedParameter(name) + kCrlf;
    }
    out += "Content-Transfer-Encoding: base64" + kCrlf + kCrlf;
    const QByteArray encoded = a.content.toBase64();
    for (qsizetype i = 0; i < encoded.size(); i += 76)
        out += encoded.mid(i, 76) + kCrlf;
}

QByteArray senderDomain(const QString& address)
{
    const qsizetype at = address.lastIndexOf(u'@');
    const QString domain = at >= 0 ? address.mid(at + 1).trimmed() : QString();
    return domain.isEmpty() || !isPlainAscii(domain) ? QByteArray("localhost") : domain.toLatin1();
}

// "Tue, 01 Oct 2024 09:30:00 +0300", in English whatever the program's locale.
QByteArray rfc5322Date(const QDateTime& d)
{
    static const char* const days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The sign is kept apart from the digits, because the hours alone would lose it: -1800 seconds
    // is -30 minutes and prints as -0030. The date must be valid, as the weekday and month index
    // the tables; composeMessage() sees to that.
    const int offset = d.offsetFromUtc() / 60;
    const int absolute = offset < 0 ? -offset : offset;
    return QString::asprintf("%s, %02d %s %04d %02d:%02d:%02d %c%02d%02d",
                                days[d.date().dayOfWeek() - 1], d.date().day(),
                                months[d.date().month() - 1], d.date().year(), d.time().hour(),
                                d.time().minute(), d.time().second(), offset < 0 ? '-' : '+',
                                absolute / 60, absolute % 60)
        .toLatin1();
}

}  // namespace

// Reads the whole file into memory and keeps just the last part of the path as the name. The
// content type is not set here, so appendAttachment() guesses it.
std::optional<MailAttachment> MailAttachment::fromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Dosya okunamadı: %1 (%2)").arg(path, file.errorString());
        return std::nullopt;
    }
    MailAttachment a;
    a.fileName = QFileInfo(path).fileName();
    a.content = file.readAll();
    return a;
}

// Plain text is not folded, so the 900 limit keeps the header line within the 998 characters mail
// allows; longer text goes out as folded encoded words.
QByteArray encodeHeaderText(const QString& text)
{
    // Plain text that a reader could take for an encoded word is encoded too.
    if (isPlainAscii(text) && text.size() <= 900 && !text.contains(QStringLiteral("=?")))
        return text.toLatin1();
    return foldedWords(text);
}

QByteArray composeMessage(const MailMessage& m)
{
    const QDateTime date = m.date.isValid() ? m.date : QDateTime::currentDateTime();
    // A given id must come without angle brackets, which are added below.
    const QByteArray id = m.messageId.isEmpty()
                              ? QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@"
                                    + senderDomain(m.from.address)
                              : m.messageId;
    QList<QByteArray> to;
    for (const MailAddress& a : m.to)
        to.append(addressHeader(a));

    QByteArray out;
    out += "Date: " + rfc5322Date(date) + kCrlf;
    out += "From: " + addressHeader(m.from) + kCrlf;
    out += "To: " + to.join("," + kCrlf + " ") + kCrlf;
    out += "Subject: " + encodeHeaderText(m.subject) + kCrlf;
    out += "Message-ID: <" + id + ">" + kCrlf;
    out += "MIME-Version: 1.0" + kCrlf;
    if (m.attachments.isEmpty()) {
        appendBody(out, m.text);
        return out;
    }
    // "=_" occurs in neither Base64 nor quoted-printable output, so encoded parts cannot contain
    // the boundary; for 7bit text the random id makes a clash negligible.
    const QByteArray boundary = "=_" + QUuid::createUuid().toByteArray(QUuid::Id128);
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"" + kCrlf + kCrlf;
    out += "--" + boundary + kCrlf;
    appendBody(out, m.text);
    for (const MailAttachment& a : m.attachments) {
        out += "--" + boundary + kCrlf;
        appendAttachment(out, a);
    }
    out += "--" + boundary + "--" + kCrlf;
    return out;
}

}  // namespace nuvri::net
