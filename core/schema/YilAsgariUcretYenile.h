// The refresh of the built-in minimum wages during the year-database upgrade. Wages the user
// corrected in the settings window are never overwritten without asking: a row is refreshed
// when it is still empty, when it still holds what the program last wrote into it (the
// built-in figures changed since), and otherwise only when the user agrees.
#pragma once

#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace nuvri::schema {

struct YilAdimBaglami;

struct AsgariUcretYenilemeSonucu {
    int yazilan = 0;          // rows that received the built-in wage and daily base
    QStringList korunanAylar; // "yyyy/m" of rows kept at the user's figures
    bool soruldu = false;     // the user was asked about corrected rows
};

// The file in which the program remembers, per year database, what each wage row held after
// its last refresh and which built-in figures applied then: <program folder>/ASGARI_UCRET_YAZILAN.INI.
QString AsgariUcretKayitDosyasi(const QString& programYolu);

// Refreshes the rows of positions 1 to 14 of `db`'s AsgariUcret whose year and month have
// built-in figures. `vtAdi` names the database in the question and in the record file
// (the file name, e.g. "OG12024"). Throws db::Error with the table unchanged.
AsgariUcretYenilemeSonucu AsgariUcretleriKorunarakYaz(db::Database& db, const QString& programYolu,
                                                      const QString& vtAdi);

// The upgrade step: refreshes when the half-yearly refresh is due or the working year is 2023
// or 2024, and marks the step as done in the context.
void AsgariUcretleriYenile(db::Database& db, YilAdimBaglami& b);

} // namespace nuvri::schema
