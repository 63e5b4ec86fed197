// BM_SerbestListe: a 20-column student list with decoded codes and dotted dates, run over 2,000
// students (/1), 4,000 (/2) and 10,000 (/5) into the result grid, against the same SELECT through
// the bare engine filling a bare QTableWidget with the raw texts, in the same run. It must stay
// within one and a half times the bare loop at each size, else it reports an error.
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "core/schema/Templates.h"
#include "freelists/SerbestListeCalistir.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <map>
#include <memory>

using namespace nuvri;
using namespace nuvri::freelists;

namespace {

// Students at size 1. The benchmark's argument multiplies it, so /5 gives 10,000.
constexpr int kOgrenciSayisi = 2000;

// One prepared school per size. Members are destroyed in reverse order, so the database is closed
// before its folder is removed.
struct Okul {
    QTemporaryDir klasor;
    QString yol;
    std::optional<db::Database> db;
    std::vector<SecilenSutun> sutunlar;
};

// Builds the school on the first call for a size and hands out the same one afterwards, so the
// inserts are paid once and outside the timed parts.
Okul& okul(int boyut)
{
    static std::map<int, std::unique_ptr<Okul>> okullar;
    // A reference to the map's own slot: a new size gets an empty pointer here, and the assignment
    // below fills it in place.
    std::unique_ptr<Okul>& o = okullar[boyut];
    if (o)
        return *o;
    o = std::make_unique<Okul>();
    Okul& s = *o;
    {
        s.yol = s.klasor.filePath(QStringLiteral("OG12024.MDB"));
        schema::YeniYilVeritabani(s.yol);
        s.db.emplace(db::Database::open(s.yol));
        // One transaction spares a commit per student. It must be committed before measuring,
        // because the bare loop reads through a second connection, which sees committed rows only.
        db::Transaction islem(*s.db);
        for (int i = 1; i <= kOgrenciSayisi * boyut; ++i) {
            // Day, month and year without dots. Student 1 gets day 2, month 2 and year 2006, so
            // 02022006. Days stay within 1 to 28 and are therefore valid in every month.
            const QString tarih = QStringLiteral("%1%2%3").arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                                      .arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(2005 + i % 4);
            s.db->execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                         "Ogr_Sinif, Ogr_Mernis, ogr_cinsiyeti, ogr_dogum_tarihi, "
                                         "ogr_nufus_kangrubu, ogr_nufus_cinsiyeti, Ogr_Nufus_Dini, "
                                         "Ogr_Nufus_Uyrugu, Ogr_Nufus_Medeni_Hali, ogr_nufus_dogum_tarihi, "
                                         "ogr_sigorta_giris_tarihi, ogr_calistigi_ise_giris_tarihi, "
                                         "ogr_calistigi_isyerinin_adi, Ogr_Koordinator_Ogretmen, "
                                         "ogr_ise_baslama_durumu, Ogr_Dali, Ogr_Ibanno) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          {QString::number(i), QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyadı%1").arg(i),
                           QStringLiteral("11-A"), QStringLiteral("1%1").arg(i, 10, 10, QLatin1Char('0')),
                           i % 2 ? QStringLiteral("E") : QStringLiteral("K"), tarih, QString::number(i % 9),
                           QString::number(i % 2 + 1), QStringLiteral("1"), QStringLiteral("1"),
                           QStringLiteral("2"), tarih, tarih, tarih, QStringLiteral("İşletme %1").arg(i % 50),
                           QStringLiteral("Ayla Kaya"), QStringLiteral("İ"), QStringLiteral("Bilişim"),
                           QStringLiteral("TR000000000000000000000000")});
        }
        islem.commit();
        // The order here is the order of the result columns. The checks in BM_SerbestListe rely on
        // dogum_tarihi being seventh and nufus_kangrubu eighth.
        const QStringList adlar = {
            QStringLiteral("Numarasi"), QStringLiteral("Adi"), QStringLiteral("Soyadi"), QStringLiteral("Sinif"),
            QStringLiteral("Mernis"), QStringLiteral("cinsiyeti"), QStringLiteral("dogum_tarihi"),
            QStringLiteral("nufus_kangrubu"), QStringLiteral("nufus_cinsiyeti"), QStringLiteral("Nufus_Dini"),
            QStringLiteral("Nufus_Uyrugu"), QStringLiteral("Nufus_Medeni_Hali"), QStringLiteral("nufus_dogum_tarihi"),
            QStringLiteral("sigorta_giris_tarihi"), QStringLiteral("calistigi_ise_giris_tarihi"),
            QStringLiteral("calistigi_isyerinin_adi"), QStringLiteral("Koordinator_Ogretmen"),
            QStringLiteral("ise_baslama_durumu"), QStringLiteral("Dali"), QStringLiteral("Ibanno")};
        for (const QString& ad : adlar) {
            // The names above lack the Ogr_ prefix, which is put back for the lookup. The result
            // is dereferenced, so each name must be a field of the table.
            const auto alan = s.db->field(QStringLiteral("OgrenciBilgisi"), QStringLiteral("Ogr_") + ad);
            s.sutunlar.push_back({ad, TipMetni(int(alan->type)), {}, {}, ad, int(alan->type), AlanBoyu(*alan), false});
        }
    }
    return s;
}

// The grid belongs to the caller, which checks its content after the last timed run.
double serbestListe(Okul& o, grid::SpreadGrid& sonuc)
{
    return bench::secondsOf([&] {
        ListeyiCalistir(*o.db, SerbestListeKonusu::ogrenci(), o.sutunlar, {}, sonuc);
    });
}

// Opens its own connection inside the timed part, so opening, preparing, reading and closing all
// count towards the floor.
double yalinDongu(const Okul& o, const QByteArray& sql, QTableWidget& tablo)
{
    return bench::secondsOf([&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(o.yol).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        // Comes before the statement is prepared, because SQLite resolves function and collation
        // names while preparing.
        db::registerTurkishFunctions(db);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
        tablo.clear();
        // clear() empties the cells but keeps the table's size, so the rows are dropped too and
        // each run grows the table from nothing.
        tablo.setRowCount(0);
        tablo.setColumnCount(sqlite3_column_count(st));
        int r = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // The number of rows is unknown until the query has been stepped through, so the table
            // grows one row at a time.
            tablo.setRowCount(r + 1);
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // A NULL column gives a null pointer, shown as an empty text. The pointer holds
                // only until the next step, so the text is copied into a QString at once.
                const auto* metin = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                // The table takes ownership of the item and deletes it when it is cleared.
                tablo.setItem(r, c, new QTableWidgetItem(QString::fromUtf8(metin ? metin : "")));
            }
            ++r;
        }
        // The statement goes first, since sqlite3_close refuses to close a connection that still
        // has one.
        sqlite3_finalize(st);
        sqlite3_close(db);
    });
}

void BM_SerbestListe(benchmark::State& state)
{
    // The argument is the school's size factor: 1, 2 or 5.
    const int boyut = static_cast<int>(state.range(0));
    // Fetched before any timing, so a school built here does not weigh on the first pair.
    Okul& o = okul(boyut);
    grid::SpreadGrid sonuc;
    QTableWidget tablo;
    // Built once, outside the clock, from the same columns the program's side uses, so both sides
    // select the same data.
    const QByteArray sql = SorguKur(*o.db, SerbestListeKonusu::ogrenci(), o.sutunlar, {}).sql.toUtf8();
    bench::pairedRatio(state, [&] { return serbestListe(o, sonuc); }, [&] { return yalinDongu(o, sql, tablo); });
    state.counters["size"] = boyut;
    const int satir = kOgrenciSayisi * boyut;
    // Both tables still hold their last run. At /5 each must have 10,000 rows, and their column
    // counts must agree.
    if (sonuc.maxRows() != satir || tablo.rowCount() != satir || sonuc.maxCols() != tablo.columnCount())
        state.SkipWithError("not one row per student");
    else if (sonuc.text(1, 8) != QStringLiteral("A(Rh+)") || sonuc.text(1, 7) != QStringLiteral("02.02.2006"))
        state.SkipWithError("codes not decoded");
    else
        bench::sinirDenetle(state, 1.5, "more than one and a half times the bare loop");
}

}  // namespace

BENCHMARK(BM_SerbestListe)->Arg(1)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, which picks the platform plugin; offscreen
    // needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QTableWidget is a widget and cannot be created without a QApplication.
    QApplication uygulama(argc, argv);
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    return bench::benchmarklariCalistir(argc, argv);
}
