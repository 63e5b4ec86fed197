#include "maintenance/surum/SurumDenetimi.h"

#include "core/lib/ImzaliIndirme.h"
#include "core/remote/WebServisBilgisi.h"
#include "platform/db/TurkishCollation.h"
#include "platform/net/Http.h"

#include <QLabel>
#include <QRegularExpression>
#include <QThread>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace nuvri::surum {

SurumAyarlari SurumAyarlariniOku()
{
    SurumAyarlari a;
    a.sayfaAdresi = UreticiAyari(QStringLiteral("VersiyonSayfasi"));
    bool sayi = false;
    const int saniye = UreticiAyari(QStringLiteral("VersiyonSuresi")).toInt(&sayi);
    if (sayi && saniye > 0)
        a.sure = std::chrono::seconds(saniye);
    return a;
}

std::optional<qint32> VersiyonSayisi(const QString& surum)
{
    // In doubles, which hold every step exactly while the number fits in 32 bits.
    double sayi = 0;
    for (const QStringView parca : QStringView(surum).split(u'.')) {
        sayi = std::nearbyint(sayi * 100 + db::leadingNumber(parca));
        if (!(sayi >= std::numeric_limits<qint32>::min() && sayi <= std::numeric_limits<qint32>::max()))
            return std::nullopt;
    }
    return static_cast<qint32>(sayi);
}

bool VersiyonEskiMi(const QString& a, const QString& b)
{
    const std::optional<qint32> sa = VersiyonSayisi(a);
    const std::optional<qint32> sb = VersiyonSayisi(b);
    return sa && sb && *sa < *sb;
}

QString SayfaMetniAl(const QString& adres, std::chrono::seconds sure)
{
    if (!uzak::UzakAdresKabulEdilir(adres))
        return {};
    net::HttpRequest istek;
    istek.url = adres;
    istek.connectTimeout = sure;
    istek.stallTimeout = sure;
    istek.totalTimeout = sure;
    const net::HttpResponse cevap = net::perform(istek);
    if (!cevap.ok || cevap.status != 200)
        return {};
    return QString::fromUtf8(cevap.body);
}

bool SonVersiyonBul(const SurumAyarlari& ayarlar, BulunanSurum& bulunan)
{
    const QString sayfa = SayfaMetniAl(ayarlar.sayfaAdresi, ayarlar.sure);
    if (sayfa.isEmpty())
        return false;
    static const QRegularExpression paket(QStringLiteral("Nuvri_(\\d+)_(\\d+)_(\\d+)\\.rar"));
    std::optional<qint32> enBuyuk;
    BulunanSurum enYeni;
    for (const QRegularExpressionMatch& m : paket.globalMatch(sayfa)) {
        const QString surum = m.captured(1) + u'.' + m.captured(2) + u'.' + m.captured(3);
        const std::optional<qint32> sayi = VersiyonSayisi(surum);
        if (!sayi)
            return false;  // a number that does not fit is an error, as any other
        if (enBuyuk && *sayi <= *enBuyuk)
            continue;
        enBuyuk = sayi;
        enYeni = {m.captured(0), surum};
    }
    if (enBuyuk)
        bulunan = enYeni;
    return enBuyuk.has_value();
}

QString VersiyonNotu(const SurumAyarlari& ayarlar, const QString& guncelSurum)
{
    BulunanSurum bulunan;
    if (!SonVersiyonBul(ayarlar, bulunan))
        return QStringLiteral("Sunucuya ulaşılamıyor");
    if (VersiyonEskiMi(guncelSurum, bulunan.surum))
        return QStringLiteral("Yeni versiyon: ") + bulunan.surum;
    return QStringLiteral("Program güncel (") + guncelSurum + u')';
}

void VersiyonEtiketiYaz(QLabel* etiket, const QString& guncelSurum)
{
    if (!etiket)
        return;
    etiket->clear();
    const SurumAyarlari ayarlar = SurumAyarlariniOku();
    if (ayarlar.sayfaAdresi.isEmpty())
        return;
    // The text is written by the worker and read only after it has finished.
    auto not_ = std::make_shared<QString>();
    QThread* is = QThread::create([ayarlar, guncelSurum, not_] { *not_ = VersiyonNotu(ayarlar, guncelSurum); });
    // Delivered on the label's thread; a connection to a label that is gone is dropped.
    QObject::connect(is, &QThread::finished, etiket, [etiket, not_] { etiket->setText(*not_); });
    QObject::connect(is, &QThread::finished, is, &QObject::deleteLater);
    // A main window closed at once (the login left) waits for the request's end, at most its
    // time limit, so the program never ends under a running request.
    QObject::connect(etiket, &QObject::destroyed, is, [is] { is->wait(); });
    is->start();
}

QString SonVersiyonMetni(const SurumAyarlari& ayarlar)
{
    BulunanSurum bulunan;
    return SonVersiyonBul(ayarlar, bulunan) ? bulunan.surum : QStringLiteral("?");
}

QString VersiyonNoktala(const QString& metin)
{
    if (metin.size() < 3)
        return QStringLiteral("0.0.0");
    return QString(metin.at(0)) + u'.' + metin.at(1) + u'.' + metin.at(2);
}

}  // namespace nuvri::surum
