// The mail class every mail window keeps for its lifetime. The window configures it (server,
// sender, login, TLS), sets the recipient list, subject, text and attachments, and calls
// Send(); the outcome comes back through the signals, raised inside Send().
//
// Addresses, the server name, the port and the attachments are checked when they are
// assigned; a failing check puts its text into the error list, and the next Send() reports
// the whole list through one SendFailed without sending anything. Send() makes one separate
// message for every address of the recipient list; a transport failure stops at that
// address (the later ones are not tried).
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace nuvri {

namespace EPostaHatasi {
inline QString adres() { return QStringLiteral("Hatalı E-Posta Adresi !!"); }
inline QString sunucu() { return QStringLiteral("Mail Server Adını Hatalı Tanımladınız."); }
inline QString port() { return QStringLiteral("Mail Server Portu Hatalıdır. (465,587,25,...)"); }
inline QString ekDosya() { return QStringLiteral("EPosta'ya eklenecek dosya bulunamadı."); }
inline QString html() { return QStringLiteral("Sending HTML requires MIME encoding"); }
inline QString cokAlici() { return QStringLiteral("Çok Fazla Kullanıcıya EMail Gönderiliyor."); }
} // namespace EPostaHatasi

class clsSendMAilTLS : public QObject {
    Q_OBJECT
public:
    explicit clsSendMAilTLS(QObject* parent = nullptr);

    // Only takes part in the check "Sending HTML requires MIME encoding" (with EncodeType 1);
    // the text always goes as plain text.
    bool AsHTML() const { return m_asHtml; }
    void setAsHTML(bool v) { m_asHtml = v; }
    long EncodeType() const { return m_encodeType; }
    void setEncodeType(long v) { m_encodeType = v; }

    // Delimiter-separated file paths, attached to every message of the next Send().
    QString Attachment() const;
    void setAttachment(const QString& v);

    // Delimiter-separated addresses. Cc and Bcc are checked and counted, not delivered.
    QString Recipient() const;
    void setRecipient(const QString& v);
    QString CcRecipient() const;
    void setCcRecipient(const QString& v);
    QString BccRecipient() const;
    void setBccRecipient(const QString& v);

    // The first character of the value separates the entries of every list property.
    QString Delimiter() const { return m_ayirici; }
    void setDelimiter(const QString& v) { m_ayirici = v.left(1); }

    // 1: addresses are checked when assigned; any other value: no check.
    long EmailAddressValidation() const { return m_adresDenetimi; }
    void setEmailAddressValidation(long v) { m_adresDenetimi = v; }

    // The sender's address (trimmed, checked).
    QString from() const { return m_gonderen; }
    void setFrom(const QString& v);

    // At most this many To, Cc and Bcc entries together (the absolute value).
    long MaxRecipients() const { return m_enFazlaAlici; }
    void setMaxRecipients(long v);

    // The text, with over-long lines broken when assigned.
    QString Message() const { return m_mesaj; }
    void setMessage(const QString& v);

    QString Subject() const { return m_konu; }
    void setSubject(const QString& v) { m_konu = v; }

    // The server name; with SMTPHostValidation 1 to 3 it must resolve, or it is refused and
    // the previous name stays. An empty name is taken.
    QString SMTPHost() const { return m_sunucu; }
    void setSMTPHost(const QString& v);
    long SMTPHostValidation() const { return m_sunucuDenetimi; }
    void setSMTPHostValidation(long v);

    // 1 to 65535; anything else is refused and the port stays.
    long SMTPPort() const { return m_port; }
    void setSMTPPort(long v);

    // TLS: from the first byte on DogrudanTlsPortu (465), by STARTTLS on any other port.
    bool UseSSL_TLS() const { return m_tls; }
    void setUseSSL_TLS(bool v) { m_tls = v; }
    long DogrudanTlsPortu() const { return m_dogrudanTlsPortu; }
    void setDogrudanTlsPortu(long v) { m_dogrudanTlsPortu = v; }

    bool UseAuthentication() const { return m_girisYap; }
    void setUseAuthentication(bool v) { m_girisYap = v; }
    QString Username() const { return m_kullanici; }
    void setUsername(const QString& v) { m_kullanici = v; }
    // Write-only: the password is never handed back.
    void setPassword(const QString& v) { m_sifre = v; }

    bool Connect();
    void Disconnect();
    void Shutdown() {}

    // The first IPv4 address of the host (the local host for an empty name) as text; empty
    // when it does not resolve.
    static QString GetIPAddress(const QString& hostName);

    void Send();

Q_SIGNALS:
    void SendSuccesful();
    void SendFailed(const QString& Explanation);
    void Status(const QString& status);
    void Progress(long lPercentCompete);

private:
    void hataEkle(const QString& metin);
    void hataKaldir(const QString& metin);
    void adresYaz(QStringList& liste, const QString& deger);
    void basarisiz();

    bool m_asHtml = false;
    long m_encodeType = 0;
    QString m_ayirici = QStringLiteral(";");
    long m_adresDenetimi = 1;
    QString m_gonderen;
    QStringList m_alicilar, m_cc, m_bcc;
    QStringList m_ekler;
    long m_enFazlaAlici = 100;
    QString m_mesaj;
    QString m_konu;
    QString m_sunucu;
    long m_sunucuDenetimi = 3;
    long m_port = 25;
    bool m_tls = false;
    long m_dogrudanTlsPortu = 465;
    bool m_girisYap = false;
    QString m_kullanici;
    QString m_sifre;
    bool m_bagli = false;
    QStringList m_hatalar; // distinct texts in the order they were added
};

} // namespace nuvri
