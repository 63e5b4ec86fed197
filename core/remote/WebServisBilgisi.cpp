/*
 * Wraps a method name and its parameters in a SOAP envelope, posts it to the selected server and
 * cuts the result out of the answer. One shared WebServisBilgisi holds the settings, the drawn
 * server order, the chosen addresses, the last method name and the last raw answer. A server has
 * to be selected before a call, since PostWebService refuses an empty address. The retry rule
 * changes once WSR_GetGlobalProperties has run: before that an answer is taken whatever its
 * status, afterwards failed ones are repeated. Events are processed during transfers and waits, so
 * user interface code can run in the middle of a call.
 */
#include "core/remote/WebServisBilgisi.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/net/Http.h"
#include "platform/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <chrono>

namespace nuvri::uzak {

namespace {

// Without an application object there is no event queue, so the call is skipped.
void olaylariIsle()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Waits in slices of 25 ms with events handled in between, so windows stay responsive. A slow
// event handler can stretch the wait beyond the requested time.
void varsayilanBekle(int milisaniye)
{
    QElapsedTimer sure;
    sure.start();
    while (sure.elapsed() < milisaniye) {
        olaylariIsle();
        QThread::msleep(25);
    }
}

// Texts of a failed answer that call for another attempt.
bool tekrarIsteyenSayfa(const QString& cevap)
{
    // Just the first 500 characters are searched, so the same words deep inside real data do not
    // trigger a repeat.
    const QString bas = cevap.left(500);
    for (const QString& metin : {QStringLiteral("Server was unable to process request."),
                                 QStringLiteral("HTTP Error 503"), QStringLiteral("HTTP Error 404"),
                                 QStringLiteral("<title>The resource cannot be found.</title>")})
        if (bas.contains(metin))
            return true;
    return false;
}

// Cuts by text search, without an XML parser, and leaves entities as they are. In
// "<PingResult>abc</PingResult>" the opening text is found at 1, content starts at 12 and the
// closing tag at 15, giving "abc". If either mark is missing, the whole answer is returned.
QString sonucMetni(const QString& cevap, const QString& yontem)
{
    const QString acilis = yontem + QStringLiteral("Result>");
    const QString kapanis = QStringLiteral("</") + acilis;
    const qsizetype bas = cevap.indexOf(acilis);
    const qsizetype son = cevap.indexOf(kapanis);
    if (bas < 0 || son < 0)
        return cevap;
    const qsizetype from = bas + acilis.size();
    // With a lone "</PingResult>" both searches succeed, but the content would start at 13, after
    // the closing tag at 0; the result is then empty.
    return son >= from ? cevap.mid(from, son - from) : QString();
}

// Works character by character so that an ampersand it has just written is not escaped again.
// Quotes stay, which suits element content but not attributes.
QString xmlMetni(const QString& metin)
{
    QString s;
    s.reserve(metin.size());
    for (const QChar c : metin) {
        switch (c.unicode()) {
        case u'&': s += QStringLiteral("&amp;"); break;
        case u'<': s += QStringLiteral("&lt;"); break;
        case u'>': s += QStringLiteral("&gt;"); break;
        default: s += c;
        }
    }
    return s;
}

}  // namespace

WebServisAyarlari WebServisAyarlariniOku(const QString& iniDosyasi)
{
    WebServisAyarlari a;
    const QString bolum = QStringLiteral("UzakServisler");
    const auto oku = [&](const QString& anahtar) {
        return IniDegeriOku(iniDosyasi, bolum, anahtar).value_or(QString()).trimmed();
    };
    // The slash is needed because WSR_SelectServerSlot appends the service's file name directly.
    // An unset address stays empty and marks the server as not configured.
    for (int i = 0; i < 8; ++i) {
        QString adres = oku(QStringLiteral("Sunucu%1").arg(i));
        if (!adres.isEmpty() && !adres.endsWith(u'/'))
            adres += u'/';
        a.sunucuAdresleri[i] = adres;
    }
    a.adAlani = oku(QStringLiteral("AdAlani"));
    a.pingCevabi = oku(QStringLiteral("PingCevabi"));
    bool sayi = false;
    // A missing, non-numeric, zero or negative entry leaves the structure's default in place.
    if (const int s = oku(QStringLiteral("BaglantiSuresi")).toInt(&sayi); sayi && s > 0)
        a.baglantiSuresi = std::chrono::seconds(s);
    if (const int s = oku(QStringLiteral("YanitSuresi")).toInt(&sayi); sayi && s > 0)
        a.yanitSuresi = std::chrono::seconds(s);
    // Blank entries are skipped, so a position in the list need not match the number in the key.
    for (int i = 1; i <= 3; ++i)
        if (const QString y = oku(QStringLiteral("YankiAdresi%1").arg(i)); !y.isEmpty())
            a.yankiAdresleri << y;
    return a;
}

// Accepts https to any host, but plain http just to this machine, since requests carry tokens and
// passwords in their body.
bool UzakAdresKabulEdilir(const QString& adres)
{
    const QUrl url(adres);
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    if (url.host() == u"localhost")
        return true;
    const QString makine = url.host();
    if (makine == u"::1")
        return true;
    const QStringList parcalar = makine.split(u'.');
    if (parcalar.size() != 4 || parcalar[0] != u"127")
        return false;
    for (const QString& parca : parcalar) {
        bool sayi = false;
        if (parca.toUInt(&sayi) > 255 || !sayi)
            return false;
    }
    return true;
}

// Reads the ini file once, on first need; gProgramYolu has to be set by then. Later edits to the
// file take effect after WebServisSifirla.
const WebServisAyarlari& WebServisAyarlariHazirla()
{
    WebServisBilgisi& w = webServis();
    if (!w.ayarlarHazir) {
        w.ayarlar = WebServisAyarlariniOku(DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini")));
        w.ayarlarHazir = true;
    }
    return w.ayarlar;
}

WebServisBilgisi& webServis()
{
    static WebServisBilgisi w;
    return w;
}

// Assigns over the one instance, so references obtained from webServis() stay valid while
// settings, server order and replaced functions are dropped.
void WebServisSifirla()
{
    webServis() = WebServisBilgisi();
}

// Order matters: apostrophes become double quotes first, and then the ® marks become apostrophes.
// With kesmeIsareti, a="x" results from a='x', while b=®y® gives b='y'. Swapping the steps would
// turn the marked ones into double quotes too.
QString DegerDegisiklikleri(const QString& deger, bool kesmeIsareti)
{
    QString d = deger;
    d.replace(u'\'', u'"');
    if (kesmeIsareti)
        d.replace(u'®', u'\'');
    d.replace(QStringLiteral("<>"), QStringLiteral("!="));
    return d;
}

// Replacement precedes escaping; afterwards "<>" would already read "&lt;&gt;" and no longer be
// found.
QString WSR_DegerHazirla(const QString& deger, bool kesmeIsareti)
{
    return xmlMetni(DegerDegisiklikleri(deger, kesmeIsareti));
}

QString WSR_Param(const QString& ad, const QString& deger, bool kesmeIsareti)
{
    // One arg call with both values, so a "%1" inside the value is not replaced.
    return QStringLiteral("<%1>%2</%1>").arg(ad, WSR_DegerHazirla(deger, kesmeIsareti));
}

// Also records the method name, which PostWebService needs to find the result; build the envelope
// right before posting it. Parameters are inserted as they are and must come from WSR_Param.
QString WSR_BuildEnvelope(const QString& yontem, const QString& parametreler)
{
    WebServisBilgisi& w = webServis();
    WebServisAyarlariHazirla();
    w.sonYontem = yontem;
    QString ad = xmlMetni(w.ayarlar.adAlani);
    // xmlMetni leaves double quotes alone, but here the text stands inside an attribute and a
    // quote would end it.
    ad.replace(u'"', QStringLiteral("&quot;"));
    // The frame carries its attribute values in double quotes; the values inside the
    // parameter text were prepared one by one and keep what they hold.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                          "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                          "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                          "  <soap:Body>    <")
           + yontem + QStringLiteral(" xmlns=\"") + ad + QStringLiteral("\">") + parametreler
           + QStringLiteral("    </") + yontem + QStringLiteral(">  </soap:Body></soap:Envelope>");
}

// Returns the method's result, or an empty text after a transfer error. The complete last answer
// remains in SonCevap.
QString PostWebService(const QString& zarf, bool sessiz)
{
    WebServisBilgisi& w = webServis();
    WebServisAyarlariHazirla();
    if (!w.bekle)
        w.bekle = varsayilanBekle;
    w.gWebServis.SonCevap.clear();

    net::HttpRequest istek;
    istek.method = "POST";
    istek.url = w.gWebServis.RemoteServicesAdresi;
    // Content-Type is the one header of the request; curl's own Accept is taken away.
    istek.headers = {{"Content-Type", "text/xml; charset=utf-8"}, {"Accept", ""}};
    istek.body = zarf.toUtf8();
    istek.connectTimeout = w.ayarlar.baglantiSuresi;
    istek.stallTimeout = w.ayarlar.yanitSuresi;
    // Called during the transfer to keep the interface alive; returning true means it does not
    // cancel the request.
    istek.keepGoing = [] {
        olaylariIsle();
        return true;
    };

    const auto iletimHatasi = [&](int numara, const QString& aciklama) {
        if (!sessiz)
            ui::messageBox(QStringLiteral("PostWebService: %1-%2").arg(numara).arg(aciklama), ui::Buttons::Ok);
        return QString();
    };
    // Checked before anything is sent. The empty address of an unconfigured server ends here as
    // well, because it has no host.
    if (!UzakAdresKabulEdilir(istek.url))
        return iletimHatasi(0, QStringLiteral("Sunucu adresi tanımlı değil ya da güvenli değil: \"%1\"")
                                   .arg(istek.url));

    int sayac = 0;
    for (;;) {
        const net::HttpResponse cevap = net::perform(istek);
        if (!cevap.ok) {
            // A transfer error is repeated once, without waiting, and only while the counter is
            // still 0. After earlier repeats it ends the call at once.
            if (sayac == 0) {
                sayac = 1;
                continue;
            }
            return iletimHatasi(cevap.errorCode, cevap.error);
        }
        w.gWebServis.SonCevap = QString::fromUtf8(cevap.body);
        // Before the properties have been requested, as during ping and login, an answer with
        // another status is accepted at once, so trying out a server does not run into the long
        // repeat loop.
        if (cevap.status == 200 || !w.ozelliklerOkundu)
            break;
        // A status below 400 is still repeated when the body holds one of the known error texts.
        if (cevap.status < 400 && !tekrarIsteyenSayfa(w.gWebServis.SonCevap))
            break;
        // At most 40 waits of 750 ms, about 30 seconds plus the requests themselves. After that
        // the last answer is handed on as it is.
        if (++sayac > 40)
            break;
        olaylariIsle();
        w.bekle(750);
    }
    return sonucMetni(w.gWebServis.SonCevap, w.sonYontem);
}

QString WSR_Cagir(const QString& yontem, const QString& parametreler, bool sessiz)
{
    return PostWebService(WSR_BuildEnvelope(yontem, parametreler), sessiz);
}

// Fills slots 1 to 6 with servers 2 to 7 in random order and puts server 1 in slot 7, so it is the
// last resort. Slot 0 is not drawn.
void WSR_InitServerOrder()
{
    WebServisBilgisi& w = webServis();
    const auto simdi = std::chrono::high_resolution_clock::now().time_since_epoch();
    QRandomGenerator rastgele(quint32(std::chrono::duration_cast<std::chrono::nanoseconds>(simdi).count()));
    olaylariIsle();
    w.gWebServis.SunucuNo = 0;
    std::array<int, 8>& sira = w.gWebServis.SunucuSirasi;
    for (int i = 1; i <= 7; ++i)
        sira[i] = 0;
    sira[7] = 1;
    for (int i = 1; i <= 6; ++i) {
        int sunucu = 0;
        // The draw gives 2 to 8 and 8 is rejected: 0.5 gives 5, while 0.9 gives 8 and is drawn
        // again. Numbers already placed are rejected too; six candidates for six slots mean one is
        // left for the last.
        do {
            sunucu = int(rastgele.generateDouble() * 7) + 2;
        } while (sunucu == 8 || std::find(sira.begin() + 1, sira.begin() + i, sunucu) != sira.begin() + i);
        sira[i] = sunucu;
    }
    w.siraCekildi = true;
}

// Turns a slot of the drawn order into the two service addresses. The slot is limited to 0 to 7,
// so 9 selects slot 7. A server without an address gives empty ones, which PostWebService refuses.
void WSR_SelectServerSlot(int sira)
{
    WebServisBilgisi& w = webServis();
    WebServisAyarlariHazirla();
    if (!w.siraCekildi)
        WSR_InitServerOrder();
    const int yer = std::clamp(sira, 0, 7);
    const int sunucu = w.gWebServis.SunucuSirasi[yer];
    w.gWebServis.SunucuNo = sunucu;
    const QString taban = w.ayarlar.sunucuAdresleri[sunucu];
    w.gWebServis.Service1Adresi = taban.isEmpty() ? QString() : taban + QStringLiteral("Service1.asmx");
    w.gWebServis.RemoteServicesAdresi = taban.isEmpty() ? QString() : taban + QStringLiteral("RemoteServices.asmx");
}

bool WSR_SetServer(int sira, bool sessiz)
{
    WSR_SelectServerSlot(sira);
    return WSR_Ping(sessiz);
}

bool WSR_Ping(bool sessiz)
{
    // Read before the call, so the settings must already be loaded; WSR_SetServer ensures that by
    // selecting the slot first. Three characters are compared, and without a configured answer the
    // ping counts as failed.
    const QString beklenen = webServis().ayarlar.pingCevabi.left(3);
    const QString cevap = WSR_Cagir(QStringLiteral("Ping"), QString(), sessiz);
    return !beklenen.isEmpty() && cevap.left(3) == beklenen;
}

QString WSR_getTokenRing(const QString& kurumKodu, const QString& sifre)
{
    WebServisBilgisi& w = webServis();
    // Text that is not a whole number becomes 0 and is sent as such.
    const qlonglong programNo = w.gProgramNo.trimmed().toLongLong();
    return WSR_Cagir(QStringLiteral("GetTokenRingForUser"),
                     WSR_Param(QStringLiteral("username"), kurumKodu) + WSR_Param(QStringLiteral("password"), sifre)
                         + WSR_Param(QStringLiteral("programNo"), QString::number(programNo)));
}

// Besides the two words, a number other than 0 is true: "-1" is true, while "0" and unreadable
// text are false.
bool WSR_MetinMantiksal(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool sayi = false;
    const double d = t.toDouble(&sayi);
    return sayi && d != 0;
}

// An answer outside the three expected texts causes a second call, whose result is read more
// loosely; a service answering "-1" is thus accepted at the price of two requests.
bool WSR_isValidTokenRing(const QString& token)
{
    const QString parametre = WSR_Param(QStringLiteral("token"), token);
    const QString cevap = WSR_Cagir(QStringLiteral("isValidTokenRing"), parametre).toUpper();
    if (cevap == u"TRUE" || cevap == u"1")
        return true;
    if (cevap == u"FALSE")
        return false;
    return WSR_MetinMantiksal(WSR_Cagir(QStringLiteral("isValidTokenRing"), parametre));
}

// Returns true whatever came back; after a failed call the properties are simply empty, so callers
// should look at the values.
bool WSR_GetGlobalProperties(const QString& token)
{
    WebServisBilgisi& w = webServis();
    const QDate bugun = w.bugun ? w.bugun() : QDate::currentDate();
    const QString cevap = WSR_Cagir(QStringLiteral("GetGlobalProperties"),
                                    WSR_Param(QStringLiteral("token"), token)
                                        + WSR_Param(QStringLiteral("clientDate"), bugun.toString(QStringLiteral("yyyyMMdd"))));
    // Set after the call, so this request still runs without the status repeats that
    // PostWebService applies from now on.
    w.ozelliklerOkundu = true;
    WebServisDurumu& d = w.gWebServis;
    d.isDataServeraAlindi = WSR_ReadProperty(cevap, QStringLiteral("isDataServeraAlindi"));
    d.isDataCevrimiTamam = WSR_ReadProperty(cevap, QStringLiteral("isDataCevrimiTamam"));
    d.isDBExist = WSR_ReadProperty(cevap, QStringLiteral("isDBExist"));
    d.mebKodu = WSR_ReadProperty(cevap, QStringLiteral("mebKodu"));
    d.okulAdi = WSR_ReadProperty(cevap, QStringLiteral("okulAdi"));
    d.kemruOkulKodu = WSR_ReadProperty(cevap, QStringLiteral("kemruOkulKodu"));
    w.gServisOkulKodu = d.kemruOkulKodu;
    w.gServisOkulAdi = d.okulAdi;
    return true;
}

// Finds "name": by text search and takes what follows up to the next comma, else the closing
// brace, else the end. For mebKodu in {"okulAdi":"X","mebKodu":"12"} no comma follows, so the
// brace ends it and 12 remains. A missing name gives an empty text.
QString WSR_ReadProperty(const QString& cevap, const QString& ad)
{
    const qsizetype yer = cevap.indexOf(u'"' + ad + QStringLiteral("\":"));
    if (yer < 0)
        return QString();
    const qsizetype ikiNokta = cevap.indexOf(u':', yer + 1);
    const qsizetype bas = ikiNokta + 1;
    qsizetype son = cevap.indexOf(u',', bas);
    if (son < 0)
        son = cevap.indexOf(u'}', bas);
    if (son < 0)
        son = cevap.size();
    QString deger = cevap.mid(bas, son - bas);
    // Quotes are removed, so quoted texts and bare numbers are returned alike.
    deger.remove(u'"');
    return deger;
}

void WSR_HataGoster(const QString& rutin, const QString& aciklama)
{
    ui::messageBox(QStringLiteral("WSR(%1): %2").arg(rutin, aciklama), ui::Buttons::Ok, ui::Icon::Critical);
}

}  // namespace nuvri::uzak
