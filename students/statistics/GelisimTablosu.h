// The work items of the development table: per field and branch, the list of development work
// the school keeps (Gelisim_Tablosu), which the Form 15 pages print as their rows. Reads and the
// one save, without widgets. Database failures reach the caller as db::Error.
#pragma once

#include <QString>
#include <QStringList>

namespace nuvri {

// The longest item text the table's column holds.
inline constexpr int GelisimMetniEnUzun = 100;

// Every field of Alanlar, trimmed (Null as empty), in field order.
QStringList GelisimAlanlari();
// The branches of Alan_Dallari whose field equals the trimmed field, in branch order.
QStringList GelisimDallari(const QString& alan);
// The stored items of the field and branch (both trimmed), in the table's order.
QStringList GelisimCalismalari(const QString& alan, const QString& dal);

// Why a save was refused: the 1-based grid row and the text; an empty message when the
// items are fine.
struct GelisimKayitHatasi {
    int satir = 0;
    QString mesaj;
    bool bos() const { return mesaj.isEmpty(); }
};

// Checks the rows a save would store: a trimmed text longer than the column is refused,
// naming its row.
GelisimKayitHatasi GelisimSatirlariniDenetle(const QStringList& satirlar);

// Replaces the stored items of the field and branch with the grid's rows: every non-empty
// trimmed text once, in grid order. One transaction: a failure (a database error, thrown)
// leaves the stored items as they were. A refused row (see GelisimSatirlariniDenetle) stores
// nothing and is returned.
GelisimKayitHatasi GelisimCalismalariniKaydet(const QString& alan, const QString& dal,
                                              const QStringList& satirlar);

} // namespace nuvri
