// The students of chosen classes carried from an earlier year database into the current one.
// Students are matched across the years by their identity number (Ogr_Mernis), never by
// their school number, and only the chosen groups of their fields are written; a student
// whose old number is held by another student of the current year gets a new number.
//
// Writes only the current year database (ogrenciDb()) and opens no transaction of its own:
// the caller runs the whole step in one, so a failure leaves every student as it was.
// Throws on any error but the rows the rules skip (a value a field refuses, one earlier
// workplace or grade row the current year refuses).
#pragma once

#include "imports/pastyear/TemelBilgiAktarimi.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace nuvri::gecmisyil {

// The groups of student fields, in the order of the window's student grid.
enum class OgrenciGrubu {
    Genel,           // every field but the class, those of the groups below and the three
                     // earlier-workplace fields (no group writes these); new students are added
    Sinif,           // Ogr_Sinif, the class the class grid gives
    Isletme,         // the current workplace and the earlier workplaces
    Ogretmen,        // the coordinator teacher
    IsletmeGunleri,  // Ogr_IsletmeGunKodu
    GelisimDali,     // Ogr_AltBolum
    BeceriPuanlari,  // the row of Puanlar
};
inline constexpr int kOgrenciGrubuSayisi = 7;
// The captions of the groups, in the grid's order.
const std::array<QString, kOgrenciGrubuSayisi>& OgrenciGrubuBasliklari();

// One row of the class grid: a source class and the class its students get (empty: the same).
struct SinifEslemesi {
    QString eski;
    QString yeni;
};

// The class a student of the source class gets in the current year.
QString YeniSinifBul(const QList<SinifEslemesi>& siniflar, const QString& eskiKod);

// Whether a stored exit date counts: an 8-character ddmmyyyy text that is a valid date.
bool AyrilisTarihiVar(const QString& tarih);

struct OgrenciAktarimSecenekleri {
    QStringList isaretliSiniflar;
    QList<SinifEslemesi> siniflar;
    // Leavers are not carried; the switch picks the date that tells (set: the school SGK exit
    // date, else the job exit date).
    bool ayrilanlarAktarilmasin = false;
    int sgkIsletmeOkul = 0;
    std::array<bool, kOgrenciGrubuSayisi> gruplar{};

    bool grup(OgrenciGrubu g) const { return gruplar[static_cast<std::size_t>(g)]; }
    bool herhangiBirGrup() const;
};

struct OgrenciAktarimSonucu {
    int yazilan = 0;           // students written
    int eklenen = 0;           // of them added to the current year
    int yeniNumaraVerilen = 0; // of them given a new number
    // Students without an identity number, who cannot be matched and were not carried:
    // "<number> <name> <surname> (<class>)".
    QStringList kimlikNumarasiOlmayanlar;
};

// The student numbers of the current year during a run: who holds which number. A student
// whose number is held by a student with another identity number gets the next free number
// of the run: 990000001, 990000002, ... padded with blanks to 10 characters, as every stored
// number is. One instance per run; the run tells it every number it writes.
class OgrenciNumaralari {
public:
    // Told first the number and identity number of every current student (aldi).
    // True when the number had to change; `numara` then holds the new number.
    bool BosOgrenciNumarasiBul(QString& numara, const QString& kimlikNo);
    // A student (by identity number) takes a number, or leaves one.
    void aldi(const QString& numara, const QString& kimlikNo);
    void birakti(const QString& numara, const QString& kimlikNo);
    // Room for `sayi` more numbers taken.
    void yerAyir(qsizetype sayi) { m_tutanlar.reserve(m_tutanlar.size() + sayi); }

private:
    bool tutuluyor(const QString& numara, const QString& kimlikNo) const;

    QHash<QString, QStringList> m_tutanlar;  // number as stored -> identity numbers holding it
    qint64 m_sayac = 990000000;
};

// `kaynak` is the source opened read-only, also attached to the current year's connection
// under `kaynakSemasi` (KaynakEki); `partiler` the run's batch tables.
OgrenciAktarimSonucu OGRENCI_BILGILERI_AKTAR(db::Database& kaynak, const QString& kaynakSemasi,
                                             PartiTablolari& partiler,
                                             const OgrenciAktarimSecenekleri& secenekler,
                                             const IlerlemeBildirimi& ilerleme = {});

}  // namespace nuvri::gecmisyil
