/*
 * Reads the maker's settings from the ini file and decides whether a downloaded file matches its
 * published signature. IndirilenDosyaDogrula takes the key, fetches the signature and verifies the
 * file, in this order, and stops at the first step that fails. It works on a file already on disk,
 * so it belongs between the download and the first use.
 */
#include "core/lib/ImzaliIndirme.h"

#include "core/lib/IniFiles.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/archive/Signature.h"
#include "platform/net/Http.h"

namespace nuvri {

namespace {

// Returns false in every case, so that a failing step can report and leave in one statement;
// without `hata` the text is dropped.
bool hatali(QString* hata, const QString& metin)
{
    if (hata)
        *hata = metin;
    return false;
}

}  // namespace

QString UreticiAyari(const QString& anahtar)
{
    return IniDegeriOku(DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini")),
                        QStringLiteral("Uretici"), anahtar)
        .value_or(QString())
        .trimmed();
}

QString KlasorAdresi(const QString& adres)
{
    return adres.isEmpty() || adres.endsWith(u'/') ? adres : adres + u'/';
}

bool IndirilenDosyaDogrula(const QString& dosya, const QString& adres, QString* hata)
{
    const QString anahtar = UreticiAyari(IndirmeAnahtariAyari());
    if (anahtar.isEmpty())
        return hatali(hata, QStringLiteral("İndirmelerin imza anahtarı tanımlı değil (Nuvri.ini, [Uretici] bölümü, %1).")
                                .arg(IndirmeAnahtariAyari()));
    net::HttpRequest istek;
    istek.url = adres + QStringLiteral(".sig");
    istek.localFiles = true;
    istek.totalTimeout = std::chrono::seconds(60);
    const net::HttpResponse cevap = net::perform(istek);
    if (!cevap.ok)
        return hatali(hata, QStringLiteral("İmza dosyası alınamadı: %1").arg(cevap.error));
    // A completed request can still carry an error page, whose body must not be taken for a
    // signature.
    if (cevap.status != 200)
        return hatali(hata, QStringLiteral("İmza dosyası alınamadı (durum %1): %2").arg(cevap.status).arg(istek.url));
    return archive::verifyFileSignature(dosya, cevap.body, anahtar.toLatin1(), hata);
}

}  // namespace nuvri
