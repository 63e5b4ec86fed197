// The small routines every SMS window shares: the cleaning of a message into the characters the
// gateway takes, the international form of a mobile number, the captions of the log's codes,
// the header line kept in Nuvri_SMS_BASLIK.INI, the character budget and key filters of the
// message boxes, and the remaining-credit note appended to a student's message.
#pragma once

#include "platform/db/Database.h"

#include <QString>

namespace nuvri {

// Turkish letters to their plain forms, CR LF, "'", "~" and "&" to a blank, "\" to "/". Every
// other character stays (a lone line feed too). The caller's text is changed as well.
QString SMSMetniDuzelt(QString& metin);

// "00", the country code, the prefix and the subscriber number, from the digits of the text
// (the last gGsmNoHane digits and the gGsmKodHane digits before them; digits in front of those
// are ignored). Empty text for a number that starts with "*", too few digits, or a digit count
// of 0 in the settings.
QString GsmNumarasiDuzelt(const QString& numara);

// Kind 1: the caption of a message type (MesajTuru); kind 2: of a recipient kind (VeliStatu).
// The code is compared in capitals; an unknown code or kind gives empty text.
QString SMSKodAdi(const QString& kod, int tur);

// The header line (the sender's signature) of Nuvri_SMS_BASLIK.INI, [SMS_BASLIK] OKUL, trimmed;
// the school's name when it is empty or missing.
QString SMSBaslikOku();
// Stores the header trimmed, an empty one as "." (the file takes no empty value). False when
// the file cannot be written.
bool SMSBaslikYaz(const QString& baslik);

// The designed length of each message box in short mode.
inline constexpr int kSmsKutuSiniri = 159;

// The counter of the message boxes: with long messages the characters written (both boxes),
// otherwise the characters left (`sinir` of the message box minus both lengths).
int SMSSayacDegeri(int uzunMesaj, int sinir, int mesajUzunlugu, int baslikUzunlugu);

// Key codes as the boxes see them: the character's code, 8 for Backspace, 13 for Enter.
inline constexpr int kTusGeri = 8;
inline constexpr int kTusEnter = 13;

// The key filter of the message boxes: in short mode (gUzunMesaj other than 1) with a counter
// of 0 or less every key but Backspace and "." is refused (0); long mode refuses nothing.
int SMSTusSuzgeci(int sayac, int tus);
// Digits, Backspace, Enter and "." pass; every other key gives 0.
int RakamTusSuzgeci(int tus);

// The remaining-credit note of a student for this school and school year, e.g.
// "(Kalan Kontör:4)". Credits are what was bought for the year (SMSSatis) minus the message
// parts sent to the student from this school and year since the first purchase, except
// birthday greetings ("G"); the note appears once what is left after this message is at or
// below gKontorSayisi. No purchase gives empty text. `kalan` receives bought minus used ("0"
// when nothing was bought, empty without a purchase). Reads the open SMS database `smsDb`.
QString KalanKontor(db::Database& smsDb, qint32 ogrNo, const QString& adi, const QString& soyadi, QString& kalan);

// The numeric value of the leading digits of a text, blanks skipped, as the old Val() read a
// number column ("0042" is 42, "12A" is 12, "" is 0).
qint64 BasamakDegeri(const QString& metin);

} // namespace nuvri
