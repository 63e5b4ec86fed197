// The SMS settings and state held in memory for the whole run (SmsAyarlari), and the
// addresses of the SMS operator's services, which are settings of the installation.
#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace nuvri {

// A student left out of a send for lack of credit.
struct KontorsuzOgrenci {
    qint32 ogrNo = 0;
    QString adi;    // 20 characters
    QString soyadi; // 20
    QString sinif;  // 6
    int neden = 0;  // 1 no purchase at all, 2 insufficient credit
};

struct SmsAyarlari {
    std::optional<db::Database> gSmsDb; // the open SMS.MDB
    bool gSmsDbAcik = false;
    QString gUlkeKodu = QStringLiteral("90");
    int gGsmKodHane = 3;
    int gGsmNoHane = 7;
    QString gSmsKullanici; // the gateway account, in plain form, in memory only
    QString gSmsSifre;
    int gSmsPaket = 100;
    int gUzunMesaj = 0;
    bool gKontoruBitenlereGonder = false;
    qint32 gKontorSayisi = 10;
    bool gSmsGonderildi = false; // the last send window had a request accepted
    int gPrgTuru = 0;
    qint32 gProgramKodu = 0;
    QList<KontorsuzOgrenci> gKontorsuzOgrenciler;
};

SmsAyarlari& smsAyarlari();

// The open SMS.MDB; throws db::Error (Misuse) with a clear message when it is not open.
db::Database& smsDb();

// The operator's services (Nuvri.ini, section [Uretici]). None has a built-in address: while
// one is unset, the feature that needs it says so instead of calling anything.
struct SmsServisAyarlari {
    QString adres;       // "SMSServisAdresi": the SOAP service, .../Service1.asmx
    QString adAlani;     // "SMSServisAdAlani": the XML namespace of ReceiveSMS
    QString raporSayfasi; // "SMSRaporSayfasi": the delivery-report page
    QString hesapSayfasi; // "SMSHesapSayfasi": the account page opened from the settings window
    std::chrono::seconds zamanAsimi{60}; // "SMSZamanAsimi": seconds one request may take
};

SmsServisAyarlari SmsServisAyarlariOku();

// Whether the address may be called: https with a host, or http to this machine only
// (localhost, 127.x.x.x, ::1); no file or other scheme.
bool SmsAdresiGecerli(const QString& adres);

// Why the gateway cannot be used: its address or namespace is not set or not usable.
QString SmsServisiTanimsizMetni();

} // namespace nuvri
