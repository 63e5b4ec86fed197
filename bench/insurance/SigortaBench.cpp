// A school year through the insurance-day engine: 2,000 students, twelve months, a tenth of
// the students with an earlier workplace beside the current one (two periods a month), on a
// year database built once in a temporary folder. One iteration recomputes every student's
// month for the twelve months as the month recompute does (settings once per month, one
// transaction around the month's run, one savepoint per student).
//
// The whole-year rebuild of the insurance rows does the same work plus finding each
// student's attendance rows; it must stay within twice the engine's year as measured in the
// same run (the engine's benchmark runs first), else it reports an error.
#include "bench/support/BenchOkulu.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/OgrenciAyHesabi.h"
#include "insurance/SGKAyarlari.h"
#include "insurance/SigortaHesabi.h"
#include "insurance/monthtools/SgkSatirYenileme.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>

#include <chrono>
#include <vector>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 2000;
constexpr int kAySayisi = 12;

struct Ogrenci {
    QString no;
    QString adi;
    QString soyadi;
    QString tc;
};

// The school: built once for the whole run of the benchmark.
class Okul {
public:
    Okul()
    {
        bench::BenchOkuluAc(m_klasor.path());
        OturumBilgisi& o = oturum();
        doldur();
        o.gIslemYili = 2023;
        o.gIslemAyi = 9;
        SabitBilgileriYukle();
    }
    const std::vector<Ogrenci>& ogrenciler() const { return m_ogrenciler; }

private:
    void doldur()
    {
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db);
        const QString kodlar = QStringLiteral("XRİSKCFUY");
        for (int i = 0; i < kOgrenciSayisi; ++i) {
            Ogrenci o{QString::number(1000 + i).rightJustified(10, u' '),
                      QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad%1").arg(i),
                      QStringLiteral("%1").arg(10000000000LL + i)};
            db.execute(QStringLiteral(
                           "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                           "Ogr_Mernis, ogr_calistigi_isyerinin_adi, ogr_calistigi_ise_giris_tarihi, "
                           "ogr_dogum_tarihi) VALUES (?, ?, ?, '11-A', ?, ?, '01092023', '15032007')"),
                       {o.no, o.adi, o.soyadi, o.tc, QStringLiteral("İŞLETME %1").arg(i % 150)});
            if (i % 10 == 0)
                db.execute(QStringLiteral(
                               "INSERT INTO Ogrenci_OncekiIsyerleri (OGRENCI_NUMARASI, TC_KIMLIK_NO, "
                               "ISLETME_ADI, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, ISTEN_CIKIS) "
                               "VALUES (?, ?, 'ÖNCEKİ İŞLETME', '20230901', '20240831', 1)"),
                           {o.no, o.tc});
            QDate gun(2023, 9, 1);
            for (int m = 0; m < kAySayisi; ++m, gun = gun.addMonths(1)) {
                QString isletme(31, u' ');
                QString okul(31, u' ');
                isletme[(i + m) % 28] = kodlar.at((i + m) % kodlar.size());
                okul[(i * 7 + m) % 28] = kodlar.at((i + 2 * m) % kodlar.size());
                db.execute(QStringLiteral(
                               "INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_Ay_Adi, D_OgrNo, "
                               "D_Ogr_Adi, D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik) "
                               "VALUES (?, ?, '', ?, ?, ?, ?, ?)"),
                           {QString::number(gun.year()), QString::number(gun.month()), o.no, o.adi,
                            o.soyadi, isletme, okul});
            }
            m_ogrenciler.push_back(o);
        }
        islem.commit();
    }

    QTemporaryDir m_klasor;
    std::vector<Ogrenci> m_ogrenciler;
};

Okul& okul()
{
    static Okul o;
    return o;
}

// Seconds per iteration of the engine's year, as last measured.
double& motorYiliSuresi()
{
    static double saniye = 0;
    return saniye;
}

void BM_OkulYiliHesabi(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    const std::vector<Ogrenci>& ogrenciler = okul().ogrenciler();
    SigortaHesabi& h = sigortaHesabi();
    int donemler = 0;
    int hatalar = 0;
    double toplam = 0;
    for (auto _ : state) {
        const auto basla = std::chrono::steady_clock::now();
        donemler = 0;
        hatalar = 0;
        QDate ay(2023, 9, 1);
        for (int m = 0; m < kAySayisi; ++m, ay = ay.addMonths(1)) {
            oturum().gIslemYili = ay.year();
            oturum().gIslemAyi = ay.month();
            SGKAyarlariniOku(QString());
            db::Transaction islem(ogrenciDb());
            for (const Ogrenci& o : ogrenciler) {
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
        toplam += std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count();
    }
    motorYiliSuresi() = toplam / static_cast<double>(state.iterations());
    state.counters["periods"] = donemler;
    state.counters["failures"] = hatalar;
    state.counters["rows"] = ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_SGK")).toDouble();
}

} // namespace

// The rebuild window's work over the same school, working month August 2024: the twelve
// months for every student.
void BM_YilYenileme(benchmark::State& state)
{
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    okul();
    oturum().gIslemYili = 2024;
    oturum().gIslemAyi = 8;
    SabitBilgileriYukle();
    SgkYenilemeSonucu sonuc;
    double toplam = 0;
    for (auto _ : state) {
        dialoglar.queueAnswer(ui::Answer::Yes);
        const auto basla = std::chrono::steady_clock::now();
        sonuc = SgkSatirlariniMotorlaYenile(true);
        toplam += std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count();
    }
    const double sure = toplam / static_cast<double>(state.iterations());
    state.counters["student_months"] = sonuc.yenilenenAy;
    state.counters["failures"] = static_cast<double>(sonuc.hatalar.size());
    if (sonuc.yenilenenAy != kOgrenciSayisi * kAySayisi)
        state.SkipWithError("the rebuild did not cover every student-month");
    if (motorYiliSuresi() > 0) {
        state.counters["engine_year_ratio"] = sure / motorYiliSuresi();
        if (sure > 2 * motorYiliSuresi())
            state.SkipWithError("the rebuild takes more than twice the engine's year");
    }
}

BENCHMARK(BM_OkulYiliHesabi)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_YilYenileme)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    TumVeritabanlariniKapat();
    return 0;
}
