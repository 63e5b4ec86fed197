/*
 * Loads the stored mail account and copies it into a mail instance, with differences depending on
 * the calling window. EMail_Ayarla reads the account, gives the user one chance to complete it,
 * settles the port and only then calls the setters. Nothing is cached between calls, so values
 * saved in the settings window are seen by the next read.
 */
#include "messaging/mail/EPostaAyarlama.h"

#include "core/lib/IniFiles.h"
#include "core/startup/MenuCalistir.h"
#include "core/startup/PencereKaydi.h"
#include "messaging/mail/clsSendMAilTLS.h"
#include "settings/school/EPostaAyarlari.h"
#include "settings/school/EPostaSifresi.h"

#include <QLocale>

#include <optional>

#include <cmath>

namespace nuvri {

namespace {

QString oku(const QString& anahtar)
{
    return INI_OkuYaz(QStringLiteral("GET"), EPostaAyarDosyasi(), EPostaAyarBolumu(), anahtar).trimmed();
}

// "587", "587,0" or "587.0"; nothing for a text that is not a number.
std::optional<long> portDegeri(const QString& metin)
{
    // The C locale reads "587" and "587.0"; "587,0" fails there and is read by the Turkish locale,
    // whose decimal sign is the comma.
    bool tamam = false;
    double deger = QLocale::c().toDouble(metin, &tamam);
    if (!tamam)
        deger = QLocale(QLocale::Turkish, QLocale::Turkey).toDouble(metin, &tamam);
    // Texts such as "inf" can parse as numbers, and the bound keeps the rounded value within a
    // 32-bit long.
    if (!tamam || !std::isfinite(deger) || std::fabs(deger) > 1e9)
        return std::nullopt;
    return long(std::lround(deger));
}

QString eksikNedeni()
{
    return QStringLiteral("E-posta ayarları eksik: SMTP sunucusu, adınız soyadınız ve e-posta adresiniz "
                          "\"E-MAIL Ayarları\" penceresinde girilmelidir.");
}

} // namespace

EPostaHesabi EPostaHesabiOku()
{
    EPostaHesabi h;
    h.smtp = oku(QStringLiteral("SMTP"));
    h.adSoyad = oku(QStringLiteral("AdSoyad"));
    h.eMail = oku(QStringLiteral("E-Mail"));
    h.kullaniciAdi = oku(QStringLiteral("UserName"));
    h.sifre = EPostaSifresiCoz(oku(QStringLiteral("UserPass"))).sifre;
    h.port = oku(QStringLiteral("SMTPPort"));
    // Only the exact text "1" switches a flag on; anything else counts as off.
    h.smtpAuth = oku(QStringLiteral("SMTPAuth")) == u"1";
    h.ssl = oku(QStringLiteral("SSLkullan")) == u"1";
    h.ureticiServisi = oku(QStringLiteral("KemruEMAIL")) == u"1";
    return h;
}

void EPostaAyarPenceresiniGoster(QWidget* sahip)
{
    MenuPenceresiniGoster(PencereOlustur(QStringLiteral("Frm_EMailProperties"), sahip), true);
}

// Callers must test yapilandirildi before sending. A refusal fills neden, except for the maker's
// service, which sets ureticiServisi and leaves neden empty.
EPostaAyarSonucu EMail_Ayarla(clsSendMAilTLS& posta, EPostaPenceresi pencere, QWidget* sahip)
{
    EPostaAyarSonucu sonuc;
    EPostaHesabi h = EPostaHesabiOku();
    if (h.eksik()) {
        EPostaAyarPenceresiniGoster(sahip);
        h = EPostaHesabiOku();
        if (h.eksik()) {
            sonuc.neden = eksikNedeni();
            return sonuc;
        }
    }
    if (pencere == EPostaPenceresi::Toplu && h.ureticiServisi) {
        sonuc.ureticiServisi = true;
        return sonuc;
    }
    // Stays without a value when the setting is empty outside the bulk window, or unreadable
    // outside the tool-menu window; setSMTPPort is then skipped and the instance keeps its port.
    std::optional<long> port;
    if (!h.port.isEmpty()) {
        port = portDegeri(h.port);
        if (!port && pencere == EPostaPenceresi::Tekli) {
            sonuc.neden = QStringLiteral("E-posta ayarlarındaki SMTP portu bir sayı değil: \"%1\".").arg(h.port);
            return sonuc;
        }
    } else if (pencere == EPostaPenceresi::Toplu) {
        port = QString::fromUtf16(kVarsayilanSmtpPortu).toLong();
    }

    posta.setSMTPHostValidation(3);
    posta.setEmailAddressValidation(1);
    posta.setDelimiter(QStringLiteral(";"));
    posta.setSMTPHost(h.smtp);
    posta.setFrom(h.eMail);
    // A login needs both parts; with one of them empty neither setter is called.
    if (!h.kullaniciAdi.isEmpty() && !h.sifre.isEmpty()) {
        posta.setUsername(h.kullaniciAdi);
        posta.setPassword(h.sifre);
    }
    if (port)
        posta.setSMTPPort(*port);
    posta.setUseAuthentication(h.smtpAuth);
    posta.setUseSSL_TLS(h.ssl);
    posta.setAsHTML(pencere != EPostaPenceresi::Tekli);
    posta.setEncodeType(0);
    sonuc.yapilandirildi = true;
    return sonuc;
}

// Looks at the server name alone, so a missing sender name or address is noticed only later, by
// EMail_Ayarla.
QString EPostaSunucusunuDenetle(QWidget* sahip)
{
    QString smtp = oku(QStringLiteral("SMTP"));
    if (smtp.isEmpty()) {
        EPostaAyarPenceresiniGoster(sahip);
        smtp = oku(QStringLiteral("SMTP"));
    }
    return smtp;
}

} // namespace nuvri
