// A school year through the insurance-day engine: 2,000 students, twelve months, a tenth of
// the students with an earlier workplace beside the current one (two periods a month), on a
// year database built once in a temporary folder. One iteration recomputes every student's
// month for the twelve months as the month recompute does (settings once per month, one
// transaction around the month's run, one savepoint per student). Its reference is the same
// SQL, recorded from one such year with the values bound to it, replayed on the bare engine
// (each statement prepared once); both start from a copy of the same file.
//
// The whole-year rebuild of the insurance rows does the same work plus finding each
// student's attendance rows. Its floor is the same: its SQL recorded and replayed on the bare
// engine on a copy of the same file, which must leave the same rows as the rebuild; it must stay
// within 1.5 times that floor, else it reports an error. Beside it, the rebuild over the engine's
// year as measured in the same run (the engine's benchmark runs first).
#include "bench/support/BenchMain.h"
#include "bench/support/OrnekOkul.h"
#include "bench/support/PairedRatio.h"
#include "bench/support/SqlKaydi.h"
#include "bench/support/SqlTabani.h"
#include "core/schema/Templates.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "insurance/monthtools/SgkSatirYenileme.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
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
        VeritabaniKapat();
        m_ornek = m_klasor.filePath(QStringLiteral("ornek.mdb"));
        QFile::copy(YilVeritabaniYolu(), m_ornek);
        o.gIslemYili = 2023;
        o.gIslemAyi = 9;
    }
    const std::vector<bench::OrnekOgrenci>& ogrenciler() const { return m_ogrenciler; }

    // The year database as it was made, again; with `ac`, open as the working one.
    void yenidenKur(bool ac)
    {
        VeritabaniKapat();
        QFile::remove(YilVeritabaniYolu());
        QFile::copy(m_ornek, YilVeritabaniYolu());
        if (ac) {
            VeritabaniAc();
            SabitBilgileriYukle();
        }
    }

private:
    QTemporaryDir m_klasor;
    QString m_ornek;
    std::vector<bench::OrnekOgrenci> m_ogrenciler;
};

Okul& okul()
{
    static Okul o;
    return o;
}

struct YilSonucu {
    int donemler = 0;
    int hatalar = 0;
};

// Every student's twelve months, as the month recompute runs them; the seconds it takes.
double okulYili(YilSonucu& sonuc)
{
    const std::vector<bench::OrnekOgrenci>& ogrenciler = okul().ogrenciler();
    SigortaHesabi& h = sigortaHesabi();
    sonuc = {};
    return bench::secondsOf([&] {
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
                const SGKOgrenciAySonucu s = OgrenciAyiniHesapla();
                sonuc.donemler += static_cast<int>(s.donemler.size());
                sonuc.hatalar += static_cast<int>(s.kayitHatalari.size()) + (s.yazildi ? 0 : 1);
            }
            islem.commit();
        }
    });
}

// Seconds of the engine's year, as last measured.
double& motorYiliSuresi()
{
    static double saniye = 0;
    return saniye;
}

void BM_OkulYiliHesabi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    YilSonucu sonuc;

    // The statements of one year, with their values.
    okul().yenidenKur(true);
    bench::SqlKaydi kayit;
    kayit.baslat(ogrenciDb(), 0);
    okulYili(sonuc);
    kayit.durdur();

    bool oynandi = true;
    double satirlar = 0;
    const auto satirSayisi = [] {
        return ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toDouble();
    };
    bench::pairedRatio(
        state,
        [&] {
            okul().yenidenKur(true);
            const double saniye = okulYili(sonuc);
            satirlar = satirSayisi();
            motorYiliSuresi() = saniye;
            return saniye;
        },
        [&] {
            okul().yenidenKur(false);
            sqlite3* yil = nullptr;
            sqlite3_open_v2(YilVeritabaniYolu().toUtf8().constData(), &yil, SQLITE_OPEN_READWRITE,
                            nullptr);
            db::registerTurkishFunctions(yil);
            const double saniye = bench::secondsOf([&] {
                oynandi = kayit.oynat({{0, yil}}) && oynandi;
            });
            sqlite3_close(yil);
            return saniye;
        });
    VeritabaniAc(); // the file the last replay wrote
    if (!oynandi || satirSayisi() != satirlar)
        state.SkipWithError("the recorded statements could not be replayed to the same rows");
    state.counters["statements"] = double(kayit.komutSayisi());
    state.counters["periods"] = sonuc.donemler;
    state.counters["failures"] = sonuc.hatalar;
    state.counters["rows"] = satirlar;
}

// The rebuild window's work over the same school, working month August 2024: the twelve
// months for every student, each time from the school as it was made, against the same
// rebuild's SQL recorded and replayed on the bare engine from the same state (a copy of its own),
// which must leave the same rows; beside it, the rebuild over the engine's year measured by the
// first benchmark ("engine_year_ratio").
void BM_YilYenileme(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    okul().yenidenKur(true);
    oturum().gIslemYili = 2024;
    oturum().gIslemAyi = 8;
    SabitBilgileriYukle();
    bench::SqlTabani taban(bench::BaglamDosyalari());
    SgkYenilemeSonucu sonuc;
    const auto yenile = [&] {
        dialoglar.queueAnswer(ui::Answer::Yes);
        sonuc = SgkSatirlariniMotorlaYenile(true);
    };
    taban.kaydet(yenile);
    bench::pairedRatio(
        state,
        [&] {
            taban.programiGeriAl();
            return bench::secondsOf(yenile);
        },
        [&] { return taban.oynat(); });
    state.counters["student_months"] = sonuc.yenilenenAy;
    state.counters["failures"] = static_cast<double>(sonuc.hatalar.size());
    if (motorYiliSuresi() > 0)
        state.counters["engine_year_ratio"] =
            state.counters["subject_ms"] / 1000 / motorYiliSuresi();
    if (sonuc.yenilenenAy != kOgrenciSayisi * kAySayisi)
        state.SkipWithError("the rebuild did not cover every student-month");
    else if (taban.denetle(state, true))
        bench::sinirDenetle(
            state, 1.5,
            "the rebuild takes more than 1.5 times its SQL replayed on the bare engine");
}

} // namespace

BENCHMARK(BM_OkulYiliHesabi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_YilYenileme)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
