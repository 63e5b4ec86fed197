// The layout of the program's two kinds of database, declared once: every table, column and
// index of the year database and of the institution database. The empty templates, new
// databases and the tests are made from these lists.
#pragma once

#include "platform/db/Definitions.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvri::schema {

// Where a column comes from. The upgrade and login steps create or resize their columns in
// older files; template columns exist only because the empty database carries them.
enum class Koken {
    Sablon,    // carried by the empty template; no step creates it
    Yukseltme, // created or resized by the year (or institution) database upgrade
    Giris,     // created or resized by the column upgrade at login
    Tasima,    // brought in by the migration of the older per-entity files
};

QString kokenAdi(Koken koken); // "template", "upgrade", "login", "migration"

// One table with the origin of each column, in the order of `tablo.fields`.
struct KatalogTablosu {
    db::TableDef tablo;
    std::vector<Koken> kokenler;
};

// The year database (one per school and school year) and the institution database shared
// by all schools. Built once; the references stay valid for the life of the program.
const std::vector<db::TableDef>& yilVeritabaniKatalogu();
const std::vector<db::TableDef>& kurumVeritabaniKatalogu();

const std::vector<KatalogTablosu>& yilKatalogTablolari();
const std::vector<KatalogTablosu>& kurumKatalogTablolari();

// The job-notification constants database Data/SABIT.MDB (table Sabit), one for the whole
// installation.
const std::vector<db::TableDef>& sabitVeritabaniKatalogu();

// Lookups by name, without regard to letter case; nullptr when the catalogue has no such one.
const db::TableDef* yilTablosu(const QString& tablo);
const db::TableDef* kurumTablosu(const QString& tablo);
const db::FieldDef* katalogAlani(const db::TableDef& tablo, const QString& alan);
const db::IndexDef* katalogIndeksi(const db::TableDef& tablo, const QString& indeks);

std::optional<Koken> yilAlanKokeni(const QString& tablo, const QString& alan);
std::optional<Koken> kurumAlanKokeni(const QString& tablo, const QString& alan);

// The banks a new bank list starts with, in this order, each with an empty branch.
const QStringList& baslangicBankalari();

} // namespace nuvri::schema
