// The Jet twin of a database of the layer: the same tables, columns (types and text sizes) and
// rows, for JetYazici to write, so that a test or a benchmark can hand the program the file an
// earlier installation would have left for the same data.
#pragma once

#include "platform/db/Database.h"
#include "tests/support/JetYazici.h"

#include <QString>

#include <vector>

namespace nuvri::test {

// Every table of `vt` in its order, rows in rowid order.
std::vector<JetTablosuYazimi> jetIkizi(db::Database& vt);

// Writes the twin of the database file at `kaynak` to `hedef`.
void jetIkiziYaz(const QString& kaynak, const QString& hedef, const JetDosyaSecenekleri& secenekler = {});

} // namespace nuvri::test
