/*
 * Puts one address check in front of the three kinds of request: fetching a text, asking a size
 * and downloading a file. A refused address returns before a request is built, in the form each
 * caller already handles as a failure. Each request turns on local files, so a folder can stand in
 * for a server. The functions keep no state between calls.
 */
#include "eokul/AynaErisimi.h"

#include "platform/net/Download.h"
#include "platform/net/Http.h"

#include <QUrl>

namespace nuvri::eokul {

namespace {

bool yerelMakine(const QString& ev)
{
    // Decides by the text of the host alone, without a name lookup; lower case makes "LOCALHOST"
    // equal to "localhost".
    const QString h = ev.toLower();
    if (h == u"localhost" || h.endsWith(QStringLiteral(".localhost")))
        return true;
    if (h == u"::1")
        return true;
    const QStringList parcalar = h.split(u'.');
    bool sayi = parcalar.size() == 4;
    for (const QString& p : parcalar) {
        bool tamam = false;
        const int deger = p.toInt(&tamam);
        sayi = sayi && tamam && deger >= 0 && deger <= 255;
    }
    return sayi && parcalar.first() == u"127";
}

AynaCevabi izinsiz(const QString& neden)
{
    // cevapVar stays false and durum 0, so a refusal looks to the caller like a request that got
    // no answer.
    AynaCevabi c;
    c.hata = neden;
    c.hataKodu = 1;
    return c;
}

}  // namespace

bool AdresIzinli(const QString& adres, QString* hata)
{
    const QUrl url(adres);
    const QString sema = url.scheme().toLower();
    QString neden;
    // Validity is tested first, as the scheme of a broken address means nothing. The allowed cases
    // return at once and leave the caller's `hata` untouched.
    if (!url.isValid())
        neden = QStringLiteral("Geçersiz adres: %1").arg(adres);
    else if (sema == u"https" || sema == u"file")
        return true;
    else if (sema == u"http" && yerelMakine(url.host()))
        return true;
    else if (sema == u"http")
        neden = QStringLiteral("Şifresiz (http) adreslere yalnızca bu bilgisayarda izin verilir: %1").arg(adres);
    else
        neden = QStringLiteral("Desteklenmeyen adres türü: %1").arg(adres);
    if (hata)
        *hata = neden;
    return false;
}

AynaCevabi AynaGetir(const QString& adres, const AynaSureleri& sureler)
{
    QString neden;
    if (!AdresIzinli(adres, &neden))
        return izinsiz(neden);
    net::HttpRequest istek;
    istek.url = adres;
    istek.localFiles = true;
    istek.headers = {{"Cache-Control", "no-cache"}};
    istek.connectTimeout = sureler.baglanma;
    istek.stallTimeout = sureler.durgunluk;
    istek.totalTimeout = sureler.toplam;
    const net::HttpResponse r = net::perform(istek);
    AynaCevabi c;
    c.cevapVar = r.ok;
    c.durum = r.status;
    c.govde = r.body;
    c.hata = r.error;
    c.hataKodu = r.errorCode;
    return c;
}

qint64 AynaBoyutu(const QString& adres)
{
    if (!AdresIzinli(adres))
        return 0;
    net::HttpRequest istek;
    istek.url = adres;
    istek.localFiles = true;
    istek.headers = {{"Cache-Control", "no-cache"}};
    istek.connectTimeout = std::chrono::seconds(10);
    istek.stallTimeout = std::chrono::seconds(3);
    istek.totalTimeout = std::chrono::seconds(16);
    // A negative size becomes 0, so callers have a single value for "not known".
    return std::max<qint64>(0, net::remoteSize(istek));
}

bool AynaIndir(const QString& adres, const QString& yol, QString* hata)
{
    QString neden;
    if (!AdresIzinli(adres, &neden)) {
        if (hata)
            *hata = neden;
        return false;
    }
    net::HttpRequest istek;
    istek.url = adres;
    istek.localFiles = true;
    // With redirects off, the file comes from the address just checked and not from another one
    // named in an answer.
    istek.followRedirects = false;
    istek.connectTimeout = std::chrono::seconds(10);
    // No total time is set here, because a large archive may rightly take long; the limit given is
    // 30 seconds without data.
    istek.stallTimeout = std::chrono::seconds(30);
    // The archive is checked, expanded and deleted at once: no need to wait for the disk.
    const net::DownloadResult r = net::download(istek, yol, false);
    // With a status the reason names it, as in "HTTP 404: " and the address; status 0 means no
    // answer came, so the transport's own text is used.
    if (!r.ok && hata)
        *hata = r.status != 0 ? QStringLiteral("HTTP %1: %2").arg(r.status).arg(adres) : r.error;
    return r.ok;
}

}  // namespace nuvri::eokul
