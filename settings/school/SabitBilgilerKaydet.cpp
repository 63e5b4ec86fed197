/*
 * Checks the window's values, merges them with the rows stored at that moment and writes the
 * settings row, the headings and the wage table together or not at all. SabitBilgilerAnligiAl
 * belongs to the moment the window is filled: its snapshot lets the save tell this clerk's changes
 * from another's. What happened in the transaction is kept in ozet and silinmis and told after it.
 * A completed save and a conflict both reload the settings in memory.
 */
#include "settings/school/SabitBilgilerKaydet.h"

#include "core/lib/TextHelpers.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "core/startup/Yetkiler.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "settings/school/OkulAyarHatasi.h"

namespace nuvri {

namespace {

void uyar(const QString& metin)
{
    ui::messageBox(metin, ui::Buttons::Ok, ui::Icon::Warning, QStringLiteral("Uyarı"));
}

// Stops at the first bad date, so one message is shown at a time. An empty box passes, since
// DonemTarihiGecerli accepts it.
bool tarihlerGecerli(const SabitBilgilerFormu& f)
{
    const std::pair<const QString*, QString> kutular[] = {
        {&f.baslangic, QStringLiteral("Okul Başlangıç Tarihi")},
        {&f.bitis, QStringLiteral("Okul Bitiş Tarihi")},
    };
    for (const auto& [kutu, ad] : kutular) {
        if (!DonemTarihiGecerli(*kutu)) {
            uyar(QStringLiteral("%1 (%2) geçerli bir tarih değil. Lütfen gg.aa.yyyy biçiminde "
                                "giriniz; bilgiler kaydedilmedi.")
                     .arg(ad, kutu->trimmed()));
            return false;
        }
    }
    return true;
}

const QString kKim = QStringLiteral("Okulun Sabit Bilgileri");

// The fields of both tables, each labelled by its own.
AlanEtiketleri alanEtiketleri()
{
    const AlanEtiketleri ayar = SabitBilgilerAlanEtiketleri();
    const AlanEtiketleri baslik = BaslikOnayAlanEtiketleri();
    // The two tables are told apart by the start of the column name, in lower case: names
    // beginning with baslik or onay belong to the headings, the others to the settings row.
    const auto baslikMi = [](const QString& sutun) {
        const QString s = sutun.toLower();
        return s.startsWith(u"baslik") || s.startsWith(u"onay");
    };
    // Both functions capture by copy, because they are called after the label sets above have gone
    // out of scope.
    return {[=](const QString& sutun) {
                return baslikMi(sutun) ? baslik.etiket(sutun) : ayar.etiket(sutun);
            },
            [=](const QString& sutun, const QVariant& deger) {
                return baslikMi(sutun) ? NullTrim(deger) : ayar.metin(sutun, deger);
            }};
}

} // namespace

SabitBilgilerAnligi SabitBilgilerAnligiAl(const SabitBilgilerFormu& ayarlar,
                                          const BaslikOnayFormu& basliklar)
{
    SabitBilgilerAnligi a;
    KayitliSatir satir;
    // The form that is returned is not needed, only whether there is a row and its raw values in
    // satir. Without a row the snapshot stays empty.
    if (SabitBilgilerOku(&satir))
        a.ayarlar = SatirAnligiAl(satir, SabitBilgilerSutunlari(ayarlar));
    if (const std::optional<KayitliSatir> b = BaslikOnaySatiri())
        a.basliklar = SatirAnligiAl(*b, BaslikOnaySutunlari(basliklar));
    return a;
}

bool SabitBilgilerKaydet(const SabitBilgilerFormu& ayarlar, const BaslikOnayFormu& basliklar,
                         const AsgariUcretIzgaralari& ucretler, const SabitBilgilerAnligi& anlik,
                         SatirBirlestirmeSonucu::Durum* birlesme)
{
    // Set before the first check, so that a caller who gets false and still finds Yazilir knows
    // that neither a conflict nor a deleted row was the cause.
    if (birlesme)
        *birlesme = SatirBirlestirmeSonucu::Durum::Yazilir;
    // All checks come before the transaction is opened, so refused input never reaches the
    // database.
    if (!YazmaHakkiKontrol())
        return false;
    if (!tarihlerGecerli(ayarlar))
        return false;
    if (const QString hata = KurumNumarasiHatasi(ayarlar.numara); !hata.isEmpty()) {
        uyar(hata);
        return false;
    }
    if (const QString hata = AsgariUcretIzgaraHatasi(ucretler); !hata.isEmpty()) {
        uyar(hata);
        return false;
    }
    BirlesmeOzeti ozet;
    bool silinmis = false;
    try {
        ui::BusyCursor kum;
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        // Three versions meet here: the row as the window showed it, the window's values now, and
        // the row as stored now, read inside the transaction that will write it.
        const SatirBirlestirmeSonucu ayar = SatirBirlestir(
            anlik.ayarlar, SabitBilgilerSutunlari(ayarlar), SabitBilgilerIlkSatiri());
        // The headings' row is replaced whole; a school without one has nothing to keep.
        const std::optional<KayitliSatir> kayitliBaslik = BaslikOnaySatiri();
        const SatirBirlestirmeSonucu baslik =
            SatirBirlestir(kayitliBaslik ? anlik.basliklar : std::nullopt,
                           BaslikOnaySutunlari(basliklar), kayitliBaslik);
        // A settings row deleted meanwhile ends the save: the other two tables are not written
        // either.
        if (ayar.durum == SatirBirlestirmeSonucu::Durum::Silinmis) {
            silinmis = true;
            if (birlesme)
                *birlesme = ayar.durum;
        } else {
            const AlanEtiketleri etiketler = alanEtiketleri();
            ozet.ekle(ayar, etiketler);
            ozet.ekle(baslik, etiketler);
            std::optional<AsgariUcretBirlesmesi> ucret;
            // Without a snapshot of the wage grids there is nothing to compare with, and they are
            // written whole further down.
            if (anlik.ucretler) {
                ucret = AsgariUcretBirlestir(ucretler, *anlik.ucretler);
                // The wage results join those of the settings row and the headings, so a conflict
                // in any of the three stops the writing of all.
                ozet.cakismalar += ucret->ozet.cakismalar;
                ozet.degisiklikler += ucret->ozet.degisiklikler;
                ozet.yazilmayanlar += ucret->ozet.yazilmayanlar;
            }
            if (ozet.cakisti()) {
                if (birlesme)
                    *birlesme = SatirBirlestirmeSonucu::Durum::Cakisti;
            } else {
                SabitBilgilerSatiriYaz(ayar.yazilacak);
                // What another clerk changed in the headings goes back into the row that
                // replaces them.
                SutunDegerleri baslikDegerleri = baslik.yazilacak;
                // The stored row is looked up by lower-case column name.
                for (const QString& sutun : baslik.korunanlar)
                    baslikDegerleri.emplace_back(sutun, kayitliBaslik->value(sutun.toLower()));
                BaslikOnayYaz(baslikDegerleri);
                if (ucret)
                    AsgariUcretBirlesmesiniYaz(*ucret);
                else
                    AsgariUcretIzgaralariYaz(ucretler);
                // Reached only when nothing conflicted; every other way out of this block leaves
                // the transaction uncommitted.
                islem.commit();
            }
        }
    } catch (const std::exception& e) {
        OkulAyarHatasiGoster(QStringLiteral("Sabit bilgilerin kaydı"), e);
        return false;
    }
    // The messages wait until the transaction has ended, so no other clerk waits on them.
    if (silinmis) {
        ui::messageBox(SilinmisKayitMesaji(kKim, QString()));
        return false;
    }
    // Either way the settings in memory are those stored now, which the window shows again.
    SabitBilgileriYukle();
    if (ozet.cakisti()) {
        ui::messageBox(CakismaMesaji(kKim, ozet));
        return false;
    }
    // Wage months that could not be written back do not undo the save: the user is told and the
    // result is still true.
    if (const ui::Message m = YazilmayanSatirlarMesaji(kKim, ozet); !m.isEmpty())
        ui::messageBox(m);
    return true;
}

bool YeniOkulAyarSatiriniOlustur(const SabitBilgilerFormu& ayarlar)
{
    if (!oturum().gYazmaHakki)
        return false;
    try {
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        // The test runs in the same transaction as the write that depends on it. A row of any
        // school code counts as existing.
        if (SabitBilgilerSatiriVar())
            return false;
        SabitBilgilerSatiriYaz(ayarlar);
        islem.commit();
    } catch (const std::exception& e) {
        OkulAyarHatasiGoster(QStringLiteral("Okulun ayar satırının oluşturulması"), e);
        return false;
    }
    // Comes after the commit, so the settings in memory are taken from the finished row.
    SabitBilgileriYukle();
    return true;
}

} // namespace nuvri
