// The end of every benchmark program's main(): runs the benchmarks the command line names, then
// closes every database the program opened. The caller makes its Qt application first, or lets
// pencereliBenchmarklariCalistir make a Widgets one.
#pragma once

#include "bench/support/Bellek.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/browser/WebBrowser.h"
#include "platform/ui/ScriptedDialogs.h"

#include <QApplication>
#include <QLocale>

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

// The whole main() of a benchmark program with windows: offscreen unless the environment says
// otherwise, a Qt Widgets application in Turkish, scripted dialogs (no message may stop a
// benchmark; one that counts messages scopes its own), then the benchmarks.
// With `bellekIsleri`, a program started as a measuring child (bench/support/Bellek.h) runs
// its work instead of the benchmarks.
inline int pencereliBenchmarklariCalistir(int argc, char** argv,
                                          const std::map<std::string, BellekIsi>& bellekIsleri = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    browser::WebBrowser::PrepareApplication();
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    if (const auto cocuk = BellekCocuguysaCalistir(argc, argv, bellekIsleri))
        return *cocuk;
    return benchmarklariCalistir(argc, argv);
}

} // namespace nuvri::bench
