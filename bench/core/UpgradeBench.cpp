// The year-database upgrade of a school with 2,000 students from the oldest single-file layout
// the run takes over (two attendance months per student with the older premium columns, the
// older definition lists, narrow name columns under their older indexes) to the current one:
// every schema step, the conversions and the rebuild of the monthly insurance rows. Its
// reference is a full rewrite of the same file (VACUUM INTO), the least any change of every
// table could cost; each iteration upgrades a fresh copy of the file and rewrites another.
// A second figure is the run over the database it leaves, which is current: what every school
// selection pays.
//
// With NUVRI_GUNCELLENMIS_DOSYA set, the file the last upgrade left is copied there, so that a
// change to the upgrade can be checked for an identical result (bench/core/yil_dokumu.py).
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "core/schema/Templates.h"
#include "core/schema/YilGuncelle.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/TurkishCollation.h"
#include "platform/ui/ScriptedDialogs.h"
#include "tests/core/schema/YilEskiDuzen.h"

#include <sqlite3.h>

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
    QString dosya(const QString& ad) const { return m_klasor.filePath(ad); }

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

double vacuumInto()
{
    const QString hedef = ornek().dosya(QStringLiteral("kopya.mdb"));
    QFile::remove(hedef);
    return bench::secondsOf([&] {
        sqlite3* vt = nullptr;
        sqlite3_open_v2(ornek().eski().toUtf8().constData(), &vt, SQLITE_OPEN_READWRITE, nullptr);
        db::registerTurkishFunctions(vt); // the indexes sort in Turkish order
        const QByteArray sql = "VACUUM INTO '" + hedef.toUtf8() + "'";
        if (sqlite3_exec(vt, sql.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_close(vt);
    });
}

void BM_EskiDuzenGuncelleme(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    ornek();
    bool tamam = true;
    bench::pairedRatio(
        state,
        [&] {
            eskiDosyayiKoy();
            return guncelle(tamam);
        },
        vacuumInto);
    if (!tamam)
        state.SkipWithError("the upgrade reported a failure");
    state.counters["ogrenci"] = kOgrenci;
    // The figure counts only for a sound file: its indexes must agree with its rows.
    if (!db::Database::open(YilVeritabaniYolu()).integrityOk())
        state.SkipWithError("the upgraded file fails the integrity check");
    const QString kopya = qEnvironmentVariable("NUVRI_GUNCELLENMIS_DOSYA");
    if (!kopya.isEmpty()) {
        QFile::remove(kopya);
        QFile::copy(YilVeritabaniYolu(), kopya);
    }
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
