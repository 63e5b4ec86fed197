// A table of a Jet source as its catalogue describes it: what the helper process lists and the
// in-process reader (JetKaynagi) hands its callers. Kept apart so that the helper's side
// (JetDosyasi, the catalogue text) knows nothing of the reader.
#pragma once

#include "platform/db/Definitions.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri::jet {

// A table of the source: its name and columns, typed as the copy holds them (Yes/No, Byte,
// Integer, Long, Currency, Single, Double, Date/Time, Text with its size, Memo; a GUID is
// Text(38), a scaled decimal Double). Binary and OLE columns are not copied.
struct JetTablosu {
    QString ad;
    std::vector<db::FieldDef> alanlar;
    qint64 satirSayisi = 0; // as the table definition states it
    QStringList kopyalanmayanlar; // the binary and OLE columns, in the table's order
};

} // namespace nuvri::jet
