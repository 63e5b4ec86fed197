/*
 * Gives the SMS code its shared run-time state, its open database and the operator's service
 * settings, which are read from Nuvri.ini again at each request for them instead of being kept.
 */
#include "messaging/sms/SmsAyarlari.h"

#include "core/lib/IniFiles.h"
#include "core/remote/WebServisBilgisi.h"
#include "core/startup/OturumBilgisi.h"

#include <QUrl>

namespace nuvri {

namespace {

// A missing key and a blank one both come back as empty text, so callers test only for empty.
QString ayar(const QString& anahtar)
{
    return IniDegeriOku(DosyaYoluHarfDuyarsiz(oturum().gProgramYolu, QStringLiteral("Nuvri.ini")),
                        QStringLiteral("Uretici"), anahtar)
        .value_or(QString())
        .trimmed();
}

} // namespace

SmsAyarlari& smsAyarlari()
{
    static SmsAyarlari ayarlar;
    return ayarlar;
}

// The reference points into the shared settings object, so it must not be used after gSmsDb is
// reset or replaced.
db::Database& smsDb()
{
    SmsAyarlari& s = smsAyarlari();
    if (!s.gSmsDbAcik || !s.gSmsDb || !s.gSmsDb->isOpen())
        throw db::Error(db::ErrorKind::Misuse, QStringLiteral("SMS veri dosyası (SMS.MDB) açık değil."));
    return *s.gSmsDb;
}

SmsServisAyarlari SmsServisAyarlariOku()
{
    SmsServisAyarlari s;
    s.adres = ayar(QStringLiteral("SMSServisAdresi"));
    s.adAlani = ayar(QStringLiteral("SMSServisAdAlani"));
    s.raporSayfasi = ayar(QStringLiteral("SMSRaporSayfasi"));
    s.hesapSayfasi = ayar(QStringLiteral("SMSHesapSayfasi"));
    bool sayi = false;
    // Text that is no whole number, zero and negative values leave the default of 60 seconds; "90"
    // gives 90.
    const int saniye = ayar(QStringLiteral("SMSZamanAsimi")).toInt(&sayi);
    if (sayi && saniye > 0)
        s.zamanAsimi = std::chrono::seconds(saniye);
    return s;
}

bool SmsAdresiGecerli(const QString& adres)
{
    // The requests carry the account's password: plain http only to this machine, as for
    // the other services of the maker.
    return QUrl(adres, QUrl::StrictMode).isValid() && uzak::UzakAdresKabulEdilir(adres);
}

QString SmsServisiTanimsizMetni()
{
    return QStringLiteral("SMS servisinin adresi bu kurulumda tanımlanmamış ya da geçersiz; yalnız https kabul "
                          "edilir (Nuvri.ini, [Uretici] bölümü, SMSServisAdresi ve SMSServisAdAlani).");
}

} // namespace nuvri
