/*
 * Loads and saves the SMS settings record and builds the address of the account page. Reading
 * fills a form and also sets the length mode and package size in smsAyarlari(); saving writes one
 * database row and, after the commit, copies the package, country code, digit counts and account
 * into the same settings. SmsHesapSayfasiAdresi uses the account held there, so a successful save
 * changes the address it gives.
 */
#include "messaging/sms/SmsSabitBilgileri.h"

#include "core/lib/ErrorBox.h"
#include "core/lib/TextHelpers.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "messaging/sms/MetinGizle.h"
#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsMetinleri.h"
#include "messaging/sms/SmsVeritabani.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QUrl>

#include <algorithm>
#include <iterator>

namespace nuvri {

namespace {

const QString kRutin = QStringLiteral("Frm_Sabit:SabitBilgiler_Kayit");

QString sayiMetni(const QVariant& deger)
{
    // Null becomes empty text, which keeps it distinct from a stored 0, shown as "0".
    return NullMu(deger) ? QString() : QString::number(static_cast<qint64>(NullToZero(deger)));
}

} // namespace

SmsSabitBilgiFormu SmsSabitBilgileriOku()
{
    SmsSabitBilgiFormu form;
    SmsAyarlari& s = smsAyarlari();
    if (!s.gSmsDbAcik)
        SMSVeritabaniAc(1);
    // The flag is tested again because opening may have failed; the caller then gets a form with
    // its default values.
    if (!s.gSmsDbAcik)
        return form;
    try {
        db::Recordset rs =
            smsDb().openRecordset(QStringLiteral("SELECT * FROM SabitBilgiler"), db::RecordsetType::Snapshot);
        if (rs.eof())
            return form;
        form.ulkeKodu = NullTrim(rs.field(QStringLiteral("Ulke_Kodu")));
        form.gsmNoHane = sayiMetni(rs.field(QStringLiteral("GSM_Number")));
        form.gsmKoduHane = sayiMetni(rs.field(QStringLiteral("GSM_Prefix")));
        form.kullanici = SmsHesapCoz(rs.field(QStringLiteral("SMSUser")));
        form.sifre = SmsHesapCoz(rs.field(QStringLiteral("SMSPass")));
        s.gUzunMesaj = static_cast<int>(NullToZero(rs.field(QStringLiteral("SMS_Long"))));
        form.uzunMesaj = s.gUzunMesaj != 0;
        form.kontoruBitenlereGonderme = NullToFalse(rs.field(QStringLiteral("Kontoru_Bitenlere_Gonder")));
        const QVariant kontor = rs.field(QStringLiteral("KontorSayisi"));
        form.kontorSayisi = NullMu(kontor) ? QStringLiteral("10") : sayiMetni(kontor);
        const int paket = static_cast<int>(NullToZero(rs.field(QStringLiteral("SMS_Paket"))));
        s.gSmsPaket = paket == 0 ? 100 : paket;
        // A package size outside kSmsPaketleri stays in the settings but leaves form.paket unset,
        // and SmsSabitBilgileriKaydet then does not touch the stored value.
        if (std::find(std::begin(kSmsPaketleri), std::end(kSmsPaketleri), s.gSmsPaket) != std::end(kSmsPaketleri))
            form.paket = s.gSmsPaket;
    } catch (const db::Error& e) {
        GenelHataMesaji2(e.primaryCode(), e.message(), kRutin, true);
        return SmsSabitBilgiFormu();
    }
    return form;
}

SmsSabitKayitSonucu SmsSabitBilgileriKaydet(const SmsSabitBilgiFormu& form)
{
    if (!YazmaHakkiKontrol(oturum().gYazmaHakki,
                           QStringLiteral("Bu programda değişiklik yapma yetkiniz yok. Lütfen Sistem yetkilisi ile "
                                          "görüşünüz.")))
        return SmsSabitKayitSonucu::YetkiYok;
    SmsAyarlari& s = smsAyarlari();
    if (!s.gSmsDbAcik)
        return SmsSabitKayitSonucu::VeritabaniKapali;

    const QString kullanici = form.kullanici.trimmed();
    const QString sifre = form.sifre.trimmed();
    QString neden;
    const std::optional<QString> kayitliKullanici = SmsHesapKoru(kullanici, &neden);
    // The password is converted only when the user name succeeded, so neden keeps the first
    // failure. Both come before the transaction, so a refusal leaves the database unchanged.
    const std::optional<QString> kayitliSifre = kayitliKullanici ? SmsHesapKoru(sifre, &neden) : std::nullopt;
    if (!kayitliKullanici || !kayitliSifre) {
        GenelHataMesaji2(0, neden + QStringLiteral(" Ayarlar kaydedilmedi."), kRutin, true);
        return SmsSabitKayitSonucu::Yazilamadi;
    }
    // Text without leading digits gives 0, and with a 0 in either setting GsmNumarasiDuzelt
    // returns empty text for every number.
    const qint64 noHane = BasamakDegeri(form.gsmNoHane);
    const qint64 kodHane = BasamakDegeri(form.gsmKoduHane);
    try {
        db::Database& d = smsDb();
        db::Transaction t(d);
        // An UPDATE on an empty table changes nothing, so a row is created first, in the same
        // transaction as the update.
        if (d.scalar(QStringLiteral("SELECT count(*) FROM SabitBilgiler")).toLongLong() == 0)
            d.execute(QStringLiteral("INSERT INTO SabitBilgiler (Ulke_Kodu) VALUES ('')"));
        QString sql = QStringLiteral("UPDATE SabitBilgiler SET Ulke_Kodu = ?, GSM_Number = ?, GSM_Prefix = ?, "
                                     "SMSUser = ?, SMSPass = ?, Kontoru_Bitenlere_Gonder = ?, KontorSayisi = ?, "
                                     "SMS_Long = ?");
        QVariantList degerler{form.ulkeKodu.trimmed(), noHane, kodHane, *kayitliKullanici, *kayitliSifre,
                              form.kontoruBitenlereGonderme, BasamakDegeri(form.kontorSayisi),
                              form.uzunMesaj ? 1 : 0};
        // The placeholder and its value are both appended last, which keeps the order of degerler
        // equal to that of the question marks.
        if (form.paket) {
            sql += QStringLiteral(", SMS_Paket = ?");
            degerler << *form.paket;
        }
        // If the table holds several rows, only the one with the lowest rowid is changed.
        sql += QStringLiteral(" WHERE rowid = (SELECT min(rowid) FROM SabitBilgiler)");
        d.execute(sql, degerler);
        t.commit();
    } catch (const db::Error& e) {
        GenelHataMesaji2(e.primaryCode(), e.message() + QStringLiteral(" Ayarlar kaydedilmedi."), kRutin, true);
        return SmsSabitKayitSonucu::Yazilamadi;
    }
    // The settings in memory change only after the commit, so a failed save leaves them as they
    // were. The account is kept here trimmed as entered, not in the form SmsHesapKoru returned.
    if (form.paket)
        s.gSmsPaket = *form.paket;
    s.gUlkeKodu = form.ulkeKodu.trimmed();
    s.gGsmNoHane = static_cast<int>(noHane);
    s.gGsmKodHane = static_cast<int>(kodHane);
    s.gSmsKullanici = kullanici;
    s.gSmsSifre = sifre;
    return SmsSabitKayitSonucu::Kaydedildi;
}

std::optional<QString> SmsHesapSayfasiAdresi(QString* neden)
{
    const auto hata = [neden](const QString& metin) -> std::optional<QString> {
        if (neden)
            *neden = metin;
        return std::nullopt;
    };
    const QString sayfa = SmsServisAyarlariOku().hesapSayfasi;
    if (!SmsAdresiGecerli(sayfa))
        return hata(QStringLiteral("SMS hesap sayfasının adresi bu kurulumda tanımlanmamış ya da geçersiz; yalnız "
                                   "https kabul edilir (Nuvri.ini, [Uretici] bölümü, SMSHesapSayfasi)."));
    const SmsAyarlari& s = smsAyarlari();
    const std::optional<QString> kullanici = MetinGizle(s.gSmsKullanici);
    const std::optional<QString> sifre = MetinGizle(s.gSmsSifre);
    if (!kullanici || !sifre)
        return hata(QStringLiteral("Kullanıcı adı ya da şifre, hesap sayfasına gönderilemeyen bir karakter "
                                   "içeriyor."));
    // Percent encoding keeps a "&" or "=" in either value from being read as part of the query,
    // and its result is ASCII, so fromLatin1 loses nothing. The query starts here, so the page
    // address has to come without one.
    return sayfa + QStringLiteral("?User=") + QString::fromLatin1(QUrl::toPercentEncoding(*kullanici)) +
           QStringLiteral("&Pass=") + QString::fromLatin1(QUrl::toPercentEncoding(*sifre));
}

} // namespace nuvri
