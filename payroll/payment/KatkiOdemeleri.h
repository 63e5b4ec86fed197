// The payments of a month whose state contribution the workplace payroll has computed, stored and
// locked: what each workplace paid its trainees (IsletmeKatkiPaylari.OgrenciyeOdenenUcret), the
// contribution it has earned by that (OdenenKatkiPayi) and the lock of the month's payments
// (KatkiPaylariKurumlari.OdemeYapildi), all in Kurum.mdb.
//
// Every change checks the write right first and is one transaction: the typed amounts of every
// row, and the lock with them when printing asks for it, are stored together or not at all.
// Each is given what the window read (the month's lock row, the rows as shown) and writes
// nothing when another clerk has changed that since (KatkiCakismasi).
#pragma once

#include "payroll/contribution/KatkiCakismasi.h"
#include "payroll/contribution/KatkiPayi.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvri {

// The working month's payment state and the schools of the school year (DonemiYukle).
struct OdemeDonemi {
    bool kayitli = false; // the workplace payroll stored the month and locked it
    bool kilitli = false; // the month's payments are locked
    QString kurumKodlari = QString(9, u' ');
    // Ascending by number; ticked where the stored codes name the school.
    std::vector<KatkiOkulu> okullar;
    KatkiKilidi kilit; // the lock row as read, what the saves and the locks compare with
};
// Reads the state (KatkiPayiBilgisiYukle) and the school list. Needs the open Kurum.mdb.
OdemeDonemi OdemeDonemiOku();

// What is shown when the workplace payroll has not stored the month.
QString DonemKaydedilmemisMesaji();

// A workplace of the month with its stored row (a row of SPR_ISLETME).
struct KatkiOdemeSatiri {
    KatkiIsletmesi isletme;
    int ogrenciSayisi = 0;
    double enAzUcret = 0;
    double odenenUcret = 0;    // what the workplace paid its trainees
    double katkiPayi = 0;      // the contribution to pay
    double hakedilenKatki = 0; // the contribution earned by the payment
    int odemeYapildi = 0;
    QString kurumKodlari;
    KatkiIsletmeKaydi kayit; // the stored row as read, what a save compares with
};

// The workplaces of the ticked schools (collected as the workplace payroll collects them) that
// have a stored row in the working month, in collection order. The working school is the same
// afterwards. Reading errors reach the caller as db::Error.
std::vector<KatkiOdemeSatiri> KatkiOdemeleriniOku(const std::vector<KatkiOkulu>& okullar,
                                                  const KatkiIlerlemesi& ilerleme = {});

// The workplace grid: headings and a row (16 columns, amounts as "1.234,50", empty for 0).
inline constexpr int kOdemeKolonSayisi = 16;
QStringList OdemeBasliklari();
QStringList OdemeSatiri(const KatkiOdemeSatiri& s);

// A payment row as the workplace payroll's bank list reads its rows (18 columns): the earned
// contribution as the amount (column 14), the tax number in column 10; the missing and payment
// days and the account holder, which this window does not know, empty.
QStringList OdemeBankaListesiSatiri(const QStringList& odemeSatiri);

// The rates of a workplace of that size in the working month (DonemAyTablosu): the large
// workplaces' from 20 staff on.
struct KatkiOranlari {
    int pay = 0;   // rate 1
    int payda = 0; // rate 2
};
KatkiOranlari OdemeOranlari(qint64 personelSayisi);
// The contribution a payment earns: paid × rate 1 ÷ rate 2, rounded once to cents (half away
// from zero); nothing when rate 2 is 0 (the month's rates are not known).
std::optional<double> HakedilenKatki(double odenenUcret, const KatkiOranlari& oranlar);

// One workplace's payment as the grid holds it.
struct OdemeKaydi {
    QString isletmeAdi;
    double odenenUcret = 0;
    double hakedilenKatki = 0;
    int odemeYapildi = 0;
    // The stored row as the grid was filled; without it the row is written as it is.
    std::optional<KatkiIsletmeKaydi> anlik = std::nullopt;

    // Whether the clerk changed the payment since the fill (always, without a snapshot).
    bool degisti() const;
};
// Stores the payments (OdemeleriKaydet): the write right, then, in one transaction, each
// workplace's stored row of the working month whose payment the clerk changed (a row with a
// snapshot and nothing changed is not written); with `kilitle`, the month's payments are locked
// in the same transaction. Not done, with the user told why, when refused or failed: nothing
// changed then. Refused whole (cakisti) when `kilit` (the lock row as the window showed it) is no
// longer stored, or a row to write is not stored as its snapshot; with `kilitle` every row shown
// must be, as the locked month keeps the payments printed.
KatkiKaydiSonucu OdemeleriKaydet(const std::vector<OdemeKaydi>& odemeler, bool kilitle = false,
                                 const std::optional<KatkiKilidi>& kilit = std::nullopt);
// Opens the month's payments (OdemeKilidiniAc): the write right, the question, then the lock;
// refused (cakisti) when the lock row is no longer `kilit`.
KatkiKaydiSonucu OdemeKilidiniAc(const std::optional<KatkiKilidi>& kilit = std::nullopt);

// The stored students of a workplace in the working month, over the schools its codes name, each
// read in its own year database (IsletmeOgrencileriniGoster). A school without one is skipped. The
// working school is the same afterwards. Reading errors reach the caller as db::Error.
struct OdemeOgrencileri {
    std::vector<KatkiOgrenciSatiri> ogrenciler;
    double ucretToplami = 0;
    double katkiToplami = 0;
};
OdemeOgrencileri OdemeOgrencileriniOku(const QString& isletmeAdi, const QString& kurumKodlari);

} // namespace nuvri
