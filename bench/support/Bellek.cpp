// Peak memory in a process of its own, and growth between the sizes of a run.
#include "bench/support/Bellek.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <cstdio>
#include <cstring>

namespace nuvri::bench {

namespace {

// The first (smallest) size measured under a name in this run: its size, own share and peak.
struct IlkOlcu {
    int boyut = 0;
    double kendi = 0;
    double tepe = 0;
};

std::map<std::string, IlkOlcu>& ilkOlculer()
{
    static std::map<std::string, IlkOlcu> m;
    return m;
}

} // namespace

double TepeBellekMb()
{
    // VmHWM and not getrusage's maximum: Linux carries that one over an exec, so a child
    // started by a large parent would report the parent's size.
    QFile durum(QStringLiteral("/proc/self/status"));
    if (!durum.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& satir : durum.readAll().split('\n'))
        if (satir.startsWith("VmHWM:"))
            return satir.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

std::optional<int> BellekCocuguysaCalistir(int argc, char** argv,
                                           const std::map<std::string, BellekIsi>& isler)
{
    if (argc < 4 || std::strcmp(argv[1], kBellekArgumani) != 0)
        return std::nullopt;
    const auto is = isler.find(argv[2]);
    if (is == isler.end())
        return 2;
    is->second(std::atoi(argv[3]));
    std::printf("tepe_mb %.3f\n", TepeBellekMb());
    std::fflush(stdout);
    return 0;
}

double CocukTepesiMb(const QString& is, int boyut)
{
    QProcess p;
    p.setProgram(QCoreApplication::applicationFilePath());
    p.setArguments({QString::fromLatin1(kBellekArgumani), is, QString::number(boyut)});
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start();
    if (!p.waitForFinished(30 * 60 * 1000) || p.exitStatus() != QProcess::NormalExit ||
        p.exitCode() != 0)
        return 0;
    for (const QByteArray& satir : p.readAllStandardOutput().split('\n'))
        if (satir.startsWith("tepe_mb "))
            return satir.mid(8).trimmed().toDouble();
    return 0;
}

void BellekOlc(benchmark::State& state, const std::string& ad, const QString& is, int boyut)
{
    double kurulum = 0;
    double toplam = 0;
    for (auto _ : state) {
        kurulum = CocukTepesiMb(QStringLiteral("kurulum"), boyut);
        toplam = CocukTepesiMb(is, boyut);
        if (kurulum <= 0 || toplam <= 0)
            state.SkipWithError("a measuring child failed");
    }
    const double kendi = toplam - kurulum;
    state.counters["setup_mb"] = kurulum;
    state.counters["peak_mb"] = toplam;
    state.counters["own_mb"] = kendi;
    state.counters["size"] = boyut;
    const auto ilk = ilkOlculer().find(ad);
    if (ilk == ilkOlculer().end() || boyut <= ilk->second.boyut) {
        ilkOlculer()[ad] = {boyut, kendi, toplam};
        return;
    }
    if (ilk->second.kendi > 0)
        state.counters["growth"] = kendi / ilk->second.kendi;
    if (ilk->second.tepe > 0)
        state.counters["peak_growth"] = toplam / ilk->second.tepe;
}

} // namespace nuvri::bench
