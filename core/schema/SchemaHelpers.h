// Schema helpers: small tests and changes of tables, fields and indexes by name, on which the
// upgrade steps are built. Every step tests first and then acts, so the tests never throw
// (a test that cannot decide answers false) and most changes ignore their own errors.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Definitions.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace nuvri::schema {

// --- tests ---------------------------------------------------------------------------------
// A table of that name, compared in upper case.
bool daoTableExists(db::Database& db, const QString& tablo);
// The table can be looked up by that name.
bool daoTableNameExists(db::Database& db, const QString& tablo);
// A table whose name equals `tablo` without its leading and trailing blanks.
bool fTableIsExist(db::Database& db, const QString& tablo);
// The field can be looked up in the table (a missing table answers false).
bool daoFieldExists(db::Database& db, const QString& tablo, const QString& alan);
bool AlanVarmi(db::Database& db, const QString& tablo, const QString& alan);
bool daoIndexExists(db::Database& db, const QString& tablo, const QString& indeks);
// The index's fields in their text form, each with a leading "+" and separated by ";",
// e.g. "+D_Yil;+D_Ay_Kod;+D_OgrNo".
bool daoIndexFieldsAre(db::Database& db, const QString& tablo, const QString& indeks,
                       const QString& alanlar);
// The field exists and has that size (characters for text; the engine's byte size of the
// type for the others).
bool daoFieldSizeIs(db::Database& db, const QString& tablo, const QString& alan, int boyut);

// The index's field list in the text form daoIndexFieldsAre compares with.
QString indeksAlanMetni(const db::IndexDef& indeks);
// The byte size the old engine gave a field of that type (text: its size in characters).
int alanBoyutu(const db::FieldDef& alan);

// --- changes -------------------------------------------------------------------------------
// Appends a field. A failure (field already there, table missing, bad type or size) shows
// the general error box with the routine name and continuing allowed; nothing is added.
void daoAddFieldToTable(db::Database& db, const QString& tablo, const QString& alan,
                        db::FieldType tip, int boyut, bool bosOlabilir, bool sayac,
                        const QVariant& varsayilan = QVariant());

// With `yeniTablo` not empty: creates the table named `tablo` with this one field, then sets
// `tablo` to `yeniTablo`; otherwise appends the field to the table. Every error is ignored:
// a table or field that exists already stays as it is. Empty text is allowed only when
// `bosOlabilir` is given and true.
void TabloyaAlanEkle(db::Database& db, QString& tablo, const QString& alan, db::FieldType tip,
                     int boyut, std::optional<bool> bosOlabilir, const QString& yeniTablo,
                     bool sayac = false);

// Gives the field a new type and size, keeping every value and its position. Nothing happens
// when the table has a field named "Old_" + `alan` (a resize left unfinished by an older
// program). The change is one transaction: when a value does not fit, or the field is part
// of an index the engine cannot rebuild, the table stays exactly as it was and the failure
// is shown in the general error box. A missing field throws db::Error (NotFound).
void daoResizeField(db::Database& db, const QString& tablo, const QString& alan, db::FieldType tip,
                    int boyut, bool bosOlabilir);

// Renames the field; false without change when a field of the new name exists. A missing
// field or table throws db::Error.
bool daoRenameField(db::Database& db, const QString& tablo, const QString& alan,
                    const QString& yeniAd);

// Errors ignored: a missing field, or one that still belongs to an index, stays as it is.
void daoDeleteField(db::Database& db, const QString& tablo, const QString& alan);
void daoDeleteIndex(db::Database& db, const QString& tablo, const QString& indeks);
void daoDropTable(db::Database& db, const QString& tablo);

// "UPDATE tablo SET alan = ifade", failing as a whole. `ifade` is SQL written by the program
// (a column name, a literal, an expression); values from outside go in `parametreler`.
// Returns false, with nothing changed, on any error.
bool daoUpdateField(db::Database& db, const QString& tablo, const QString& ifade,
                    const QString& alan, const QVariantList& parametreler = {});

// Moves `hedef` to the position `kaynak` has. Errors ignored.
void daoCopyFieldPosition(db::Database& db, const QString& tablo, const QString& kaynak,
                          const QString& hedef);

// Creates an index over the fields named in `alanlar`, separated by single blanks, in that
// order. A failure (name taken, a field that does not exist, two blanks in a row) shows
// "CreateIndex Hatası: " with the description, title "Hata!"; nothing is created.
void daoCreateIndex(db::Database& db, const QString& tablo, const QString& indeks, bool tekil,
                    bool birincil, bool bosGec, const QString& alanlar);

} // namespace nuvri::schema
