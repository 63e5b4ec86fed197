// The send list of the send window: one row per message (a long message split into parts has
// one row per part), the list of recipients without a phone number, and the send-run id.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace nuvri {

// One row of the send list, columns 1 to 8 of vaSpread1:
// 1 student number (empty for teachers and workplaces), 2 first name / teacher's full name /
// workplace name, 3 surname, 4 class / "Öğretmen", 5 recipient-kind code, 6 mobile number as
// recorded, 7 message text (one part), 8 sent mark ("1" once accepted and logged).
struct SmsSatiri {
    std::array<QString, 8> sutunlar;

    QString& operator[](int sutun) { return sutunlar[static_cast<size_t>(sutun - 1)]; }
    const QString& operator[](int sutun) const { return sutunlar[static_cast<size_t>(sutun - 1)]; }
    bool gonderildi() const { return (*this)[8] == u"1"; }
};
inline constexpr int kSmsSutunSayisi = 8;

// One row of the no-phone list, columns 1 to 5 of vaSpread2: number (or the kind text, or
// empty), name (or the workplace name), surname, third text ("-" for "<->"), message part.
using TelefonsuzSatir = std::array<QString, 5>;

// What a caller hands over for one recipient (SMSListesineEkle's arguments).
struct SmsAlicisi {
    QString numara;
    QString adi;
    QString soyadi;
    QString ucuncuMetin; // class for students; "<->" marks a teacher without a phone
    QString turKodu;     // "O" for students
    QString telefon;
    QString mesaj;
    bool gonderilebilir = true;
    int secim = 0;       // recipient choice 1..6 (captions of Lbl_Kime)
    QString turMetni;    // "Öğretmen" for teachers
    QString isletmeAdi;  // for workplaces
};

struct SmsListesi {
    QList<SmsSatiri> gonderilecekler; // vaSpread1
    QList<TelefonsuzSatir> telefonsuzlar; // vaSpread2
    QString kime;            // caption of Lbl_Kime, set by rows of the no-phone list
    bool ogretmenler = false; // a "<->" row came: the no-phone captions speak of teachers
};

// The parts of a message as rows: with long messages on (gUzunMesaj 1) a message over 160
// characters is cut into parts of at most 155 characters, ending at the last blank among a
// part's last ten characters when there is one; each part is trimmed and, when there are
// several, followed by " <n>/<count>". Otherwise the message is one row as it is.
QStringList SMSMesajiBol(const QString& mesaj, bool uzunMesaj);

// Adds one message for one recipient (its parts) to the send list, or to the no-phone list
// when it is not sendable.
void SMSListesineEkle(SmsListesi& liste, const SmsAlicisi& alici);

// Caption of Lbl_Kime for a recipient choice; empty for another value.
QString SmsKimeBasligi(int secim);

// The send-run id: the date and time as "yyyyMMddHHmmss" followed by the millisecond tick
// count as a signed 32-bit number.
QString SMSKayitNumarasi(const QDateTime& zaman, qint64 tik);
// The same for now and the system's tick count.
QString SMSKayitNumarasi();

} // namespace nuvri
