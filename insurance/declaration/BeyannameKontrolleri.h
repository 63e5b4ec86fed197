// The declaration desk's student checks over the marked schools, their bulk corrections and the
// two deletions of students: those without a class (from the check list) and those the month
// run could not compute (from its error list).
//
// Numbers repeat under other names, so a listed student is kept with his number and his names
// as stored, and a save or deletion finds him by all three (trimmed), never by the number
// alone. Every change checks the user's write right for the declaration in the school it
// writes (the working context's in the user's school, the stored right in another school's
// database, read without creating a pair) and passes over a school without it, naming it. The
// user's school is back after every action, whatever happened.
#pragma once

#include "core/schema/OgrenciSilmeDegistirme.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvri {

// The eight checks (KontrolTuru 0..7) with the captions of their options.
const QStringList& KontrolSecenekleri();

// How the value column of a check is edited.
enum class KontrolDegerTuru { Secim, Metin, Tarih };
KontrolDegerTuru KontrolDegeri(int kontrolTuru);
// The entries of the value drop-down after its empty one: "Evet", "Hayır" (checks 2, 3), the
// workplace names (check 0) or the class codes (check 1) of the working school, in order;
// nothing for the other checks. Throws db::Error.
QStringList KontrolSecimleri(int kontrolTuru);

// A row of the check grid SPR_KONTROL1.
struct BeyannameKontrolSatiri {
    bool isaretli = false;
    QString okulNo;
    QString ogrNo;   // as listed (trimmed)
    QString tc;
    QString adi;     // kept beside the grid: the student is found by number and names
    QString soyadi;
    QString bilgi;   // the value column: current value as listed, new value as edited
};

// The check grid's columns (7 and 8, the names, are hidden).
namespace kontrol::kolon {
enum : int { Isaret = 1, KurumKodu, OgrenciNo, TcKimlikNo, AdiSoyadi, Bilgi, Adi, Soyadi, Sayi = Soyadi };
const QStringList& Basliklar();
}

// The students of the schools that match the check, school by school, each ordered by first
// name and surname. `katkiPayiIcin` is "TARİHLER KATKI PAYI İÇİN TARANSIN": the date checks use
// the job dates even where the school keeps its own SGK dates. Throws db::Error.
QList<BeyannameKontrolSatiri> EksikBilgileriListele(const QStringList& okulNolari, int kontrolTuru, bool katkiPayiIcin);

// What a save or a deletion did.
struct KontrolIslemSonucu {
    int islenen = 0;              // students written or deleted
    QStringList reddedilen;       // rows refused before anything was written, each named
    QStringList atlananOkullar;   // schools passed over without the write right, each named
    QStringList hatalar;          // failures, each naming the student and what was left as it was
    QList<int> silinenSatirlar;   // deletions: the grid rows (from 0) whose student went
    bool reddedildi() const { return !reddedilen.isEmpty(); }
};

// Writes the value column of the marked rows into the students' records (IsaretlileriKaydet),
// one transaction per school. A non-empty value of a date check that is no day.month.year date
// refuses the whole save, naming its rows; an empty one clears the stored date. A TC number of
// another length than 11 leaves the record unchanged. A student no longer found is passed over.
KontrolIslemSonucu IsaretlileriKaydet(const QList<BeyannameKontrolSatiri>& satirlar, int kontrolTuru, bool katkiPayiIcin);

// Deletes the marked students of the check list (students without a class) with their rows,
// each in one transaction; their earlier workplaces stay, and his attendance rows go by his
// number alone once nobody else keeps it (a row under an old spelling of his name would pass to
// the next student given the number).
KontrolIslemSonucu SinifsizlariSil(const QList<BeyannameKontrolSatiri>& satirlar);

// Deletes, in the working school, the students of the ticked rows of the error grid (8
// columns), visited from the last row to the first; a row whose student (trimmed number and
// names) the working school does not hold stays and deletes nothing.
KontrolIslemSonucu HesaplanamayanlariSil(const QList<QStringList>& hataSatirlari);

// The students either deletion would delete whose rows of locked months would go with them,
// each named as the results name him, for the question before the deletion; the schools are
// visited as the deletion visits them. Throws db::Error.
QList<KilitliSilme> SinifsizSilmeKilitleri(const QList<BeyannameKontrolSatiri>& satirlar);
QList<KilitliSilme> HesaplanamayanSilmeKilitleri(const QList<QStringList>& hataSatirlari);

// A date check's stored text from the value column: "12.03.2024" → "12032024", "" → "";
// nothing when the value is not such a date.
std::optional<QString> KontrolTarihiMetni(const QString& deger);

} // namespace nuvri
