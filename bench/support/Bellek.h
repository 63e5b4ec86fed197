// Peak memory of a piece of work, measured as the maximum resident size of a process of its
// own: the benchmark program starts itself once for the set-up alone and once for the set-up
// and the work, and the program's own share is the difference. A process per measure keeps
// what an earlier benchmark left in the allocator out of the figure.
#pragma once

#include <benchmark/benchmark.h>

#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace nuvri::bench {

// The maximum resident size of this process so far (VmHWM), in megabytes.
double TepeBellekMb();

// The argument that makes a benchmark program a measuring child: `program --bellek <ad> <boyut>`.
inline constexpr char kBellekArgumani[] = "--bellek";

// In main(), before the benchmarks: when the program was started as a measuring child, runs the
// named work of `isler` at the given size (after the caller's application object is made),
// writes its peak memory on standard output and gives the exit code; otherwise nothing.
// Each work takes the size; the set-up alone is the work named "kurulum" of the same table.
using BellekIsi = std::function<void(int boyut)>;
std::optional<int> BellekCocuguysaCalistir(int argc, char** argv,
                                           const std::map<std::string, BellekIsi>& isler);

// The peak of a child that runs `is` at `boyut`, in megabytes (0 when the child failed).
double CocukTepesiMb(const QString& is, int boyut);

// The counters of a memory benchmark: the set-up's peak, the peak with the work, the work's
// own share, and at a size above the first one measured under the same name in this run the
// growth over that one: of the work's own share ("growth") and of the whole peak
// ("peak_growth").
void BellekOlc(benchmark::State& state, const std::string& ad, const QString& is, int boyut);

} // namespace nuvri::bench
