#include "settings/school/SabitBilgilerKaydet.h"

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

} // namespace

bool SabitBilgilerKaydet(const SabitBilgilerFormu& ayarlar, const BaslikOnayFormu& basliklar,
                         const AsgariUcretIzgaralari& ucretler)
{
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
    try {
        ui::BusyCursor kum;
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        SabitBilgilerSatiriYaz(ayarlar);
        BaslikOnayYaz(basliklar);
        AsgariUcretIzgaralariYaz(ucretler);
        islem.commit();
    } catch (const std::exception& e) {
        OkulAyarHatasiGoster(QStringLiteral("Sabit bilgilerin kaydı"), e);
        return false;
    }
    SabitBilgileriYukle();
    return true;
}

bool YeniOkulAyarSatiriniOlustur(const SabitBilgilerFormu& ayarlar)
{
    if (!oturum().gYazmaHakki)
        return false;
    try {
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        if (SabitBilgilerSatiriVar())
            return false;
        SabitBilgilerSatiriYaz(ayarlar);
        islem.commit();
    } catch (const std::exception& e) {
        OkulAyarHatasiGoster(QStringLiteral("Okulun ayar satırının oluşturulması"), e);
        return false;
    }
    SabitBilgileriYukle();
    return true;
}

} // namespace nuvri
