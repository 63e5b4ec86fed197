// Configuring a mail class from the school's mail account (emailsmtp.ini), as each mail
// window does it, and the settings window the windows show when the account is incomplete.
#pragma once

#include <QString>

class QWidget;

namespace nuvri {

class clsSendMAilTLS;

// The three windows configure their instance in slightly different ways.
enum class EPostaPenceresi {
    Toplu,       // the bulk window: an empty port means 587; may use the maker's service
    DosyaGonder, // the send-a-file window: an empty port keeps 25
    Tekli,       // the tool-menu window: an empty port keeps 25; a bad port stops the send
};

struct EPostaAyarSonucu {
    bool yapilandirildi = false; // the instance took the settings
    bool ureticiServisi = false; // bulk window: the rows go to the maker's mail service
    QString neden;               // why it was not configured (a Turkish sentence)
};

// The account's stored values, whole; the password taken back from its protected form.
struct EPostaHesabi {
    QString smtp, adSoyad, eMail, kullaniciAdi, sifre, port;
    bool smtpAuth = false, ssl = false, ureticiServisi = false;

    bool eksik() const { return smtp.isEmpty() || adSoyad.isEmpty() || eMail.isEmpty(); }
};
EPostaHesabi EPostaHesabiOku();

// Shows the mail settings window (Frm_EMailProperties) modally over `sahip`.
void EPostaAyarPenceresiniGoster(QWidget* sahip);

// Reads the account; when the server name, the sender's name or the sender's address is
// empty, shows the settings window and reads again. Then sets the instance's server, sender,
// login, port and TLS. An incomplete account, the maker's service (bulk window) and, in the
// tool-menu window, a port that is not a number leave the instance as it was.
EPostaAyarSonucu EMail_Ayarla(clsSendMAilTLS& posta, EPostaPenceresi pencere, QWidget* sahip);

// The server name of the account, showing the settings window once when it is empty: empty
// when the user left it so. The send-a-file and tool-menu windows start with it.
QString EPostaSunucusunuDenetle(QWidget* sahip);

} // namespace nuvri
