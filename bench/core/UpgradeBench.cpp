// The year-database upgrade of a school with 2,000 students from the oldest single-file layout
// the run takes over (two attendance months per student with the older premium columns, the
// older definition lists, narrow name columns under their older indexes) to the current one:
// every schema step, the conversions and the rebuild of the monthly insurance rows. Each
// iteration upgrades a fresh copy of the same file.
#include "core/schema/Templates.h"
#include "core/schema/YilGuncelle.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/core/schema/YilEskiDuzen.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace nuvri;

namespace {

constexpr int kOgrenci = 2000;

void BM_YilVeritabaniGuncelle(benchmark::State& state)
{
    QTemporaryDir klasor;
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    CalismaBaglamiKur(klasor.path());
    OturumBilgisi& o = oturum();
    o.gOkulNo = QStringLiteral("1");
    o.gDersYili = QStringLiteral("2024-2025");
    o.gIslemYili = 2025;
    o.gIslemAyi = 3;
    schema::YeniKurumVeritabani(KurumVeritabaniYolu());

    const QString ornek = klasor.filePath(QStringLiteral("eski.mdb"));
    test::yilEskiDuzenOlustur(ornek);
    {
        db::Database vt = db::Database::open(ornek);
        test::yilEskiDuzenVerisiYaz(vt, kOgrenci, 2024);
    }
    const QString yol = YilVeritabaniYolu();
    bool tamam = true;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(yol);
        QFile::copy(ornek, yol);
        state.ResumeTiming();
        const schema::YilGuncellemeSonucu s = schema::YilVeritabaniGuncelle();
        tamam = tamam && s.tamam();
    }
    if (!tamam)
        state.SkipWithError("the upgrade reported a failure");
    state.counters["ogrenci"] = kOgrenci;
}

BENCHMARK(BM_YilVeritabaniGuncelle)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
