// The end of every benchmark program's main(): runs the benchmarks the command line names, then
// closes every database the program opened. The caller makes its Qt application first, or lets
// pencereliBenchmarklariCalistir make a Widgets one.
#pragma once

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
inline int pencereliBenchmarklariCalistir(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    browser::WebBrowser::PrepareApplication();
    QApplication uygulama(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    return benchmarklariCalistir(argc, argv);
}

} // namespace nuvri::bench
