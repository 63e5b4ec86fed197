// The job-notification constants (Data/SABIT.MDB, table Sabit): a fixed address that can stand
// in for parts of a student's address, the duty and profession texts, the sector, the SGK
// codes of four lists and three switches of the older notification window. One database for
// the whole installation; only the older notification window and its constants window open it.
//
// Every value is stored as text, one row per constant number (Kodu). The four code lists are
// stored by position, so the order of their rows below is part of the file format.
#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>

#include <array>

namespace nuvri::eski {

// --- the four code lists -----------------------------------------------------------------------

enum class KodListesi {
    BelgeTuru,       // row 301, document types
    CikisNedeni,     // row 302, exit reasons
    EksikGunNedeni,  // row 303, missing-day reasons
    SigortaTuru,     // row 304, insurance types
};

struct KodSatiri {
    int konum;       // the stored value
    QString kod;     // what SGK is sent for the position; empty for none
    QString metin;   // the list's text; position 0 is the empty row
};

// Every row of the list, position 0 first.
const QList<KodSatiri>& KodListesiSatirlari(KodListesi liste);
// The SGK code of a stored position; empty text when the position is outside the list.
QString KodListesiKodu(KodListesi liste, int konum);
inline QString BelgeTuruKodu(int konum) { return KodListesiKodu(KodListesi::BelgeTuru, konum); }
inline QString SigortaTuruKodu(int konum) { return KodListesiKodu(KodListesi::SigortaTuru, konum); }

// --- the constants ----------------------------------------------------------------------------

inline const QString kVarsayilanMeslek = QStringLiteral("Usta Yardımcısı");
inline const QString kTicaretIsKolu = QStringLiteral("17-TİCARET,BÜRO,EĞİTİM VE GÜZEL SANATLAR");
inline const QString kTurizmIsKolu = QStringLiteral("25-KONAKLAMA VE EĞLENCE YERLERİ");

// The address parts with a text row and a flag row each, in the order of the rows.
enum AdresParcasi { Bulvar, Cadde, Sokak, MahSemt, DisKapi, IcKapi, Koy, PostaKodu, EPosta, kAdresParcaSayisi };

struct SabitMetin {
    QString deger;
    bool isaret = false;  // the value replaces the student's
};

// Every constant as the readers take it: a missing row or an unacceptable flag value reads as
// the row's default (texts empty, flags off, province 0, sector 0, list position 0).
struct IsBildirimSabitleri {
    bool hazirDoldur = false;      // 51: master switch of the fixed address
    int ilKodu = 0;                // 2
    QString ilAdi;                 // 3
    bool ilIsareti = false;        // 24
    QString ilce;                  // 5
    bool ilceIsareti = false;      // 25
    std::array<SabitMetin, kAdresParcaSayisi> adres;  // 52 to 69
    QString evTelKodu;             // 70
    QString evTel;                 // 71
    bool evTelIsareti = false;     // 72
    QString cepTelKodu;            // 73
    QString cepTel;                // 74
    bool cepTelIsareti = false;    // 75
    QString gorev;                 // 7
    QString meslek;                // 99 as stored ("Usta Yardımcısı" when read empty)
    bool adresDevam = false;       // 9: leave the address page by itself
    bool otoOnay = false;          // 10: stored only
    int sektor = 0;                // 11: 0 to 4
    int sigortaTuru = 0;           // 304: list positions as stored (may lie outside the list)
    int belgeTuru = 0;             // 301
    int cikisNedeni = 0;           // 302
    int eksikGunNedeni = 0;        // 303
    bool turizm = false;           // 305
    bool oncekiAy = false;         // 401: stored only

    // The branch of activity a job entry takes from the constants.
    QString isKolu() const { return turizm ? kTurizmIsKolu : kTicaretIsKolu; }
};

// Reads every constant of the table (a table without rows gives every default).
IsBildirimSabitleri SabitleriOku(db::Database& db);

// The refusal of a save, empty when there is none: with the master switch on, a ticked
// province needs a chosen province and a ticked district a district.
QString SabitKayitEngeli(const IsBildirimSabitleri& s);

// Writes all 42 rows (a missing row is added, the others rewritten; texts trimmed, flags "0" or
// "1", the list rows as positions), each with its description, in one transaction: a failure
// leaves every row as it was and throws db::Error.
void SabitleriKaydet(db::Database& db, const IsBildirimSabitleri& s);

// The constant numbers the save writes, in its order.
const QList<int>& SabitNumaralari();

// --- the database file ------------------------------------------------------------------------

QString SabitVeritabaniYolu();  // <root>/Data/SABIT.MDB
QString SabitSablonYolu();      // <root>/Mdx/SABIT.MDX

// Makes sure the database exists: a missing one is copied from the template. A missing
// template is written from the catalogue first (the program carries the template's layout).
// False, with the message to show in `hata`, when neither could be made.
bool SabitVeritabaniHazirla(QString* hata);

// The database opened for one load or one save; throws db::Error.
db::Database SabitVeritabaniAc();

}  // namespace nuvri::eski
