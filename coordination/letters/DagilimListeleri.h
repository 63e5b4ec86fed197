// What the coordinator-student distribution windows read: the schools of the school year, the
// coordinator teachers and fields of the ticked schools, and the students of the ticked
// teachers with the day (and hours) at the workplace, gathered school by school. A list over
// several schools switches the working school through OkulGecisi, which brings the user's
// school back however the loop ends. Teacher texts, field names and workplace names reach the
// queries as bound parameters.
#pragma once

#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri {

// One school of the school year, as the school grid shows it.
struct DagilimOkulu {
    QString ad;          // OkulAdi, trimmed
    int no = 0;          // OkulNo (Null gives 0)
    bool isaretli = false;
};

// The schools of Kurum.mdb whose OkulDersYili is the school year, by school number; the row of
// the school numbered `gecerliOkulNo` is ticked (by its number: numbers can have gaps).
std::vector<DagilimOkulu> DagilimOkullari(db::Database& kurum, const QString& dersYili, int gecerliOkulNo);

// One coordinator teacher of the teacher grid.
struct DagilimOgretmeni {
    QString ad;      // KO_ogretmen_adi, trimmed
    QString soyad;   // KO_ogretmen_soyadi, trimmed
    QString bolum;   // KO_ogretmen_bolum_adi
    QString eposta;  // KO_Ogretmen_EPosta, trimmed
    // "<first name> <surname>", as the students' Ogr_Koordinator_Ogretmen holds it.
    QString metin() const { return ad + QStringLiteral(" ") + soyad; }
};

struct OgretmenlerVeAlanlar {
    std::vector<DagilimOgretmeni> ogretmenler;  // by teacher text
    QStringList alanlar;                        // field names, in Turkish order
};

// The teachers and fields of the schools given by number, each once (compared trimmed): the
// schools without a year database are passed over. Database errors reach the caller after the
// user's school is back.
OgretmenlerVeAlanlar DagilimOgretmenVeAlanlari(const QList<int>& okullar);

// The teachers and fields of the open year database alone.
OgretmenlerVeAlanlar OkulOgretmenVeAlanlari(db::Database& db);

// One row of the letter window's student grid (columns 1 to 11).
struct DagilimSatiri {
    QString numara;
    QString ad;
    QString soyad;
    QString ogretmen;
    QString sinif;
    QString cepTel;
    QString alan;            // field, or "field / branch"
    QString isletme;
    QString ogretmenBolumu;  // the teacher's department
    QString gun;
    QString saat;
};

enum class GunKaynagi { Ogrenci, Ogretmen };

struct DagilimSecenekleri {
    bool ayrilanlar = false;       // "Ayrılan Öğrenciler çıksın."
    GunKaynagi gun = GunKaynagi::Ogrenci;
    QStringList alanlar;           // ticked fields; empty: every field
};

// The students of one teacher in the open year database (own coordinator only, as stored), by
// workplace and number, with the day and hours columns read in this school's model.
std::vector<DagilimSatiri> OgretmeninDagilimi(db::Database& db, const DagilimOgretmeni& ogretmen,
                                              const DagilimSecenekleri& secenekler);

// The students of the teachers over the schools given by number, school by school and teacher
// by teacher (the window sorts them). The user's school is back afterwards, also after a
// database error, which then reaches the caller.
std::vector<DagilimSatiri> DagilimOgrencileri(const QList<int>& okullar,
                                              const std::vector<DagilimOgretmeni>& ogretmenler,
                                              const DagilimSecenekleri& secenekler);

// The day and hours of a teacher's visits to a student's workplace. Weekly model: the days of
// the student's workplace-day pattern (7 characters, Monday first) on which the duty row is
// flagged, joined by "-", and the hours of the last listed day with a marked period. Dated
// model: the weekday and "departure-return" of the first visit. Both empty without a duty row.
struct GunVeSaat {
    QString gun;
    QString saat;
};
GunVeSaat OgretmenZiyaretGunu(db::Database& db, const QString& ad, const QString& soyad, const QString& isletme,
                              const QString& isletmeGunDeseni);

// The sort keys of a heading click on the letter window's student grid: teacher first, so the
// letters stay together; empty for columns that do not sort.
QList<int> DagilimSiraAnahtarlari(int kolon);

// The keys of the order options of the single-school windows: `ogretmenBazinda` keeps the
// teacher column 4 first. `kod` is 1, 2, 3, 8 and, for the photo window, 4 (class).
QList<int> TekOkulSiraAnahtarlari(int kod, bool ogretmenBazinda);

}  // namespace nuvri
