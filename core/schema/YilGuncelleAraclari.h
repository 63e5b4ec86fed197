// The building blocks of the year-database upgrade steps and table creations: every column,
// table and index is made as the year-database catalogue declares it, so an upgraded file
// ends exactly like a new one. Unlike the interactive schema helpers these never show a box:
// they throw db::Error with a Turkish message, and the step's transaction undoes the step.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Definitions.h"

#include <QString>
#include <QStringList>
#include <QVariant>

namespace nuvri::schema::yil {

// The catalogue's column, index and table; db::Error (NotFound) when the catalogue has none.
const db::FieldDef& katalogAlaniGetir(const QString& tablo, const QString& alan);
const db::IndexDef& katalogIndeksiGetir(const QString& tablo, const QString& indeks);
const db::TableDef& katalogTablosuGetir(const QString& tablo);

// Adds the column when the table lacks it; true when it was added. A missing table throws.
bool alanEkle(db::Database& db, const QString& tablo, const QString& alan);
// The same, then every row gets `deger` (only when the column was added now).
bool alanEkle(db::Database& db, const QString& tablo, const QString& alan, const QVariant& deger);
// Adds the missing columns, in order, as one change of the table; true when at least one was
// added.
bool alanlariEkle(db::Database& db, const QString& tablo, const QStringList& alanlar);

// A column and the value every row gets when the column is added (none when `deger` is not
// valid).
struct DegerliAlan {
    QString alan;
    QVariant deger;
};
// Adds the missing columns as one change of the table, then gives each column added now its
// value in every row (one pass over the rows). The columns added, in order.
QStringList alanlariEkle(db::Database& db, const QString& tablo, const std::vector<DegerliAlan>& alanlar);

// Gives a text column the catalogue's size when it is narrower (a wider column is never
// narrowed: its longer values would not fit). The values, the position and the table's
// indexes stay. True when the column was changed. A missing column throws.
bool genislet(db::Database& db, const QString& tablo, const QString& alan);
// The same for several columns of one table, as one change of it; true when any was changed.
bool genislet(db::Database& db, const QString& tablo, const QStringList& alanlar);
// True when the column exists and is narrower than the catalogue says.
bool darMi(db::Database& db, const QString& tablo, const QString& alan);

// Creates the table, when it does not exist, with the named catalogue columns (all of them
// when the list is empty) and every catalogue index whose fields are among them. True when
// it was created.
bool tabloOlustur(db::Database& db, const QString& tablo, const QStringList& alanlar = {});
// tabloOlustur, and for a table that exists: the missing named columns, then each missing
// catalogue index whose fields the table has.
bool tabloyuTamamla(db::Database& db, const QString& tablo, const QStringList& alanlar = {});

// Creates the catalogue's index when the table has none of that name.
void indeksOlustur(db::Database& db, const QString& tablo, const QString& indeks);
// Drops the index when present (its name, or the table's primary index when `indeks` is
// empty); nothing else.
void indeksSil(db::Database& db, const QString& tablo, const QString& indeks);

// Drops the column when present. A column that an index still uses stays (as it always did);
// true when it was dropped.
bool alanSil(db::Database& db, const QString& tablo, const QString& alan);
// The same for several columns of one table, as one change of it: those present and in no index
// are dropped (one column always stays). The columns dropped.
QStringList alanlariSil(db::Database& db, const QString& tablo, const QStringList& alanlar);
// Drops the table when present.
void tabloSil(db::Database& db, const QString& tablo);

// UPDATE tablo SET alan = ? for every row.
void tumSatirlaraYaz(db::Database& db, const QString& tablo, const QString& alan,
                     const QVariant& deger);

// A table or column name quoted for SQL.
QString ad(const QString& tanim);

// The text cut to the catalogue size of the column (the whole text for other types).
QString sigdir(const QString& metin, const QString& tablo, const QString& alan);

} // namespace nuvri::schema::yil
