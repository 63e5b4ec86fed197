// The stored contribution rows of a month and what changes them: the full run that computes
// and stores the month, the period lock, the locked month's read-back, and the receipt marks.
//
// Stored: per paid student one OgrenciKatkiPaylari row in its school's year database, per
// workplace one IsletmeKatkiPaylari row in Kurum.mdb, and the month's lock as its
// KatkiPaylariKurumlari row. Every change checks the write right first and is one change:
// the month's rows in every school and in Kurum.mdb are replaced together (KatkiDegisikligi),
// so a failure leaves every file as it was and the user is told what failed.
//
// Another clerk may change the month while a window shows it. Each change is given what the
// window read (the lock row, the stored rows and marks as shown) and compares it in its own
// transaction with what is stored, before it writes anything (KatkiCakismasi): a state
// changed since refuses the change whole and gives the clash message for the window to show.
#pragma once

#include "payroll/contribution/KatkiCakismasi.h"
#include "payroll/contribution/KatkiHesabi.h"
#include "payroll/contribution/KatkiPayi.h"
#include "platform/db/Database.h"

#include <optional>
#include <vector>

namespace nuvri {

struct KatkiAyiSonucu {
    bool tamam = false;   // false: refused or failed (the user was told), nothing changed
    bool kilitli = false; // the rows were read back from a locked month
    // Not stored: the month the window showed open was locked by another clerk meanwhile.
    bool cakisti = false;
    ui::Message mesaj; // cakisti: for the window to show
    // The workplaces with paid students, in storing order (their Sira); in a locked month
    // those with a stored row.
    std::vector<KatkiIsletmeSonucu> isletmeler;
    std::vector<HesaplanamayanOgrenci> hatalar;
};

// The full run of the working month (KatkiPaylariniHesapla). A locked month collects its
// workplaces by the locked rule and reads them back (KilitliIsletmeleriOku). An open month
// needs the write right; its workplaces are collected, computed, and the month's stored rows
// in every school (1 to 9, ticked or not) and in Kurum.mdb are replaced by the new ones. When a
// taking-part school's month cannot be paid (no net wage or contribution figures in its month
// table) the user is told which and why, and nothing is stored. An open `donem` is the month as
// the window read it: locked since, it is not computed over (cakisti).
KatkiAyiSonucu KatkiPaylariniHesapla(const KatkiDonemi& donem,
                                     const std::vector<KatkiOkulu>& okullar,
                                     const KatkiSecenekleri& secenekler,
                                     const KatkiIlerlemesi& ilerleme = {});

// Replaces the working month's stored rows by these workplaces and their students (Sira 1, 2
// ... in this order). False, with the message naming what failed, when anything could not be
// written; then no file has changed.
bool KatkiAyiniKaydet(const std::vector<KatkiIsletmeSonucu>& isletmeler);

// The stored workplace rows of the locked working month for these workplaces, with the
// payment-day and missing-day sums of their stored students over the ticked schools. The
// personnel count is the collection's.
std::vector<KatkiIsletmeSonucu> KilitliIsletmeleriOku(const std::vector<KatkiIsletmesi>& isletmeler,
                                                      const std::vector<KatkiOkulu>& okullar,
                                                      const KatkiIlerlemesi& ilerleme = {});

// The stored students of a workplace in the locked working month, read from the schools its
// stored codes name; class, number, name and coordinator come from the student's current
// record (empty once the student is gone). Without a stored row: no students, kayitVar false.
KatkiIsletmeSonucu KilitliOgrencileriOku(const KatkiIsletmesi& isletme,
                                         const std::vector<KatkiOkulu>& okullar);
// The same for several workplaces at once (the lists), each school's file opened once.
std::vector<KatkiIsletmeSonucu> KilitliOgrencileriOku(const std::vector<KatkiIsletmesi>& isletmeler,
                                                      const std::vector<KatkiOkulu>& okullar,
                                                      const KatkiIlerlemesi& ilerleme = {});

// The stored students of a workplace in the working month in one school's year database, named
// "3-ATATÜRK MTAL" after the school; class, number, name and coordinator from the student's
// current record (empty once the student is gone).
std::vector<KatkiOgrenciSatiri> OkulunKatkiOgrencileri(db::Database& okulDb, int okulNo,
                                                       const QString& okulAdi,
                                                       const QString& isletmeAdi,
                                                       qint64 personelSayisi);

// The students of one workplace as the student frame shows them (IsletmeOgrencileriniBul): the
// stored rows of a locked month, a computation of an open one (nothing stored, nobody listed as
// unpaid). Reading errors reach the caller as db::Error.
KatkiIsletmeSonucu IsletmeOgrencileriniBul(const KatkiIsletmesi& isletme, const KatkiDonemi& donem,
                                           const std::vector<KatkiOkulu>& okullar,
                                           const KatkiSecenekleri& secenekler,
                                           const KatkiIlerlemesi& ilerleme = {});

// Sums of a workplace's stored students in the working month over the ticked schools: all of
// them (IsletmeGunToplami), or only those whose receipt is marked (DekontluOgrenciSayisi).
struct KatkiGunToplami {
    int ogrenciSayisi = 0;
    int gun = 0;
    int eksikGun = 0;
};
KatkiGunToplami IsletmeGunToplami(const QString& isletmeAdi,
                                  const std::vector<KatkiOkulu>& okullar);
KatkiGunToplami DekontluOgrenciSayisi(const QString& isletmeAdi,
                                      const std::vector<KatkiOkulu>& okullar);

// Locks the working month (DonemiKilitle): the write right, the question, then the month's lock
// row with the codes of the ticked schools and the options. Not done when refused, declined or
// failed. Locking with no school ticked stores blank codes: the month stays open. `gorulen` is
// the lock row as the window showed it (codes, options, payment lock): another stored since is
// neither replaced nor deleted (cakisti); without it nothing is compared.
KatkiKaydiSonucu DonemiKilitle(const std::vector<KatkiOkulu>& okullar,
                               const KatkiSecenekleri& secenekler,
                               const std::optional<KatkiKilidi>& gorulen = std::nullopt);
// Opens the working month (DonemKilidiniAc): the write right, the question, then the lock row
// is deleted. The stored rows and their marks stay until the next full run.
KatkiKaydiSonucu DonemKilidiniAc(const std::optional<KatkiKilidi>& gorulen = std::nullopt);

// A workplace row's receipt mark as the grid holds it.
struct IsletmeDekontu {
    QString isletmeAdi;
    int isaret = 0;   // 0 none, 1 brought, 2 brought for some students
    double tutar = 0; // the amount to pay
    QString kurumKodlari;
    // The row as the grid was filled: the stored row as read and the mark and amount the grid
    // showed then. Without it the row is written as it is.
    struct Anlik {
        KatkiIsletmeKaydi kayitli;
        int isaret = 0;
        double tutar = 0;
    };
    std::optional<Anlik> anlik = std::nullopt;

    // Whether the clerk changed the mark or the amount since the fill (always, without a
    // snapshot).
    bool degisti() const;
};
// Saves the workplaces' marks (IsletmeDekontlariniKaydet): each stored workplace row whose mark
// or amount the clerk changed gets them (a row with a snapshot and nothing changed is not
// written); a mark below 2 passes to the workplace's stored students in each school of its
// codes. One change; not done when refused or failed. Refused whole (cakisti) when a row to
// write is not stored as its snapshot, or when `kilit` (the lock the rows were shown under) is
// no longer the month's lock.
KatkiKaydiSonucu IsletmeDekontlariniKaydet(const std::vector<IsletmeDekontu>& satirlar,
                                           const std::optional<KatkiKilidi>& kilit = std::nullopt);

// A student row's receipt mark.
struct OgrenciDekontu {
    QString tcKimlikNo;
    int isaret = 0;
    int okulNo = 0;
    double katki = 0;
    QString adSoyad = {}; // names the student in a clash
    // The stored row as the frame was filled (its mark the one shown); without it the mark is
    // written as it is.
    std::optional<KatkiOgrenciKaydi> anlik = std::nullopt;
};
struct IsletmeOdemeDurumu {
    int durum = 0;       // 0 nothing brought, 1 all of the contribution, 2 part of it
    double odenecek = 0; // P: the contributions of the marked students
};
// The workplace's status from its students' marks: P sums the contributions marked 1; 0 when P
// is 0, 1 when P is the workplace's contribution, else 2.
IsletmeOdemeDurumu IsletmeOdemeDurumuBul(const std::vector<OgrenciDekontu>& ogrenciler,
                                         double isletmeKatkisi);
struct OgrenciDekontSonucu : KatkiKaydiSonucu {
    IsletmeOdemeDurumu odeme; // tamam: the workplace's status and amount as stored now
};
// Saves the marks of one workplace's students (OgrenciDekontlariniKaydet) and the workplace's
// resulting status and amount, as one change: the marks the clerk changed (every mark without a
// snapshot), then the status and amount from the workplace's students as stored with them
// (IsletmeOdemeDurumuBul over its stored contribution). Not done when refused or failed.
// Refused whole (cakisti) when a changed student's row is not stored as its snapshot, when the
// workplace's stored row is no longer `isletme` (the row as the frame was filled), or when
// `kilit` is no longer the month's lock.
OgrenciDekontSonucu
OgrenciDekontlariniKaydet(const QString& isletmeAdi, const std::vector<OgrenciDekontu>& ogrenciler,
                          const std::optional<KatkiKilidi>& kilit = std::nullopt,
                          const std::optional<KatkiIsletmeKaydi>& isletme = std::nullopt);

} // namespace nuvri
