/*
 * Collects mail settings, checks them on assignment and sends the message to each recipient
 * separately. The setters and Send() share the error list m_hatalar: a setter removes its own text
 * before or after a good check and adds it on a bad one, and Send() goes to the network only when
 * the list is empty. Server details are handed over with each message, and the result is raised as
 * signals before Send() returns.
 */
#include "messaging/mail/clsSendMAilTLS.h"

#include "messaging/mail/EPostaAdresi.h"
#include "messaging/mail/MesajMetni.h"
#include "platform/net/MailMessage.h"
#include "platform/net/Resolve.h"
#include "platform/net/Smtp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSysInfo>

#include <cstdlib>

namespace nuvri {

clsSendMAilTLS::clsSendMAilTLS(QObject* parent) : QObject(parent) {}

// Keeps each text once. A missing sender and an empty recipient list share one text, so the user
// reads it a single time.
void clsSendMAilTLS::hataEkle(const QString& metin)
{
    if (!m_hatalar.contains(metin))
        m_hatalar.append(metin);
}

void clsSendMAilTLS::hataKaldir(const QString& metin)
{
    m_hatalar.removeAll(metin);
}

// The four address properties share one error text, so the last of them assigned decides
// whether it stands.
void clsSendMAilTLS::adresYaz(QStringList& liste, const QString& deger)
{
    // The list is stored even when the check below fails; the error text is what holds back
    // Send(). The split uses the delimiter of this moment, so a new delimiter must be set before
    // the lists.
    liste = EPostaListesineBol(deger, m_ayirici);
    hataKaldir(EPostaHatasi::adres());
    if (m_adresDenetimi == 1 && !EPostaAdresleriGecerli(deger, m_ayirici))
        hataEkle(EPostaHatasi::adres());
}

QString clsSendMAilTLS::Recipient() const
{
    return m_alicilar.join(m_ayirici);
}

void clsSendMAilTLS::setRecipient(const QString& v)
{
    adresYaz(m_alicilar, v);
}

QString clsSendMAilTLS::CcRecipient() const
{
    return m_cc.join(m_ayirici);
}

void clsSendMAilTLS::setCcRecipient(const QString& v)
{
    adresYaz(m_cc, v);
}

QString clsSendMAilTLS::BccRecipient() const
{
    return m_bcc.join(m_ayirici);
}

void clsSendMAilTLS::setBccRecipient(const QString& v)
{
    adresYaz(m_bcc, v);
}

void clsSendMAilTLS::setFrom(const QString& v)
{
    m_gonderen = v.trimmed();
    hataKaldir(EPostaHatasi::adres());
    if (m_adresDenetimi == 1 && !EPostaAdresleriGecerli(v, m_ayirici))
        hataEkle(EPostaHatasi::adres());
}

QString clsSendMAilTLS::Attachment() const
{
    return m_ekler.join(m_ayirici);
}

void clsSendMAilTLS::setAttachment(const QString& v)
{
    m_ekler = EPostaListesineBol(v, m_ayirici);
    // Cleared first, so a good list lifts the error of an earlier one. One missing file is enough
    // to add it again.
    hataKaldir(EPostaHatasi::ekDosya());
    for (const QString& yol : m_ekler) {
        if (!QFileInfo(yol).isFile()) {
            hataEkle(EPostaHatasi::ekDosya());
            break;
        }
    }
}

void clsSendMAilTLS::setMaxRecipients(long v)
{
    // A negative limit counts as its positive value: -50 allows 50.
    m_enFazlaAlici = std::labs(v);
}

void clsSendMAilTLS::setMessage(const QString& v)
{
    m_mesaj = MesajMetniHazirla(v);
}

void clsSendMAilTLS::setSMTPHost(const QString& v)
{
    const QString ad = QString(v).remove(QChar(0));
    bool uygun = true;
    // Resolving a name can take time, so it is done only for the checking modes 1 to 3.
    if (!ad.isEmpty() && m_sunucuDenetimi >= 1 && m_sunucuDenetimi <= 3)
        uygun = !GetIPAddress(ad).isEmpty();
    if (!uygun) {
        hataEkle(EPostaHatasi::sunucu());
        return;
    }
    m_sunucu = ad.trimmed();
    hataKaldir(EPostaHatasi::sunucu());
}

void clsSendMAilTLS::setSMTPHostValidation(long v)
{
    m_sunucuDenetimi = v;
    // Runs the stored name through the check again under the new mode. An empty name has nothing
    // to check.
    if (!m_sunucu.isEmpty())
        setSMTPHost(m_sunucu);
}

void clsSendMAilTLS::setSMTPPort(long v)
{
    if (v < 1 || v > 65535) {
        hataEkle(EPostaHatasi::port());
        return;
    }
    m_port = v;
    hataKaldir(EPostaHatasi::port());
}

bool clsSendMAilTLS::Connect()
{
    // Only sets the flag; no network connection is opened here, as sendMail gets the server
    // details in Send().
    m_bagli = true;
    return true;
}

void clsSendMAilTLS::Disconnect()
{
    m_bagli = false;
    // Pending events are handled here, so other slots may run before this returns.
    QCoreApplication::processEvents();
}

QString clsSendMAilTLS::GetIPAddress(const QString& hostName)
{
    return net::resolveIPv4(hostName.isEmpty() ? QSysInfo::machineHostName() : hostName);
}

// Joins the texts, each ended by CR LF, into one explanation. The list is emptied before the
// signal, so a slot that prepares the next message starts without the old errors.
void clsSendMAilTLS::basarisiz()
{
    QString aciklama;
    for (const QString& hata : std::as_const(m_hatalar))
        aciklama += hata + QStringLiteral("\r\n");
    m_hatalar.clear();
    Q_EMIT SendFailed(aciklama);
}

void clsSendMAilTLS::Send()
{
    if (m_gonderen.isEmpty())
        hataEkle(EPostaHatasi::adres());
    if (m_asHtml && m_encodeType == 1)
        hataEkle(EPostaHatasi::html());
    if (m_alicilar.isEmpty() && m_cc.isEmpty() && m_bcc.isEmpty())
        hataEkle(EPostaHatasi::adres());
    // All three lists count together: with the limit 100, 60 + 30 + 10 passes and 60 + 30 + 11 is
    // refused.
    if (m_enFazlaAlici < m_alicilar.size() + m_cc.size() + m_bcc.size())
        hataEkle(EPostaHatasi::cokAlici());
    if (!m_hatalar.isEmpty()) {
        basarisiz();
        return;
    }

    // The files are read once; every message of this Send carries them, and only them.
    QList<net::MailAttachment> ekler;
    // Done before the first message, so an unreadable file stops the whole Send() while nothing
    // has gone out.
    for (const QString& yol : std::as_const(m_ekler)) {
        QString hata;
        std::optional<net::MailAttachment> ek = net::MailAttachment::fromFile(yol, &hata);
        if (!ek) {
            hataEkle(hata);
            basarisiz();
            return;
        }
        ekler.append(*ek);
    }

    net::SmtpServer sunucu;
    sunucu.host = m_sunucu;
    sunucu.port = int(m_port);
    // m_tls is asked first, so the direct TLS port without it still goes unencrypted.
    sunucu.security = !m_tls                              ? net::SmtpSecurity::None
                      : m_port == m_dogrudanTlsPortu      ? net::SmtpSecurity::ImplicitTls
                                                          : net::SmtpSecurity::StartTls;
    sunucu.login = m_girisYap;
    sunucu.user = m_kullanici;
    sunucu.password = m_sifre;
    sunucu.connectTimeout = std::chrono::seconds(60);
    sunucu.stallTimeout = std::chrono::seconds(60);

    // Each message names only its own recipient, so the recipients do not see one another.
    for (const QString& alici : std::as_const(m_alicilar)) {
        net::MailMessage ileti;
        ileti.from.address = m_gonderen;
        ileti.to = {{alici, QString()}};
        ileti.subject = m_konu;
        ileti.text = m_mesaj;
        ileti.attachments = ekler;
        const net::SmtpResult sonuc = net::sendMail(sunucu, m_gonderen, {alici}, net::composeMessage(ileti));
        // Messages sent before the failure are not undone: if the third of five fails, two have
        // gone and SendFailed is still raised.
        if (!sonuc.ok) {
            hataEkle(sonuc.error);
            basarisiz();
            return;
        }
    }
    // Reached only when no message failed. SendSuccesful comes last, so slots for the progress and
    // status have already run.
    Q_EMIT Progress(100);
    Q_EMIT Status(QStringLiteral("Transmission Complete..."));
    Q_EMIT SendSuccesful();
}

} // namespace nuvri
