// The client of the maker's remote services: SOAP 1.1 calls posted to one of eight server
// slots. This file holds the client's state, its settings, the request frame (envelope, post
// with retries, result text), the slot order and ping, and the login calls (token, token
// check, the institution's global properties).
//
// Values travel as XML text: each value is prepared on its own (apostrophe to double quote,
// "®" to apostrophe when asked, "<>" to "!=") and then escaped, so "&" or "<" in a code or a
// password reaches the service intact. Nothing here ends the program: a failure is told to
// the user and the call returns an empty result for the caller to judge.
#pragma once

#include "core/lib/Base64.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <chrono>
#include <functional>

namespace nuvri::uzak {

// Settings of the services, section [UzakServisler] of Nuvri.ini.
struct WebServisAyarlari {
    // Base addresses of slots 0 to 7 ("Sunucu0" .. "Sunucu7"), each ending with "/". Slot 0
    // is the maker's test service. Only https is used, http only to this machine.
    std::array<QString, 8> sunucuAdresleri;
    QString adAlani;      // "AdAlani": the XML namespace of the services
    QString pingCevabi;   // "PingCevabi": the first three characters of the ping's answer
    std::chrono::seconds baglantiSuresi{30};  // "BaglantiSuresi": connecting
    std::chrono::seconds yanitSuresi{120};    // "YanitSuresi": no byte moving for this long
    QStringList yankiAdresleri;               // "YankiAdresi1" .. "YankiAdresi3": connectivity test
};

// Reads the settings from the INI file (missing keys keep the defaults above).
WebServisAyarlari WebServisAyarlariniOku(const QString& iniDosyasi);
// Whether an address may be posted to: https, or http to 127.0.0.1, ::1 or localhost.
bool UzakAdresKabulEdilir(const QString& adres);

// The client record of the run.
struct WebServisDurumu {
    QString isDataServeraAlindi;
    QString isDataCevrimiTamam;
    QString isDBExist;       // "1" when the institution's database exists at the service
    QString mebKodu;
    QString okulAdi;
    QString kemruOkulKodu;
    int SunucuNo = 0;        // the current slot, 0 to 7
    QString Token;
    QString Service1Adresi;       // current slot + "Service1.asmx"
    QString RemoteServicesAdresi; // current slot + "RemoteServices.asmx"; every call posts here
    QString CalismaID;
    QString OkulProgramID;
    QString SonCevap;        // the text of the last answer
    QString SonVeriMetni;    // the last decoded data-set text
    std::array<int, 8> SunucuSirasi{};  // the slot each position stands for
};

struct WebServisBilgisi {
    WebServisDurumu gWebServis;
    QString gProgramNo = QStringLiteral("15");  // sent with a login; set per product by callers
    QString gServisOkulKodu;
    QString gServisOkulAdi;
    QStringList gOkulProgramId;  // programme ids of the school-year list, by entry
    clsB64 gB64;

    WebServisAyarlari ayarlar;
    bool ayarlarHazir = false;     // false: read from Nuvri.ini at first use
    bool siraCekildi = false;      // the slot order has been drawn in this run
    bool ozelliklerOkundu = false; // a GetGlobalProperties answer has been read in this run
    QString sonYontem;             // the method of the request being posted
    QString hatirlananTablo;       // the table of the last query (source name, write path)

    // The pause between two attempts of a post; by default the windows are served meanwhile.
    std::function<void(int milisaniye)> bekle;
    // Today, for the client date of the properties call.
    std::function<QDate()> bugun;
};

// The client of the run. Tests may replace its settings and its wait.
WebServisBilgisi& webServis();
// The settings, read from Nuvri.ini at the first call of the run (unless set before).
const WebServisAyarlari& WebServisAyarlariHazirla();
// Back to a new run's state (settings are read again at first use).
void WebServisSifirla();

// One parameter element: <ad>value</ad>, the value prepared and escaped (see the top).
QString WSR_Param(const QString& ad, const QString& deger, bool kesmeIsareti = false);
// The old substitutions a value takes before it is escaped: each apostrophe becomes a double
// quote, each "®" an apostrophe (only when asked), each "<>" "!=". The mail service's client
// prepares its values with it too.
QString DegerDegisiklikleri(const QString& deger, bool kesmeIsareti);
// The value as it goes into an element.
QString WSR_DegerHazirla(const QString& deger, bool kesmeIsareti);

// The envelope of one call; `parametreler` is the concatenation of WSR_Param elements.
QString WSR_BuildEnvelope(const QString& yontem, const QString& parametreler);
// Posts an envelope to RemoteServicesAdresi and returns the text of the method's result
// element (the whole answer when it has none). Failed statuses are tried again, 750 ms apart,
// up to 41 attempts once the properties have been read; a failed transport once at once.
// A transport failure gives "" and, unless `sessiz`, the "PostWebService: " message.
QString PostWebService(const QString& zarf, bool sessiz);
// Envelope and post in one: the usual way to call a method.
QString WSR_Cagir(const QString& yontem, const QString& parametreler, bool sessiz = false);

void WSR_InitServerOrder();
void WSR_SelectServerSlot(int sira);
bool WSR_SetServer(int sira, bool sessiz);
bool WSR_Ping(bool sessiz);

QString WSR_getTokenRing(const QString& kurumKodu, const QString& sifre);
bool WSR_isValidTokenRing(const QString& token);
bool WSR_GetGlobalProperties(const QString& token);
QString WSR_ReadProperty(const QString& cevap, const QString& ad);

// "True"/"False" in any case, or a number (non-zero is true); anything else false.
bool WSR_MetinMantiksal(const QString& metin);

// The critical box "WSR(<routine>): <description>".
void WSR_HataGoster(const QString& rutin, const QString& aciklama);

}  // namespace nuvri::uzak
