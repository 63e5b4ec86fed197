// The school the benchmarks work on: school 1 of the school year 2023-2024 in a data root of
// the benchmark's own, with its settings row and the fourteen months of its school year
// (one daily wage, weekends off in the calendar).
#pragma once

#include <QString>

namespace nuvri::db {
class Database;
}

namespace nuvri::bench {

// The working context on the folder, a new year database and Kurum.mdb, both opened.
void BenchOkuluAc(const QString& klasor);
// The settings row and the fourteen months from September of `ilkYil` with their calendars,
// in the caller's transaction.
void BenchOkulYiliniYaz(db::Database& db, int ilkYil = 2023);

} // namespace nuvri::bench
