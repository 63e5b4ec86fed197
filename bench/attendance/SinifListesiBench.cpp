// The class attendance list of 500 students over the fourteen months of the school year (7,000
// month rows), as a ratio to reading the same 7,000 rows with one query along the month rows'
// index, measured in pairs within each iteration on a school built once (in memory when
// /dev/shm is there). A median ratio above 1.5 is reported as an error.
#include "attendance/entry/DevamsizlikKurallari.h"
#include "attendance/lists/SinifDevamListesi.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "core/settings/DonemAyTablosu.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <string>

using namespace nuvri;

namespace {

// Both sides are checked against this number: 500 list rows for the program, and 500 times the 14
// months, 7,000 rows, for the plain read.
constexpr int kOgrenciSayisi = 500;

// The six X's at the end are the part QTemporaryDir replaces with a unique suffix, so two runs at
// once get separate folders.
QString gecici()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/nuvri-sinif-XXXXXX")
                                                     : QDir::tempPath() + QStringLiteral("/nuvri-sinif-XXXXXX");
}

class Okul {
public:
    // The order matters: the school year is committed and the settings loaded before doldur(),
    // which takes its years and months from donemAyTablosu().
    Okul() : m_klasor(gecici())
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        islem.commit();
        SabitBilgileriYukle();
        doldur();
    }
    const QList<ListeOgrencisi>& ogrenciler() const { return m_ogrenciler; }

private:
    void doldur()
    {
        db::Database& db = ogrenciDb();
        // One transaction spans all 7,500 inserts (500 students and 7,000 month rows), so the
        // setup does not pay for a commit per row.
        db::Transaction islem(db);
        const DonemAyTablosu& t = donemAyTablosu();
        const QString kodlar = QStringLiteral("XRİSKCYF");
        for (int i = 0; i < kOgrenciSayisi; ++i) {
            // i / 50 makes ten classes of 50, 11-A to 11-J: student 120 gives 2 and so 11-C.
            const ListeOgrencisi o{QString::number(1000 + i), QStringLiteral("Ad%1").arg(i),
                                   QStringLiteral("Soyad%1").arg(i), QStringLiteral("11-%1").arg(QChar(u'A' + i / 50))};
            // The stored number goes through DevamsizlikAnahtarNo here and in the month rows
            // below, so the two tables agree; the list entry keeps the plain number.
            db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif) "
                                      "VALUES (?, ?, ?, ?)"),
                       {DevamsizlikAnahtarNo(o.numara), o.adi, o.soyadi, o.sinif});
            // The month table is read from index 1 up to and including kAySayisi.
            for (int a = 1; a <= DonemAyTablosu::kAySayisi; ++a) {
                QString isletme(31, u' ');
                QString okul(31, u' ');
                // Eleven days are filled in each text, g = 0, 3, ... 30. The school's letter goes
                // one day later, and the modulo brings g = 30 back to index 0 instead of past the
                // end of the 31 characters.
                for (int g = 0; g < 31; g += 3) {
                    isletme[g] = kodlar.at((i + a + g) % kodlar.size());
                    okul[(g + 1) % 31] = kodlar.at((i + 2 * a + g) % kodlar.size());
                }
                db.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, "
                                          "d_isletme_devamsizlik, d_okul_devamsizlik) VALUES (?, ?, ?, ?, ?)"),
                           {QString::number(t.gYilKodu[a]), QString::number(t.gAyKodu[a]),
                            DevamsizlikAnahtarNo(o.numara), isletme, okul});
            }
            m_ogrenciler << o;
        }
        islem.commit();
    }

    QTemporaryDir m_klasor;
    QList<ListeOgrencisi> m_ogrenciler;
};

Okul& okul()
{
    static Okul o;
    return o;
}

void BM_SinifListesi(benchmark::State& state)
{
    // Fetched before the pairs start, so building the school on first use is not timed.
    const QList<ListeOgrencisi>& ogrenciler = okul().ogrenciler();
    int satir = 0;
    int okunan = 0;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                satir = SinifDevamListesiKur(ogrenciler, QStringLiteral("01.06.2024")).satirlar.size();
            });
        },
        [&] {
            return bench::secondsOf([&] {
                // Reset in each run, so the check after the pairs sees the count of one read and
                // not a running total.
                okunan = 0;
                qsizetype uzunluk = 0;
                for (const QVariantList& s : ogrenciDb().rows(
                         QStringLiteral("SELECT D_OgrNo, d_okul_devamsizlik, d_isletme_devamsizlik "
                                        "FROM Ogrenci_Devamsizlik ORDER BY D_Yil, D_Ay_Kod, D_OgrNo"))) {
                    // Both texts are turned into strings and measured, so the reference pays for
                    // fetching the codes too; DoNotOptimize keeps the sum alive.
                    uzunluk += s.at(1).toString().size() + s.at(2).toString().size();
                    ++okunan;
                }
                benchmark::DoNotOptimize(uzunluk);
            });
        });
    if (satir != kOgrenciSayisi || okunan != kOgrenciSayisi * DonemAyTablosu::kAySayisi)
        state.SkipWithError("the list or the reference did not cover every student and month");
    // Read only after pairedRatio has run, as the counter is its result.
    const double oran = state.counters["ratio"];
    if (oran > 1.5)
        state.SkipWithError(
            ("more than 1.5 times one indexed read of the rows: " + std::to_string(oran)).c_str());
}

}  // namespace

BENCHMARK(BM_SinifListesi)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
