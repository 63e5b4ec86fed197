// The workplace rename and delete cascades.
#include "settings/workplaces/IsletmeAdiDegistir.h"

#include "core/lib/TextHelpers.h"
#include "core/schema/IsletmeAdiDegistir.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "settings/workplaces/AyarDenetimleri.h"
#include "settings/workplaces/IsletmeKayit.h"

namespace nuvri {

namespace {

constexpr int kAdSutunuGenisligi = 150;

const QString kIptalBasligi = QStringLiteral("İŞLETME KAYIT İPTALİ");

bool soruOnaylandi(const QString& metin, const QString& baslik)
{
    return ui::messageBox(metin, ui::Buttons::YesNo, ui::Icon::Question, baslik, 2) == ui::Answer::Yes;
}

// False, after telling the user why, when the workplace cannot take the new name: it does not
// fit every column, or another workplace has it already.
bool yeniAdKabulEdilir(const QString& eskiAd, const QString& yeniAd)
{
    if (!IsletmeAdiSigiyorMu(yeniAd, QStringLiteral("İşletme adı değiştirilmedi.")))
        return false;
    db::Database& db = ogrenciDb();
    if (const std::optional<schema::DarIsletmeAdiSutunu> dar = schema::IsletmeAdiSigmayanSutun(db, eskiAd, yeniAd)) {
        ui::messageBox(schema::IsletmeAdiSigmiyorMesaji(*dar, yeniAd), ui::Buttons::Ok, ui::Icon::Warning,
                       QStringLiteral("İşletme Adı Uzun"));
        return false;
    }
    const QVariant eskiSatir =
        db.scalar(QStringLiteral("SELECT rowid FROM isletme_Bilgisi WHERE K_Adi = ? LIMIT 1"), {eskiAd});
    if (eskiSatir.isNull()) {
        ui::messageBox(QStringLiteral("\"") + eskiAd +
                           QStringLiteral("\" adlı işletme bulunamadı. İşletme adı değiştirilmedi."),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("İŞLETME ADI DEĞİŞTİRME"));
        return false;
    }
    const QVariant baskasi = db.scalar(
        QStringLiteral("SELECT 1 FROM isletme_Bilgisi WHERE TRIM(K_Adi) = ? COLLATE TR AND rowid <> ? LIMIT 1"),
        {IsletmeAdiAnahtari(yeniAd), eskiSatir});
    if (!baskasi.isNull()) {
        ui::messageBox(QStringLiteral("\"") + yeniAd +
                           QStringLiteral("\" adıyla kayıtlı başka bir işletme var. İşletme adı değiştirilmedi."),
                       ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Mükerrer Kayıt"));
        return false;
    }
    return true;
}

}  // namespace

int IsletmeAdiSiniri()
{
    const std::optional<db::FieldDef> alan =
        ogrenciDb().field(QStringLiteral("isletme_Bilgisi"), QStringLiteral("K_Adi"));
    return alan && alan->type == db::FieldType::Text && alan->size > 0 ? alan->size : kAdSutunuGenisligi;
}

bool IsletmeAdiSigiyorMu(const QString& ad, const QString& sonuc)
{
    const int sinir = IsletmeAdiSiniri();
    if (ad.size() <= sinir)
        return true;
    ui::messageBox(QStringLiteral("İşletme adı en fazla %1 karakter olabilir; girilen ad %2 karakter.\r\n")
                           .arg(sinir)
                           .arg(ad.size()) +
                       sonuc,
                   ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("İşletme Adı Uzun"));
    return false;
}

bool IsletmeAdiDegistir(const QString& eskiAd, const QString& yeniAd)
{
    if (!YazmaHakkiKontrol())
        return false;
    if (yeniAd == eskiAd)
        return true;
    try {
        if (!yeniAdKabulEdilir(eskiAd, yeniAd))
            return false;
        schema::IsletmeAdiniTablolardaDegistir(ogrenciDb(), eskiAd, yeniAd);
        return true;
    } catch (const std::exception& hata) {
        KayitHatasiGoster(QStringLiteral("İşletme adı değişikliği"), hata);
        return false;
    }
}

AdDegistirmeSonucu IsletmeAdiDegistirTamam(const QString& eskiAd, const QString& yeniAdKutusu, QString* yeniAd)
{
    if (!YazmaHakkiKontrol())
        return AdDegistirmeSonucu::YetkiYok;
    const QString ad = TemizleMetin(NullTrim(yeniAdKutusu));
    if (yeniAd)
        *yeniAd = ad;
    if (ad.isEmpty()) {
        ui::messageBox(QStringLiteral("Ad Sahası Boş Geçilemez!"));
        return AdDegistirmeSonucu::AdBos;
    }
    try {
        // Refused names are told before the user is asked to confirm.
        if (ad != eskiAd && !yeniAdKabulEdilir(eskiAd, ad))
            return AdDegistirmeSonucu::Reddedildi;
    } catch (const std::exception& hata) {
        KayitHatasiGoster(QStringLiteral("İşletme adı değişikliği"), hata);
        return AdDegistirmeSonucu::Hata;
    }
    if (!soruOnaylandi(QStringLiteral("İşletme Adı Değiştirilecektir.\r\n\r\n"
                                      "Yeni Bilgi, Eskisinin Geçtiği Tüm Yerlere Atanacaktır.\r\n\r\n\r\n"
                                      "Değiştirmek İstediğinize Emin misiniz?"),
                       QStringLiteral("İŞLETME ADI DEĞİŞTİRME")))
        return AdDegistirmeSonucu::Vazgecildi;
    ui::BusyCursor kum;
    return IsletmeAdiDegistir(eskiAd, ad) ? AdDegistirmeSonucu::Degisti : AdDegistirmeSonucu::Hata;
}

bool IsletmeSil(const QString& isletmeAdi)
{
    if (!YazmaHakkiKontrol())
        return false;
    const QString ad = NullTrim(isletmeAdi);
    try {
        const bool kurumKatkisi = !kurumDb()
                                       .scalar(QStringLiteral("SELECT 1 FROM IsletmeKatkiPaylari WHERE IsletmeAdi = ? LIMIT 1"),
                                               {ad})
                                       .isNull();
        if (kurumKatkisi &&
            !soruOnaylandi(QStringLiteral("İşletmenin Katkı Payı Hesabı Var.\r\n\r\nSilmek İstediğinize Emin misiniz?"),
                           kIptalBasligi))
            return false;
        if (!soruOnaylandi(ad + QStringLiteral("\r\n\r\nSilmek İstediğinize Emin misiniz?"), kIptalBasligi))
            return false;

        db::Database& db = ogrenciDb();
        if (!db.scalar(QStringLiteral("SELECT 1 FROM OgrenciKatkiPaylari WHERE IsletmeAdi = ? LIMIT 1"), {ad})
                 .isNull()) {
            ui::messageBox(
                QStringLiteral("Bu İşletme, Bu Kurum İçin, Devlet Katki Payı Almış. Bu Yüzden İptal Edemezsiniz."));
            return false;
        }

        ui::BusyCursor kum;
        db::Transaction islem(db);
        db.execute(QStringLiteral("UPDATE OgrenciBilgisi SET Ogr_calistigi_isyerinin_adi = '' "
                                  "WHERE Ogr_calistigi_isyerinin_adi = ?"),
                   {ad});
        db.execute(QStringLiteral("DELETE FROM Ogrenci_Sayilari WHERE Ogr_Isletme_Adi = ?"), {ad});
        db.execute(QStringLiteral("DELETE FROM EvrakTakibi WHERE Isletme_Adi = ?"), {ad});
        db.execute(QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi WHERE KG_Isletme_Adi = ?"), {ad});
        db.execute(QStringLiteral("DELETE FROM isletme_Bilgisi WHERE K_Adi = ?"), {ad});
        islem.commit();
        return true;
    } catch (const std::exception& hata) {
        KayitHatasiGoster(QStringLiteral("İşletme kaydının silinmesi"), hata);
        return false;
    }
}

}  // namespace nuvri
