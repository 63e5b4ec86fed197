// A figure taken as a ratio in one run: the subject and its reference run in turn, once each per
// iteration, so both see the same machine at the same moment. The benchmark's time is the
// subject's; the counters give the reference's median ("reference_ms"), the subject's median
// ("subject_ms") and the median of the ratios subject/reference taken pair by pair ("ratio").
// Register such a benchmark with ->UseManualTime(). Beside it, the same counters for a subject
// and floor timed by one call, and the growth of a subject between two sizes (1x and 5x).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace nuvri::bench {

// Seconds `work` takes.
inline double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A clock in seconds, for a figure that is not wall time (bench::IslemciZamani).
using Saat = std::function<double()>;
inline double DuvarSaati()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// `subject` and `reference` each return the seconds of the work they time (so each can leave
// its own preparation, such as copying a file, out of the figure).
inline void pairedRatio(benchmark::State& state, const std::function<double()>& subject,
                        const std::function<double()>& reference)
{
    std::vector<double> subjects;
    std::vector<double> references;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double s = subject();
        const double r = reference();
        state.SetIterationTime(s);
        subjects.push_back(s);
        references.push_back(r);
        if (r > 0)
            ratios.push_back(s / r);
    }
    state.counters["subject_ms"] = median(subjects) * 1000;
    state.counters["reference_ms"] = median(references) * 1000;
    state.counters["ratio"] = median(ratios);
}

// Ends the benchmark with `iletisi` and its figures when the median ratio is above `sinir`.
inline void sinirDenetle(benchmark::State& state, double sinir, const std::string& iletisi)
{
    if (state.counters["ratio"] > sinir)
        state.SkipWithError((iletisi + " (ratio " + std::to_string(state.counters["ratio"].value) +
                             ": " + std::to_string(state.counters["subject_ms"].value) +
                             " ms against " + std::to_string(state.counters["reference_ms"].value) +
                             " ms)")
                                .c_str());
}

// The seconds of one run of a subject and of its floor on the same work (the floor often drawing
// what the subject made, so both come from one call).
struct IkiSure {
    double konu = 0;
    double taban = 0;
};

// pairedRatio for a subject and floor timed by one call per iteration.
inline void tabanaKarsi(benchmark::State& state, const std::function<IkiSure()>& olc)
{
    std::vector<double> subjects;
    std::vector<double> references;
    std::vector<double> ratios;
    for (auto _ : state) {
        const IkiSure s = olc();
        state.SetIterationTime(s.konu);
        subjects.push_back(s.konu);
        references.push_back(s.taban);
        if (s.taban > 0)
            ratios.push_back(s.konu / s.taban);
    }
    state.counters["subject_ms"] = median(subjects) * 1000;
    state.counters["reference_ms"] = median(references) * 1000;
    state.counters["ratio"] = median(ratios);
}

// The growth of a piece of work from 1x to a larger size, taken pair by pair in one run: each
// iteration runs `olc(1)` and then `olc(boyut)`, each giving the seconds of the subject and of
// its floor at that size. "growth" is the median of the subject's ratios larger/1x,
// "floor_growth" that of the floor's, and "subject_1x_ms" and "subject_ms" the subject's medians.
// Register it with ->UseManualTime(); the benchmark's time is the larger size's subject.
inline void buyumeOlc(benchmark::State& state, int boyut,
                      const std::function<IkiSure(int boyut)>& olc)
{
    std::vector<double> buyume;
    std::vector<double> tabanBuyumesi;
    std::vector<double> birKat;
    std::vector<double> buyuk;
    for (auto _ : state) {
        const IkiSure bir = olc(1);
        const IkiSure n = olc(boyut);
        state.SetIterationTime(n.konu);
        birKat.push_back(bir.konu);
        buyuk.push_back(n.konu);
        if (bir.konu > 0)
            buyume.push_back(n.konu / bir.konu);
        if (bir.taban > 0)
            tabanBuyumesi.push_back(n.taban / bir.taban);
    }
    state.counters["size"] = boyut;
    state.counters["growth"] = median(buyume);
    state.counters["floor_growth"] = median(tabanBuyumesi);
    state.counters["subject_1x_ms"] = median(birKat) * 1000;
    state.counters["subject_ms"] = median(buyuk) * 1000;
}

// One run of a piece of work at a size (1 or 5) against its floor; `farkli` is set when the run
// made other pages than it should.
using BoyuttaOlcu = std::function<IkiSure(int boyut, bool& farkli)>;

// tabanaKarsi over `olc` at the benchmark's size (its first argument), with the counter "size";
// when a run made other pages, the benchmark ends with `hata` and the answer is false. With a
// limit, a median ratio above it ends the benchmark with `sinirIletisi` and the figures.
inline bool boyuttaTabanaKarsi(benchmark::State& state, const BoyuttaOlcu& olc, const char* hata,
                               double sinir = 0, const char* sinirIletisi = nullptr)
{
    const int boyut = static_cast<int>(state.range(0));
    bool farkli = false;
    tabanaKarsi(state, [&] { return olc(boyut, farkli); });
    state.counters["size"] = boyut;
    if (farkli)
        state.SkipWithError(hata);
    else if (sinir > 0 && state.counters["ratio"] > sinir)
        state.SkipWithError((std::string(sinirIletisi) + " (ratio " +
                             std::to_string(state.counters["ratio"].value) + ": " +
                             std::to_string(state.counters["subject_ms"].value) + " ms against " +
                             std::to_string(state.counters["reference_ms"].value) + " ms)")
                                .c_str());
    return !farkli;
}

// buyumeOlc from 1x to 5x over `olc`; when a run made other pages, the benchmark ends with `hata`.
inline void besKatBuyume(benchmark::State& state, const BoyuttaOlcu& olc, const char* hata)
{
    bool farkli = false;
    buyumeOlc(state, 5, [&](int boyut) { return olc(boyut, farkli); });
    if (farkli)
        state.SkipWithError(hata);
}

} // namespace nuvri::bench
