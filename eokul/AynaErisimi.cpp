#include "eokul/AynaErisimi.h"

#include "platform/net/Download.h"
#include "platform/net/Http.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

namespace nuvri::eokul {

namespace {

bool yerelMakine(const QString& ev)
{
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

bool dosyaSemasi(const QString& adres)
{
    return QUrl(adres).scheme().compare(QStringLiteral("file"), Qt::CaseInsensitive) == 0;
}

// The local file of a file-scheme address, without its query.
QString yerelYol(const QString& adres)
{
    return QUrl(adres).toLocalFile();
}

AynaCevabi izinsiz(const QString& neden)
{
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
    AynaCevabi c;
    if (dosyaSemasi(adres)) {
        QFile f(yerelYol(adres));
        c.cevapVar = true;
        if (QFileInfo(f).isFile() && f.open(QIODevice::ReadOnly)) {
            c.durum = 200;
            c.govde = f.readAll();
        } else {
            c.durum = 404;
        }
        return c;
    }
    net::HttpRequest istek;
    istek.url = adres;
    istek.headers = {{"Cache-Control", "no-cache"}};
    istek.connectTimeout = sureler.baglanma;
    istek.stallTimeout = sureler.durgunluk;
    istek.totalTimeout = sureler.toplam;
    const net::HttpResponse r = net::perform(istek);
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
    if (dosyaSemasi(adres)) {
        const QFileInfo f(yerelYol(adres));
        return f.isFile() ? f.size() : 0;
    }
    net::HttpRequest istek;
    istek.url = adres;
    istek.headers = {{"Cache-Control", "no-cache"}};
    istek.connectTimeout = std::chrono::seconds(10);
    istek.stallTimeout = std::chrono::seconds(3);
    istek.totalTimeout = std::chrono::seconds(16);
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
    if (dosyaSemasi(adres)) {
        QFile kaynak(yerelYol(adres));
        QSaveFile hedef(yol);
        if (!QFileInfo(kaynak).isFile() || !kaynak.open(QIODevice::ReadOnly)) {
            neden = QStringLiteral("Dosya bulunamadı (404): %1").arg(adres);
        } else if (!hedef.open(QIODevice::WriteOnly)) {
            neden = hedef.errorString();
        } else {
            while (!kaynak.atEnd()) {
                const QByteArray parca = kaynak.read(1 << 20);
                if (parca.isEmpty() || hedef.write(parca) != parca.size())
                    break;
            }
            if (kaynak.atEnd() && hedef.commit())
                return true;
            neden = hedef.errorString();
        }
        if (hata)
            *hata = neden;
        return false;
    }
    net::HttpRequest istek;
    istek.url = adres;
    istek.followRedirects = false;
    istek.connectTimeout = std::chrono::seconds(10);
    istek.stallTimeout = std::chrono::seconds(30);
    // The archive is checked, expanded and deleted at once: no need to wait for the disk.
    const net::DownloadResult r = net::download(istek, yol, false);
    if (!r.ok && hata)
        *hata = r.status != 0 ? QStringLiteral("HTTP %1: %2").arg(r.status).arg(adres) : r.error;
    return r.ok;
}

}  // namespace nuvri::eokul
