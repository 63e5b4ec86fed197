// The duty table Koord_GorevGiris_Cizelgesi and the teachers' busy hours OgretmenHaftalikZaman:
// the reading rules that every planner, chart, list, letter and duty form of the coordination
// part of the program applies to them. Nothing here writes.
//
// The school keeps the duty table in one of two models (the setting gIsletmeGunleriTarihBazinda):
// - weekly: one row per teacher and workplace. KG_Program_Saati1..7 hold, per weekday, a mask
//   of exactly 15 characters "0"/"1" (character p = lesson period p of DersSaatiTablosu), and
//   the weekday's flag (KG_Pazartesi ... KG_Pazar) is "X" when its mask holds a "1". A row with
//   seven zero masks and no flag only links the teacher to the workplace. Teachers are matched
//   by their names exactly as stored.
// - dated: one row per visit. KG_Gittigi_Tarih holds the date as "dd.mm.yyyy"; only characters
//   1-2 (day), 4-5 (month) and 7-10 (year) are read, so "/" works as well as ".". Departure
//   and return are "HH:MM"; the visit's weekday has the flag "X" and "HH:MM-HH:MM" in its hour
//   column. Teachers are matched by their trimmed names.
// Rows of the other model stay in the table: weekly readers skip every text that is not a
// 15-character mask (so a departure-return text adds no hours), and dated readers select by
// date, which weekly rows do not have.
//
// Weekdays are numbered 1 Monday ... 7 Sunday everywhere. Every query binds the names, the
// workplace and the date pieces as parameters. Database errors reach the caller as db::Error.
#pragma once

#include "core/settings/DersSaatiTablosu.h"
#include "platform/db/Database.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace nuvri {

// --- the two models -------------------------------------------------------------------------

enum class GorevModeli { Haftalik, Tarihli };

// The model the school works in now: dated when gIsletmeGunleriTarihBazinda is set.
GorevModeli GecerliGorevModeli();

// --- weekdays and columns --------------------------------------------------------------------

inline constexpr int kHaftaGunSayisi = 7;

// The day flag column of weekday 1..7 ("KG_Pazartesi" ... "KG_Pazar"); empty outside 1..7.
QString GunBayragiAlani(int gun);
// The hour column of weekday 1..7 ("KG_Program_Saati1" ... "KG_Program_Saati7").
QString ProgramSaatiAlani(int gun);
// The busy-mask column of weekday 1..7 in OgretmenHaftalikZaman ("Program_Saati1" ...).
QString MesgulSaatiAlani(int gun);
// The weekday's name as the windows show it ("Pazartesi", "Salı", ... "Pazar").
QString HaftaGunuAdi(int gun);

// --- lesson-hour masks ------------------------------------------------------------------------

// Length of a duty row's mask, and of a teacher's busy mask.
inline constexpr int kMaskeUzunlugu = 15;
inline constexpr int kMesgulMaskeUzunlugu = 20;

// `genislik` zeros: the value every writer puts into a new row's masks.
QString BosMaske(int genislik = kMaskeUzunlugu);

// Whether the value, trimmed, is a 15-character mask. Null, empty, 14 or 16 characters and a
// dated visit's "09:00-10:00" are not.
bool MaskeMi(const QVariant& maske);

// The number of lesson hours of a mask: its "1" characters when it is a mask (MaskeMi), else 0.
int DersSaatiSay(const QVariant& maske);

// Whether period p (1-based) of a mask of any width is marked "1"; false beyond its end.
// Callers reading duty rows test MaskeMi first.
bool DonemIsaretli(const QString& maske, int donem);

// Sets period p in a mask taken as `genislik` characters (padded on the right with blanks when
// shorter, cut when longer): character p becomes "1", the others stay.
QString MaskeyeIsaretKoy(const QString& maske, int donem, int genislik);

// The clock times of a visit: departure and return "HH:MM"; both empty when there is none.
struct ZiyaretSaatleri {
    QString gidis;
    QString donus;
    bool bos() const { return gidis.isEmpty() && donus.isEmpty(); }
};

// The visit times of a weekly row on one weekday: the start of the first marked period and the
// end of the last one (from the lesson-period table). Empty when the value is not a mask or
// marks no period.
ZiyaretSaatleri HaftalikZiyaretSaatleri(const QVariant& maske,
                                        const DersSaatiTablosu& dersSaatleri = dersSaatiTablosu());

// --- visit dates ---------------------------------------------------------------------------

// The date a stored KG_Gittigi_Tarih stands for, read from characters 1-2, 4-5 and 7-10;
// invalid when those pieces make no date.
QDate ZiyaretTarihi(const QVariant& gittigiTarih);
// The stored text's date as "yyyymmdd", built from the same pieces (no check).
QString ZiyaretTarihAnahtari(const QVariant& gittigiTarih);
// The text a writer stores for a visit date: "dd.mm.yyyy".
QString ZiyaretTarihiMetni(const QDate& tarih);
// The weekday 1 Monday ... 7 Sunday of a date; 0 for an invalid date.
int ZiyaretHaftaGunu(const QDate& tarih);

// The SQL expression that builds the "yyyymmdd" text of a visit date column inside a query,
// for comparing and ordering visits; `alan` is a column name of the program's own.
QString ZiyaretTarihiIfadesi(const QString& alan = QStringLiteral("KG_Gittigi_Tarih"));

// --- duty rows -------------------------------------------------------------------------------

// One row of the duty table, every text read as NullTrim gives it (the masks trimmed too,
// which the mask rules do anyway). Arrays are indexed by weekday 1..7; element 0 is unused.
struct GorevSatiri {
    QString ad;
    QString soyad;
    QString isletme;
    std::array<QString, kHaftaGunSayisi + 1> gunBayragi;
    std::array<QString, kHaftaGunSayisi + 1> programSaati;
    QString gittigiTarih;
    QString gittigiSaat;
    QString donduguSaat;
    QString toplamSaat;
    std::optional<int> satir;  // KG_satir; none when Null

    // Lesson hours of the week: DersSaatiSay summed over the seven masks.
    int haftalikSaat() const;
    // Whether the weekday's mask marks a lesson period: a weekly visit that day, with or without
    // the periods' clock times (a missing lesson-hour file leaves them empty).
    bool gunuIsaretli(int gun) const;
    // Weekly visit times on a weekday (rule of HaftalikZiyaretSaatleri).
    ZiyaretSaatleri haftalikSaatler(int gun, const DersSaatiTablosu& dersSaatleri = dersSaatiTablosu()) const;
    // Dated visit times: departure and return as stored.
    ZiyaretSaatleri tarihliSaatler() const { return {gittigiSaat, donduguSaat}; }
    // The visit's date (ZiyaretTarihi of the stored text).
    QDate tarih() const { return ZiyaretTarihi(gittigiTarih); }
};

// Weekly model: the teacher's rows, names compared exactly as given (a trailing blank makes
// another teacher), in workplace order.
std::vector<GorevSatiri> HaftalikGorevSatirlari(db::Database& db, const QString& ad, const QString& soyad);

// The weekly row of one teacher and workplace (exact names, workplace as given), if any.
std::optional<GorevSatiri> HaftalikGorevSatiri(db::Database& db, const QString& ad, const QString& soyad,
                                               const QString& isletme);

// Dated model: every row of the teacher, names compared trimmed, in workplace order and then
// in date order ("yyyymmdd"). Rows without a date (weekly and link rows) are included; the
// dated entry window shows them so that its save, which replaces them all, is visible.
std::vector<GorevSatiri> OgretmenGorevSatirlari(db::Database& db, const QString& ad, const QString& soyad);

// Every row that has a first name or a surname, by first name, surname and workplace as stored
// (the order of the lists that go through all teachers).
std::vector<GorevSatiri> TumGorevSatirlari(db::Database& db);

// The rows of one workplace (compared trimmed, so a name stored with trailing blanks is found),
// by teacher and then by visit date ("yyyymmdd").
std::vector<GorevSatiri> IsletmeGorevSatirlari(db::Database& db, const QString& isletme);

// Which visits a dated reader wants: empty texts select everything; names and workplace are
// compared trimmed. With `tekOgretmen` the two names select one teacher even when one is empty:
// an empty name (or none stored) then matches only an empty name.
struct ZiyaretSuzgeci {
    QString ad;
    QString soyad;
    QString isletme;
    bool tekOgretmen = false;
};

// The visits of month `ay` (1..12) of year `yil`: characters 4-5 of the date are the month as
// two digits and 7-10 the year. In date order, then by teacher and workplace.
std::vector<GorevSatiri> AyinZiyaretleri(db::Database& db, int yil, int ay, const ZiyaretSuzgeci& suzgec = {});
// The same visits by teacher (first name, then surname, as stored), each teacher's in the order
// they were stored.
std::vector<GorevSatiri> AyinZiyaretleriOgretmenSirasiyla(db::Database& db, int yil, int ay);

// The visits between two dates, both ends included ("yyyymmdd" compared), in date order, then
// by teacher and workplace. Nothing when either date is invalid.
std::vector<GorevSatiri> AraliktakiZiyaretler(db::Database& db, const QDate& baslangic, const QDate& bitis,
                                              const ZiyaretSuzgeci& suzgec = {});

// The teacher's busy masks (OgretmenHaftalikZaman, names as given), indexed by weekday 1..7,
// each as stored (trimmed); none when the teacher has no row.
std::optional<std::array<QString, kHaftaGunSayisi + 1>> MesgulSaatleri(db::Database& db, const QString& ad,
                                                                       const QString& soyad);

// --- a coordinator's students and workplaces ---------------------------------------------------
//
// A teacher's students are those whose trimmed Ogr_Koordinator_Ogretmen is the teacher text
// ("<first name> <surname>", OgretmenMetni), and those with a TblAtananKoord row holding it
// (joined on the trimmed student number). A student is counted and listed once, however many
// TblAtananKoord rows it has.

// The workplace condition of a student count or list.
struct IsletmeSuzgeci {
    enum class Tur { Hepsi, Isletme, IsletmesiOlan };
    Tur tur = Tur::Hepsi;
    QString isletme;  // for Tur::Isletme, compared trimmed

    static IsletmeSuzgeci hepsi() { return {}; }
    static IsletmeSuzgeci isletmede(const QString& ad) { return {Tur::Isletme, ad}; }
    static IsletmeSuzgeci isletmesiOlan() { return {Tur::IsletmesiOlan, {}}; }
};

// The number of the teacher's students meeting the workplace condition; 0 for a blank text.
int KoordinatorOgrenciSay(db::Database& db, const QString& ogretmenMetni,
                          const IsletmeSuzgeci& suzgec = IsletmeSuzgeci::hepsi());

// The teacher's workplaces: the distinct trimmed, non-empty workplace names of the teacher's
// students, in Turkish order.
QStringList KoordinatorIsletmeleri(db::Database& db, const QString& ogretmenMetni);

struct KoordinatorOgrencisi {
    QString numara;  // Ogr_Numarasi as stored: a student number is text
    QString adSoyad;
    QString sinif;
    QString isletme;
    QString isletmeGunKodu;
    QString bolum;      // Ogr_Bolum_Adi
    QString tcKimlik;   // Ogr_mernis
};

// The teacher's students meeting the workplace condition, by class and number.
std::vector<KoordinatorOgrencisi> KoordinatorOgrencileri(db::Database& db, const QString& ogretmenMetni,
                                                         const IsletmeSuzgeci& suzgec = IsletmeSuzgeci::hepsi());

// The counts of KoordinatorOgrenciSay for every teacher at once, read in one pass: lists that
// count for each of many duty rows ask here instead of querying once per row. Teacher texts
// and workplace names are compared trimmed, in the database's Turkish order (case ignored).
class KoordinatorSayilari {
public:
    // KoordinatorOgrenciSay(db, teacher, suzgec) for any teacher and condition.
    int say(const QString& ogretmenMetni, const IsletmeSuzgeci& suzgec = IsletmeSuzgeci::hepsi()) const;

private:
    friend KoordinatorSayilari KoordinatorOgrenciSayilari(db::Database& db);
    struct TurkceSira {
        bool operator()(const QString& a, const QString& b) const;
    };
    struct OgretmenSayilari {
        int hepsi = 0;
        int isletmesiOlan = 0;
        std::map<QString, int, TurkceSira> isletmede;
    };
    std::map<QString, OgretmenSayilari, TurkceSira> m_ogretmenler;
};

KoordinatorSayilari KoordinatorOgrenciSayilari(db::Database& db);

}  // namespace nuvri
