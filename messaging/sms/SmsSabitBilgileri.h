// The one settings row of the SMS database (SabitBilgiler) as the settings window edits it,
// and the address of the operator's account page opened from that window.
#pragma once

#include <QString>

#include <optional>

namespace nuvri {

// The contents of the settings window's boxes; the defaults are its designed values.
struct SmsSabitBilgiFormu {
    QString ulkeKodu = QStringLiteral("90");
    QString gsmKoduHane = QStringLiteral("3");
    QString gsmNoHane = QStringLiteral("7");
    QString kullanici; // plain, in memory only
    QString sifre;
    std::optional<int> paket = 50; // the tag of the chosen option; nothing when none is chosen
    bool uzunMesaj = false;
    bool kontoruBitenlereGonderme = false;
    QString kontorSayisi = QStringLiteral("--");
};

// The package sizes of the options OpPaket(0) to OpPaket(6).
inline constexpr int kSmsPaketleri[] = {100, 75, 50, 40, 25, 10, 5};

// SabitBilgiler_Oku: the row as the boxes show it (the designed values when there is no row),
// opening the SMS database when it is not open. gUzunMesaj and gSmsPaket follow the row. A
// failure goes to the general error box ("Frm_Sabit:SabitBilgiler_Kayit"); the designed
// values are given then.
SmsSabitBilgiFormu SmsSabitBilgileriOku();

enum class SmsSabitKayitSonucu { Kaydedildi, YetkiYok, VeritabaniKapali, Yazilamadi };

// SabitBilgiler_Kayit: with the write right and the database open, stores the boxes into the
// first row (made when there is none) in one transaction, the account encrypted, and copies
// the number format and the account into SmsAyarlari. Refusals and failures are told to the
// user; the row is then unchanged.
SmsSabitKayitSonucu SmsSabitBilgileriKaydet(const SmsSabitBilgiFormu& form);

// The account page with the account held in SmsAyarlari: the page's address, "?User=", the
// shifted user name, "&Pass=", the shifted password (each percent-encoded). Nothing, with the
// reason in `neden`, when the page is not set or the account cannot be shifted.
std::optional<QString> SmsHesapSayfasiAdresi(QString* neden = nullptr);

} // namespace nuvri
