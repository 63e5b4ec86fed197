// A school year through the insurance-day engine: 2,000 students, twelve months, a tenth of
// the students with an earlier workplace beside the current one (two periods a month), on a
// year database built once in a temporary folder. One iteration recomputes every student's
// month for the twelve months as the month recompute does (settings once per month, one
// transaction around the month's run, one savepoint per student).
#include "bench/support/BenchMain.h"
#include "bench/support/OrnekOkul.h"
#include "core/schema/Templates.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

#include <vector>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 2000;
constexpr int kAySayisi = 12;

// The school: built once for the whole run of the benchmark.
class Okul {
public:
    Okul()
    {
        CalismaBaglamiKur(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gOkulNo = QStringLiteral("1");
        o.gOkulAdi = QStringLiteral("ATATÜRK MTAL");
        o.gDersYili = QStringLiteral("2023-2024");
        schema::YeniYilVeritabani(YilVeritabaniYolu());
        VeritabaniAc();
        m_ogrenciler = bench::ornekOkulYaz(ogrenciDb(), kOgrenciSayisi, 2023);
        o.gIslemYili = 2023;
        o.gIslemAyi = 9;
        SabitBilgileriYukle();
    }
    const std::vector<bench::OrnekOgrenci>& ogrenciler() const { return m_ogrenciler; }

private:
    QTemporaryDir m_klasor;
    std::vector<bench::OrnekOgrenci> m_ogrenciler;
};

Okul& okul()
{
    static Okul o;
    return o;
}

void BM_OkulYiliHesabi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    const std::vector<bench::OrnekOgrenci>& ogrenciler = okul().ogrenciler();
    SigortaHesabi& h = sigortaHesabi();
    int donemler = 0;
    int hatalar = 0;
    for (auto _ : state) {
        donemler = 0;
        hatalar = 0;
        QDate ay(2023, 9, 1);
        for (int m = 0; m < kAySayisi; ++m, ay = ay.addMonths(1)) {
            oturum().gIslemYili = ay.year();
            oturum().gIslemAyi = ay.month();
            SGKAyarlariniOku(QString());
            db::Transaction islem(ogrenciDb());
            for (const bench::OrnekOgrenci& o : ogrenciler) {
                h.gHesapOgrNo = o.no;
                h.gHesapOgrAdi = o.adi;
                h.gHesapOgrSoyadi = o.soyadi;
                h.gHesapOgrSinif = QStringLiteral("11-A");
                h.gHesapTcKimlikNo = o.tc;
                h.gHesapYil = QString::number(ay.year());
                h.gHesapAy = QString::number(ay.month());
                h.gHesapSurekliDevamsiz = 0;
                const SGKOgrenciAySonucu sonuc = OgrenciAyiniHesapla();
                donemler += static_cast<int>(sonuc.donemler.size());
                hatalar += static_cast<int>(sonuc.kayitHatalari.size()) + (sonuc.yazildi ? 0 : 1);
            }
            islem.commit();
        }
    }
    state.counters["periods"] = donemler;
    state.counters["failures"] = hatalar;
    state.counters["rows"] = ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toDouble();
}

} // namespace

BENCHMARK(BM_OkulYiliHesabi)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
