// A school for the benchmarks: its settings row, the fourteen wage and calendar rows of a school
// year, and students placed in workplaces with twelve months of attendance each (a tenth of them
// with an earlier workplace beside the current one).
#pragma once

#include "platform/db/Database.h"

#include <QDate>
#include <QString>

#include <vector>

namespace nuvri::bench {

struct OrnekOgrenci {
    QString no;
    QString adi;
    QString soyadi;
    QString tc;
};

// Writes the school into `db` (a year database of the current layout, empty), for the school year
// beginning in September of `ilkYil`, in one transaction.
std::vector<OrnekOgrenci> ornekOkulYaz(db::Database& db, int ogrenciSayisi, int ilkYil);

} // namespace nuvri::bench
