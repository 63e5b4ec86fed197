// The year-database upgrade of a school with 2,000 students from the oldest single-file layout
// the run takes over (two attendance months per student with the older premium columns, the
// older definition lists, narrow name columns under their older indexes) to the current one:
// every schema step, the conversions and the rebuild of the monthly insurance rows. Its floor is
// the same upgrade done the plain way: the run's SQL (every step's statements with their values,
// on the connection the upgrade opens), recorded once, replayed on the bare engine on a copy of
// the older file, which must leave the same catalogue, layout stamp and rows as the program's
// upgrade; each iteration upgrades a fresh copy of the file and replays on another. A second
// figure is the run over the database it leaves, which is current: what every school selection
// pays.
//
// With NUVRI_GUNCELLENMIS_DOSYA set, the file the last upgrade left is copied there, so that a
// change to the upgrade can be checked for an identical result (bench/core/yil_dokumu.py).
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "bench/support/SqlTabani.h"
#include "bench/support/VeriOzeti.h"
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

// The working context and one older-layout file, made once.
class Ornek {
public:
    Ornek()
    {
        test::yilGuncelleBaglamiKur(m_klasor.path());
        schema::YeniKurumVeritabani(KurumVeritabaniYolu());
        m_eski = m_klasor.filePath(QStringLiteral("eski.mdb"));
        test::yilEskiDuzenOlustur(m_eski);
        db::Database vt = db::Database::open(m_eski);
        test::yilEskiDuzenVerisiYaz(vt, kOgrenci, 2024);
    }
    const QString& eski() const { return m_eski; }

private:
    QTemporaryDir m_klasor;
    QString m_eski;
};

Ornek& ornek()
{
    static Ornek o;
    return o;
}

// A fresh copy of the older-layout file as the working school's year database.
void eskiDosyayiKoy()
{
    const QString yol = YilVeritabaniYolu();
    QFile::remove(yol);
    if (!QFile::copy(ornek().eski(), yol))
        std::abort();
}

double guncelle(bool& tamam)
{
    return bench::secondsOf([&] { tamam = schema::YilVeritabaniGuncelle().tamam() && tamam; });
}

// The layout stamp the file carries.
qint64 damga(const QString& yol)
{
    return db::Database::open(yol).scalar(QStringLiteral("PRAGMA user_version")).toLongLong();
}

void BM_EskiDuzenGuncelleme(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    ornek();
    eskiDosyayiKoy();
    bench::SqlTabani taban(bench::BaglamDosyalari());
    bool tamam = true;
    // The upgrade starts with the school's databases closed, as a selection leaves them.
    taban.kaydet([] { VeritabaniKapat(); }, [&] { guncelle(tamam); });
    bench::pairedRatio(
        state,
        [&] {
            taban.programiGeriAl();
            VeritabaniKapat();
            return guncelle(tamam);
        },
        [&] { return taban.oynat(); });
    state.counters["ogrenci"] = kOgrenci;
    if (!tamam) {
        state.SkipWithError("the upgrade reported a failure");
        return;
    }
    // The figure counts only for a sound file: its indexes must agree with its rows.
    if (!db::Database::open(YilVeritabaniYolu()).integrityOk()) {
        state.SkipWithError("the upgraded file fails the integrity check");
        return;
    }
    const QString kopya = qEnvironmentVariable("NUVRI_GUNCELLENMIS_DOSYA");
    if (!kopya.isEmpty()) {
        QFile::remove(kopya);
        QFile::copy(YilVeritabaniYolu(), kopya);
    }
    // The floor must have made the same layout: the catalogue and its stamp, as well as the rows.
    const QString yil = taban.dosyalar().program(0);
    const QString duz = taban.dosyalar().taban(0);
    if (!(bench::VeritabaniOzeti(yil, true) == bench::VeritabaniOzeti(duz, true)) ||
        damga(yil) != damga(duz))
        state.SkipWithError("the floor did not leave the upgrade's catalogue");
    else if (taban.denetle(state, true))
        bench::sinirDenetle(state, 1.5,
                            "the upgrade takes more than 1.5 times its SQL on the bare engine");
}

void BM_GuncelVeritabani(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    ornek();
    eskiDosyayiKoy();
    bool tamam = true;
    guncelle(tamam);
    for (auto _ : state)
        state.SetIterationTime(guncelle(tamam));
    if (!tamam)
        state.SkipWithError("the upgrade reported a failure");
}

BENCHMARK(BM_EskiDuzenGuncelleme)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
BENCHMARK(BM_GuncelVeritabani)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
