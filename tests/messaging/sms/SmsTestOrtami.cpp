/*
 * Plays the SMS gateway for the tests and builds the working context each of them starts from. One
 * local HTTP server serves the whole suite: a test scripts its answers, SOAP envelopes are posted
 * to it, and the recorded requests are decoded back into fields for the assertions. Because the
 * server outlives a test, setup empties the script and the report pages and notes how many
 * requests came before. The database opens after the session and Nuvri.ini are in place, and
 * teardown closes it before the shared settings are reset.
 */
#include "tests/messaging/sms/SmsTestOrtami.h"

#include "core/lib/IniFiles.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/PencereKaydi.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsGecidi.h"
#include "messaging/sms/SmsVeritabani.h"
#include "platform/net/Tls.h"

#include <QXmlStreamReader>

namespace nuvri::test {

SmsGecitSunucusu::SmsGecitSunucusu(const QString& klasor, const TestAuthority* yetkili) : m_sunucu(klasor, yetkili)
{
    // {n} stays in the text for the server to replace with the request number, so unscripted
    // answers carry differing session ids: S1, S2 and so on.
    m_sunucu.setAnswer(yanitZarfi(QStringLiteral("OK S{n}")));
}

QByteArray SmsGecitSunucusu::yanitZarfi(const QString& sonuc)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                          "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                          "<soap:Body><ReceiveSMSResponse xmlns=\"http://sms.example/\">"
                          "<ReceiveSMSResult>%1</ReceiveSMSResult></ReceiveSMSResponse></soap:Body></soap:Envelope>")
        .arg(sonuc)
        .toUtf8();
}

void SmsGecitSunucusu::senaryo(const QJsonArray& adimlar) const
{
    QJsonArray cevaplar;
    for (const QJsonValue& a : adimlar) {
        // A text entry gives an empty object here, which does no harm as isString is tested first.
        // A late entry is accepted with an id starting with L, so a test can tell it from the
        // default S ids.
        const QJsonObject o = a.toObject();
        if (a.isString())
            cevaplar << QJsonObject{{QStringLiteral("body"), QString::fromUtf8(yanitZarfi(a.toString()))}};
        else if (o.contains(u"raw"))
            cevaplar << QJsonObject{{QStringLiteral("body"), o[u"raw"]}};
        else
            cevaplar << QJsonObject{{QStringLiteral("body"), QString::fromUtf8(yanitZarfi(QStringLiteral("OK L{n}")))},
                                    {QStringLiteral("delay"), o[u"late"]}};
    }
    m_sunucu.setScript(cevaplar);
}

void SmsGecitSunucusu::teslimRaporlari(const QString& kullanici, const QList<TeslimRaporu>& raporlar) const
{
    QJsonObject sayfalar;
    for (const TeslimRaporu& r : raporlar) {
        QString govde;
        for (const auto& [numara, durum] : r.satirlar)
            govde += numara + QChar(6) + durum + QStringLiteral("\r\n");
        // The key holds the path with its query, so a report answers the request for that user and
        // session. Two reports of one session share a key, and the later one wins.
        sayfalar[QStringLiteral("/production/smslist.asp?Username=%1&SessionID=%2").arg(kullanici, r.oturum)] =
            QJsonObject{{QStringLiteral("body"), govde}, {QStringLiteral("delay"), r.gecikme}, {QStringLiteral("status"), r.durum}};
    }
    m_sunucu.setPages(sayfalar);
}

QStringList ReceiveSMSIstegi::numaralar() const
{
    // An empty field splits into one empty entry, so the list has size 1 and not 0.
    return gsms.split(QChar(kSmsAyirici));
}

QStringList ReceiveSMSIstegi::mesajlar() const
{
    return messages.split(QChar(kSmsAyirici));
}

ReceiveSMSIstegi istegiCoz(const QJsonObject& kayit)
{
    ReceiveSMSIstegi i;
    for (const QJsonValue& b : kayit[u"headers"].toArray())
        i.basliklar << b.toArray()[0].toString() + QStringLiteral(": ") + b.toArray()[1].toString();
    i.govde = QByteArray::fromBase64(kayit[u"body"].toString().toLatin1());
    QXmlStreamReader xml(i.govde);
    // Elements outside ReceiveSMS, such as the envelope and its body, are passed over while this
    // is false.
    bool icinde = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"ReceiveSMS") {
            icinde = true;
        } else if (icinde && xml.isStartElement()) {
            const QString ad = xml.name().toString();
            i.ogeSirasi << ad;
            // Reads past the field's end tag, so that tag does not reach the branches below. An
            // XML error makes atEnd true, and the request comes back with the fields read so far.
            const QString deger = xml.readElementText();
            if (ad == u"username") i.kullanici = deger;
            else if (ad == u"password") i.sifre = deger;
            else if (ad == u"method") i.method = deger;
            else if (ad == u"mesajTuru") i.mesajTuru = deger;
            else if (ad == u"gsms") i.gsms = deger;
            else if (ad == u"messages") i.messages = deger;
        } else if (xml.isEndElement() && xml.name() == u"ReceiveSMS") {
            icinde = false;
        }
    }
    return i;
}

void SmsTesti::SetUpTestSuite()
{
    s_klasor = std::make_unique<TempFolder>();
    s_yetkili = TestAuthority::make(s_klasor->path());
    s_gecit = std::make_unique<SmsGecitSunucusu>(s_klasor->file(QStringLiteral("gecit")));
}

void SmsTesti::TearDownTestSuite()
{
    // The server goes first because its folder lies inside s_klasor.
    s_gecit.reset();
    s_klasor.reset();
}

void SmsTesti::SetUp()
{
    ASSERT_TRUE(s_yetkili.error.isEmpty()) << s_yetkili.error.toStdString();
    ASSERT_TRUE(s_gecit->ok()) << s_gecit->hata().toStdString();
    CalismaBaglamiKur(m_kok.path());
    oturum().gOkulNo = QStringLiteral("12");
    oturum().gOkulAdi = QStringLiteral("Atatürk Mesleki ve Teknik Anadolu Lisesi");
    oturum().gDersYili = QStringLiteral("2024-2025");
    oturum().gYazmaHakki = true;
    m_dialogsScope = std::make_unique<ui::ScopedDialogs>(m_dialogs);
    net::setTrustedCertificates(s_yetkili.caFile);
    PencereKayitlariniTemizle();
    smsAyarlari() = SmsAyarlari();
    s_gecit->senaryo({});
    s_gecit->teslimRaporlari(QString(), {});
    // With 5 requests on record from earlier tests, gelenler() starts at index 5.
    m_oncekiIstek = int(s_gecit->istekler().size());
    servisYaz();
    SMSVeritabaniAc(1);
    ASSERT_TRUE(smsAyarlari().gSmsDbAcik);
    smsAyarlari().gSmsKullanici = QStringLiteral("okul12");
    smsAyarlari().gSmsSifre = QStringLiteral("gizli'şifre");
}

void SmsTesti::TearDown()
{
    // gSmsDbAcik is part of the settings reset on the next line, so the database is closed while
    // they still hold its state.
    SMSVeritabaniKapat(1);
    smsAyarlari() = SmsAyarlari();
    PencereKayitlariniTemizle();
    net::setTrustedCertificates(QString());
    m_dialogsScope.reset();
    oturum() = OturumBilgisi();
}

void SmsTesti::servisYaz(const QString& adres, int zamanAsimi)
{
    const QString ini = DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini"));
    ASSERT_TRUE(IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("SMSServisAdresi"),
                             adres.isEmpty() ? s_gecit->adres() : adres));
    ASSERT_TRUE(IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("SMSServisAdAlani"),
                             QStringLiteral("http://sms.example/")));
    ASSERT_TRUE(IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("SMSRaporSayfasi"),
                             s_gecit->raporSayfasi()));
    // With 0 the key is not written at all, which leaves the timeout to the code that reads the
    // file.
    if (zamanAsimi > 0) {
        ASSERT_TRUE(IniDegeriYaz(ini, QStringLiteral("Uretici"), QStringLiteral("SMSZamanAsimi"),
                                 QString::number(zamanAsimi)));
    }
}

QList<ReceiveSMSIstegi> SmsTesti::gelenler() const
{
    QList<ReceiveSMSIstegi> liste;
    for (const QJsonObject& k : s_gecit->istekler().mid(m_oncekiIstek))
        liste << istegiCoz(k);
    return liste;
}

QList<SmsSatiri> SmsTesti::ogrenciSatirlari(int n)
{
    QList<SmsSatiri> satirlar;
    for (int i = 1; i <= n; ++i) {
        SmsSatiri s;
        s[1] = QString::number(100 + i);
        s[2] = QStringLiteral("Ayşe%1").arg(i);
        s[3] = QStringLiteral("Yılmaz");
        s[4] = QStringLiteral("11-A");
        s[5] = QStringLiteral("O");
        // Padding i to 8 digits after 53 gives ten in all: row 1 has 5300000001 and row 12 has
        // 5300000012.
        s[6] = QStringLiteral("53%1").arg(i, 8, 10, QChar(u'0'));
        s[7] = QStringLiteral("Mesaj %1").arg(i);
        satirlar << s;
    }
    return satirlar;
}

} // namespace nuvri::test
