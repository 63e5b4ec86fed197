// The data check of 2,000 students and the search over ten year databases, each against one
// plain read of the same rows in the same run.
//
// The data check reads the definitions, then every student with the columns the grid shows,
// and checks field, branch, class, workplace and entry date of each. Its plain read runs the
// same SELECT and copies the values out. It must stay within two and a half times its plain
// read.
//
// The search (BM_OkullardaArama/1 and /5) visits ten schools of one school year of 2,000
// students each (1x) or 10,000 (5x), switching the working school to each in turn, looks for a
// surname that a tenth of the students of each school carry, and brings the user's school back
// (its databases and settings). Its plain read opens the ten files one after the other on the
// bare layer and runs the same condition, then opens the user's year database and
// Kurum.mdb again and reads the settings row. It must stay within one and a half times its
// plain read, at either size.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "core/schema/Templates.h"
#include "core/settings/SabitBilgiler.h"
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

constexpr int kOgrenciSayisi = 2000; // at 1x
constexpr int kOkulSayisi = 10;
constexpr double kSinir = 2.5;
constexpr double kAramaSiniri = 1.5;

void ogrencileriYaz(db::Database& db, int okul, int ogrenciSayisi)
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
    for (int i = 0; i < ogrenciSayisi; ++i)
        db.execute(
            QStringLiteral(
                "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, "
                "Ogr_Sinif, Ogr_Bolum_Adi, Ogr_Dali, Ogr_calistigi_isyerinin_adi, "
                "Ogr_calistigi_ise_giris_tarihi, Ogr_Cinsiyeti, Ogr_Yasi) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E', '16')"),
            {QString::number(1000 + i).rightJustified(10, u' '), QStringLiteral("Ad%1").arg(i),
             i % 10 == 0 ? QStringLiteral("IŞIK") : QStringLiteral("Soyad%1").arg(i),
             QString::number(20000000000LL + okul * 100000 + i),
             i % 7 ? QStringLiteral("11A") : QStringLiteral("99"),
             i % 5 ? QStringLiteral("Bilişim") : QStringLiteral("Tarih"), QStringLiteral("Web"),
             i % 9 ? QStringLiteral("İŞLETME %1").arg(i % 40) : QString(),
             i % 11 ? QStringLiteral("16092024") : QString()});
    islem.commit();
}

// Ten schools of one school year, each of 2,000 students times the size.
class Kurulum {
public:
    explicit Kurulum(int boyut)
        : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("toplu-bakim")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        const QString yil = oturum().gDersYili;
        VeritabaniKapat();
        for (int okul = 1; okul <= kOkulSayisi; ++okul) {
            const QString yol = YilVeritabaniYolu(QString::number(okul), yil);
            if (okul > 1)
                schema::YeniYilVeritabani(yol);
            db::Database d = db::Database::open(yol);
            ogrencileriYaz(d, okul, kOgrenciSayisi * boyut);
        }
        VeritabaniAc();
        kurumDb().execute(QStringLiteral("DELETE FROM Okullar"));
        for (int okul = 1; okul <= kOkulSayisi; ++okul)
            kurumDb().execute(
                QStringLiteral(
                    "INSERT INTO Okullar (OkulNo, OkulAdi, OkulDersYili) VALUES (?, ?, ?)"),
                {QString::number(okul), QStringLiteral("OKUL %1").arg(okul), yil});
        SabitBilgileriYukle();
    }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

private:
    QTemporaryDir m_klasor;
};

const Kurulum& kurulum(int boyut = 1)
{
    return bench::BoyuttakiOkul<Kurulum>(boyut);
}

void siniriDenetle(benchmark::State& state)
{
    if (state.counters["ratio"] > kSinir) {
        static std::string neden;
        neden = "more than two and a half times the plain read: ratio " +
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

// The plain way of the search: the ten files read in turn with the same condition, then the
// user's school opened again with its settings row read, as the search ends.
double duzArama(int& bulunan)
{
    bulunan = 0;
    return bench::secondsOf([&] {
        QStringList degerler;
        for (int okul = 1; okul <= kOkulSayisi; ++okul) {
            db::Database d =
                db::Database::open(YilVeritabaniYolu(QString::number(okul), oturum().gDersYili),
                                   db::OpenMode::ReadOnly);
            for (const QVariantList& r :
                 d.rows(QStringLiteral(
                            "SELECT Ogr_Numarasi, Ogr_Mernis, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif FROM "
                            "OgrenciBilgisi WHERE trim(coalesce(Ogr_Soyadi, '')) COLLATE TR = ? "
                            "ORDER BY rowid"),
                        {QStringLiteral("ışık")})) {
                for (const QVariant& v : r)
                    degerler << v.toString().trimmed();
                ++bulunan;
            }
        }
        db::Database yil = db::Database::open(YilVeritabaniYolu(), db::OpenMode::ReadOnly);
        db::Database kurum = db::Database::open(KurumVeritabaniYolu(), db::OpenMode::ReadOnly);
        for (const QVariantList& r : yil.rows(QStringLiteral("SELECT * FROM SABIT_BILGILER")))
            for (const QVariant& v : r)
                degerler << v.toString();
        benchmark::DoNotOptimize(degerler);
    });
}

bench::IkiSure arama(int boyut, bool& farkli)
{
    kurulum(boyut);
    AramaIstegi istek;
    istek.soyadi = QStringLiteral("ışık");
    int bulunan = 0;
    int duzBulunan = 0;
    bench::IkiSure s;
    s.konu =
        bench::secondsOf([&] { bulunan = static_cast<int>(OgrenciAra(istek).ogrenciler.size()); });
    s.taban = duzArama(duzBulunan);
    const int beklenen = kOkulSayisi * kOgrenciSayisi * boyut / 10;
    farkli = farkli || bulunan != beklenen || duzBulunan != beklenen ||
             oturum().gOkulNo != QStringLiteral("1");
    return s;
}

void BM_OkullardaArama(benchmark::State& state)
{
    bench::boyuttaTabanaKarsi(state, arama,
                              "the search did not find every student, or did not come back",
                              kAramaSiniri, "more than one and a half times the plain read");
}
BENCHMARK(BM_OkullardaArama)
    ->Arg(1)
    ->Arg(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ScriptedDialogs diyaloglar;
    ui::ScopedDialogs kapsam(diyaloglar);
    return bench::benchmarklariCalistir(argc, argv);
}
