// The workplace statistics and the student distribution on a school of 300 workplaces, 14 fields
// and 3,000 students, each against its reference taken in turn in the same run:
// - the wide statistics' result grid (300 workplaces × 14 fields, 1x; 1,500 workplaces and
//   15,000 students, 5x) against its plain way: one grouped query that computes the same
//   counts through the engine's C API, and the same texts (workplace, kind, staff and a
//   girls:boys count per field) set into a bare QTableWidget of the same size, emptied first:
//   within 1.5x at either size;
// - the student distribution of the 300 workplaces (1x) and of 1,500 with 15,000 students (5x)
//   against the same rows read the plain way (the workplaces in one SELECT, the counts in one
//   grouped query) and the same cells put into a bare QTableWidget: within 1.5x at both sizes.
// A figure past its limit reports an error.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzIzgara.h"
#include "bench/support/PairedRatio.h"
#include "core/settings/IsletmeKarti.h"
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
        const int isletmeSayisi = kIsletmeSayisi * boyut;
        for (int i = 0; i < isletmeSayisi; ++i)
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
                {QString::number(1000 + o), isletmeAdi(o % isletmeSayisi),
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
    // The counts by workplace and field: girls and boys.
    QHash<QString, std::pair<qint64, qint64>> calistir()
    {
        sqlite3_reset(komut);
        const QByteArray gun = kGun.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        sqlite3_bind_text(komut, 1, gun.constData(), static_cast<int>(gun.size()),
                          SQLITE_TRANSIENT);
        QHash<QString, std::pair<qint64, qint64>> sayilar;
        while (sqlite3_step(komut) == SQLITE_ROW)
            sayilar.insert(
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(komut, 0))) +
                    QChar(0x1f) +
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(komut, 1))),
                {sqlite3_column_int64(komut, 2), sqlite3_column_int64(komut, 3)});
        return sayilar;
    }
};

// The result grid the plain way: the grouped counts, then the same texts set into a bare
// QTableWidget emptied first, a cell at a time. The workplaces (name, kind letter, staff) and
// fields come as the window's grids show them.
struct DuzIzgara {
    struct Isletme {
        QString ad;
        QString tur;
        QString personel;
    };
    HamSayim ham;
    QTableWidget tablo;
    std::vector<Isletme> isletmeler;
    QStringList alanlar;

    void doldur()
    {
        const QHash<QString, std::pair<qint64, qint64>> sayilar = ham.calistir();
        tablo.setRowCount(0);
        tablo.setColumnCount(3 + static_cast<int>(alanlar.size()));
        tablo.setRowCount(1 + static_cast<int>(isletmeler.size()));
        for (int k = 0; k < alanlar.size(); ++k)
            tablo.setItem(0, 3 + k, new QTableWidgetItem(alanlar.at(k)));
        int satir = 1;
        for (const Isletme& is : isletmeler) {
            tablo.setItem(satir, 0, new QTableWidgetItem(is.ad));
            tablo.setItem(satir, 1, new QTableWidgetItem(is.tur));
            tablo.setItem(satir, 2, new QTableWidgetItem(is.personel));
            for (int k = 0; k < alanlar.size(); ++k) {
                const auto s = sayilar.value(is.ad + QChar(0x1f) + alanlar.at(k));
                tablo.setItem(satir, 3 + k,
                              new QTableWidgetItem(QString::number(s.first) + u':' +
                                                   QString::number(s.second)));
            }
            ++satir;
        }
    }
};

void hepsiniIsaretle(grid::SpreadGrid& g)
{
    for (int satir = 1; satir <= g.maxRows(); ++satir)
        g.setText(satir, 1, QStringLiteral("1"));
}

// Whether the result grid and the plain table hold the same texts (the grid's first row and
// columns 1 to 3 of it aside: the window writes its headings there).
bool ayniHucreler(const grid::SpreadGrid& izgara, const QTableWidget& tablo)
{
    if (izgara.maxRows() != tablo.rowCount() || izgara.maxCols() != tablo.columnCount())
        return false;
    for (int satir = 1; satir <= izgara.maxRows(); ++satir)
        for (int sutun = satir == 1 ? 4 : 1; sutun <= izgara.maxCols(); ++sutun) {
            const QTableWidgetItem* it = tablo.item(satir - 1, sutun - 1);
            if (!it || it->text() != izgara.text(satir, sutun))
                return false;
        }
    return true;
}

void BM_GenisIstatistikSonucIzgarasi(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    okul(boyut);
    isletme_ogrenci_istatistik2 w;
    hepsiniIsaretle(*w.v3());
    hepsiniIsaretle(*w.v1());
    DuzIzgara duz;
    for (int satir = 1; satir <= w.v1()->maxRows(); ++satir)
        duz.isletmeler.push_back({w.v1()->text(satir, 2), IsletmeTuruHarfi(w.v1()->text(satir, 3)),
                                  w.v1()->text(satir, 4)});
    for (int satir = 1; satir <= w.v3()->maxRows(); ++satir)
        duz.alanlar << w.v3()->text(satir, 3);
    const bool ayni = bench::boyuttaTabanaKarsi(
        state,
        [&](int, bool& farkli) {
            bench::IkiSure s;
            s.konu = bench::secondsOf([&] { w.SonucuDoldur(kGun); });
            s.taban = bench::secondsOf([&] { duz.doldur(); });
            farkli = farkli || !ayniHucreler(*w.Spr1(), duz.tablo);
            return s;
        },
        "the result grid and its plain table differ", 1.5,
        "the result grid takes more than 1.5 times its plain way");
    state.counters["rows"] = w.Spr1()->maxRows() - 1;
    state.counters["cells"] = (w.Spr1()->maxRows() - 1) * (w.Spr1()->maxCols() - 3);
    if (ayni && (w.Spr1()->maxRows() - 1 != kIsletmeSayisi * boyut ||
                 w.Spr1()->maxCols() - 3 != kAlanSayisi))
        state.SkipWithError("the result grid is not every workplace by 14 fields");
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
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);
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
