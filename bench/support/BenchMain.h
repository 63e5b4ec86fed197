// The end of every benchmark program's main(): runs the benchmarks the command line names, then
// closes every database the program opened. The caller makes its Qt application first.
#pragma once

#include "core/startup/AcikVeritabanlari.h"

#include <benchmark/benchmark.h>

namespace nuvri::bench {

inline int benchmarklariCalistir(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TumVeritabanlariniKapat();
    return 0;
}

} // namespace nuvri::bench
