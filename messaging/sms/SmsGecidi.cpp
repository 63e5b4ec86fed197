/*
 * Turns one batch of numbers and messages into a SOAP request, posts it and interprets the answer.
 * ReceiveSMSCagir checks the address and namespace, builds the envelope and hands it to
 * SoapIstegiGonder, which extracts the reply text. Failures on the way come back as reply text as
 * well, so a caller passes whatever it receives to SmsYanitiCoz and takes the session id only from
 * an accepted reply. Nothing is kept between calls.
 */
#include "messaging/sms/SmsGecidi.h"

#include "messaging/sms/SmsAyarlari.h"
#include "platform/net/Soap.h"

namespace nuvri {

namespace {

// Works in one pass over the characters, so the "&" of an entity it has just written is not
// escaped again: "a<b" becomes "a&lt;b".
QString xmlMetni(const QString& metin)
{
    QString out;
    out.reserve(metin.size());
    for (const QChar c : metin) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'\'': out += u'"'; break;
        default: out += c; break;
        }
    }
    return out;
}

// Only the value is escaped; the tag name goes in as given and must be a valid Latin-1 element
// name.
QString oge(const char* ad, const QString& deger)
{
    const QString etiket = QString::fromLatin1(ad);
    return u'<' + etiket + u'>' + xmlMetni(deger) + QStringLiteral("</") + etiket + u'>';
}

// The reason is filled in last, so a "%1" or "%2" inside it stays as text. The prefix "Error:"
// differs in case from the gateway's "ERROR n" codes, so SmsYanitiCoz reads these replies as
// Diger.
QString hataYaniti(long no, const QString& aciklama)
{
    return QStringLiteral("Error: %1 - %2").arg(no).arg(aciklama);
}

} // namespace

QString SmsMethodAdi(int method)
{
    switch (method) {
    case 1: return QStringLiteral("SEND");
    case 3: return QStringLiteral("MULTIPLE");
    case 5: return QStringLiteral("DISTRIBUTED");
    default: return QString();
    }
}

// 5000000000 and 05000000000 both become 905000000000. The size tests count spaces too, so "500
// 000 00 00" has 13 characters and passes unchanged.
std::optional<QString> SmsNumarasiHazirla(const QString& numara)
{
    if (numara.size() == 10 && numara.startsWith(u'5'))
        return QStringLiteral("90") + numara;
    if (numara.size() == 11 && numara.startsWith(u'0'))
        return u'9' + numara;
    if (numara.size() < 10)
        return std::nullopt;
    return numara;
}

QByteArray ReceiveSMSZarfi(const QString& adAlani, const QString& kullanici, const QString& sifre,
                           const QString& method, const QString& mesajTuru, const QString& numaralar,
                           const QString& mesajlar)
{
    QString mesaj = mesajlar;
    // Must come before oge escapes the text: xmlMetni would turn an apostrophe into a double
    // quote, not a backtick.
    mesaj.replace(u'"', u'`').replace(u'\'', u'`');
    const QString govde = oge("username", kullanici) + oge("password", sifre) + oge("method", method) +
                          oge("mesajTuru", mesajTuru) + oge("gsms", numaralar) + oge("messages", mesaj);
    return net::soapEnvelope(QStringLiteral("ReceiveSMS"), adAlani, govde);
}

QString ReceiveSMSYaniti(const QByteArray& yanit)
{
    const QString metin = QString::fromUtf8(yanit);
    // Without the leading "<" the search also finds a tag with a namespace prefix.
    // "<ReceiveSMSResult>OK 123</ReceiveSMSResult>" gives "OK 123".
    const QString oge = QStringLiteral("ReceiveSMSResult>");
    const qsizetype bitis = metin.indexOf(QStringLiteral("</"));
    if (bitis < 0)
        return metin;
    const qsizetype bas = metin.indexOf(oge);
    if (bas < 0)
        return QString();
    const qsizetype from = bas + oge.size();
    const qsizetype son = metin.indexOf(QStringLiteral("</"), from);
    return metin.mid(from, son - from);
}

// The same limit is set for connecting, for a stalled transfer and for the whole request, so the
// total never exceeds zamanAsimi.
QString SoapIstegiGonder(const QString& adres, const QString& soapAction, const QByteArray& zarf,
                         std::chrono::seconds zamanAsimi)
{
    net::HttpRequest istek;
    istek.method = "POST";
    istek.url = adres;
    istek.body = zarf;
    istek.headers = {{"Content-Type", "text/xml; charset=utf-8"},
                     {"SOAPAction", soapAction.toUtf8()},
                     {"POST", "/// HTTP/1.1"},
                     {"Accept", "text/html"}};
    istek.connectTimeout = zamanAsimi;
    istek.stallTimeout = zamanAsimi;
    istek.totalTimeout = zamanAsimi;
    const net::HttpResponse yanit = net::perform(istek);
    if (!yanit.ok)
        return hataYaniti(0, yanit.error);
    return ReceiveSMSYaniti(yanit.body);
}

QString ReceiveSMSCagir(const QString& kullanici, const QString& sifre, const QString& method,
                        const QString& mesajTuru, const QString& numaralar, const QString& mesajlar)
{
    // Read for each call, so a corrected address in the ini file takes effect with the next batch.
    const SmsServisAyarlari servis = SmsServisAyarlariOku();
    if (!SmsAdresiGecerli(servis.adres) || servis.adAlani.isEmpty())
        return hataYaniti(0, SmsServisiTanimsizMetni());
    const QString yontem = QStringLiteral("ReceiveSMS");
    return SoapIstegiGonder(servis.adres, net::soapAction(servis.adAlani, yontem),
                            ReceiveSMSZarfi(servis.adAlani, kullanici, sifre, method, mesajTuru, numaralar, mesajlar),
                            servis.zamanAsimi);
}

// Acceptance is a prefix test on the untrimmed reply, since the session id follows the "OK". The
// refusals must match in full after trimming: "ERROR 2 " is MesajYetersiz, while "ERROR 20" falls
// to Diger.
SmsYaniti SmsYanitiCoz(const QString& yanit)
{
    if (yanit.startsWith(QStringLiteral("OK")))
        return SmsYaniti::Kabul;
    static const std::pair<const char*, SmsYaniti> hatalar[] = {
        {"ERROR 2", SmsYaniti::MesajYetersiz},  {"ERROR 3", SmsYaniti::KullaniciPasif},
        {"ERROR 4", SmsYaniti::HataliGiris},    {"ERROR 5", SmsYaniti::KullaniciEksik},
        {"ERROR 6", SmsYaniti::OperatorYok},
    };
    const QString kod = yanit.trimmed();
    for (const auto& [metin, anlam] : hatalar)
        if (kod == QLatin1String(metin))
            return anlam;
    return SmsYaniti::Diger;
}

QString SmsYanitDurumMetni(SmsYaniti yanit)
{
    switch (yanit) {
    case SmsYaniti::Kabul: return QStringLiteral("Mesaj Gönderildi.");
    case SmsYaniti::MesajYetersiz: return QStringLiteral("Mesaj miktarınız yetersiz.");
    case SmsYaniti::KullaniciPasif: return QStringLiteral("Kullanıcı AKTİF değil.");
    case SmsYaniti::HataliGiris: return QStringLiteral("Kullanıcı Adı/Şifresi Hatalı!");
    case SmsYaniti::KullaniciEksik: return QStringLiteral("Kullanıcı Adı Eksik.");
    case SmsYaniti::OperatorYok: return QStringLiteral("Oparatör (SMS sunucu) bağlantısı sağlanamadı.");
    case SmsYaniti::Diger: break;
    }
    return QStringLiteral("Mesaj Gönderilemedi.");
}

// Call it only for a reply decoded as Kabul: "OK 123" gives "123", but an error text would be cut
// just the same and give a meaningless id.
QString SmsOturumNo(const QString& yanit)
{
    return yanit.mid(3);
}

} // namespace nuvri
