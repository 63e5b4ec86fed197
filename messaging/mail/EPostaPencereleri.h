// How the form windows of other parts of the program hand their files to the mail windows,
// through the window registry: the bulk window with one row per recipient, or the send-a-file
// window with one file for one address.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace nuvri {

struct TopluEPostaSatiri {
    QString ad;    // the recipient's name
    QString adres; // the e-mail address
    QString dosya; // full path of the file to attach
    QString konu;  // the subject
};

// Fills Frm_TopluEMail's grid with the rows (unticked) and shows it modally over `sahip`.
// False when the window is not registered.
bool TopluEMailGoster(QWidget* sahip, const QList<TopluEPostaSatiri>& satirlar);

struct DosyaGonderimSonucu {
    bool gonderildi = false;
    QString sonuc; // "Gönderildi", or the reason it did not go
};

// Shows frmEmail_gonder modally over `sahip` with the file, the address and the subject,
// and returns its outcome.
DosyaGonderimSonucu EPostaIleDosyaGonder(QWidget* sahip, const QString& dosya, const QString& adres,
                                         const QString& konu);

} // namespace nuvri
