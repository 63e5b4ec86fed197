// Composing messages: what a reader of the raw text relies on (line lengths, encodings,
// structure). Decoding by an independent parser is checked through the SMTP server.
#include "platform/net/MailMessage.h"

#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for the texts the tests compare.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace nuvri::net {
namespace {

// Joins the bytes of the encoded words before decoding them as UTF-8, so a letter whose bytes fall
// into two neighbouring words still comes out whole. Text outside encoded words is dropped, and a
// header with none gives an empty string.
QString decodeWords(const QByteArray& header)
{
    QString out;
    const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?="));
    QByteArray bytes;
    auto it = word.globalMatch(QString::fromLatin1(header));
    while (it.hasNext())
        bytes += QByteArray::fromBase64(it.next().captured(1).toLatin1());
    return QString::fromUtf8(bytes);
}

// Text that plain ASCII can carry must go out unchanged; other text must become Base64 encoded
// words that decode to the same text.
TEST(MailMessage, HeaderTextIsPlainOnlyWhenItCanBe)
{
    struct Case {
        QString text;
        bool plain;
    };
    // The text that looks encoded must be encoded itself, or a reader would show "x" in place of
    // "eA==" and its frame. The last row is 600 bytes of UTF-8, too much for one word, so it tests
    // the folding.
    const Case cases[] = {
        {QStringLiteral("Devamsizlik Bildirme Formu"), true},
        {QStringLiteral("FORM 8/A"), true},
        {QStringLiteral("Devamsızlık Bildirme Formu"), false},
        {QStringLiteral("ŞÇĞÜÖİ şçğüöı"), false},
        {QStringLiteral("=?UTF-8?B?eA==?= looks encoded"), false},
        {QStringLiteral("tab\there"), false},
        {QString(300, u'ş'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const QByteArray encoded = encodeHeaderText(c.text);
        if (c.plain) {
            EXPECT_EQ(encoded, c.text.toLatin1());
            continue;
        }
        EXPECT_EQ(decodeWords(encoded), c.text);
        // Folding puts one word on a line; trimmed() takes off the CR and the leading space. Of
        // the 75 characters, 12 are the frame, which leaves room for 60 of Base64, or 45 bytes.
        for (const QByteArray& line : encoded.split('\n')) {
            const QByteArray word = line.trimmed();
            EXPECT_LE(word.size(), 75);
            EXPECT_TRUE(word.startsWith("=?UTF-8?B?") && word.endsWith("?="));
        }
    }
}

TEST(MailMessage, StructureDateAndLineEnds)
{
    MailMessage m;
    m.from = {QStringLiteral("okul@okul.example"), QStringLiteral("Atatürk MTAL")};
    m.to = {{QStringLiteral("ogretmen@okul.example"), QStringLiteral("Ayşe Yılmaz")},
            {QStringLiteral("b@okul.example"), QStringLiteral("Smith, John")}};
    m.subject = QStringLiteral("Görev Formu");
    // A lone CR, a lone LF and a CR LF, each of which has to leave as CR LF.
    m.text = QStringLiteral("satır 1\rsatır 2\nsatır 3\r\n.nokta");
    m.attachments = {{QStringLiteral("görev formu.pdf"), QByteArray(1000, '\xff'), {}},
                     {QStringLiteral("liste.xls"), QByteArray("abc"), {}}};
    // The fixed offset of 10800 seconds gives "+0300" whatever the time zone of the machine.
    m.date = QDateTime(QDate(2024, 10, 1), QTime(9, 30, 5), QTimeZone(3 * 3600));
    m.messageId = "1@okul.example";
    const QByteArray raw = composeMessage(m);

    EXPECT_TRUE(raw.startsWith("Date: Tue, 01 Oct 2024 09:30:05 +0300\r\n")) << raw.left(60).constData();
    EXPECT_TRUE(raw.contains("\r\nMessage-ID: <1@okul.example>\r\n"));
    EXPECT_TRUE(raw.contains("\r\nMIME-Version: 1.0\r\n"));
    // The comma would separate two addresses if the name were not quoted.
    EXPECT_TRUE(raw.contains("\"Smith, John\" <b@okul.example>"));
    EXPECT_TRUE(raw.contains("Content-Type: multipart/mixed; boundary="));
    EXPECT_TRUE(raw.contains("Content-Type: application/pdf;"));
    EXPECT_TRUE(raw.contains("filename*=UTF-8''g%C3%B6rev%20formu.pdf"));
    EXPECT_TRUE(raw.contains("Content-Type: application/vnd.ms-excel; name=\"liste.xls\""));
    EXPECT_TRUE(raw.contains("Content-Transfer-Encoding: quoted-printable"));
    // Every line ends in CR LF and none is longer than 998 bytes.
    for (const QByteArray& line : raw.split('\n')) {
        // The piece after the last LF is empty.
        if (line.isEmpty())
            continue;
        EXPECT_TRUE(line.endsWith('\r')) << line.constData();
        // The CR is still on the line here: 998 bytes and the CR make 999.
        EXPECT_LE(line.size(), 999);
        EXPECT_FALSE(line.chopped(1).contains('\r'));
    }
}

TEST(MailMessage, AsciiBodyWithinTheLineLimitGoesAsItIs)
{
    MailMessage m;
    m.from = {QStringLiteral("a@b.example"), {}};
    m.to = {{QStringLiteral("c@d.example"), {}}};
    // The line length is still allowed, so the "ı" alone forces quoted-printable.
    m.text = QString(998, u'x') + QStringLiteral("\r\nkısa");
    EXPECT_TRUE(composeMessage(m).contains("quoted-printable"));
    m.text = QString(998, u'x') + QStringLiteral("\r\nshort");
    const QByteArray raw = composeMessage(m);
    EXPECT_TRUE(raw.contains("Content-Transfer-Encoding: 7bit\r\n\r\n" + QByteArray(998, 'x') + "\r\nshort\r\n"));
    // Pure ASCII, but one byte over the limit.
    m.text = QString(999, u'x');
    EXPECT_TRUE(composeMessage(m).contains("quoted-printable"));
}

}  // namespace
}  // namespace nuvri::net
