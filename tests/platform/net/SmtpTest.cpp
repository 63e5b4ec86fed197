// SMTP against a real server on 127.0.0.1 with a certificate authority made for the run: one
// port upgraded by STARTTLS, one with TLS from the first byte, login required on both.
#include "platform/net/MailMessage.h"
#include "platform/net/Smtp.h"
#include "platform/net/Tls.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure output for the texts the tests compare.
static void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

#include <memory>

namespace nuvri::net {
namespace {

// The folder, the authority and the server are made once and shared by the tests of the suite. The
// server keeps collecting messages, so a test looks only at those that came after its own start.
class SmtpTest : public ::testing::Test {
protected:
    // The order matters: the authority is made in the folder, and the server needs both. Errors
    // are not checked here but in SetUp().
    static void SetUpTestSuite()
    {
        s_folder = std::make_unique<test::TempFolder>();
        s_authority = test::TestAuthority::make(s_folder->path());
        // The password holds a semicolon, a space and a non-ASCII letter, so a login that passes
        // has carried these through unharmed.
        s_server = std::make_unique<test::LocalSmtpServer>(s_folder->file(QStringLiteral("mail")), s_authority,
                                                           QStringLiteral("okul"), QStringLiteral("Gizli;Şifre 1"));
    }
    // The server goes first, since its files lie in the folder.
    static void TearDownTestSuite()
    {
        s_server.reset();
        s_folder.reset();
    }
    // A failed ASSERT here keeps the test body from running, so a server that did not start shows
    // up as its own error and not as a failed send. The trusted certificates are set outside the
    // fixture and outlive the test, which is why TearDown() has to clear them.
    void SetUp() override
    {
        ASSERT_TRUE(s_authority.error.isEmpty()) << s_authority.error.toStdString();
        ASSERT_TRUE(s_server->ok()) << s_server->error().toStdString();
        setTrustedCertificates(s_authority.caFile);
        m_before = int(s_server->messages().size());
    }
    void TearDown() override { setTrustedCertificates(QString()); }

    // Settings that log in successfully; the failure cases spoil one of them at a time. A security
    // other than ImplicitTls gets the STARTTLS port.
    static SmtpServer server(SmtpSecurity security)
    {
        SmtpServer s;
        s.host = QStringLiteral("127.0.0.1");
        s.security = security;
        s.port = security == SmtpSecurity::ImplicitTls ? s_server->implicitTlsPort() : s_server->startTlsPort();
        s.login = true;
        s.user = s_server->user();
        s.password = s_server->password();
        s.connectTimeout = std::chrono::seconds(5);
        s.stallTimeout = std::chrono::seconds(5);
        return s;
    }
    // Messages that arrived since SetUp() took its count.
    QList<QJsonObject> received() const { return s_server->messages().mid(m_before); }

    static inline std::unique_ptr<test::TempFolder> s_folder;
    static inline test::TestAuthority s_authority;
    static inline std::unique_ptr<test::LocalSmtpServer> s_server;
    int m_before = 0;
};

// A message with non-ASCII text in the names, the subject, the body and a file name, so that each
// kind of encoding is used on the way.
MailMessage turkishMessage()
{
    MailMessage m;
    m.from = {QStringLiteral("idare@okul.example"), QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi")};
    m.to = {{QStringLiteral("ogretmen@okul.example"), QStringLiteral("Şükrü Öztürk")}};
    m.subject = QStringLiteral("Devamsızlık Bildirme Formu — Ekim ayı, İşletme: Çağ Ltd. Şti.");
    // SMTP ends a message with a line holding a single ".", so a line that starts with one needs
    // an extra dot on the wire, which the receiver takes off again.
    m.text = QStringLiteral("Sayın öğretmenim,\r\n.ekteki form\r\n\r\nİyi çalışmalar.");
    QByteArray everyByte;
    // 10240 bytes, with each byte value 40 times, among them NUL, CR and LF.
    for (int i = 0; i < 256 * 40; ++i)
        everyByte += char(i % 256);
    // The length of 5 is needed because the data starts with a NUL byte; read as a C string it
    // would be empty.
    m.attachments = {{QStringLiteral("Devamsızlık Formu Ekim.pdf"), everyByte, {}},
                     {QStringLiteral("liste.xls"), QByteArray("\x00\x01xls", 5), {}}};
    return m;
}

TEST_F(SmtpTest, MessageArrivesWholeOverBothKindsOfTls)
{
    const MailMessage m = turkishMessage();
    for (SmtpSecurity security : {SmtpSecurity::StartTls, SmtpSecurity::ImplicitTls}) {
        SCOPED_TRACE(int(security));
        // Counted anew for each kind of TLS, since the message of the first pass is still in the
        // server's list.
        const int before = int(s_server->messages().size());
        // The second recipient is in the envelope only, not in the To header. The checks below
        // expect both in "rcpt_tos" and just the first in "to".
        const SmtpResult r = sendMail(server(security), m.from.address,
                                      {m.to.first().address, QStringLiteral("ikinci@okul.example")},
                                      composeMessage(m));
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        const QList<QJsonObject> got = s_server->messages().mid(before);
        // One message for both recipients, not one for each.
        ASSERT_EQ(got.size(), 1);
        const QJsonObject& g = got.first();
        EXPECT_EQ(g[u"port"].toString(), security == SmtpSecurity::StartTls ? u"starttls" : u"tls");
        EXPECT_TRUE(g[u"tls"].toBool());
        EXPECT_EQ(g[u"login"].toString(), QStringLiteral("okul"));
        EXPECT_EQ(g[u"mail_from"].toString(), QStringLiteral("idare@okul.example"));
        EXPECT_EQ(g[u"rcpt_tos"].toArray(),
                  QJsonArray({QStringLiteral("ogretmen@okul.example"), QStringLiteral("ikinci@okul.example")}));
        EXPECT_EQ(g[u"subject"].toString(), m.subject);
        EXPECT_EQ(g[u"from"].toString(),
                  QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi <idare@okul.example>"));
        EXPECT_EQ(g[u"to"].toString(), QStringLiteral("Şükrü Öztürk <ogretmen@okul.example>"));
        // The line that begins with "." arrives unchanged.
        EXPECT_EQ(g[u"body"].toString(), QStringLiteral("Sayın öğretmenim,\n.ekteki form\n\nİyi çalışmalar."));
        const QJsonArray files = g[u"attachments"].toArray();
        ASSERT_EQ(files.size(), 2);
        EXPECT_EQ(files[0][u"filename"].toString(), QStringLiteral("Devamsızlık Formu Ekim.pdf"));
        EXPECT_EQ(files[0][u"content_type"].toString(), QStringLiteral("application/pdf"));
        EXPECT_EQ(QByteArray::fromBase64(files[0][u"data"].toString().toLatin1()), m.attachments[0].content);
        EXPECT_EQ(files[1][u"filename"].toString(), QStringLiteral("liste.xls"));
        EXPECT_EQ(QByteArray::fromBase64(files[1][u"data"].toString().toLatin1()), m.attachments[1].content);
    }
}

// Each row breaks one thing in otherwise good settings. The error must name the cause and hold
// neither password, and no message may reach the server.
TEST_F(SmtpTest, FailuresAreDescribedWithoutThePassword)
{
    const int closedPort = test::unusedPort();

    // "change" edits fresh settings for its row, so nothing carries over to the next. Rows that
    // leave out the last field trust the test authority.
    struct Case {
        const char* name;
        std::function<void(SmtpServer&)> change;
        QStringList to;
        QString expected;
        bool trustTestAuthority = true;
    };
    const QStringList anyone{QStringLiteral("a@okul.example")};
    // 530 is the server's reply when it wants STARTTLS or a login first, 550 its refusal of a
    // recipient. The refused recipient stands beside a good one: the send must fail as a whole,
    // and the good one must get nothing either.
    const Case cases[] = {
        {"wrong password", [](SmtpServer& s) { s.password = QStringLiteral("yanlis-sifre"); }, anyone,
         QStringLiteral("kullanıcı adını veya şifreyi kabul etmedi")},
        {"no login", [](SmtpServer& s) { s.login = false; }, anyone, QStringLiteral("530")},
        {"no STARTTLS where the server requires it", [](SmtpServer& s) { s.security = SmtpSecurity::None; },
         anyone, QStringLiteral("530")},
        {"recipient refused", [](SmtpServer&) {}, {QStringLiteral("a@okul.example"), QStringLiteral("ret@okul.example")},
         QStringLiteral("550")},
        {"unknown authority", [](SmtpServer&) {}, anyone, QStringLiteral("sertifikası doğrulanamadı"), false},
        {"nobody listening", [closedPort](SmtpServer& s) { s.port = closedPort; }, anyone,
         QStringLiteral("bağlantı kurulamadı")},
        {"no server name", [](SmtpServer& s) { s.host.clear(); }, anyone,
         QStringLiteral("SMTP sunucusunun adı verilmemiş.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in each pass, because the row with the unknown authority leaves the list cleared.
        setTrustedCertificates(c.trustTestAuthority ? s_authority.caFile : QString());
        SmtpServer s = server(SmtpSecurity::StartTls);
        c.change(s);
        const SmtpResult r = sendMail(s, QStringLiteral("idare@okul.example"), c.to, composeMessage(turkishMessage()));
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(c.expected)) << r.error.toStdString();
        EXPECT_FALSE(r.error.contains(s_server->password()));
        // In the first row this is the password that was really sent, which the check above would
        // miss.
        EXPECT_FALSE(r.error.contains(QStringLiteral("yanlis-sifre")));
    }
    setTrustedCertificates(s_authority.caFile);
    // Covers all rows at once, as the count was taken in SetUp().
    EXPECT_TRUE(received().isEmpty());
}

}  // namespace
}  // namespace nuvri::net
