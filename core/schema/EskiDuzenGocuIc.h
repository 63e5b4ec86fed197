// Pieces shared by the files of the older-layout migration; not for other callers.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace nuvri::schema::goc {

// A table or column name quoted for SQL.
QString q(const QString& ad);

// The value can be stored in the field as it stands.
bool degerSigar(const db::FieldDef& f, const QVariant& v);

struct SatirKopyaSonucu {
    int eklenen = 0;
    int reddedilen = 0;
};

// Appends every row of `tablo` of `kaynak` (in the order `sira`, SQL written by the program) to
// the same table of `hedef`, each target field taking the source field of the same name; a
// value the target field cannot take is left out of the row. `al` may refuse a row (it gets
// the row's values and the source names in the same order). A row the target refuses is
// skipped when `reddiAtla`, a duplicate key always; other errors throw. A table missing on
// either side copies nothing.
SatirKopyaSonucu satirlariKopyala(db::Database& kaynak, db::Database& hedef, const QString& tablo,
                                  const QString& sira,
                                  const std::function<bool(const QVariantList&, const QStringList&)>& al,
                                  bool reddiAtla);

// Adds the column (text columns accept the empty text) when the table lacks it.
void metinAlaniEkle(db::Database& db, const QString& tablo, const QString& alan, db::FieldType tip, int boyut);
// Gives an existing column the type Text(boyut), empty text allowed, when it is not so.
void metinAlaniGenislet(db::Database& db, const QString& tablo, const QString& alan, int boyut);

// The marker file aovtml.txt is in the program folder.
bool aovtmlVar();

// The error of a step that failed, with what was left unchanged.
db::Error adimHatasi(const QString& adim, const db::Error& e, const QString& kalan);

} // namespace nuvri::schema::goc
