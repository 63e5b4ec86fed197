// The maker's mail service against a local HTTP server: the request as the service reads it,
// and the answers.
#include "core/lib/IniFiles.h"
#include "messaging/mail/UreticiEPostaServisi.h"
#include "tests/messaging/EPostaTestOrtami.h"

#include <QJsonArray>
#include <QXmlStreamReader>

namespace nuvri::test {
namespace {

// Runs WSR_SendEMail against a local HTTP server and checks both directions: the POST that
// arrives, down to its headers and XML elements, and the result and dialogs that follow from the
// answer. The fixture's fixed message is full of characters that need special handling in XML, so
// a test varies only the file, the server's answer or the configured address. Each test calls
// servisYaz first and sets an answer before it sends, and it reads the recorded requests from its
// own starting mark onward.
class UreticiServisTesti : public EPostaTesti {
protected:
    QList<QJsonObject> istekler() const { return s_http->requests().mid(m_oncekiIstek); }
    bool gonder(const QString& dosya, QString* neden = nullptr)
    {
        // Subject and password are compared in their changed form by the request test: an
        // apostrophe arrives as a double quote and <> as !=, while the ampersand must come through
        // unchanged.
        return WSR_SendEMail(QStringLiteral("mailNuvri"), QStringLiteral("servis'Şifresi"),
                             QStringLiteral("bilgi@servis.example"), QStringLiteral("ogretmen@okul.com.tr"),
                             QStringLiteral("Ali'nin & Veli<>nin Formu"), QString(), dosya, neden);
    }
};

// The result text is inserted without escaping, so it must be valid XML content; an empty argument
// still leaves a SendEmailResult element, just with nothing in it.
QByteArray cevap(const QByteArray& sonuc)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><SendEmailResponse "
           "xmlns=\"http://servis.example/\"><SendEmailResult>"
           + sonuc + "</SendEmailResult></SendEmailResponse></soap:Body></soap:Envelope>";
}

TEST_F(UreticiServisTesti, RequestCarriesTheMessageAsTheServiceReadsIt)
{
    servisYaz();
    s_http->setAnswer(cevap("1"));
    QByteArray bytes;
    // 7 and 256 have no common factor, so each run of 256 bytes holds every byte value once, zero
    // included; a send that treats the file as text would damage it.
    for (int i = 0; i < 5000; ++i)
        bytes += char(i * 7 % 256);
    const QString dosya = dosyaYaz(QStringLiteral("Form 8A.pdf"), bytes);
    ASSERT_TRUE(gonder(dosya));

    const QList<QJsonObject> gelen = istekler();
    ASSERT_EQ(gelen.size(), 1);
    EXPECT_EQ(gelen[0][u"method"].toString(), QStringLiteral("POST"));
    EXPECT_EQ(gelen[0][u"path"].toString(), QStringLiteral("/RemoteServices.asmx?op=SendEmail"));
    QMap<QString, QString> basliklar;
    // Each header is a [name, value] pair. Names are lowered because HTTP header names ignore
    // case, and a repeated name would keep its last value.
    for (const QJsonValue& b : gelen[0][u"headers"].toArray())
        basliklar.insert(b.toArray()[0].toString().toLower(), b.toArray()[1].toString());
    EXPECT_EQ(basliklar.value(QStringLiteral("content-type")), QStringLiteral("text/xml; charset=utf-8"));
    EXPECT_EQ(basliklar.value(QStringLiteral("soapaction")), QStringLiteral("http://servis.example/SendEmail"));
    EXPECT_EQ(basliklar.value(QStringLiteral("post")), QStringLiteral("/// HTTP/1.1"));
    EXPECT_EQ(basliklar.value(QStringLiteral("accept")), QStringLiteral("text/html"));

    const QByteArray govde = QByteArray::fromBase64(gelen[0][u"body"].toString().toLatin1());
    EXPECT_TRUE(govde.startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                                 "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                 "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                 "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"));
    // Looked for in the raw bytes, because the XML reader below turns the entities back into
    // characters and would hide how they were escaped.
    EXPECT_TRUE(govde.contains("Ali&quot;nin &amp; Veli!=nin Formu"));

    // What an XML reader of the service finds, in order.
    QXmlStreamReader okuyucu(govde);
    QStringList adlar;
    QMap<QString, QString> degerler;
    // Envelope and Body are left unconsumed, so the next call steps into their children. Other
    // elements are skipped whole; otherwise their end tag would make readNextStartElement return
    // false and end the search early.
    while (okuyucu.readNextStartElement()) {
        if (okuyucu.name() == u"SendEmail") {
            EXPECT_EQ(okuyucu.namespaceUri(), QStringLiteral("http://servis.example/"));
            while (okuyucu.readNextStartElement()) {
                const QString ad = okuyucu.name().toString();
                adlar << ad;
                // Reading the text also consumes the end tag, which leaves the reader ready for
                // the next sibling.
                degerler.insert(ad, okuyucu.readElementText());
            }
            break;
        }
        if (okuyucu.name() != u"Envelope" && okuyucu.name() != u"Body")
            okuyucu.skipCurrentElement();
    }
    // The map sorts by key, so the order of the elements can be checked only through this separate
    // list.
    EXPECT_EQ(adlar, QStringList({QStringLiteral("userName"), QStringLiteral("password"), QStringLiteral("fromAddress"),
                                  QStringLiteral("toAddress"), QStringLiteral("subject"), QStringLiteral("body"),
                                  QStringLiteral("file"), QStringLiteral("filename")}));
    EXPECT_EQ(degerler.value(QStringLiteral("userName")), QStringLiteral("mailNuvri"));
    EXPECT_EQ(degerler.value(QStringLiteral("password")), QStringLiteral("servis\"Şifresi"));
    EXPECT_EQ(degerler.value(QStringLiteral("toAddress")), QStringLiteral("ogretmen@okul.com.tr"));
    EXPECT_EQ(degerler.value(QStringLiteral("subject")), QStringLiteral("Ali\"nin & Veli!=nin Formu"));
    EXPECT_EQ(degerler.value(QStringLiteral("body")), QString());
    EXPECT_EQ(QByteArray::fromBase64(degerler.value(QStringLiteral("file")).toLatin1()), bytes);
    EXPECT_EQ(degerler.value(QStringLiteral("filename")), QStringLiteral("Form 8A.pdf"));
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
}

TEST_F(UreticiServisTesti, OnlyTheAnswerOneIsASend)
{
    servisYaz();
    const QString dosya = dosyaYaz(QStringLiteral("a.pdf"), "pdf");
    // A bare 1 without any envelope also counts as sent, while an empty result or an HTML page
    // does not.
    const std::pair<QByteArray, bool> cevaplar[] = {
        {cevap("1"), true}, {cevap("0"), false}, {cevap(""), false}, {"1", true}, {"<html>Hata</html>", false},
    };
    for (const auto& [metin, beklenen] : cevaplar) {
        s_http->setAnswer(metin);
        EXPECT_EQ(gonder(dosya), beklenen) << metin.constData();
    }
    s_http->setAnswer("<soap:Fault>sunucu</soap:Fault>", 500);
    EXPECT_FALSE(gonder(dosya));
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
}

TEST_F(UreticiServisTesti, FailuresAreShownAndGiveFalse)
{
    servisYaz();
    s_http->setAnswer(cevap("1"));
    QString neden;
    EXPECT_FALSE(gonder(QStringLiteral("dosya.pdf"), &neden));
    EXPECT_FALSE(gonder(m_kok.file(QStringLiteral("yok.pdf"))));
    // A fatal check, since the loop below would pass without testing anything if the list were
    // empty.
    ASSERT_EQ(m_dialogs.messages().size(), 2);
    for (const auto& m : m_dialogs.messages()) {
        EXPECT_TRUE(m.message.text.startsWith(QStringLiteral("WSR(WSR_SendEMail): "))) << m.message.text.toStdString();
        EXPECT_EQ(m.message.icon, ui::Icon::Critical);
    }
    // The server was ready to answer 1, so an empty list shows that both bad paths were refused
    // before any request was made.
    EXPECT_TRUE(istekler().isEmpty());

    // The service cannot be reached.
    const QString ini = m_kok.file(QStringLiteral("Nuvri.ini"));
    IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("EPostaServisAdresi"),
                 QStringLiteral("http://127.0.0.1:%1/RemoteServices.asmx?op=SendEmail").arg(unusedPort()));
    // Drops the two file errors, so that the count below covers the connection failure alone.
    m_dialogs.clear();
    EXPECT_FALSE(gonder(dosyaYaz(QStringLiteral("a.pdf"), "pdf")));
    ASSERT_EQ(m_dialogs.messages().size(), 1);
    EXPECT_TRUE(m_dialogs.lastMessage().message.text.startsWith(QStringLiteral("WebService Hatası: ")));

    // Unset: nothing goes, nothing is shown, the reason comes back.
    IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("EPostaServisAdresi"), QString());
    m_dialogs.clear();
    EXPECT_FALSE(gonder(dosyaYaz(QStringLiteral("a.pdf"), "pdf"), &neden));
    EXPECT_EQ(neden, UreticiServisiTanimsizMetni());
    EXPECT_TRUE(m_dialogs.messages().isEmpty());
    EXPECT_TRUE(istekler().isEmpty());
}

} // namespace
} // namespace nuvri::test
