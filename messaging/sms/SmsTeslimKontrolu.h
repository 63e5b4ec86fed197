// The delivery check of a sent batch: the gateway's web site gives, per session of the batch,
// a plain-text report (lines ended by CR LF, fields split by the character with code 6: the
// number, then the delivery status). The reports of all sessions are joined in session order
// and each line marks the first unmarked message of the batch sent to that number; the
// statuses of the marked messages are stored and the batch is marked checked.
#pragma once

#include "messaging/sms/GonderilenSmsler.h"
#include "platform/db/Database.h"
#include "platform/net/Http.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri {

inline constexpr char16_t kSmsRaporAyirici = 6;

// The report page of one session: the page's address (a setting) with "?Username=" and
// "&SessionID=" added, both encoded for the address.
QString SmsRaporAdresi(const QString& sayfa, const QString& kullanici, const QString& oturumNo);

// What the progress board shows for a stage of the transfer; every stage of a request has
// its text.
QString SmsAktarimDurumMetni(net::HttpStage asama);

// Internet_SMSCheck, step by step.
class SmsTeslimKontrolu {
public:
    enum class Sonuc { Okundu, Iptal, Hata };

    // Puts a new message on top of the board.
    std::function<void(const QString&)> durumYaz;
    // Lets pending events run (so "İptal" is heard) and answers whether the user cancelled.
    std::function<bool()> iptalEdildi;

    // Fetches the report of each session in order and matches the joined text to the
    // messages (their result and match mark). On Hata, hataNo and hata say why.
    Sonuc calistir(const QStringList& oturumlar, QList<SmsGonderilenMesaj>& mesajlar);

    int hataNo = 0;
    QString hata;

private:
    bool iptal() const { return iptalEdildi && iptalEdildi(); }
};

// Matches the report lines to the messages: each line (number, status) marks the first
// unmarked message whose number is the same after GsmNumarasiDuzelt, writing the status into
// its result. Lines without the field separator are skipped. False when cancelled meanwhile
// (`iptal` is asked before each message compared).
bool SmsRaporuEslestir(const QString& rapor, QList<SmsGonderilenMesaj>& mesajlar,
                       const std::function<bool()>& iptal = {});

// Save_SMSCheck: stores "1" or "0" (the report's status "1" or another) for every message a
// report line named; the others keep what is stored. Then marks the batch checked. One
// transaction; throws db::Error.
void SmsTeslimSonucunuKaydet(db::Database& smsDb, const QString& kayitId, const QList<SmsGonderilenMesaj>& mesajlar);

} // namespace nuvri
