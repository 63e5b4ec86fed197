// Carries a school year kept in the older layouts into the current one: the four-file layout
// (OG, IS, KO and SB files in Data), the settings table SabitBilgiler inside the year database
// and the working calendar kept as one row per school year in Kurum.mdb.
//
// Every routine works on the context's school and year (oturum().gOkulNo, gDersYili) and on
// the context's year database (ogrenciDb()) unless it is given a database. Each routine tests
// first and acts only when its work is not done, so a second run on migrated data changes
// nothing. Each change to a database is one transaction: when a routine fails it throws
// db::Error with a Turkish message naming the step, and the data of that step is as it was,
// so the next upgrade run resumes it.
#pragma once

#include "platform/db/Database.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace nuvri::schema {

// "_" + year, month, day + "_" + hour, minute, second, every number without leading zeros
// (9:30:05 on 14 September 2015 gives "_2015914_9305").
QString VersiyonDamgasi(const QDateTime& an);

// <root>/Data/<onEk><school number><first year of the school year>.MDB of the context, whatever
// the letter case of an existing file; onEk is "OG", "IS", "KO" or "SB".
QString EskiDosyaYolu(const QString& onEk);

// The folder of the copies taken before the merge: <root>/Data/Versiyon323.
QString VersiyonYedekKlasoru();

// Prepares the older files of the context's school year for the merge (columns the merge
// expects, the monthly calendar in the SB file), makes the e-Okul staging tables of the year
// database when it has none or those of the oldest layout (EOkulTablolariniHazirla) and widens
// a few columns of the year database and of Kurum.mdb. A file that does not exist is skipped.
// With `yilVeritabani` false the year database is left out: the upgrade of one whose layout stamp
// holds, whose tables the run that stamped it prepared so (no later step takes back what this
// adds or widens).
void EskiDosyalariHazirla(bool yilVeritabani = true);

// Merges the IS, KO and SB files into the context's year database, after copying all four
// files into Data/Versiyon323 with one stamp. Call it outside any transaction; the year
// database stays open (the shared recordsets are closed). The merge into the year database is
// one transaction, made from working copies of the older files: on failure the year database
// and the older files are exactly as they were and db::Error says what failed. On success the
// IS, KO and SB files are deleted. A missing IS, KO or SB file is merged as an empty one (the
// workplaces get the current columns all the same) and named in the returned notes, one line
// each, for the caller to show.
QStringList EskiDosyalariBirlestir();

// Brings the structure of table `hedefTablo` of `hedef` up to that of `kaynakTablo` of
// `kaynak` (fields with name, type, size and flags, a Yes/No field defaulting to 0; indexes
// with fields, unique, primary and ignore-nulls; the empty-text setting of namesake fields). A target name "Owner.Tablo" of a table that does
// not exist becomes "Tablo" and is written back into `hedefTablo`. True only when the table
// was created; any database error ends it with false (what was added so far stays).
bool CopyStruct(db::Database& kaynak, db::Database& hedef, const QString& kaynakTablo,
                QString& hedefTablo, bool indeksOlustur);

// Row copies of the merge, into the context's year database: each target field takes the
// source field of the same name, a value that cannot be assigned is skipped.
void EskiIsletmeleriAktar(db::Database& isDosyasi);
// EvrakTakibi, Koord_GorevGiris_Cizelgesi, KoordinatorBilgisi, OgretmenHaftalikZaman; a row
// the target refuses (a duplicate key) is skipped, and a weekly-time row without a teacher's
// first name or surname is dropped.
void EskiOgretmenTablolariniAktar(db::Database& koDosyasi);
// AsgariUcret, BaslikOnay, Kullanici, Meb_Il_Tablo, Meb_Ilce_Tablo, ProgramHaklari,
// SabitBilgiler, Sb_Takvim: rows appended column by column, every refused row or value
// skipped; when no wage row came over, the wage table of the school year is built.
void EskiTablolariKopyala(db::Database& kaynak);

// Moves the year database's SabitBilgiler into SABIT_BILGILER (one row keyed by the school
// number; an empty old table still gives that row), drops SabitBilgiler and rebuilds the wage
// table. Does nothing when SabitBilgiler does not exist.
void SabitBilgilerTasi();

// Gives Sb_Takvim of `d` the monthly layout and moves the calendar of the school year out of
// Kurum.mdb into it (with the attendance of the year database split into month rows first).
// Does nothing when d's Sb_Takvim has Takvim_Tatil already.
void TakvimTablosuEkle(db::Database& d);
// The calendar move proper: twelve month rows from the year texts of Kurum.mdb plus September
// and October of the following year, then the old table of Kurum.mdb is dropped.
void TakvimAktar(db::Database& d);

// Turns the context's attendance rows that hold the whole school year (day strings of 372
// characters) into rows of their own month (31 characters). Rows without a year or month are
// deleted. Rows already in the monthly form are left as they are.
void DevamsizlikAylaraBol();

} // namespace nuvri::schema
