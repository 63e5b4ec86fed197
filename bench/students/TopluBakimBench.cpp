// The data check of 2,000 students and the search over ten year databases, each against one
// plain read of the same rows in the same run (pairedRatio). Either must stay within four
// times its plain read, else it reports an error.
//
// The data check reads the definitions, then every student with the columns the grid shows,
// and checks field, branch, class, workplace and entry date of each. Its plain read runs the
// same SELECT and copies the values out.
//
// The search visits ten schools of one school year (each switch closes and opens the
// databases and reloads the school's settings) and looks for a surname that 200 students of
// each school carry. Its plain read opens the ten files one after the other and runs the same
// condition.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/ui/ScriptedDialogs.h"
#include "students/bulk/OgrenciArama.h"
#include "students/bulk/OgrenciBilgiKontrol.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <string>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 2000;
constexpr int kOkulSayisi = 10;
constexpr double kSinir = 4.0;

void ogrencileriYaz(db::Database& db, int okul)
{
    db::Transaction islem(db);
    for (int i = 0; i < 40; ++i)
        db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi) VALUES (?)"),
                   {QStringLiteral("İŞLETME %1").arg(i)});
    db.execute(QStringLiteral(
        "INSERT INTO Alanlar (Alan_Adi) VALUES ('Bilişim'), ('Makine'), ('Elektrik')"));
    db.execute(QStringLiteral("INSERT INTO Dallar (Dal_Adi) VALUES ('Web'), ('Torna'), ('Pano')"));
    db.execute(QStringLiteral(
        "INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye) VALUES ('11A', '11'), ('12A', '12')"));
    for (int i = 0; i < kOgrenciSayisi; ++i)
        db.execute(
            QStringLiteral(
                "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, "
                "Ogr_Sinif, Ogr_Bolum_Adi, Ogr_Dali, Ogr_calistigi_isyerinin_adi, "
                "Ogr_calistigi_ise_giris_tarihi, Ogr_Cinsiyeti, Ogr_Yasi) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E', '16')"),
            {QString::number(1000 + i).rightJustified(10, u' '), QStringLiteral("Ad%1").arg(i),
             i % 10 == 0 ? QStringLiteral("IŞIK") : QStringLiteral("Soyad%1").arg(i),
             QString::number(20000000000LL + okul * 10000 + i),
             i % 7 ? QStringLiteral("11A") : QStringLiteral("99"),
             i % 5 ? QStringLiteral("Bilişim") : QStringLiteral("Tarih"), QStringLiteral("Web"),
             i % 9 ? QStringLiteral("İŞLETME %1").arg(i % 40) : QString(),
             i % 11 ? QStringLiteral("16092024") : QString()});
    islem.commit();
}

class Kurulum {
public:
    Kurulum()
    {
        bench::BenchOkuluAc(m_klasor.path());
        const QString yil = oturum().gDersYili;
        VeritabaniKapat();
        for (int okul = 1; okul <= kOkulSayisi; ++okul) {
            const QString yol = YilVeritabaniYolu(QString::number(okul), yil);
            if (okul > 1)
                schema::YeniYilVeritabani(yol);
            db::Database d = db::Database::open(yol);
            ogrencileriYaz(d, okul);
        }
        VeritabaniAc();
        kurumDb().execute(QStringLiteral("DELETE FROM Okullar"));
        for (int okul = 1; okul <= kOkulSayisi; ++okul)
            kurumDb().execute(
                QStringLiteral(
                    "INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                {QString::number(okul), QStringLiteral("OKUL %1").arg(okul), yil});
    }

private:
    QTemporaryDir m_klasor;
};

Kurulum& kurulum()
{
    static Kurulum k;
    return k;
}

void siniriDenetle(benchmark::State& state)
{
    if (state.counters["ratio"] > kSinir) {
        static std::string neden;
        neden = "more than four times the plain read: ratio " +
                std::to_string(state.counters["ratio"].value) + ", plain read " +
                std::to_string(state.counters["reference_ms"].value) + " ms";
        state.SkipWithError(neden.c_str());
    }
}

void BM_BilgiKontrolu(benchmark::State& state)
{
    kurulum();
    int satir = 0;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                const KontrolTanimlari t = KontrolTanimlariniOku();
                satir = static_cast<int>(OgrencileriKontrolEt(t, false).size());
            });
        },
        [&] {
            return bench::secondsOf([&] {
                QStringList degerler;
                for (const QVariantList& r : ogrenciDb().rows(QStringLiteral(
                         "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Yasi, Ogr_Cinsiyeti, "
                         "Ogr_Bolum_Adi, Ogr_Dali, "
                         "Ogr_Sinif, Ogr_calistigi_isyerinin_adi, Ogr_calistigi_ise_giris_tarihi, "
                         "Ogr_calistigi_isden_ayrilis_tarihi, Ogr_Koordinator_Ogretmen FROM "
                         "OgrenciBilgisi "
                         "ORDER BY Ogr_Sinif, Ogr_Numarasi, _rowid_")))
                    for (const QVariant& v : r)
                        degerler << v.toString();
                benchmark::DoNotOptimize(degerler);
            });
        });
    if (satir != kOgrenciSayisi)
        state.SkipWithError("the check did not list every student");
    siniriDenetle(state);
}
BENCHMARK(BM_BilgiKontrolu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OkullardaArama(benchmark::State& state)
{
    kurulum();
    AramaIstegi istek;
    istek.soyadi = QStringLiteral("ışık");
    int bulunan = 0;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf(
                [&] { bulunan = static_cast<int>(OgrenciAra(istek).ogrenciler.size()); });
        },
        [&] {
            return bench::secondsOf([&] {
                QStringList degerler;
                for (int okul = 1; okul <= kOkulSayisi; ++okul) {
                    db::Database d = db::Database::open(
                        YilVeritabaniYolu(QString::number(okul), oturum().gDersYili),
                        db::OpenMode::ReadOnly);
                    for (const QVariantList& r :
                         d.rows(QStringLiteral("SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, "
                                               "Ogr_Soyadi, Ogr_Sinif FROM "
                                               "OgrenciBilgisi WHERE trim(coalesce(Ogr_Soyadi, "
                                               "'')) COLLATE TR = ? "
                                               "ORDER BY rowid"),
                                {QStringLiteral("ışık")}))
                        for (const QVariant& v : r)
                            degerler << v.toString();
                }
                benchmark::DoNotOptimize(degerler);
            });
        });
    if (bulunan != kOkulSayisi * kOgrenciSayisi / 10)
        state.SkipWithError("the search did not find every student");
    siniriDenetle(state);
}
BENCHMARK(BM_OkullardaArama)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ScriptedDialogs diyaloglar;
    ui::ScopedDialogs kapsam(diyaloglar);
    return bench::benchmarklariCalistir(argc, argv);
}
