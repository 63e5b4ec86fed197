// The SMS gateway's web service: the SOAP 1.1 method ReceiveSMS, posted over HTTP or HTTPS
// (certificates checked) to the address of the installation's settings, and its replies.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

namespace nuvri {

// Method codes of the send window and their names in the request: 1 "SEND", 3 "MULTIPLE",
// 5 "DISTRIBUTED"; any other value an empty name.
QString SmsMethodAdi(int method);

// Separator of the numbers and of the messages in one request.
inline constexpr char16_t kSmsAyirici = u'®';

// The number as the gateway gets it: 10 characters starting with "5" get "90" in front, 11
// starting with "0" get "9"; fewer than 10 characters are refused (nothing); anything else
// goes unchanged. Characters are counted, none is removed.
std::optional<QString> SmsNumarasiHazirla(const QString& numara);

// The envelope of ReceiveSMS in the namespace `adAlani`: username, password, method,
// mesajTuru, gsms, messages in this order. In the messages every double quote and apostrophe
// becomes a backtick; element texts are escaped for "&", "<" and ">"; every apostrophe left in
// the envelope (in the account fields) is sent as a double quote.
QByteArray ReceiveSMSZarfi(const QString& adAlani, const QString& kullanici, const QString& sifre,
                           const QString& method, const QString& mesajTuru, const QString& numaralar,
                           const QString& mesajlar);

// The reply in a response: the text after the first "ReceiveSMSResult>" up to the next "</";
// a response without any "</" is the reply as a whole; one with "</" but without the element
// gives empty text (which is no known reply).
QString ReceiveSMSYaniti(const QByteArray& yanit);

// Posts the envelope with the gateway's four headers (Content-Type, SOAPAction, "POST:
// /// HTTP/1.1", Accept "text/html") and gives the reply, or "Error: <n> - <reason>" when the
// request could not be made, sent or answered in time. Never throws.
QString SoapIstegiGonder(const QString& adres, const QString& soapAction, const QByteArray& zarf,
                         std::chrono::seconds zamanAsimi);

// One call of ReceiveSMS with the installation's gateway settings; an unset or unusable
// address gives an "Error: " reply without calling anything.
QString ReceiveSMSCagir(const QString& kullanici, const QString& sifre, const QString& method,
                        const QString& mesajTuru, const QString& numaralar, const QString& mesajlar);

// What a reply means.
enum class SmsYaniti { Kabul, MesajYetersiz, KullaniciPasif, HataliGiris, KullaniciEksik, OperatorYok, Diger };
SmsYaniti SmsYanitiCoz(const QString& yanit);
// The text of the send window's status panel for a reply.
QString SmsYanitDurumMetni(SmsYaniti yanit);
// The gateway's session id of an accepted reply: the reply from its fourth character on.
QString SmsOturumNo(const QString& yanit);

} // namespace nuvri
