// Year-database tables that the upgrade creates whole when it finds them missing, and the
// one-time conversions that carry data of older layouts into them. Columns, types and
// indexes come from the year-database catalogue, so a created table is exactly the one a new
// database has. Each routine is atomic: it throws db::Error (with a Turkish message) and
// leaves the database as it was, or it completes. Older tables are dropped only after
// everything was copied out of them.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace nuvri::schema {

// The transfer tables: created whole when missing, otherwise completed column by column.
void NAKILGELEN_TABLOSU_OLUSTUR(db::Database& db);
void NAKILGIDEN_TABLOSU_OLUSTUR(db::Database& db);

// The definition lists of the older table Parametrik_giris (fields, branches, districts),
// and the districts the workplaces and students name, into Alanlar, Dallar and Semtler;
// then Parametrik_giris is dropped. A value already in its list is not added twice.
void TanimTablolariniAktar(db::Database& db);

// Creates Siniflar from the students' classes (the level of the first student of each class)
// and removes the older level column Ogr_Seviye from the students, in one change of the table
// with the columns `ogrenciSilinecek` (those present and in no index).
void SiniflarTablosuEkle(db::Database& db, const QStringList& ogrenciSilinecek = {});

// Creates Alan_Dallari and Gelisim_Tablosu from the older tables Ogrenci_Gelisim and
// Ogrenci_Gelisim_Tablosu (dropped afterwards); an empty Alan_Dallari is filled from the
// students' field and branch pairs. Repeated pairs and triples are stored once.
void AlanDallariTablosuOlustur(db::Database& db);

// Creates Puanlar with the student number, the five mark columns and its index.
void PuanlarTablosuEkle(db::Database& db);

struct OncekiIsyerleriSonucu {
    int aktarilan = 0;          // rows stored
    QStringList hataliOgrenciler; // "<number> - <first name> <surname>", one per refused row
    QString hataDosyasi;        // the error list of this school and year
};

// Creates Ogrenci_OncekiIsyerleri from each student's earlier workplace (students with a TC
// number only). A student whose TC number, workplace and entry date are already stored is
// written to the error list ONCEKI_ISYERI_HATA_<school>_<year>.TXT of the program folder
// (`programYolu`), and a message titled "HATA" names that file.
OncekiIsyerleriSonucu OncekiIsyerleriTablosuOlustur(db::Database& db, const QString& programYolu,
                                                    const QString& okulNo, const QString& dersYili,
                                                    const QString& okulAdi);

// Creates Ogrenci_SGK with its index, then rebuilds its rows from the older attendance
// columns (OGRENCI_SGK_TABLOSU_OLUSTUR). Returns the attendance rows that could not be
// carried over because an earlier row had taken their key.
QStringList OgrenciSgkTablosuEkle(db::Database& db);

// Older per-entity settings file: the minimum-wage table with its lock column (filled from
// the older month locks of AyKitleme, which is then dropped); then the older copy of the
// table in Kurum.mdb of `programYolu` is dropped (errors of that last part are ignored).
void AsgariUcretTablosuEkle(db::Database& db, const QString& programYolu);
void AsgariUcretKilitAktar(db::Database& db);

// Older per-entity settings file: the report headings table, filled from the older settings
// row of school `okulNo`, whose heading columns are then removed from SabitBilgiler.
void BaslikOnayTablosuEkle(db::Database& db, int okulNo);
void BaslikOnayAktar(db::Database& db, int okulNo);

// Older per-entity teacher file: the tracked-forms and weekly-hours tables, when missing.
void EvrakTakibiTablosuEkle(db::Database& db);
void OgretmenHaftalikZamanTablosuEkle(db::Database& db);

// The e-Okul staging tables EOkulSinif, EOkulOgrenci and EOkulDevam, dropped with their rows
// and made again as the transfer program first made them (the field and branch Text(30), the
// class text Text(100), no institution number, no year, month or TC number of the attendance,
// whose D_Index is a plain index over number, first name and surname); the upgrade run's later
// steps bring them to their present layout. EOkulKurum is left to its own step.
void EOkulTablolariOlustur(db::Database& db);

// Runs EOkulTablolariOlustur when EOkulOgrenci has no Ogr_Nufus_Ili (no staging tables, or
// those of the oldest layout); a creation that fails is undone. Then each of the three tables
// that still lacks its first column gets it (a missing table is made with that column alone),
// so that every later step finds its table.
void EOkulTablolariniHazirla(db::Database& db);

// Fills D_Ogr_MernisNo of every staged e-Okul attendance row with the trimmed TC number of
// the staged student of the same number, first name and surname (left as it is when none).
void EOkulDevamTcDoldur(db::Database& db);

} // namespace nuvri::schema
