/*
 * Fetches the delivery reports of a sent batch one session after another, pairs the joined text
 * with the batch's messages and writes the outcome to the SMS database. calistir builds each
 * request, passes the stages of the transfer to durumYaz as text and ends in SmsRaporuEslestir,
 * which fills sonuc and eslesti in the caller's list. SmsTeslimSonucunuKaydet works from those
 * marks, so it belongs after a run that returned Okundu. A cancel is asked for between requests,
 * during a transfer and while matching.
 */
#include "messaging/sms/SmsTeslimKontrolu.h"

#include "core/lib/TextHelpers.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsMetinleri.h"

#include <QUrl>

namespace nuvri {

QString SmsRaporAdresi(const QString& sayfa, const QString& kullanici, const QString& oturumNo)
{
    const QString temel = sayfa.trimmed();
    // A page address that already has a query is continued: "rapor?dil=1" goes on with
    // "&Username=", while plain "rapor" goes on with "?Username=".
    return temel + (temel.contains(u'?') ? u'&' : u'?') + QStringLiteral("Username=") +
           QString::fromLatin1(QUrl::toPercentEncoding(kullanici)) + QStringLiteral("&SessionID=") +
           QString::fromLatin1(QUrl::toPercentEncoding(oturumNo));
}

QString SmsAktarimDurumMetni(net::HttpStage asama)
{
    switch (asama) {
    case net::HttpStage::Resolving: return QStringLiteral("Yanıt Hazırlanıyor.");
    case net::HttpStage::Connecting: return QStringLiteral("Sunucuya Bağlanıyor...");
    case net::HttpStage::Connected: return QStringLiteral("Sunucuya Bağlandı...");
    case net::HttpStage::Sending: return QStringLiteral("Mesaj Bilgisi Gönderiliyor.");
    case net::HttpStage::Sent: return QStringLiteral("Mesaj Bilgisi Gönderildi.");
    case net::HttpStage::Receiving: return QStringLiteral("Yanıt Alınıyor.");
    case net::HttpStage::Received: return QStringLiteral("Yanıt Bekleniyor.");
    case net::HttpStage::Closing: return QStringLiteral("Sunucu Bağlantısı Kapatılıyor...");
    case net::HttpStage::Closed: return QStringLiteral("Sunucu Bağlantısı Kapatıldı...");
    case net::HttpStage::Completed: return QStringLiteral("Yanıt Tamamlandı.");
    }
    // Reached only by a value outside the listed stages. There is no default label, so a compiler
    // can warn when a new stage has no text.
    return QString();
}

SmsTeslimKontrolu::Sonuc SmsTeslimKontrolu::calistir(const QStringList& oturumlar, QList<SmsGonderilenMesaj>& mesajlar)
{
    hataNo = 0;
    hata.clear();
    const SmsServisAyarlari servis = SmsServisAyarlariOku();
    // The address matters only when there is something to fetch. An empty session list passes
    // here, matches an empty text and ends as Okundu with no message marked.
    if (!oturumlar.isEmpty() && !SmsAdresiGecerli(servis.raporSayfasi)) {
        hata = QStringLiteral("SMS teslim raporu sayfasının adresi bu kurulumda tanımlanmamış ya da geçersiz; "
                              "yalnız https kabul edilir (Nuvri.ini, [Uretici] bölümü, SMSRaporSayfasi).");
        return Sonuc::Hata;
    }
    QByteArray toplanan;
    for (const QString& oturum : oturumlar) {
        if (iptal())
            return Sonuc::Iptal;
        net::HttpRequest istek;
        istek.method = "GET";
        istek.url = SmsRaporAdresi(servis.raporSayfasi, smsAyarlari().gSmsKullanici, oturum);
        // The connect limit is only ever lowered by the setting, while the other two limits are
        // replaced by it.
        istek.connectTimeout = std::min(istek.connectTimeout, servis.zamanAsimi);
        istek.stallTimeout = servis.zamanAsimi;
        istek.totalTimeout = servis.zamanAsimi;
        istek.progress = [this](net::HttpStage asama) {
            if (durumYaz)
                durumYaz(SmsAktarimDurumMetni(asama));
            return !iptal();
        };
        istek.keepGoing = [this] { return !iptal(); };
        const net::HttpResponse yanit = net::perform(istek);
        // Asked before `ok`, so that a transfer the user stopped ends as Iptal and not as an error
        // with a number and a text.
        if (yanit.stopped)
            return Sonuc::Iptal;
        if (!yanit.ok) {
            hataNo = yanit.errorCode;
            hata = yanit.error;
            return Sonuc::Hata;
        }
        if (yanit.status != 200) {
            hataNo = int(yanit.status);
            hata = QStringLiteral("Teslim raporu sayfası alınamadı (HTTP %1).").arg(yanit.status);
            return Sonuc::Hata;
        }
        toplanan += yanit.body;
    }
    if (iptal())
        return Sonuc::Iptal;
    return SmsRaporuEslestir(QString::fromUtf8(toplanan), mesajlar, [this] { return iptal(); }) ? Sonuc::Okundu
                                                                                               : Sonuc::Iptal;
}

bool SmsRaporuEslestir(const QString& rapor, QList<SmsGonderilenMesaj>& mesajlar, const std::function<bool()>& iptal)
{
    // Without a single CR LF there is no finished line to match. That still counts as read,
    // because false is kept for a cancel.
    if (!rapor.contains(QStringLiteral("\r\n")))
        return true;
    // Normalised once: a long batch is compared with every line.
    QStringList numaralar;
    // Runs parallel to mesajlar: entry i is the normalised number of message i, so the list must
    // not change size or order during the matching.
    numaralar.reserve(mesajlar.size());
    for (const SmsGonderilenMesaj& m : std::as_const(mesajlar))
        numaralar << GsmNumarasiDuzelt(m.telefon);
    for (const QString& satir : Parcala(rapor, QStringLiteral("\r\n"))) {
        if (!satir.contains(QChar(kSmsRaporAyirici)))
            continue;
        const QStringList alanlar = satir.split(QChar(kSmsRaporAyirici));
        const QString numara = GsmNumarasiDuzelt(alanlar.value(0));
        for (qsizetype i = 0; i < mesajlar.size(); ++i) {
            if (iptal && iptal())
                return false;
            SmsGonderilenMesaj& m = mesajlar[i];
            // Skipping marked messages is what spreads repeated numbers: with messages 0 and 1 to
            // one number, the first line marks 0 and stops, the second passes over 0 and marks 1.
            if (m.eslesti || numaralar[i] != numara)
                continue;
            m.sonuc = alanlar.value(1).trimmed();
            m.eslesti = true;
            break;
        }
    }
    return true;
}

void SmsTeslimSonucunuKaydet(db::Database& smsDb, const QString& kayitId, const QList<SmsGonderilenMesaj>& mesajlar)
{
    db::Transaction t(smsDb);
    for (const SmsGonderilenMesaj& m : mesajlar) {
        if (!m.eslesti)
            continue;
        smsDb.execute(QStringLiteral("UPDATE SMSDetay SET Sonuc = ? WHERE KayitID = ?"),
                      {m.sonuc == u"1" ? QStringLiteral("1") : QStringLiteral("0"), m.detayId});
    }
    // Runs even when no message was matched. If an update above throws, neither this line nor the
    // commit is reached, so the batch is not marked as checked.
    smsDb.execute(QStringLiteral("UPDATE SMSLog SET Sonuc = '1' WHERE KayitID = ?"), {kayitId});
    t.commit();
}

} // namespace nuvri
