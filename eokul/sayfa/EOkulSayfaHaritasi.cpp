/*
 * Turns the text of a page map into a table of page addresses and element ids, and decides which
 * addresses count as the ministry's. A load fetches the text over https and hands it to doldur,
 * which looks up each key of a fixed list in it. The loader that takes only an error pointer
 * builds the address from a setting and refills one shared map in place. The host check takes
 * nothing from the map: its names come from a separate setting or from the caller, so a map cannot
 * widen it.
 */
#include "eokul/sayfa/EOkulSayfaHaritasi.h"

#include "core/lib/ImzaliIndirme.h"
#include "core/lib/TextHelpers.h"
#include "platform/net/Http.h"

#include <QUrl>

namespace nuvri::eokul {

namespace {

// Keys are ASCII names written in any case: in Turkish upper case "i" becomes "İ" while a map
// in capitals has "I", so the two count as one letter.
QString anahtarBicimi(const QString& anahtar)
{
    QString buyuk = TurkceBuyukHarf(anahtar.trimmed());
    // Must follow the upper-casing, which is what turns "i" into "İ": "webLise" becomes "WEBLİSE"
    // and then "WEBLISE", the same as a key already written in capitals.
    buyuk.replace(QChar(0x0130), u'I');
    return buyuk;
}

}  // namespace

// The text is a run of "key|value" entries parted by ";". With "A|x;B|y|z", key "b" gives "y":
// case is ignored and a third field is dropped. A value can therefore hold neither ";" nor "|". A
// key that is absent and a key with a blank value both give an empty string.
QString EOkulSayfaDegeri(const QString& anahtar, const QString& metin)
{
    const QString aranan = anahtarBicimi(anahtar);
    const QStringList girdiler = metin.split(u';');
    for (const QString& girdi : girdiler) {
        const QStringList parcalar = girdi.split(u'|');
        // Skips pieces without a "|", such as the empty one after a closing ";".
        if (parcalar.size() < 2)
            continue;
        // The first match wins, even when its value is blank; later duplicates are not looked at.
        if (anahtarBicimi(parcalar.at(0)) == aranan)
            return parcalar.at(1).trimmed();
    }
    return {};
}

// The keys doldur takes from the map text. A key missing here is not stored even if the text has
// it, so code that reads a new key needs it added here too.
const QStringList& EOkulOkunanAnahtarlar()
{
    static const QStringList anahtarlar = {
        QStringLiteral("webEOkulUrl2"),
        QStringLiteral("webLoginURLEOkul"),
        QStringLiteral("webLoginURLMebbis"),
        QStringLiteral("webMainPageURL"),
        QStringLiteral("webOgrenciKurumIslemleriPageURL"),
        QStringLiteral("webOgrenciKurumIslemleriPageURL2"),
        QStringLiteral("webOkulAltTuru"),
        QStringLiteral("webOkulAltTuruHidden"),
        QStringLiteral("webOkulForm"),
        QStringLiteral("webOgrAltTuru"),
        QStringLiteral("webLiseSinifPageURL"),
        QStringLiteral("webLiseSinifTablo"),
        QStringLiteral("webLiseOgrenciResimPageURL2023"),
        QStringLiteral("webLiseOgrenciResimSinifSubesi"),
        QStringLiteral("webLiseOgrenciAra_PageURL"),
        QStringLiteral("webLiseOgrenciAra_NumarayaTxt"),
        QStringLiteral("webLiseOgrenciAra_Buton"),
        QStringLiteral("webLiseOgrenciAra_NumarayaTxt0"),
        QStringLiteral("webLiseOgrenciAra_Buton0"),
        QStringLiteral("webLiseOgrenciGenel_PageURL"),
        QStringLiteral("webLiseOgrenciGenel_VelisiKim"),
        QStringLiteral("webLiseOgrenciGenel_YabanciDil"),
        QStringLiteral("webLiseOgrenciGenel_Fotograf"),
        QStringLiteral("webLiseOgrenciNufus_PageURL"),
        QStringLiteral("webLiseOgrenciYakin_PageURL"),
        QStringLiteral("webLiseOgrenciAnne_PageURL"),
        QStringLiteral("webLiseOgrenciBaba_PageURL"),
        QStringLiteral("webLiseOgrenciVeli_PageURL"),
        QStringLiteral("webLiseOgrenciAnne_TcKimlikNo"),
        QStringLiteral("webLiseOgrenciAnne_Adi"),
        QStringLiteral("webLiseOgrenciAnne_Soyadi"),
        QStringLiteral("webLiseOgrenciAnne_OgrenimDurumu"),
        QStringLiteral("webLiseOgrenciAnne_Meslegi"),
        QStringLiteral("webLiseOgrenciAnne_Email"),
        QStringLiteral("webLiseOgrenciAnne_EvTel"),
        QStringLiteral("webLiseOgrenciAnne_Is"),
        QStringLiteral("webLiseOgrenciAnne_Cep"),
        QStringLiteral("webDevamsizPageURL"),
        QStringLiteral("webDevamsizTarih"),
        QStringLiteral("webDevamsizSinifSubesi"),
        QStringLiteral("webDevamsizListele"),
        QStringLiteral("webDevamsizForm"),
        QStringLiteral("webDevamsizKaydet"),
        QStringLiteral("webDevamsizTabloLise"),
        QStringLiteral("webDevamsizTabloLise2"),
        QStringLiteral("webIsletmeDevamsizPageURL"),
        QStringLiteral("webIsletmeSinifSubesi"),
        QStringLiteral("webIsletmeListele"),
        QStringLiteral("webIsletmeTarih"),
        QStringLiteral("webIsletmeOgrenciTablo"),
        QStringLiteral("webDevamsizOgrLisePageURL"),
        QStringLiteral("webDevamsizOgrLiseOzsPageURL"),
        QStringLiteral("webDevamsizOgrLiseOzlPageURL"),
        QStringLiteral("webDevamsizOgrLiseTCKimlikOpt"),
        QStringLiteral("webDevamsizOgrLiseTCKimlik"),
        QStringLiteral("webDevamsizOgrLiseAraBtn"),
        QStringLiteral("webDevamsizOgrLiseNedeniDdl"),
        QStringLiteral("webDevamsizOgrLiseTarih"),
        QStringLiteral("webDevamsizOgrLiseSure"),
        QStringLiteral("webDevamsizOgrLiseHiddenKaydet"),
        QStringLiteral("webDevamsizOgrLiseForm"),
        QStringLiteral("webDevamsizOgrLiseTCKimlikSpan"),
        QStringLiteral("webDevamsizOgrLiseSorun"),
        QStringLiteral("webNotlarOgrenciTablo"),
        QStringLiteral("webOgrenciAra_PageURL"),
        QStringLiteral("webOgrenciAra_NumarayaTxt"),
        QStringLiteral("webOgrenciAra_Buton"),
        QStringLiteral("webOgrenciGenel_PageURL"),
        QStringLiteral("webOgrenciNufus_PageURL"),
        QStringLiteral("webOgrenciAnne_PageURL"),
        QStringLiteral("webOgrenciBaba_PageURL"),
        QStringLiteral("webOgrenciVeli_PageURL"),
    };
    return anahtarlar;
}

// Replaces the whole content: each listed key gets an entry, empty when the text lacks it. An
// empty text thus blanks the map, apart from the one fixed entry below.
void EOkulSayfaHaritasi::doldur(const QString& metin)
{
    degerler_.clear();
    for (const QString& anahtar : EOkulOkunanAnahtarlar())
        degerler_.insert(anahtar, EOkulSayfaDegeri(anahtar, metin));
    // Set after the loop so that it overrides whatever the map text gives for this key.
    degerler_.insert(QStringLiteral("webLiseOgrenciResimSinifSubesi"),
                     QStringLiteral("Us_SinifSube1_ddlSinifSube"));
}

// Created on the first call and the same object from then on, so code that keeps a reference to it
// sees the values of a later load.
EOkulSayfaHaritasi& EOkulGenelHarita()
{
    static EOkulSayfaHaritasi harita;
    return harita;
}

// True means the text was fetched, not that it held any of the keys. On failure the map is blanked
// as well, and the reason goes to hata when one is given.
bool EOkulSayfaHaritasiYukle(EOkulSayfaHaritasi& harita, const QString& adres, QString* hata,
                             std::function<bool()> devam)
{
    QString metin;
    QString neden;
    const QUrl url(adres);
    // Tested first because an empty address is also an invalid URL and would otherwise get the
    // https message.
    if (adres.isEmpty()) {
        neden = QStringLiteral("e-Okul sayfa haritasının adresi ayarlanmamış.");
    } else if (!url.isValid() || url.scheme().compare(u"https", Qt::CaseInsensitive) != 0) {
        neden = QStringLiteral("e-Okul sayfa haritası yalnızca https adresinden okunur: %1").arg(adres);
    } else {
        net::HttpRequest istek;
        istek.url = adres;
        istek.keepGoing = std::move(devam);
        const net::HttpResponse cevap = net::perform(istek);
        if (!cevap.ok)
            neden = cevap.error;
        else if (cevap.status != 200)
            neden = QStringLiteral("e-Okul sayfa haritası okunamadı (sunucu cevabı %1).").arg(cevap.status);
        else
            metin = QString::fromUtf8(cevap.body);
    }
    // Runs after a failed fetch too, with an empty text, so addresses from an earlier load do not
    // stay in use.
    harita.doldur(metin);
    if (hata)
        *hata = neden;
    return neden.isEmpty();
}

QString EOkulHaritaAdresi()
{
    // The file's path is appended without a separator, so the folder address has to end in "/".
    // Without a setting the result is empty, which the loader reports as an address not set.
    const QString taban = KlasorAdresi(UreticiAyari(EOkulHaritaAdresiAyari()));
    if (taban.isEmpty())
        return {};
    return taban + QStringLiteral("Services/e-okul/eokulconstant2023.asp");
}

bool EOkulSayfaHaritasiYukle(QString* hata)
{
    return EOkulSayfaHaritasiYukle(EOkulGenelHarita(), EOkulHaritaAdresi(), hata);
}

// Splits the setting at commas, in lower case and without blanks: "A.example, ,b.example" gives
// "a.example" and "b.example". An empty setting gives an empty list, with which BakanlikAdresiMi
// refuses every address.
QStringList BakanlikSunuculari()
{
    QStringList sunucular;
    const QStringList parcalar = UreticiAyari(BakanlikSunuculariAyari()).split(u',');
    for (const QString& parca : parcalar) {
        const QString ad = parca.trimmed().toLower();
        if (!ad.isEmpty())
            sunucular << ad;
    }
    return sunucular;
}

bool BakanlikAdresiMi(const QString& adres, const QStringList& sunucular)
{
    const QUrl url(adres.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().toLower() != u"https" || !url.userInfo().isEmpty())
        return false;
    const QString sunucu = url.host().toLower();
    if (sunucu.isEmpty())
        return false;
    for (const QString& izinli : sunucular) {
        // Normalised again since a caller may pass a list of its own. A blank name must be
        // skipped: its suffix would be just ".", which fits any host written with a closing dot.
        const QString ad = izinli.trimmed().toLower();
        if (ad.isEmpty())
            continue;
        // The added dot keeps the match to whole labels: for "okul.example", "giris.okul.example"
        // passes and "baskaokul.example" does not.
        if (sunucu == ad || sunucu.endsWith(u'.' + ad))
            return true;
    }
    return false;
}

QString YabanciGirisSayfasiMesaji(const QString& adres)
{
    // Shows just the host, or the address as given when no host can be read from it.
    return QStringLiteral("Giriş sayfası bakanlığın sunucularından birinde değil, açılmadı:\n%1\n"
                          "Kullanıcı adı ve şifre bu adrese gönderilmez.")
        .arg(QUrl(adres).host().isEmpty() ? adres : QUrl(adres).host());
}

}  // namespace nuvri::eokul
