// The empty databases: the templates Mdx/ogrenci.mdx (a school year) and Mdx/kurum.mdx (the
// institution), new database files and the province and district update file, all made from
// the catalogue.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Definitions.h"

#include <QString>

#include <vector>

namespace nuvri::schema {

// Creates every table with its fields and indexes in one transaction: all or none.
void SablonOlustur(db::Database& db, const std::vector<db::TableDef>& tablolar);

// Fills an empty database as a new year database: every table of the catalogue and the
// rows the template carries (the 81 provinces), in one transaction.
void YilVeritabaniniDoldur(db::Database& db);

// The rows a new institution database starts with (the bank list).
void KurumBaslangicVerileriniYaz(db::Database& db);

// Write the template under the data root (creating the folder Mdx) and return its path.
// The file is built under a temporary name and renamed into place, so a template that
// exists is either the old one or the complete new one. Throw db::Error on failure.
QString YilSablonuOlustur(const QString& programYolu);
QString KurumSablonuOlustur(const QString& programYolu);
// Mdx/SABIT.MDX, the empty job-notification constants database.
QString SabitSablonuOlustur(const QString& programYolu);

// Make a new, empty database file at `path` in the current layout. An existing file is
// never replaced: that throws db::Error and leaves the file as it was.
void YeniYilVeritabani(const QString& path);
void YeniKurumVeritabani(const QString& path);

// Writes the province and district update file (IlIlceGuncellemeDosyasiniDoldur) at `path`,
// the same way: never over an existing file.
void IlIlceGuncellemeDosyasiOlustur(const QString& path);

} // namespace nuvri::schema
