// The maker's mail service: the SOAP method SendEmail sends one message with one file from
// the service's own account. Its address, namespace and account are settings of the
// installation (Nuvri.ini, section [Uretici]); the service is not used while they are unset.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace nuvri {

struct UreticiEPostaServisi {
    QString adres;        // "EPostaServisAdresi": .../RemoteServices.asmx?op=SendEmail
    QString adAlani;      // "EPostaServisAdAlani": the XML namespace of the services
    QString kullaniciAdi; // "EPostaServisKullanici", "mailNuvri" when unset
    QString sifre;        // "EPostaServisSifresi", stored protected or in clear
    QString gonderen;     // "EPostaServisGonderen": the account's sender address

    bool tanimli() const;
};

UreticiEPostaServisi UreticiEPostaServisiOku();

// Why the service cannot be used now: its settings are missing.
QString UreticiServisiTanimsizMetni();

// The Base64 text of the file's bytes (one line); nullopt when it cannot be read.
std::optional<QString> DosyaBase64Oku(const QString& yol);

// The value as it goes into the request: the remote services' substitutions with "®" always
// turned (uzak::DegerDegisiklikleri), then XML escaping that also writes quotes as entities.
QString ServisDegeri(const QString& deger);

// Posts the envelope to the service's address with the service's headers and returns the
// text of the method's result element (the whole answer when it has none). A failed post
// shows "WebService Hatası: " and the reason, and gives empty text.
QString PostWebserviceWS_RS(const UreticiEPostaServisi& servis, const QString& yontem, const QByteArray& zarf);

// Sends one message through the service; true exactly when it answers "1". A file that
// cannot be read, or a path without "/", shows "WSR(WSR_SendEMail): " with the reason and
// gives false; so does an unset service, without a message. `neden` (optional) says why a
// false came.
bool WSR_SendEMail(const QString& userName, const QString& password, const QString& fromAddress,
                   const QString& toAddress, const QString& subject, const QString& body,
                   const QString& filePath, QString* neden = nullptr);

} // namespace nuvri
