// A figure taken as a ratio in one run: the subject and its reference run in turn, once each per
// iteration, so both see the same machine at the same moment. The benchmark's time is the
// subject's; the counters give the reference's median ("reference_ms"), the subject's median
// ("subject_ms") and the median of the ratios subject/reference taken pair by pair ("ratio").
// Register such a benchmark with ->UseManualTime().
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

namespace nuvri::bench {

// Seconds `work` takes.
inline double secondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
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

} // namespace nuvri::bench
