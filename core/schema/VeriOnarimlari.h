// Repairs of data typed or imported over the years: run after every school selection (the
// dependent flag, the name cleaning) or once in the year-database upgrade (the workplace-name
// widening, the province rename, the teacher-name split, the work-day codes).
//
// All work on the context's year database (ogrenciDb()). Each repair is one transaction:
// when it fails it throws db::Error with a Turkish message and leaves its data as it was.
#pragma once

#include "platform/db/Database.h"

#include <QString>

#include <vector>

namespace nuvri::schema {

// Students whose check_ktr is null or blank get "1".
void check_ktr_alani_kontrol_et();

// The selection-time name cleaning: the four name pairs, the workplace names of the duty rows
// and of the students, and the workplace list itself.
void Temizle_Koord_Ad_Soyad();

// Cleans the name pair of every row of the table (TemizleMetin of both values, written back
// when either differs). Returns false, with the table as it was, when the pass failed (for
// example a table or column that does not exist).
bool AdSoyadTemizle(db::Database& db, const QString& tablo, const QString& adAlani,
                    const QString& soyadAlani);
// The same for several name pairs of one table in one read of its rows, each pair written on its
// own; false when any pair could not be cleaned (a pair whose columns the table lacks is left
// out, the others are still cleaned).
struct AdSoyadAlanlari {
    QString ad;
    QString soyad;
};
bool AdSoyadTemizle(db::Database& db, const QString& tablo, const std::vector<AdSoyadAlanlari>& ciftler);

void TemizleIsletmeler();            // KG_Isletme_Adi of the duty rows
void TemizleOgrencibilgisiIsletme(); // ogr_calistigi_isyerinin_adi of the students

// The workplace list: every name is cleaned (TemizleMetin, a trailing "_Old" and " (n)"
// removed). Workplaces whose clean names are the same apart from letter case and blanks form a
// group whose names are the clean name and the
// clean name followed by " (2)", " (3)" ...; a workplace that carries one of these already
// keeps it, the others take the free ones in name order (a name a workplace of another group
// keeps or takes is not free). A workplace whose name changes is renamed with the cascade of a
// rename by the user (IsletmeAdiniTablolardaDegistir), so students, counts, documents and duty
// rows follow it. A clean list is left unchanged.
void TemizleOgrencibilgisiIsletmeTablo();

// K_Adi of isletme_Bilgisi as Text(150) with the primary unique index PK_K_Adi.
void IsletmeAdiAlaniGenislet();

// From the school year 2015-2016 on: the province İÇEL is MERSİN, with its districts from the
// year template Mdx/ogrenci.mdx.
void IcelMersinDuzelt();

// Fills each student's teacher first name and surname from the coordinator list and adds an
// empty duty row for every teacher and workplace pair that has none.
void OgretmenAdSoyadAyir();

// Derives the work-day codes from the students' old free texts: each derived code is added to
// IsletmeGunleri once (kept when it is there already) and given to every student whose text
// derives it.
void IsletmeGunleriGuncelle();

// The code derived from one old work-day text ("PSÇ", "ÇPC" or "PCÇ"), and its detail.
QString IsletmeGunKoduTuret(const QString& metin);
QString IsletmeGunDetayi(const QString& kod);

} // namespace nuvri::schema
