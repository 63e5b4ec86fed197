// The code tables, the name splitter and the plain SOAP request against a local server: what
// the service receives, how the result is cut from the reply, and what a failure returns.
#include "eokul/aktarim/WebModule.h"
#include "tests/servers/LocalServers.h"
#include "tests/support/TestSupport.h"

#include <QJsonArray>

#include <gtest/gtest.h>

namespace nuvri::test {
namespace {

using namespace nuvri::eokul;

// Each lookup compares the text as it stands, case included. A religion that matches no listed
// spelling falls to 4, the code that DinAdi names Diğer, while an empty text keeps an empty code
// so that "not given" is not sent as "other".
TEST(EOkulKodTablolari, DinVeKanGrubuKodlari)
{
    const std::vector<std::pair<QString, QString>> dinler{
        {QStringLiteral("İslam"), QStringLiteral("1")},
        {QStringLiteral("Hıristiyan"), QStringLiteral("2")},
        {QStringLiteral("Musevi"), QStringLiteral("3")},
        {QStringLiteral("Hristiyan"), QStringLiteral("4")}, // without the dotless ı
        {QStringLiteral("islam"), QStringLiteral("4")},
        {QString(), QString()},
    };
    for (const auto& [din, kod] : dinler)
        EXPECT_EQ(DinKodu(din), kod) << din.toStdString();

    // Blood groups have no fallback code: a different letter case, a trailing space or the letter
    // O gives an empty string, so the caller can tell that nothing matched.
    const std::vector<std::pair<QString, QString>> kanlar{
        {QStringLiteral("A Rh(+)"), QStringLiteral("1")},
        {QStringLiteral("AB Rh(-)"), QStringLiteral("6")},
        {QStringLiteral("0 Rh(-)"), QStringLiteral("8")},
        {QStringLiteral("O Rh(-)"), QString()}, // the letter O, not the digit
        {QStringLiteral("a rh(+)"), QString()},
        {QStringLiteral("A Rh(+) "), QString()},
        {QString(), QString()},
    };
    for (const auto& [kan, kod] : kanlar)
        EXPECT_EQ(KanGrubuKodu(kan), kod) << kan.toStdString();

    // The way back is not an exact mirror. Code 2 is named Hristiyan, and that spelling given to
    // DinKodu yields 4, so a displayed name must not be used to find the code again.
    EXPECT_EQ(DinAdi(QStringLiteral("2")), QStringLiteral("Hristiyan"));
    EXPECT_EQ(DinAdi(QStringLiteral("4")), QStringLiteral("Diğer"));
    EXPECT_EQ(DinAdi(QStringLiteral("5")), QString());
    EXPECT_EQ(KanGrubuAdi(QStringLiteral("7")), QStringLiteral("0 (Rh)+"));
    EXPECT_EQ(KanGrubuAdi(QStringLiteral("0")), QString());
}

TEST(EOkulKodTablolari, AdSoyadAyrilir)
{
    using Sonuc = std::pair<QString, QString>;
    // The last word becomes the surname and the words before it the first name, with the double
    // space reduced to one. A single word counts as a first name.
    EXPECT_EQ(AdSoyadAyir(QStringLiteral("Ali  Veli Kaya")),
              Sonuc(QStringLiteral("Ali Veli"), QStringLiteral("Kaya")));
    EXPECT_EQ(AdSoyadAyir(QStringLiteral(" Ayşe ")), Sonuc(QStringLiteral("Ayşe"), QString()));
    EXPECT_EQ(AdSoyadAyir(QStringLiteral("   ")), Sonuc());
}

// The server takes the folder's path in its initializer, so m_tmp must stay declared before
// m_sunucu. Destruction runs in reverse, which stops the server before its folder goes.
class SoapIstegi : public ::testing::Test {
protected:
    TempFolder m_tmp;
    LocalHttpServer m_sunucu{m_tmp.path()};
};

TEST_F(SoapIstegi, BasliklarTirnakVeSonucKesimi)
{
    ASSERT_TRUE(m_sunucu.ok()) << m_sunucu.error().toStdString();
    m_sunucu.setAnswer(
        "<?xml version=\"1.0\"?><soap:Envelope><soap:Body><GonderResponse>"
        "<GonderResult>Tamam &amp; 12</GonderResult></GonderResponse></soap:Body></soap:Envelope>");
    const QString zarf = QStringLiteral(
        "<?xml version='1.0' encoding='utf-8'?><soap:Envelope "
        "xmlns:soap='http://schemas.xmlsoap.org/soap/envelope/'><soap:Body>"
        "<Gonder xmlns='http://ornek/'><ad>O'Neil Çınar</ad></Gonder></soap:Body></soap:Envelope>");
    // The last argument names the operation; the text between GonderResult tags is returned as it
    // was received, so &amp; is not turned into an ampersand.
    EXPECT_EQ(SoapIstekGonder(m_sunucu.url(QStringLiteral("/servis.asmx")),
                              QStringLiteral("http://ornek/Gonder"), zarf, QStringLiteral("Gonder")),
              QStringLiteral("Tamam &amp; 12"));

    const QList<QJsonObject> istekler = m_sunucu.requests();
    // A fatal check, because the lines below index the first request.
    ASSERT_EQ(istekler.size(), 1);
    EXPECT_EQ(istekler[0][u"method"].toString(), QStringLiteral("POST"));
    EXPECT_EQ(istekler[0][u"path"].toString(), QStringLiteral("/servis.asmx"));
    QMap<QString, QString> basliklar;
    // Header names are case-insensitive in HTTP, so they are lowered before the lookup.
    for (const QJsonValue& b : istekler[0][u"headers"].toArray())
        basliklar.insert(b.toArray()[0].toString().toLower(), b.toArray()[1].toString());
    EXPECT_EQ(basliklar.value(QStringLiteral("content-type")),
              QStringLiteral("text/xml; charset=utf-8"));
    // The action is passed bare and must arrive enclosed in double quotes.
    EXPECT_EQ(basliklar.value(QStringLiteral("soapaction")), QStringLiteral("\"http://ornek/Gonder\""));
    EXPECT_EQ(basliklar.value(QStringLiteral("accept")), QStringLiteral("text/xml"));
    const QString govde = QString::fromUtf8(
        QByteArray::fromBase64(istekler[0][u"body"].toString().toLatin1()));
    // Every apostrophe of the envelope is turned into a double quote, in text as well as around
    // attributes, so O'Neil reaches the service as O"Neil.
    EXPECT_FALSE(govde.contains(u'\''));
    EXPECT_TRUE(govde.contains(QStringLiteral("<ad>O\"Neil Çınar</ad>"))) << govde.toStdString();
    EXPECT_TRUE(govde.contains(QStringLiteral("xmlns=\"http://ornek/\"")));
}

TEST_F(SoapIstegi, KapanisEtiketiYoksaCevabinTamami)
{
    ASSERT_TRUE(m_sunucu.ok());
    // The opening tag alone is not enough for a cut. The status 500 does not produce an Error text
    // either: the caller gets the page itself.
    const QByteArray cevap = "<html><body>Sunucu hatası <GonderResult>yarım</body></html>";
    m_sunucu.setAnswer(cevap, 500);
    EXPECT_EQ(SoapIstekGonder(m_sunucu.url(QStringLiteral("/")), QStringLiteral("a"),
                              QStringLiteral("<x/>"), QStringLiteral("Gonder")),
              QString::fromUtf8(cevap));
}

TEST(SoapIstegiHatalari, ErrorMetniDoner)
{
    // Nothing listens on the port: the connection is refused.
    const QString reddedilen =
        SoapIstekGonder(QStringLiteral("http://127.0.0.1:%1/").arg(unusedPort()),
                        QStringLiteral("a"), QStringLiteral("<x/>"), QStringLiteral("Gonder"));
    EXPECT_TRUE(reddedilen.startsWith(QStringLiteral("Error: "))) << reddedilen.toStdString();
    EXPECT_TRUE(reddedilen.contains(QStringLiteral(" - ")));

    // A malformed envelope never leaves the program.
    const QString bozuk = SoapIstekGonder(QStringLiteral("http://127.0.0.1:%1/").arg(unusedPort()),
                                          QStringLiteral("a"), QStringLiteral("<x><y></x>"),
                                          QStringLiteral("Gonder"));
    // Failures come back as text with this prefix instead of an exception, the same for a bad
    // envelope as for a refused connection.
    EXPECT_TRUE(bozuk.startsWith(QStringLiteral("Error: "))) << bozuk.toStdString();
}

} // namespace
} // namespace nuvri::test
