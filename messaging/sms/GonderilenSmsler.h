// What the SMS feature has sent, read back from SMSLog and SMSDetay: the sending runs
// (batches, one per send-run id) of the school and school year, each batch's recipient
// messages, and the resend of the messages that did not go out.
#pragma once

#include "messaging/sms/SmsListesi.h"
#include "platform/db/Database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace nuvri {

// One batch, as the first SMSLog row (by SessionID) of its send-run id gives it.
struct SmsGonderimPaketi {
    QString sonuc;       // "1" once the delivery results were stored
    QDateTime tarih;
    QString mesajTuruAdi; // SMSKodAdi kind 1 of mesajKodu
    qint64 mesajSayisi = 0; // over every SMSLog row of the batch
    QString kayitId;
    int method = 0;
    QString mesajKodu;

    bool ajanda() const; // message type "A": drawn in red, listed in every school
};

// Gonderilen_Mesajlar: the batches of the school and school year (program code gProgramKodu)
// and every batch of type "A", newest first.
QList<SmsGonderimPaketi> SmsGonderimPaketleri(db::Database& smsDb, const QString& okulNo, const QString& dersYili);

// "Tarih Saat" as the lists show it.
QString SmsTarihMetni(const QDateTime& tarih);

// One recipient message of a batch.
struct SmsGonderilenMesaj {
    QString sonuc;     // "1" delivered; during a delivery check, the report's status
    QString numara;    // MebsisNo for a teacher message (VeliStatu "G"), else OgrNo
    QString ad;
    QString soyad;
    QString sinif;
    QString kimeAdi;   // SMSKodAdi kind 2 of veliStatu
    QString telefon;
    QString mesaj;
    QString oturumNo;  // SessionID
    qint64 detayId = 0; // KayitID of SMSDetay
    QString veliStatu;
    bool eslesti = false; // a report line was matched to it in the delivery check

    bool ogretmen() const { return veliStatu == u"G"; }
};

// Gonderilen_MesajlarDetay: the SMSDetay rows of the batch's requests, in stored order.
QList<SmsGonderilenMesaj> SmsGonderimDetayi(db::Database& smsDb, const QString& kayitId);
// The distinct session ids of the messages, in the order met.
QStringList SmsOturumlari(const QList<SmsGonderilenMesaj>& mesajlar);

// The resend of a batch: the send-list rows of its messages not marked delivered, in order,
// with the SMSDetay id of each.
struct SmsTekrarGonderim {
    QList<SmsSatiri> satirlar;
    QList<qint64> detayIdleri; // one per row
};
SmsTekrarGonderim SmsTekrarGonderilecekler(const QList<SmsGonderilenMesaj>& mesajlar);

// After the resend: deletes the old SMSDetay rows of the rows whose resend was accepted
// (`kabulEdilenler`, indexes into the resend's rows), in one statement. The other rows stay,
// so a message whose request failed keeps its place in the log. Throws db::Error.
void SmsTekrarGonderilenleriSil(db::Database& smsDb, const SmsTekrarGonderim& gonderim,
                                const QList<int>& kabulEdilenler);

} // namespace nuvri
