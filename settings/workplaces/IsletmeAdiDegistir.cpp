// The workplace rename and delete cascades.
#include "settings/workplaces/IsletmeAdiDegistir.h"

#include "core/lib/EskiAdDenetimi.h"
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

// Checks and carries out the rename and the delete of a workplace, handing each outcome back as a
// result value with its message. A rename passes two gates: YeniIsletmeAdiniDenetle cleans and
// checks the typed name, and IsletmeAdiniDegistir repeats the checks inside its transaction,
// because the rows may have changed in between. In both, eskiAdReddi must run first, since it
// finds the rowid that yeniAdRedMesaji needs to tell the workplace from its namesakes. A delete
// likewise has a check step and a step that writes, and the student contribution rows are looked
// at only in the second.
const QString kDegisiklikIslemi = QStringLiteral("İşletme adı değişikliği");

// Builds the successful results too: the callers pass Degisti without a message when the rename
// may go on or is done.
AdDegisikligi reddet(AdDegistirmeSonucu neden, const QString& yeniAd, ui::Message mesaj = {})
{
    return {neden, yeniAd, std::move(mesaj)};
}

ui::Message uyari(const QString& metin, const QString& baslik)
{
    return ui::Message::ok(metin, ui::Icon::Warning, baslik);
}

// The refusal of a rename from `eskiAd` (EskiAdYok, with the warning) when the name is empty
// (no stored workplace on screen) or no workplace has it; otherwise one that may go on, and
// the workplace's row is left in `satir`.
AdDegisikligi eskiAdReddi(const QString& eskiAd, QVariant& satir)
{
    // Asks for the rowid rather than a plain 1, so that the duplicate search can later leave out
    // this very row.
    const EskiAdDurumu durum = EskiAdDenetle(
        ogrenciDb(), {eskiAd},
        QStringLiteral("SELECT rowid FROM isletme_Bilgisi WHERE K_Adi = ? LIMIT 1"), &satir);
    // A default result holds Degisti, so olur() is true and the caller carries on with the row
    // found.
    if (durum == EskiAdDurumu::Kayitli)
        return {};
    return reddet(AdDegistirmeSonucu::EskiAdYok, QString(),
                  uyari(EskiAdRedMetni(durum, eskiAd), QStringLiteral("İŞLETME ADI DEĞİŞTİRME")));
}

// Why the workplace of row `eskiSatir` cannot take the new name, or an empty message: it does
// not fit every column, or another workplace has the name already.
ui::Message yeniAdRedMesaji(const QString& eskiAd, const QString& yeniAd, const QVariant& eskiSatir)
{
    if (ui::Message uzun = IsletmeAdiUzunlukMesaji(yeniAd, QStringLiteral("İşletme adı değiştirilmedi."));
        !uzun.isEmpty())
        return uzun;
    db::Database& db = ogrenciDb();
    // K_Adi is not the only column that holds the name; its copies are measured as well, before
    // the cascade writes anything.
    if (const std::optional<schema::DarIsletmeAdiSutunu> dar = schema::IsletmeAdiSigmayanSutun(db, eskiAd, yeniAd))
        return uyari(schema::IsletmeAdiSigmiyorMesaji(*dar, yeniAd),
                     QStringLiteral("İşletme Adı Uzun"));
    // Compares by the normalised key, so a name another workplace has in a different case counts
    // as taken. The rowid condition leaves the workplace itself out: without it, a rename from
    // "Ada" to "ADA" would be refused as its own duplicate.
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

// Also builds the Silindi result. kurumKatkisi stays false here, as only the first step answers
// that question.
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
    // From here on each return carries this cleaned form, which is the one IsletmeAdiniDegistir
    // expects.
    const QString ad = TemizleMetin(NullTrim(yeniAdKutusu));
    try {
        QVariant satir;
        // The old name is checked before the new one, so with no stored workplace on screen that
        // is what the user hears, even if the box is empty too.
        if (AdDegisikligi red = eskiAdReddi(eskiAd, satir); !red.olur()) {
            red.yeniAd = ad;
            return red;
        }
        if (ad.isEmpty())
            return reddet(AdDegistirmeSonucu::AdBos, ad,
                          ui::Message::ok(QStringLiteral("Ad Sahası Boş Geçilemez!")));
        // An unchanged name skips the width and duplicate checks, as the cascade will write
        // nothing for it.
        if (ad == eskiAd)
            return reddet(AdDegistirmeSonucu::Degisti, ad);
        if (ui::Message red = yeniAdRedMesaji(eskiAd, ad, satir); !red.isEmpty())
            return reddet(AdDegistirmeSonucu::Reddedildi, ad, std::move(red));
    } catch (const std::exception& hata) {
        return reddet(AdDegistirmeSonucu::Hata, ad, KayitHatasiMesaji(kDegisiklikIslemi, hata));
    }
    return reddet(AdDegistirmeSonucu::Degisti, ad);
}

// Takes the new name as it stands: it is not trimmed, cleaned or tested for emptiness again, so
// callers pass the name YeniIsletmeAdiniDenetle returned.
AdDegisikligi IsletmeAdiniDegistir(const QString& eskiAd, const QString& yeniAd)
{
    if (std::optional<ui::Message> red = YazmaHakkiReddi())
        return reddet(AdDegistirmeSonucu::YetkiYok, yeniAd, std::move(*red));
    try {
        db::Database& db = ogrenciDb();
        // The checks and the cascade see the same rows: another clerk's rename or delete in
        // between waits for the end of this one.
        db::Transaction islem(db);
        QVariant satir;
        // This and the two returns below leave without a commit; nothing has been written by then.
        if (AdDegisikligi red = eskiAdReddi(eskiAd, satir); !red.olur()) {
            red.yeniAd = yeniAd;
            return red;
        }
        if (yeniAd == eskiAd)
            return reddet(AdDegistirmeSonucu::Degisti, yeniAd);
        if (ui::Message red = yeniAdRedMesaji(eskiAd, yeniAd, satir); !red.isEmpty())
            return reddet(AdDegistirmeSonucu::Reddedildi, yeniAd, std::move(red));
        // The commit is reached only after the whole cascade has run; an exception goes to the
        // handler without it.
        schema::IsletmeAdiniTablolardaDegistir(db, eskiAd, yeniAd);
        islem.commit();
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
        // Looks in kurumDb, not in the student database. A hit refuses nothing: durum stays
        // Silinebilir and only the flag is set.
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
        // One row is enough to refuse. Unlike kurumKatkisi in the first step, this is no question
        // the user can answer with yes.
        if (!db.scalar(QStringLiteral("SELECT 1 FROM OgrenciKatkiPaylari WHERE IsletmeAdi = ? LIMIT 1"), {ad})
                 .isNull())
            return silmeReddi(IsletmeSilmeSonucu::Durum::Reddedildi,
                              ui::Message::ok(QStringLiteral(
                                  "Bu İşletme, Bu Kurum İçin, Devlet Katki Payı Almış. Bu Yüzden İptal Edemezsiniz.")));

        db::Transaction islem(db);
        // The students stay on record with an empty workplace name, while the counts, forms and
        // duty rows below are deleted outright. Each statement finds its rows by the name alone,
        // so all of them must use the same trimmed text.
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
