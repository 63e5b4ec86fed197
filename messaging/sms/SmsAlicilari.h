// The recipients of the three SMS windows, read from the year database, and the messages made
// for them before they go to the send window: students of a coordinator teacher narrowed by
// workplace (with the remaining-credit note and the no-credit option), coordinator teachers,
// and the workplaces that have students.
//
// A recipient without a recorded mobile number goes to the send window's no-phone list; the
// others are sent. (Handed over as sendable, such a recipient would stop the whole run at its
// row.)
#pragma once

#include "messaging/sms/SmsAyarlari.h"
#include "messaging/sms/SmsListesi.h"
#include "platform/db/Database.h"

#include <QList>
#include <QString>

namespace nuvri {

// A name and how many students carry it (the coordinator and workplace lists).
struct SmsAdSayisi {
    QString ad;
    qint64 sayi = 0;
};

struct SmsOgrencisi {
    QString numara; // Ogr_Numarasi, trimmed
    QString sinif;
    QString adi;
    QString soyadi;
    QString telefon; // Ogr_CepTelAlanKodu followed by Ogr_CepTel
    QString isletme;
};

struct SmsOgretmeni {
    QString adSoyad; // first name, a blank, surname
    QString telefon;
    QString bolumDal; // field " / " branch
};

struct SmsIsletmesi {
    QString ad; // empty for the students without a workplace
    QString telefon;          // K_CepTel of the workplace's record
    QString egitimSorumlusu;  // K_egitim_Sorumlusu
};

// KoordinatorleriListele: each coordinator text the students carry, with its student count,
// in order.
QList<SmsAdSayisi> SmsKoordinatorleri(db::Database& yilDb);
// IsletmeleriListele: the workplaces of the coordinator's students with their counts, in
// order (students without a workplace give an empty name).
QList<SmsAdSayisi> SmsKoordinatorIsletmeleri(db::Database& yilDb, const QString& koordinator);
// OgrencileriListele: the coordinator's students at the workplace, by first name and surname.
QList<SmsOgrencisi> SmsIsletmeOgrencileri(db::Database& yilDb, const QString& koordinator, const QString& isletme);
// OgretmenYukle: every coordinator teacher, by first name and surname.
QList<SmsOgretmeni> SmsOgretmenleri(db::Database& yilDb);
// IsletmeYukle: each workplace name the students carry, once (letter case does not count),
// with the mobile number and training officer of the workplace of that name, if any.
QList<SmsIsletmesi> SmsIsletmeleri(db::Database& yilDb);

// The number as recorded, trimmed; empty when it holds no digit but zeros (nothing recorded).
QString SmsKayitliTelefon(const QString& telefon);

// The text a recipient gets: SMSMetniDuzelt of the header, "-" and the message.
QString SmsMesajMetni(const QString& baslik, const QString& mesaj);

struct SmsOgrenciGonderimi {
    QList<SmsAlicisi> alicilar;
    QList<KontorsuzOgrenci> kontorsuzlar; // for gKontorsuzOgrenciler
};

// The messages of the ticked students, in order: each gets the message and, directly after it,
// its remaining-credit note (KalanKontor). With the no-credit option on (gKontoruBitenlereGonder)
// a student without a purchase this school year (reason 1) or without credit left (reason 2)
// is left out and listed instead. Reads the SMS database `smsDb`.
SmsOgrenciGonderimi SmsOgrenciMesajlari(db::Database& smsDb, const QList<SmsOgrencisi>& ogrenciler,
                                        const QString& baslik, const QString& mesaj);
// The message of one teacher; one without a number is marked "<->" for the no-phone list.
SmsAlicisi SmsOgretmenAlicisi(const SmsOgretmeni& ogretmen, const QString& metin);
// The message of one workplace.
SmsAlicisi SmsIsletmeAlicisi(const SmsIsletmesi& isletme, const QString& metin);

} // namespace nuvri
