// The mail account of the school (emailsmtp.ini in the data root, section "E-Mail
// Properties"): read for the mail settings window and stored from it, the password protected.
#pragma once

#include "settings/school/EPostaSifresi.h"

#include <QString>

namespace nuvri {

struct EPostaAyarlari {
    QString smtp;
    QString adSoyad;
    QString eMail;
    QString kullaniciAdi;
    QString sifre; // in the clear, in memory only
    QString port;
    bool smtpAuth = false;
    bool ssl = false;
    bool kemruMail = false;
};

QString EPostaAyarDosyasi();
QString EPostaAyarBolumu();
inline constexpr auto kVarsayilanSmtpPortu = u"587";

// The stored account. A file without a server name gives empty settings (port empty too);
// otherwise an empty port reads as "587". `sifreDurumu` tells how the password was found.
EPostaAyarlari EPostaAyarlariOku(SifreDurumu* sifreDurumu = nullptr);

enum class EPostaKayitSonucu { Kaydedildi, YetkiYok, SmtpBos, AdSoyadBos, EMailBos, Yazilamadi };

// The message of a box that must be filled, for SmtpBos, AdSoyadBos and EMailBos.
QString EPostaEksikMesaji(EPostaKayitSonucu sonuc);

// Needs the write right; then the server name, the sender's name and the sender's address
// must be filled, in this order (the first empty one is told with the title "Kemru"). Writes
// the nine keys in one replacement of the file, the password protected and an empty port as
// "587". Nothing is written unless everything can be.
EPostaKayitSonucu EPostaAyarlariKaydet(const EPostaAyarlari& ayarlar);

} // namespace nuvri
