// The workplace rename and delete cascades.
#include "settings/workplaces/IsletmeAdiDegistir.h"

#include "core/lib/TextHelpers.h"
#include "core/schema/IsletmeAdiDegistir.h"
#include "core/settings/IsletmeKarti.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "settings/workplaces/AyarDenetimleri.h"
#include "settings/workplaces/IsletmeKayit.h"

namespace nuvri {

namespace {

const QString kDegisiklikIslemi = QStringLiteral("İşletme adı değişikliği");

AdDegisikligi reddet(AdDegistirmeSonucu neden, const QString& yeniAd, ui::Message mesaj = {})
{
    return {neden, yeniAd, std::move(mesaj)};
}

ui::Message uyari(const QString& metin, const QString& baslik)
{
    return ui::Message::ok(metin, ui::Icon::Warning, baslik);
}

// Why the workplace cannot take the new name, or an empty message: it does not fit every
// column, the workplace is gone, or another workplace has the name already.
ui::Message yeniAdRedMesaji(const QString& eskiAd, const QString& yeniAd)
{
    if (ui::Message uzun = IsletmeAdiUzunlukMesaji(yeniAd, QStringLiteral("İşletme adı değiştirilmedi."));
        !uzun.isEmpty())
        return uzun;
    db::Database& db = ogrenciDb();
    if (const std::optional<schema::DarIsletmeAdiSutunu> dar = schema::IsletmeAdiSigmayanSutun(db, eskiAd, yeniAd))
        return uyari(schema::IsletmeAdiSigmiyorMesaji(*dar, yeniAd), QStringLiteral("İşletme Adı Uzun"));
    const QVariant eskiSatir =
        db.scalar(QStringLiteral("SELECT rowid FROM isletme_Bilgisi WHERE K_Adi = ? LIMIT 1"), {eskiAd});
    if (eskiSatir.isNull())
        return uyari(QStringLiteral("\"") + eskiAd + QStringLiteral("\" adlı işletme bulunamadı. İşletme adı değiştirilmedi."),
                     QStringLiteral("İŞLETME ADI DEĞİŞTİRME"));
    const QVariant baskasi =
        db.scalar(QStringLiteral("SELECT 1 FROM isletme_Bilgisi WHERE ") +
                      IsletmeAdiEsit(u"K_Adi") + QStringLiteral(" AND rowid <> ? LIMIT 1"),
                  {IsletmeAdiAnahtari(yeniAd), eskiSatir});
    if (!baskasi.isNull())
        return uyari(QStringLiteral("\"") + yeniAd +
                         QStringLiteral("\" adıyla kayıtlı başka bir işletme var. İşletme adı değiştirilmedi."),
                     QStringLiteral("Mükerrer Kayıt"));
    return {};
}

IsletmeSilmeSonucu silmeReddi(IsletmeSilmeSonucu::Durum durum, ui::Message mesaj = {})
{
    IsletmeSilmeSonucu s;
    s.durum = durum;
    s.mesaj = std::move(mesaj);
    return s;
}

}  // namespace

AdDegisikligi YeniIsletmeAdiniDenetle(const QString& eskiAd, const QString& yeniAdKutusu)
{
    if (std::optional<ui::Message> red = YazmaHakkiReddi())
        return reddet(AdDegistirmeSonucu::YetkiYok, QString(), std::move(*red));
    const QString ad = TemizleMetin(NullTrim(yeniAdKutusu));
    if (ad.isEmpty())
        return reddet(AdDegistirmeSonucu::AdBos, ad, ui::Message::ok(QStringLiteral("Ad Sahası Boş Geçilemez!")));
    if (ad == eskiAd)
        return reddet(AdDegistirmeSonucu::Degisti, ad);
    try {
        if (ui::Message red = yeniAdRedMesaji(eskiAd, ad); !red.isEmpty())
            return reddet(AdDegistirmeSonucu::Reddedildi, ad, std::move(red));
    } catch (const std::exception& hata) {
        return reddet(AdDegistirmeSonucu::Hata, ad, KayitHatasiMesaji(kDegisiklikIslemi, hata));
    }
    return reddet(AdDegistirmeSonucu::Degisti, ad);
}

AdDegisikligi IsletmeAdiniDegistir(const QString& eskiAd, const QString& yeniAd)
{
    if (std::optional<ui::Message> red = YazmaHakkiReddi())
        return reddet(AdDegistirmeSonucu::YetkiYok, yeniAd, std::move(*red));
    if (yeniAd == eskiAd)
        return reddet(AdDegistirmeSonucu::Degisti, yeniAd);
    try {
        if (ui::Message red = yeniAdRedMesaji(eskiAd, yeniAd); !red.isEmpty())
            return reddet(AdDegistirmeSonucu::Reddedildi, yeniAd, std::move(red));
        schema::IsletmeAdiniTablolardaDegistir(ogrenciDb(), eskiAd, yeniAd);
        return reddet(AdDegistirmeSonucu::Degisti, yeniAd);
    } catch (const std::exception& hata) {
        return reddet(AdDegistirmeSonucu::Hata, yeniAd, KayitHatasiMesaji(kDegisiklikIslemi, hata));
    }
}

IsletmeSilmeSonucu IsletmeSilmeyiDenetle(const QString& isletmeAdi)
{
    if (std::optional<ui::Message> red = YazmaHakkiReddi())
        return silmeReddi(IsletmeSilmeSonucu::Durum::YetkiYok, std::move(*red));
    try {
        IsletmeSilmeSonucu s;
        s.kurumKatkisi = !kurumDb()
                              .scalar(QStringLiteral("SELECT 1 FROM IsletmeKatkiPaylari WHERE IsletmeAdi = ? LIMIT 1"),
                                      {NullTrim(isletmeAdi)})
                              .isNull();
        return s;
    } catch (const std::exception& hata) {
        return silmeReddi(IsletmeSilmeSonucu::Durum::Hata,
                          KayitHatasiMesaji(QStringLiteral("İşletme kaydının silinmesi"), hata));
    }
}

IsletmeSilmeSonucu IsletmeyiSil(const QString& isletmeAdi)
{
    if (std::optional<ui::Message> red = YazmaHakkiReddi())
        return silmeReddi(IsletmeSilmeSonucu::Durum::YetkiYok, std::move(*red));
    const QString ad = NullTrim(isletmeAdi);
    try {
        db::Database& db = ogrenciDb();
        if (!db.scalar(QStringLiteral("SELECT 1 FROM OgrenciKatkiPaylari WHERE IsletmeAdi = ? LIMIT 1"), {ad})
                 .isNull())
            return silmeReddi(IsletmeSilmeSonucu::Durum::Reddedildi,
                              ui::Message::ok(QStringLiteral(
                                  "Bu İşletme, Bu Kurum İçin, Devlet Katki Payı Almış. Bu Yüzden İptal Edemezsiniz.")));

        db::Transaction islem(db);
        db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_calistigi_isyerinin_adi = '' "
                                  "WHERE Ogr_calistigi_isyerinin_adi = ?"),
                   {ad});
        db.execute(QStringLiteral("DELETE FROM Ogrenci_Sayilari WHERE Ogr_Isletme_Adi = ?"), {ad});
        db.execute(QStringLiteral("DELETE FROM EvrakTakibi WHERE Isletme_Adi = ?"), {ad});
        db.execute(QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi WHERE KG_Isletme_Adi = ?"), {ad});
        db.execute(QStringLiteral("DELETE FROM isletme_Bilgisi WHERE K_Adi = ?"), {ad});
        islem.commit();
        return silmeReddi(IsletmeSilmeSonucu::Durum::Silindi);
    } catch (const std::exception& hata) {
        return silmeReddi(IsletmeSilmeSonucu::Durum::Hata,
                          KayitHatasiMesaji(QStringLiteral("İşletme kaydının silinmesi"), hata));
    }
}

}  // namespace nuvri
