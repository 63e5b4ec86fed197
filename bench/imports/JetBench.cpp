// Loading a Jet file of 2,000 students × 40 columns into the reader's private database: the
// helper process's catalogue run and load run, with its checks, through the database layer.
// The reference is the bare work in this process: libmdb fetching every row with every column
// bound as text, and prepared inserts of those texts into a plain SQLite table in one
// transaction. Both write into the temporary folder and run in turn in the same run; the
// reader must stay within twice the reference, else it reports an error.
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "platform/jet/JetKaynagi.h"
#include "tests/support/JetYazici.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTime>

#include <mdbtools.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

using namespace nuvri;
using namespace nuvri::test;

namespace {

constexpr int kOgrenci = 2000;

// 30 texts, 2 dates, 2 amounts, 2 longs, 2 doubles, a yes/no and a memo.
JetTablosuYazimi ogrenciTablosu()
{
    JetTablosuYazimi t;
    t.ad = QStringLiteral("Ogrenci");
    for (int i = 0; i < 30; ++i)
        t.sutunlar.push_back({QStringLiteral("Metin%1").arg(i), JetTuru::Metin, 50});
    for (const char* ad : {"DogumTarihi", "KayitTarihi"})
        t.sutunlar.push_back({QLatin1String(ad), JetTuru::TarihSaat});
    for (const char* ad : {"Borc", "Odenen"})
        t.sutunlar.push_back({QLatin1String(ad), JetTuru::Para});
    for (const char* ad : {"Sira", "Kod"})
        t.sutunlar.push_back({QLatin1String(ad), JetTuru::Uzun});
    for (const char* ad : {"Ortalama", "Oran"})
        t.sutunlar.push_back({QLatin1String(ad), JetTuru::Cift});
    t.sutunlar.push_back({QStringLiteral("Aktif"), JetTuru::EvetHayir});
    t.sutunlar.push_back({QStringLiteral("Aciklama"), JetTuru::Not});
    for (int r = 0; r < kOgrenci; ++r) {
        QVariantList s;
        for (int i = 0; i < 30; ++i)
            s << QStringLiteral("Öğrenci %1 alan %2 ışık").arg(r).arg(i);
        s << QDate(2005, 1, 1).addDays(r) << QDateTime(QDate(2023, 9, 11), QTime(8, r % 60));
        s << QStringLiteral("%1.25").arg(r) << QStringLiteral("1234.5678");
        s << r << r * 7;
        s << r / 3.0 << 0.1 + r;
        s << (r % 2 == 0) << QStringLiteral("Not %1: çalışkan öğrenci").arg(r);
        t.satirlar.push_back(s);
    }
    return t;
}

struct Dosya {
    QTemporaryDir klasor;
    QString jet = klasor.filePath(QStringLiteral("Ogrenci.Mdb"));
    Dosya() { jet4DosyasiYaz(jet, {ogrenciTablosu()}); }
};

Dosya& dosya()
{
    static Dosya d;
    return d;
}

// libmdb and prepared inserts; the number of rows copied.
int duzKopya(const QString& jet, const QString& hedef)
{
    MdbHandle* mdb = mdb_open(QFile::encodeName(jet).constData(), MDB_NOFLAGS);
    if (!mdb)
        return -1;
    mdb_read_catalog(mdb, MDB_TABLE);
    char ad[] = "Ogrenci";
    MdbTableDef* t = mdb_read_table_by_name(mdb, ad, MDB_TABLE);
    mdb_read_columns(t);
    mdb_rewind_table(t);
    const int n = int(t->num_cols);
    std::vector<std::vector<char>> deger(size_t(n), std::vector<char>(MDB_BIND_SIZE));
    std::vector<int> boy(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i)
        mdb_bind_column(t, i + 1, deger[size_t(i)].data(), &boy[size_t(i)]);

    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(hedef).constData(), &db);
    QString tanim = QStringLiteral("CREATE TABLE Ogrenci (");
    QString ekle = QStringLiteral("INSERT INTO Ogrenci VALUES (");
    for (int i = 0; i < n; ++i) {
        tanim += QStringLiteral("%1c%2").arg(i ? QStringLiteral(",") : QString()).arg(i);
        ekle += i ? QStringLiteral(",?") : QStringLiteral("?");
    }
    sqlite3_exec(db, (tanim + QStringLiteral(")")).toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, (ekle + QStringLiteral(")")).toUtf8().constData(), -1, &st, nullptr);
    int satir = 0;
    while (mdb_fetch_row(t)) {
        for (int i = 0; i < n; ++i) {
            if (boy[size_t(i)] == 0)
                sqlite3_bind_null(st, i + 1);
            else
                sqlite3_bind_text(st, i + 1, deger[size_t(i)].data(), boy[size_t(i)],
                                  SQLITE_STATIC);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
        ++satir;
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    mdb_free_tabledef(t);
    mdb_close(mdb);
    return satir;
}

void BM_JetOkuyucu(benchmark::State& state)
{
    Dosya& d = dosya();
    int okunan = 0;
    int duz = 0;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                jet::JetKaynagi kaynak(d.jet);
                okunan = kaynak.yukle({QStringLiteral("Ogrenci")})
                             .scalar(QStringLiteral("SELECT count(*) FROM Ogrenci"))
                             .toInt();
            });
        },
        [&] {
            QTemporaryDir hedef;
            return bench::secondsOf(
                [&] { duz = duzKopya(d.jet, hedef.filePath(QStringLiteral("kopya.db"))); });
        });
    std::fprintf(stderr, "okuyucu %.1f ms, düz %.1f ms, oran %.2f\n",
                 double(state.counters["subject_ms"]), double(state.counters["reference_ms"]),
                 double(state.counters["ratio"]));
    if (okunan != kOgrenci || duz != kOgrenci)
        state.SkipWithError("not every row was copied");
    else if (state.counters["ratio"] > 2.0)
        state.SkipWithError("the reader takes more than twice libmdb with prepared inserts");
}

} // namespace

BENCHMARK(BM_JetOkuyucu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
