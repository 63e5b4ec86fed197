// The request frame (envelope, values, headers, retries), the slot order, and the login calls,
// against the local stand-in of the services.
#include "tests/core/remote/UzakServisOrtami.h"

#include "core/remote/UzakSorgu.h"

#include <QFile>
#include <QSet>

#include <zlib.h>

namespace nuvri::test {
namespace {

using namespace nuvri::uzak;

// Fixes the exact text of the requests and how the client reacts to answers, bad statuses and
// dropped connections. A test sets answers by method name with sonuclar(), or raw replies and
// drops with arizalar(), makes the call, and compares what arrived through istekler() and govde().
// The state in webServis() carries over between calls of one test, so their order matters:
// retries, for instance, begin after the global properties are read. The last two groups check
// property cutting and ini reading without any service.
const QString kBas = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">  <soap:Body>    ");
// The envelope is compared character by character, so the blanks here and at the end of kBas are
// part of the expected request.
const QString kSon = QStringLiteral("  </soap:Body></soap:Envelope>");

class Cerceve : public UzakServisTesti {};

TEST_F(Cerceve, PingAndLoginEnvelopesAreTheGoldenTextsWithContentTypeTheOnlyHeaderSet)
{
    // The program number is sent as a number: "04" goes out as 4.
    webServis().gProgramNo = QStringLiteral("04");
    EXPECT_TRUE(WSR_Ping(false));
    EXPECT_EQ(WSR_getTokenRing(QStringLiteral("123456"), QStringLiteral("a&b<c")), QStringLiteral("TKN-123456"));

    const QList<QJsonObject> r = istekler();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].value(QStringLiteral("path")).toString(), QStringLiteral("/s0/RemoteServices.asmx"));
    EXPECT_EQ(QString::fromUtf8(govde(r[0])),
              kBas + QStringLiteral("<Ping xmlns=\"http://servis.example/\">    </Ping>") + kSon);
    EXPECT_EQ(QString::fromUtf8(govde(r[1])),
              kBas
                  + QStringLiteral("<GetTokenRingForUser xmlns=\"http://servis.example/\"><username>123456</username>"
                                   "<password>a&amp;b&lt;c</password><programNo>4</programNo>    "
                                   "</GetTokenRingForUser>")
                  + kSon);
    // The password reaches the service as it was typed.
    EXPECT_EQ(r[1].value(QStringLiteral("params")).toObject().value(QStringLiteral("password")).toString(),
              QStringLiteral("a&b<c"));

    // Host and Content-Length belong to the HTTP exchange itself and are left out of the list.
    // Another header, such as a default Accept or User-Agent, would make the comparison fail.
    QStringList basliklar;
    for (const QJsonValue& b : r[0].value(QStringLiteral("headers")).toArray()) {
        const QString ad = b.toArray().at(0).toString();
        if (ad.compare(QStringLiteral("Host"), Qt::CaseInsensitive) != 0
            && ad.compare(QStringLiteral("Content-Length"), Qt::CaseInsensitive) != 0)
            basliklar << ad + QStringLiteral(": ") + b.toArray().at(1).toString();
    }
    EXPECT_EQ(basliklar, QStringList{QStringLiteral("Content-Type: text/xml; charset=utf-8")});
}

TEST_F(Cerceve, ValuesTakeTheOldSubstitutionsAndAreEscapedOneByOne)
{
    struct Durum {
        QString deger;
        bool kesme;
        QString gelen;    // as the service reads it
        QString telde;    // as it stands in the request
    };
    // An apostrophe becomes a double quote before ® becomes an apostrophe, and ® is replaced only
    // with kesme set. "<>" turns into "!=" before escaping, as it would otherwise go out as
    // "&lt;&gt;".
    const QList<Durum> durumlar = {
        {QStringLiteral("O'Brien"), false, QStringLiteral("O\"Brien"), QStringLiteral("O\"Brien")},
        {QStringLiteral("a®b"), true, QStringLiteral("a'b"), QStringLiteral("a'b")},
        {QStringLiteral("a®b"), false, QStringLiteral("a®b"), QStringLiteral("a®b")},
        {QStringLiteral("x<>y"), false, QStringLiteral("x!=y"), QStringLiteral("x!=y")},
        {QStringLiteral("Ş&Ç <b>"), false, QStringLiteral("Ş&Ç <b>"), QStringLiteral("Ş&amp;Ç &lt;b&gt;")},
    };
    for (const Durum& d : durumlar) {
        WSR_Cagir(QStringLiteral("Yankila"), WSR_Param(QStringLiteral("deger"), d.deger, d.kesme));
        const QJsonObject istek = istekler().last();
        // Checked twice: here as the service parses it, and below as raw text, since a value
        // escaped twice or not at all could be noticed in just one of them.
        EXPECT_EQ(istek.value(QStringLiteral("params")).toObject().value(QStringLiteral("deger")).toString(), d.gelen)
            << d.deger.toStdString();
        EXPECT_TRUE(QString::fromUtf8(govde(istek)).contains(QStringLiteral("<deger>") + d.telde + QStringLiteral("</deger>")))
            << d.deger.toStdString();
    }
}

TEST_F(Cerceve, TheSqlElementIsTheWindows1254SqlCompressedInBase64)
{
    // An error answer is enough here: the result of the query is not looked at, just the request
    // that was sent.
    sonuclar({{QStringLiteral("SQL_ReturnDataSET"), QStringLiteral("SQL EXECUTE ERROR:deneme")}});
    webServis().gWebServis.Token = QStringLiteral("TKN-1");
    WSR_SQLReturnDataSet(QStringLiteral("TKN-1"), QStringLiteral("SELECT Adi FROM Ogretmenler WHERE Soyadi='Çağlar'"));

    const QJsonObject istek = istekler().last();
    const QString zarf = QString::fromUtf8(govde(istek));
    const QString sql = istek.value(QStringLiteral("params")).toObject().value(QStringLiteral("sql")).toString();
    EXPECT_EQ(zarf, kBas
                        + QStringLiteral("<SQL_ReturnDataSET xmlns=\"http://servis.example/\"><token>TKN-1</token><sql>")
                        + sql + QStringLiteral("</sql>    </SQL_ReturnDataSET>") + kSon);
    // The packet is a bare zlib stream without the four length bytes that qUncompress expects in
    // front, so zlib is called directly.
    const QByteArray paket = QByteArray::fromBase64(sql.toLatin1());
    QByteArray acik(200, '\0');
    // Works both ways: it goes in as the room in the buffer and comes back as the real length, to
    // which the buffer is cut below. The 49 bytes of this SQL fit well within 200.
    uLongf boy = uLongf(acik.size());
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(acik.data()), &boy,
                         reinterpret_cast<const Bytef*>(paket.constData()), uLong(paket.size())),
              Z_OK);
    acik.resize(qsizetype(boy));
    // Ç and ğ are one byte each, C7 and F0, where UTF-8 would need two. The literal is split after
    // \xC7 because the "a" that follows would be read as another hex digit.
    EXPECT_EQ(acik, QByteArray("SELECT Adi FROM Ogretmenler WHERE Soyadi='\xC7" "a\xF0lar'"));
}

TEST_F(Cerceve, FailedStatusesAreRetriedOnlyOnceThePropertiesAreRead)
{
    // Numbers the bodies from 1, so the text that a call returns tells which attempt it came from.
    const auto ayniCevap = [](int status, int kac) {
        QJsonArray a;
        for (int i = 0; i < kac; ++i)
            a.append(QJsonObject{{QStringLiteral("status"), status},
                                 {QStringLiteral("body"), QStringLiteral("<html>HTTP Error 503 %1</html>").arg(i + 1)}});
        return a;
    };
    // Before the properties: a 500 is taken as it is.
    arizalar(ayniCevap(500, 5));
    EXPECT_EQ(WSR_Cagir(QStringLiteral("Ping"), QString(), true), QStringLiteral("<html>HTTP Error 503 1</html>"));
    EXPECT_EQ(istekler().size(), 1);

    WSR_GetGlobalProperties(QStringLiteral("TKN"));
    // Counted after the properties call, so that its own request does not mix with the attempts
    // below.
    const qsizetype once = istekler().size();
    arizalar(ayniCevap(503, 60));
    // One first attempt and 40 repeats make 41, and the body of the last one is returned. The 60
    // queued replies are more than that, so the limit ends the loop and not a good answer.
    EXPECT_EQ(WSR_Cagir(QStringLiteral("Ping"), QString(), true), QStringLiteral("<html>HTTP Error 503 41</html>"));
    EXPECT_EQ(istekler().size() - once, 41);
    // One pause before each repeat, none after the last. The pauses are recorded in m_beklemeler,
    // which lets their number and length be checked.
    EXPECT_EQ(m_beklemeler, QList<int>(40, 750));

    // A redirect page without the error texts ends the post at once.
    arizalar({QJsonObject{{QStringLiteral("status"), 302}, {QStringLiteral("body"), QStringLiteral("<a>moved</a>")}}});
    const qsizetype onceki = istekler().size();
    EXPECT_EQ(WSR_Cagir(QStringLiteral("Ping"), QString(), true), QStringLiteral("<a>moved</a>"));
    EXPECT_EQ(istekler().size() - onceki, 1);
}

TEST_F(Cerceve, ADroppedConnectionIsTriedOnceMoreAtOnce)
{
    const QJsonObject kop{{QStringLiteral("drop"), true}};
    arizalar({kop});
    // The second attempt succeeds, so the user sees no message, and no pause is recorded as it
    // would be for a bad status.
    EXPECT_TRUE(WSR_Ping(false));
    EXPECT_EQ(istekler().size(), 2);
    EXPECT_TRUE(m_diyalog.messages().isEmpty());
    EXPECT_TRUE(m_beklemeler.isEmpty());

    arizalar({kop, kop});
    // Two drops in a row use up the single repeat, and the failure is shown to the user.
    EXPECT_FALSE(WSR_Ping(false));
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(QStringLiteral("PostWebService: 52-")))
        << m_diyalog.lastMessage().message.text.toStdString();

    arizalar({kop, kop});
    // With the last argument true the same failure stays silent: the result is empty and the
    // message count is still 1.
    EXPECT_EQ(WSR_Cagir(QStringLiteral("Ping"), QString(), true), QString());
    EXPECT_EQ(m_diyalog.messages().size(), 1);
}

TEST_F(Cerceve, ASelfClosingResultGivesTheWholeAnswer)
{
    // "<PingResult/>" has no opening and closing pair to cut a value from, so the full body is
    // handed back and also kept in SonCevap.
    const QString sayfa = QStringLiteral("<soap:Body><PingResponse><PingResult/></PingResponse></soap:Body>");
    arizalar({QJsonObject{{QStringLiteral("status"), 200}, {QStringLiteral("body"), sayfa}}});
    EXPECT_EQ(WSR_Cagir(QStringLiteral("Ping"), QString()), sayfa);
    EXPECT_EQ(webServis().gWebServis.SonCevap, sayfa);
}

TEST_F(Cerceve, AddressesOutsideThisMachineMustBeHttps)
{
    EXPECT_TRUE(UzakAdresKabulEdilir(QStringLiteral("https://servis.example/a/")));
    EXPECT_TRUE(UzakAdresKabulEdilir(QStringLiteral("http://127.0.0.1:81/")));
    EXPECT_TRUE(UzakAdresKabulEdilir(QStringLiteral("http://localhost/")));
    EXPECT_FALSE(UzakAdresKabulEdilir(QStringLiteral("http://servis.example/")));
    // Begins like the loopback address but is a different host, so a comparison of the beginning
    // alone would wrongly let it through.
    EXPECT_FALSE(UzakAdresKabulEdilir(QStringLiteral("http://127.0.0.1.servis.example/")));
    EXPECT_FALSE(UzakAdresKabulEdilir(QStringLiteral("file:///etc/passwd")));

    webServis().ayarlar.sunucuAdresleri[0] = QStringLiteral("http://servis.example/");
    // Selects the slot again after its address was changed, so the ping uses the new one. The
    // refusal comes before anything is sent, which leaves the request list empty.
    WSR_SelectServerSlot(0);
    EXPECT_FALSE(WSR_Ping(false));
    EXPECT_TRUE(istekler().isEmpty());
    ASSERT_EQ(m_diyalog.messages().size(), 1);
    EXPECT_TRUE(m_diyalog.lastMessage().message.text.startsWith(QStringLiteral("PostWebService: ")));
}

TEST_F(Cerceve, SlotOrderKeepsTheTestAndFirstServersAndShufflesTheRest)
{
    QSet<int> besinciYer;
    // The order is random, so it is drawn many times. With an even shuffle, the chance that one of
    // the six servers misses position 5 in all 300 draws is about 1 in 10^23.
    for (int i = 0; i < 300; ++i) {
        WSR_InitServerOrder();
        const std::array<int, 8> sira = webServis().gWebServis.SunucuSirasi;
        EXPECT_EQ(sira[0], 0);
        EXPECT_EQ(sira[7], 1);
        // Takes positions 1 to 6, as the end is not included. Sorted, they must be exactly 2 to 7,
        // which shows that no server is lost or doubled by the shuffle.
        QList<int> orta(sira.begin() + 1, sira.begin() + 7);
        std::sort(orta.begin(), orta.end());
        EXPECT_EQ(orta, (QList<int>{2, 3, 4, 5, 6, 7}));
        besinciYer.insert(sira[5]);
    }
    EXPECT_EQ(besinciYer, (QSet<int>{2, 3, 4, 5, 6, 7}));

    // The argument is a position in the shuffled order, not a slot number, so the expected slot is
    // looked up in SunucuSirasi.
    EXPECT_TRUE(WSR_SetServer(5, false));
    const int slot = webServis().gWebServis.SunucuSirasi[5];
    EXPECT_EQ(webServis().gWebServis.SunucuNo, slot);
    EXPECT_EQ(webServis().gWebServis.Service1Adresi, slotAdresi(slot) + QStringLiteral("Service1.asmx"));
    // Choosing a server also pings it, and the path shows that the ping went to the new slot.
    EXPECT_EQ(istekler().last().value(QStringLiteral("path")).toString(),
              QStringLiteral("/s%1/RemoteServices.asmx").arg(slot));

    // An answer other than the expected ping text counts as a failed ping, even though the service
    // replied.
    sonuclar({{QStringLiteral("Ping"), QStringLiteral("XYZ")}});
    EXPECT_FALSE(WSR_Ping(false));
}

TEST_F(Cerceve, TokenCheckReadsTheAnswerAndAsksOnceMoreWhenItIsUnclear)
{
    struct Durum {
        QString cevap;
        bool gecerli;
        int istek;
    };
    // "true", "1" and "false" in either case settle it at once; anything else costs a second
    // request. The service repeats its answer, and then "2" passes as a non-zero number while "0",
    // empty text and "evet" do not.
    const QList<Durum> durumlar = {
        {QStringLiteral("true"), true, 1},  {QStringLiteral("True"), true, 1}, {QStringLiteral("1"), true, 1},
        {QStringLiteral("FALSE"), false, 1}, {QStringLiteral("0"), false, 2}, {QString(), false, 2},
        {QStringLiteral("2"), true, 2},     {QStringLiteral("evet"), false, 2},
    };
    for (const Durum& d : durumlar) {
        sonuclar({{QStringLiteral("isValidTokenRing"), d.cevap}});
        const qsizetype once = istekler().size();
        EXPECT_EQ(WSR_isValidTokenRing(QStringLiteral("TKN")), d.gecerli) << d.cevap.toStdString();
        EXPECT_EQ(istekler().size() - once, d.istek) << d.cevap.toStdString();
    }
}

TEST_F(Cerceve, GlobalPropertiesAreReadIntoTheClient)
{
    // The clock is a replaceable function, so the date sent can be fixed; month and day go out
    // padded to two digits.
    webServis().bugun = [] { return QDate(2024, 3, 5); };
    sonuclar({{QStringLiteral("GetGlobalProperties"),
               QStringLiteral("{\"isDBExist\":\"1\",\"okulAdi\":\"Merkez, Mesleki\",\"kemruOkulKodu\":77,"
                              "\"mebKodu\":\" 123 \"}")}});
    EXPECT_TRUE(WSR_GetGlobalProperties(QStringLiteral("TKN")));
    const QJsonObject p = istekler().last().value(QStringLiteral("params")).toObject();
    EXPECT_EQ(p.value(QStringLiteral("clientDate")).toString(), QStringLiteral("20240305"));
    const WebServisBilgisi& w = webServis();
    EXPECT_EQ(w.gWebServis.isDBExist, QStringLiteral("1"));
    // The value is cut at its own comma, so "Merkez, Mesleki" arrives as "Merkez". Blanks inside
    // quotes are kept, as mebKodu shows, and a property that is absent reads as empty.
    EXPECT_EQ(w.gWebServis.okulAdi, QStringLiteral("Merkez"));
    EXPECT_EQ(w.gWebServis.kemruOkulKodu, QStringLiteral("77"));
    EXPECT_EQ(w.gWebServis.mebKodu, QStringLiteral(" 123 "));
    EXPECT_EQ(w.gWebServis.isDataCevrimiTamam, QString());
    EXPECT_EQ(w.gServisOkulKodu, QStringLiteral("77"));
    EXPECT_EQ(w.gServisOkulAdi, QStringLiteral("Merkez"));
}

TEST(ReadProperty, CutsAtTheCommaOrTheBraceAndDropsQuotes)
{
    // A value runs to the next comma or closing brace, quotes removed, even if the comma stands
    // inside the quotes: "x, y" gives "x". Names are case-sensitive, an unknown name gives empty
    // text, and a cut-off answer gives whatever is there.
    const QString cevap = QStringLiteral("{\"a\":\"x, y\",\"sayi\":42,\"son\":\"z\"}");
    EXPECT_EQ(WSR_ReadProperty(cevap, QStringLiteral("a")), QStringLiteral("x"));
    EXPECT_EQ(WSR_ReadProperty(cevap, QStringLiteral("sayi")), QStringLiteral("42"));
    EXPECT_EQ(WSR_ReadProperty(cevap, QStringLiteral("son")), QStringLiteral("z"));
    EXPECT_EQ(WSR_ReadProperty(cevap, QStringLiteral("yok")), QString());
    EXPECT_EQ(WSR_ReadProperty(cevap, QStringLiteral("A")), QString());
    EXPECT_EQ(WSR_ReadProperty(QStringLiteral("{\"a\":\"yarim"), QStringLiteral("a")), QStringLiteral("yarim"));
}

}  // namespace
}  // namespace nuvri::test

namespace nuvri::test {
namespace {

TEST(WebServisAyarlari, SlotsAndTimesComeFromTheIniFile)
{
    TempFolder klasor;
    const QString ini = klasor.file(QStringLiteral("Nuvri.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Covers an address with and without its final slash, a slot that is not given, a time that is
    // not a number, and an echo address numbered 2 without a number 1.
    f.write("[UzakServisler]\r\nSunucu0=https://test.example/ws/\r\nSunucu3=https://uc.example/ws\r\n"
            "AdAlani=http://servis.example/\r\nPingCevabi=PNG\r\nBaglantiSuresi=7\r\nYanitSuresi=abc\r\n"
            "YankiAdresi2=10.0.0.9\r\n");
    // Closing writes out the buffered text; without it the reader could find an empty file.
    f.close();
    const uzak::WebServisAyarlari a = uzak::WebServisAyarlariniOku(ini);
    EXPECT_EQ(a.sunucuAdresleri[0], QStringLiteral("https://test.example/ws/"));
    // The missing final slash is added, because service file names are appended directly to the
    // address.
    EXPECT_EQ(a.sunucuAdresleri[3], QStringLiteral("https://uc.example/ws/"));
    EXPECT_EQ(a.sunucuAdresleri[1], QString());
    EXPECT_EQ(a.adAlani, QStringLiteral("http://servis.example/"));
    EXPECT_EQ(a.pingCevabi, QStringLiteral("PNG"));
    EXPECT_EQ(a.baglantiSuresi, std::chrono::seconds(7));
    // "abc" is not a number, so the default of 120 seconds stands, while the valid 7 above is
    // taken over.
    EXPECT_EQ(a.yanitSuresi, std::chrono::seconds(120));
    // Missing numbers are skipped and leave no empty entry in the list.
    EXPECT_EQ(a.yankiAdresleri, QStringList{QStringLiteral("10.0.0.9")});
}

}  // namespace
}  // namespace nuvri::test
