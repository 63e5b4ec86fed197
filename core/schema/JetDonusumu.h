// The program's own database files as an earlier installation wrote them: Jet (.mdb) files. The
// first open of such a file converts it, once, into the database layer's format under its own
// name, and keeps the original in Data/JetOncesi; the upgrades then take the converted file
// from there as they take any older layout.
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Definitions.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace nuvri::schema {

// Whether the file begins as a Jet database does ("Standard Jet DB", or "Standard ACE DB" for
// an .accdb); false for a missing or shorter file.
bool JetDosyasiMi(const QString& yol);

// What the conversion of one kind of file takes from the program beyond what the reader sees.
struct JetDonusumBilgisi {
    // The tables the program knows. For the tables and columns the file has, counters, required
    // and empty-text settings, defaults and the indexes come from here; the columns keep the
    // type and size the file gives them.
    std::vector<db::TableDef> katalog;
    // Runs on the new file in its transaction, before it takes the file's place (triggers).
    std::function<void(db::Database&)> tamamla;
    // The line added to the reader's message when it refuses the file (whose file it is).
    QString aciklama;
};

// When `yol` holds a Jet database: every table is read through the Jet reader into a new file
// beside it, under a temporary name (same table and column names, values as the layer stores
// them); the original is copied into Data/JetOncesi under the time of the conversion; then the
// new file is renamed over it. Columns the reader cannot copy (binary, OLE) and settings the
// rows do not allow are named in a note beside the copy. Cut off at any moment, either the Jet
// file is still in place (and the next open converts it again) or the finished database is.
// Returns whether it converted. Throws db::Error, the file left as it was: FormatCorrupt with
// the reader's message and `aciklama` when the reader refuses the file; another kind when the
// new file cannot be written or put in place.
bool JetIseDonustur(const QString& yol, const JetDonusumBilgisi& bilgi);

// Data/JetOncesi under the data root, where the originals stay (the program never deletes them).
QString JetOncesiKlasoru();

// What the conversion needs for the files of their own that core knows: Kurum.mdb and
// Guncel_il_ilce.mdb in the data root; in Data the year databases, the older IS, KO and SB files
// and SABIT.MDB. Nothing for any other path (other programs' files are never converted).
std::optional<JetDonusumBilgisi> KendiJetDosyasi(const QString& yol);

// Installs the database layer's open hook that converts those files wherever they are opened.
void JetDonusumunuKur();

// Converts the Jet files among the year database and the older IS, KO and SB files of a school
// and school year. The message of the first one the reader refuses (the others are then left
// too), or nothing.
std::optional<QString> OkulYiliJetDosyalariniDonustur(const QString& okulNo, const QString& dersYili);

} // namespace nuvri::schema
