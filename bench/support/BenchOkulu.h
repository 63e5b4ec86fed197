// The school the benchmarks work on: school 1 of the school year 2023-2024 in a data root of
// the benchmark's own, with its settings row and the fourteen months of its school year
// (one daily wage, weekends off in the calendar).
#pragma once

#include <QString>

#include <map>
#include <memory>

namespace nuvri::db {
class Database;
}

namespace nuvri::bench {

// A name pattern for QTemporaryDir in memory (/dev/shm) when the machine has it, else in the
// temporary folder: the measure is then the program's work and not the disk's.
QString BellekKlasoruSablonu(const QString& ad);
// The processor time of this thread, in seconds: other work on a shared machine does not count.
double IslemciZamani();

// The working context on the folder, a new year database and Kurum.mdb, both opened.
void BenchOkuluAc(const QString& klasor);
// Back to a school BenchOkuluAc made before (a benchmark with schools of two sizes): the
// databases of the current one closed, the context on the folder, its databases opened and its
// settings loaded.
void BenchOkulunaGec(const QString& klasor);
// The settings row and the fourteen months from September of `ilkYil` with their calendars,
// in the caller's transaction.
void BenchOkulYiliniYaz(db::Database& db, int ilkYil = 2023);

// The school of a benchmark at the size (made by `Okul(boyut)` the first time), made the working
// one (`etkinlestir()`) when a school of another size was.
template <typename Okul> const Okul& BoyuttakiOkul(int boyut)
{
    static std::map<int, std::unique_ptr<Okul>> okullar;
    static int etkin = 0;
    std::unique_ptr<Okul>& o = okullar[boyut];
    if (!o)
        o = std::make_unique<Okul>(boyut);
    else if (etkin != boyut)
        o->etkinlestir();
    etkin = boyut;
    return *o;
}

} // namespace nuvri::bench
