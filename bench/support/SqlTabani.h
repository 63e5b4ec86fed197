// The plain-way floor of a piece of work that reads and writes the context's databases: the
// work's SQL recorded once (SqlKaydi, every connection it uses or opens), then replayed on the
// bare engine on copies of the files as they stood before the work (TabanDosyalari), in turn
// with the program's own run of the same work from the same state; after the measure, the
// program's files and the floor's must hold the same rows, so the floor cannot do less.
//
//     bench::SqlTabani taban(bench::BaglamDosyalari());
//     taban.kaydet([&] { work(); });
//     bench::pairedRatio(state, [&] { taban.programiGeriAl(); return secondsOf(work); },
//                        [&] { return taban.oynat(); });
//     if (!taban.ayni(fark)) ...
#pragma once

#include "bench/support/PairedRatio.h"
#include "bench/support/SqlKaydi.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace nuvri::bench {

// The databases of the working context: the year database and Kurum.mdb, where they exist.
QStringList BaglamDosyalari();

class SqlTabani {
public:
    // `dosyalar`: the databases the work uses, as they stand now (the first state).
    explicit SqlTabani(const QStringList& dosyalar);

    // Puts the program's files back in the first state: the context's databases closed, the
    // files copied back, the databases opened again.
    void programiGeriAl() const;
    // Records one run of `is` from the first state (the files put back first), then closes and
    // reopens the context's databases, so that no later run is recorded or slowed by the hook.
    void kaydet(const std::function<void()>& is);
    // The same, `hazirla` run first from the first state and left out of the record: the
    // untimed step each timed run of `is` starts with (the list a clerk types on, say), whose
    // SQL is no part of the work measured.
    void kaydet(const std::function<void()>& hazirla, const std::function<void()>& is);
    // One replay from the first state on the floor's copies; the seconds `saat` gives for it.
    // The connections that were open before the work (the year database, Kurum.mdb) are opened
    // before the clock starts, as the program had them open.
    double oynat(const Saat& saat = DuvarSaati);

    // Whether every replay went through (no statement failed, none left out unless `atlanabilir`)
    // and the program's files hold the same rows as the floor's (the tables of `haric` left
    // out); `fark` says what differs.
    bool ayni(QString& fark, bool atlanabilir = false, const QStringList& haric = {}) const;

    // Whether the program's files hold other rows than in the first state (the tables of `haric`
    // left out). A work that writes must: where its result equals the first state, a floor that
    // left out the writes would pass for the same.
    bool degisti(const QStringList& haric = {}) const;

    // A benchmark's checks of its floor after the measure: the counters "statements" (recorded),
    // "changed" and, with `atlanabilir`, "reader_statements" (left to the floor's other way);
    // false, the benchmark ended with the reason, when ayni() fails or, for a work that writes
    // (`yazar`), when the work changed nothing.
    bool denetle(benchmark::State& state, bool yazar, bool atlanabilir = false,
                 const QStringList& haric = {}) const;

    std::size_t komutSayisi() const { return m_kayit.komutSayisi(); }
    std::size_t atlananKomutSayisi() const { return m_kayit.atlananKomutSayisi(); }
    const TabanDosyalari& dosyalar() const { return m_dosyalar; }

private:
    TabanDosyalari m_dosyalar;
    SqlKaydi m_kayit;
    bool m_oynandi = true;
};

} // namespace nuvri::bench
