// What a press of the payroll windows compares, inside its write transaction, with what its
// window read when it was filled: the month's lock row and the workplaces' stored rows.
//
// Several clerks may have the same month on screen. A press decides from what its window shows
// (lock or unlock, compute the open month, the marks and payments as they were), so when the
// stored state is no longer that, nothing is written: the clerk is told in the clash message
// ("Kayıt Çakışması") what is stored now and what his window showed, and the window shows the
// month again as stored.
#pragma once

#include "core/lib/SatirBirlestirme.h"
#include "payroll/contribution/KatkiPayi.h"
#include "platform/ui/Message.h"

#include <QString>

#include <optional>

namespace nuvri::db {
class Database;
}

namespace nuvri {

// What a press that compares came to.
struct KatkiKaydiSonucu {
    bool tamam = false;   // written (or nothing to write)
    bool cakisti = false; // refused: another clerk changed what the window showed
    ui::Message mesaj;    // cakisti: what the window shows before it shows the month again
    explicit operator bool() const { return tamam; }
};

// The working month's lock row read on `db` from `tablo` ("KatkiPaylariKurumlari", or
// "main.KatkiPaylariKurumlari" within a change over the schools' files).
KatkiKilidi KatkiKilidiOku(db::Database& db, const QString& tablo);

// The parts of the lock a press depends on.
enum KilitAlani : unsigned {
    KilitDurumu = 1,      // locked or open, and with which schools
    KilitSecenekleri = 2, // the options it was locked with
    OdemeKilidi = 4,      // the payment payroll's lock of the month's payments
    TumKilit = 7,
};
// A line in `ozet` for each part of `alanlar` in which the stored lock is not the one the window
// showed; nothing when they are alike.
void KilitFarklariniEkle(BirlesmeOzeti& ozet, const KatkiKilidi& kayitli,
                         const KatkiKilidi& ekrandaki, unsigned alanlar);
// The lock a press would have stored, for the clerk's changes that were not saved.
QString KilitDegisikligi(const KatkiKilidi& kilit);

// The workplace's stored row of the working month on `db` from `tablo`; nothing without one.
std::optional<KatkiIsletmeKaydi> IsletmeKaydiOku(db::Database& db, const QString& tablo,
                                                 const QString& isletmeAdi);
// A line in `ozet` for each field in which the workplace's stored row (nothing: gone since) is
// not the one the window showed.
void IsletmeFarklariniEkle(BirlesmeOzeti& ozet, const QString& isletmeAdi,
                           const std::optional<KatkiIsletmeKaydi>& kayitli,
                           const KatkiIsletmeKaydi& ekrandaki);

// A student's stored row of the working month (OgrenciKatkiPaylari of the school's year
// database) as it was read.
struct KatkiOgrenciKaydi {
    int isaret = 0; // the receipt mark
    double katki = 0;
    int gun = 0;
};
std::optional<KatkiOgrenciKaydi> OgrenciKaydiOku(db::Database& db, const QString& tablo,
                                                 const QString& isletmeAdi,
                                                 const QString& tcKimlikNo);
// A line for each field in which the student's stored row (nothing: gone since) is not the one
// the window showed; `ogrenci` names him ("ORTAK OTOMOTİV, 10000000101 Ali IŞIK").
void OgrenciFarklariniEkle(BirlesmeOzeti& ozet, const QString& ogrenci,
                           const std::optional<KatkiOgrenciKaydi>& kayitli,
                           const KatkiOgrenciKaydi& ekrandaki);

// Two amounts alike to the cent.
bool AyniKurus(double a, double b);

// The working month as the messages name it: "2023/Mart".
QString KatkiAyiAdi();
// The clash of a press on the working month.
ui::Message KatkiCakismaMesaji(const BirlesmeOzeti& ozet);

} // namespace nuvri
