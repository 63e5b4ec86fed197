// The workplace statistics and the student distribution on a school of 300 workplaces, 14 fields
// and 3,000 students, each against its reference taken in turn in the same run:
// - the wide statistics' result grid (300 workplaces × 14 fields) against one grouped query
//   that computes the same counts through the engine's C API: within 3x;
// - the student distribution of the 300 workplaces (1x) and of 1,500 with 15,000 students (5x)
//   against the same rows read the plain way (the workplaces in one SELECT, the counts in one
//   grouped query) and the same cells put into a bare QTableWidget: within 1.5x at both sizes.
// A figure past its limit reports an error.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzIzgara.h"
#include "bench/support/PairedRatio.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/grid/SpreadGrid.h"
#include "workplaces/lists/DagilimFormlari.h"
#include "workplaces/lists/IsletmeIstatistigi.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <memory>

using namespace nuvri;

namespace {

constexpr int kIsletmeSayisi = 300;
constexpr int kAlanSayisi = 14;
constexpr int kOgrenciSayisi = 3000;
const QDate kGun(2025, 3, 10);

QString isletmeAdi(int i)
{
    return QStringLiteral("İŞLETME %1").arg(i, 3, 10, QLatin1Char('0'));
}

// The school at a size: 1x is 300 workplaces and 3,000 students, 5x five times both.
class Okul {
public:
    explicit Okul(int boyut)
        : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("isletme-listeleri")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db, 2024);
        for (int a = 0; a < kAlanSayisi; ++a)
            db.execute(QStringLiteral("INSERT INTO Alanlar (Alan_Adi) VALUES (?)"),
                       {QStringLiteral("ALAN %1").arg(a, 2, 10, QLatin1Char('0'))});
        const int isletmeler = kIsletmeSayisi * boyut;
        for (int i = 0; i < isletmeler; ++i)
            db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Telefon, "
                                      "K_Personel_Sayisi, K_isletme_Tipi) VALUES (?, ?, ?, ?, ?)"),
                       {isletmeAdi(i), QStringLiteral("Sanayi Sitesi %1. Blok").arg(i),
                        QStringLiteral("0312 444 %1").arg(1000 + i), 5 + i % 40,
                        QString::number(i % 2)});
        for (int o = 0; o < kOgrenciSayisi * boyut; ++o)
            db.execute(
                QStringLiteral(
                    "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                    "ogr_calistigi_isyerinin_adi, ogr_bolum_adi, ogr_cinsiyeti, "
                    "ogr_calistigi_isden_ayrilis_tarihi) VALUES (?, 'Ad', 'Soyad', ?, ?, ?, ?)"),
                {QString::number(1000 + o), isletmeAdi(o % isletmeler),
                 QStringLiteral("ALAN %1").arg((o / 7) % kAlanSayisi, 2, 10, QLatin1Char('0')),
                 o % 3 ? QStringLiteral("E") : QStringLiteral("K"),
                 o % 10 == 0 ? QStringLiteral("01012025") : QString()});
        islem.commit();
        SabitBilgileriYukle();
    }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

private:
    QTemporaryDir m_klasor;
};

const Okul& okul(int boyut = 1)
{
    return bench::BoyuttakiOkul<Okul>(boyut);
}

// The same counts as one grouped query through the C API, every row read.
struct HamSayim {
    sqlite3* baglanti = nullptr;
    sqlite3_stmt* komut = nullptr;

    HamSayim()
    {
        sqlite3_open_v2(YilVeritabaniYolu().toUtf8().constData(), &baglanti, SQLITE_OPEN_READONLY,
                        nullptr);
        db::registerTurkishFunctions(baglanti);
        sqlite3_prepare_v2(
            baglanti,
            "SELECT trim(coalesce(ogr_calistigi_isyerinin_adi, '')), trim(coalesce(ogr_bolum_adi, "
            "'')), "
            "SUM(trim(coalesce(ogr_cinsiyeti, '')) = 'K'), SUM(trim(coalesce(ogr_cinsiyeti, '')) = "
            "'E') "
            "FROM OgrenciBilgisi WHERE trim(coalesce(ogr_calistigi_isden_ayrilis_tarihi, '')) = '' "
            "OR "
            "substr(trim(ogr_calistigi_isden_ayrilis_tarihi), 5, 4) || "
            "substr(trim(ogr_calistigi_isden_ayrilis_tarihi), 3, 2) || "
            "substr(trim(ogr_calistigi_isden_ayrilis_tarihi), 1, 2) >= ? GROUP BY 1, 2",
            -1, &komut, nullptr);
    }
    ~HamSayim()
    {
        sqlite3_finalize(komut);
        sqlite3_close(baglanti);
    }
    // The number of (workplace, field) rows.
    int calistir()
    {
        sqlite3_reset(komut);
        const QByteArray gun = kGun.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        sqlite3_bind_text(komut, 1, gun.constData(), static_cast<int>(gun.size()),
                          SQLITE_TRANSIENT);
        int satir = 0;
        while (sqlite3_step(komut) == SQLITE_ROW) {
            benchmark::DoNotOptimize(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(komut, 0))));
            benchmark::DoNotOptimize(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(komut, 1))));
            benchmark::DoNotOptimize(sqlite3_column_int64(komut, 2) +
                                     sqlite3_column_int64(komut, 3));
            ++satir;
        }
        return satir;
    }
};

void hepsiniIsaretle(grid::SpreadGrid& g)
{
    for (int satir = 1; satir <= g.maxRows(); ++satir)
        g.setText(satir, 1, QStringLiteral("1"));
}

void BM_GenisIstatistikSonucIzgarasi(benchmark::State& state)
{
    okul();
    isletme_ogrenci_istatistik2 w;
    hepsiniIsaretle(*w.v3());
    hepsiniIsaretle(*w.v1());
    HamSayim ham;
    int hamSatir = 0;
    bench::pairedRatio(
        state, [&] { return bench::secondsOf([&] { w.SonucuDoldur(kGun); }); },
        [&] { return bench::secondsOf([&] { hamSatir = ham.calistir(); }); });
    state.counters["rows"] = w.Spr1()->maxRows() - 1;
    state.counters["cells"] = (w.Spr1()->maxRows() - 1) * (w.Spr1()->maxCols() - 3);
    if (w.Spr1()->maxRows() - 1 != kIsletmeSayisi || w.Spr1()->maxCols() - 3 != kAlanSayisi ||
        hamSatir == 0)
        state.SkipWithError("the result grid is not 300 workplaces by 14 fields");
    else if (state.counters["ratio"] > 3)
        state.SkipWithError("the result grid takes more than three times the grouped query");
}

// The student distribution's rows the plain way, prepared once on the bare engine: every
// workplace's row (all its columns, as the card reads them) in one SELECT, and the students of
// each workplace and field not left their workplace in the one grouped query the window runs too,
// every row read.
struct DuzDagilim {
    sqlite3* baglanti = nullptr;
    sqlite3_stmt* isletmeler = nullptr;
    sqlite3_stmt* sayimlar = nullptr;

    DuzDagilim()
    {
        sqlite3_open_v2(YilVeritabaniYolu().toUtf8().constData(), &baglanti, SQLITE_OPEN_READONLY,
                        nullptr);
        db::registerTurkishFunctions(baglanti);
        sqlite3_prepare_v2(baglanti, "SELECT * FROM isletme_Bilgisi ORDER BY K_Adi", -1,
                           &isletmeler, nullptr);
        sqlite3_prepare_v2(
            baglanti,
            "SELECT trim(coalesce(ogr_calistigi_isyerinin_adi, '')), trim(coalesce(ogr_bolum_adi, "
            "'')), "
            "SUM(trim(coalesce(ogr_cinsiyeti, '')) = 'K'), SUM(trim(coalesce(ogr_cinsiyeti, '')) = "
            "'E'), "
            "COUNT(*) FROM OgrenciBilgisi WHERE 1 AND "
            "trim(coalesce(ogr_calistigi_isden_ayrilis_tarihi, '')) = '' GROUP BY 1, 2",
            -1, &sayimlar, nullptr);
    }
    ~DuzDagilim()
    {
        sqlite3_finalize(isletmeler);
        sqlite3_finalize(sayimlar);
        sqlite3_close(baglanti);
    }
    // The rows (workplace and field) of the workplaces there are, and their students.
    std::pair<int, qint64> calistir()
    {
        QSet<QString> adlar;
        sqlite3_reset(isletmeler);
        while (sqlite3_step(isletmeler) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(isletmeler); ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(isletmeler, c));
            adlar.insert(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(isletmeler, 0)))
                    .trimmed());
        }
        std::pair<int, qint64> sonuc{0, 0};
        sqlite3_reset(sayimlar);
        while (sqlite3_step(sayimlar) == SQLITE_ROW) {
            const QString isletme =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(sayimlar, 0)));
            benchmark::DoNotOptimize(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(sayimlar, 1))));
            if (!adlar.contains(isletme))
                continue;
            ++sonuc.first;
            sonuc.second += sqlite3_column_int64(sayimlar, 4);
        }
        return sonuc;
    }
};

// The student distribution of every workplace (300 at 1x, 1,500 at 5x) against the same rows
// read the plain way (DuzDagilim) and the cells the window's grid showed put into a bare
// QTableWidget; the floor must have read the rows the grid shows (as many workplace-field rows,
// as many students).
void BM_OgrenciDagilimi(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    okul(boyut);
    isletme_listesi_dagilim w;
    w.txt_sinirlama()->setText(QStringLiteral("0"));
    w.Opt1()->setChecked(true);
    DuzDagilim duz;
    QTableWidget tablo;
    std::pair<int, qint64> okunan;
    bench::pairedRatio(
        state, [&] { return bench::secondsOf([&] { w.IsletmeGoster(); }); },
        [&] {
            const std::vector<QStringList> hucreler = bench::IzgaraMetinleri(*w.v1());
            return bench::secondsOf([&] { okunan = duz.calistir(); }) +
                   bench::DuzTabloyaYaz(tablo, hucreler);
        });
    qint64 ogrenci = 0;
    for (int r = 1; r <= w.v1()->maxRows(); ++r)
        ogrenci += w.v1()->text(r, 5).toLongLong();
    state.counters["size"] = boyut;
    state.counters["rows"] = w.v1()->maxRows();
    state.counters["students"] = double(ogrenci);
    if (w.v1()->maxRows() < kIsletmeSayisi * boyut)
        state.SkipWithError("not every workplace is in the distribution");
    else if (okunan.first != w.v1()->maxRows() || okunan.second != ogrenci)
        state.SkipWithError("the floor did not read the rows the distribution shows");
    else
        bench::sinirDenetle(
            state, 1.5,
            "the distribution takes more than 1.5 times its rows read plainly and a bare table");
}

} // namespace

BENCHMARK(BM_GenisIstatistikSonucIzgarasi)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(50);
BENCHMARK(BM_OgrenciDagilimi)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(50);

int main(int argc, char** argv)
{
    return bench::pencereliBenchmarklariCalistir(argc, argv);
}
