// The database layer against the bare engine on the same schema and collation, each figure a
// ratio taken in one run: 100,000 rows added through a table recordset (addNew/setField/update)
// in one transaction, and (BM_Seek/1 and /5) a loop of 100,000 seeks over 100,000 rows, or
// 500,000 over 500,000, on a two-field key with a student number padded to 10 characters,
// inside one read transaction (the layer's) or one transaction (the engine's), each found
// row's name read. The seeks must stay within 1.3 times the engine's loop at either size, else
// the benchmark reports an error.
#include "bench/support/PairedRatio.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TurkishCollation.h"

#include <sqlite3.h>

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace nuvri::db;
namespace bench = nuvri::bench;

namespace {

constexpr int kRows = 100000; // at 1x
// The error text in BM_Seek spells this number out as well, so the two change together.
constexpr double kSeekLimit = 1.3;

// The rows of a size: kRows times it.
struct Keys {
    // Each vector has one entry per row, and the same index in all of them is the same student.
    // The text is kept twice, as QString for the layer and as UTF-8 for the engine, so that no
    // conversion falls inside the engine's timed binds.
    int rows;
    std::vector<QString> sube, no, adi, soyadi;
    std::vector<std::string> subeUtf8, noUtf8, adiUtf8, soyadiUtf8;
    std::vector<double> tutar;
    explicit Keys(int size) : rows(kRows * size)
    {
        const QString subeler[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Ç"),
                                   QStringLiteral("D"), QStringLiteral("İ"), QStringLiteral("I"),
                                   QStringLiteral("Ö"), QStringLiteral("Ş"), QStringLiteral("Ü"),
                                   QStringLiteral("Z")};
        // The step 7919 shares no factor with 100,000 or 500,000, so n takes each value from 1 to
        // rows once and no key repeats. At 100,000 rows, i = 0 gives 1, i = 1 gives 7920 and i =
        // 13 gives 102947 % 100000 + 1 = 2948. The product needs 64 bits: at 500,000 rows it
        // reaches about 3.96 billion, past the range of int.
        for (int i = 0; i < rows; ++i) {
            // Spread the numbers so that rows do not arrive in key order.
            const int n = int((qint64(i) * 7919) % rows) + 1;
            sube.push_back(subeler[i % 10]);
            no.push_back(QString::number(n).rightJustified(10, u' '));
            adi.push_back(QStringLiteral("Öğrenci %1").arg(n));
            soyadi.push_back(QStringLiteral("Şahinoğlu"));
            tutar.push_back(n * 1.25);
            subeUtf8.push_back(sube.back().toStdString());
            noUtf8.push_back(no.back().toStdString());
            adiUtf8.push_back(adi.back().toStdString());
            soyadiUtf8.push_back(soyadi.back().toStdString());
        }
    }
};

// Makes a size's rows on first use and keeps them until the program ends. The engine's binds point
// straight into these strings, so they must not move or go away while a statement uses them.
const Keys& keys(int size = 1)
{
    static std::map<int, std::unique_ptr<Keys>> made;
    std::unique_ptr<Keys>& k = made[size];
    if (!k)
        k = std::make_unique<Keys>(size);
    return *k;
}

FieldDef field(const char* name, FieldType type, int size = 0)
{
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    return f;
}

// A fresh file holding the benchmark table, made through the layer so both variants share it.
QString makeDatabase(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("OG12024.MDB"));
    Database db = Database::open(path, OpenMode::Create);
    TableDef t;
    t.name = QStringLiteral("ogrencibilgisi");
    t.fields = {field("Sube", FieldType::Text, 5), field("OgrNo", FieldType::Text, 10),
                field("Adi", FieldType::Text, 30), field("Soyadi", FieldType::Text, 30),
                field("Tutar", FieldType::Currency)};
    // BM_Seek selects this index by name and passes its values in this field order.
    IndexDef key;
    key.name = QStringLiteral("index1");
    key.fields = {QStringLiteral("Sube"), QStringLiteral("OgrNo")};
    key.primary = true;
    key.unique = true;
    t.indexes = {key};
    db.createTable(t);
    return path;
}

struct RawDb {
    sqlite3* db = nullptr;
    explicit RawDb(const QString& path)
    {
        // Without the create flag the file must already exist, so makeDatabase runs first.
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        // SQLite keeps collations and functions per connection, so this one needs its own
        // registration to work on the table the layer made.
        registerTurkishFunctions(db);
    }
    // sqlite3_close refuses to close while a statement is still open, so whoever calls prepare
    // finalizes the statement before this object goes.
    ~RawDb() { sqlite3_close(db); }
    sqlite3_stmt* prepare(const char* sql)
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        return st;
    }
};

void insertLayer(const QString& path)
{
    const Keys& k = keys();
    Database db = Database::open(path);
    Recordset rs = db.openRecordset(QStringLiteral("ogrencibilgisi"), RecordsetType::Table);
    Transaction tx(db);
    for (int i = 0; i < kRows; ++i) {
        rs.addNew();
        rs.setField(QStringLiteral("Sube"), k.sube[i]);
        rs.setField(QStringLiteral("OgrNo"), k.no[i]);
        rs.setField(QStringLiteral("Adi"), k.adi[i]);
        rs.setField(QStringLiteral("Soyadi"), k.soyadi[i]);
        rs.setField(QStringLiteral("Tutar"), k.tutar[i]);
        rs.update();
    }
    tx.commit();
}

// The default rows are the ones insertLayer writes, which keeps the two loads equal in BM_Insert;
// filledDatabase passes other sizes.
void insertRaw(const QString& path, const Keys& k = keys())
{
    RawDb raw(path);
    sqlite3_stmt* st = raw.prepare(
        "INSERT INTO ogrencibilgisi (Sube, OgrNo, Adi, Soyadi, Tutar) VALUES (?1, ?2, ?3, ?4, ?5)");
    // One transaction around all rows, as in insertLayer; otherwise SQLite would commit each row
    // by itself and the disk would dominate the time.
    sqlite3_exec(raw.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int i = 0; i < k.rows; ++i) {
        // SQLITE_STATIC makes the engine read the caller's bytes without copying them, which holds
        // because the strings in k outlive the statement.
        sqlite3_bind_text(st, 1, k.subeUtf8[i].data(), int(k.subeUtf8[i].size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, k.noUtf8[i].data(), int(k.noUtf8[i].size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 3, k.adiUtf8[i].data(), int(k.adiUtf8[i].size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 4, k.soyadiUtf8[i].data(), int(k.soyadiUtf8[i].size()),
                          SQLITE_STATIC);
        sqlite3_bind_double(st, 5, k.tutar[i]);
        if (sqlite3_step(st) != SQLITE_DONE)
            std::abort();
        // A stepped statement takes new values only after a reset. The old bindings stay, but the
        // next round overwrites all five.
        sqlite3_reset(st);
    }
    sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(st);
}

void BM_Insert(benchmark::State& state)
{
    // Builds the rows before any timing, so that the first timed load does not pay for them.
    keys();
    bench::pairedRatio(
        state,
        [] {
            // Every run loads an empty table of its own, since a second load into the same file
            // would repeat the primary keys. Making the file stays outside the timed part.
            QTemporaryDir dir;
            const QString path = makeDatabase(dir);
            return bench::secondsOf([&] { insertLayer(path); });
        },
        [] {
            QTemporaryDir dir;
            const QString path = makeDatabase(dir);
            return bench::secondsOf([&] { insertRaw(path); });
        });
    state.SetItemsProcessed(state.iterations() * kRows);
}

// One filled file per size, shared by the seek benchmarks.
QString filledDatabase(int size)
{
    // A QTemporaryDir deletes its folder when destroyed, so the folders are kept here as long as
    // the paths handed out.
    static std::map<int, std::unique_ptr<QTemporaryDir>> dirs;
    static std::map<int, QString> paths;
    if (!paths.count(size)) {
        dirs[size] = std::make_unique<QTemporaryDir>();
        paths[size] = makeDatabase(*dirs[size]);
        insertRaw(paths[size], keys(size));
    }
    return paths[size];
}

// The loop of seeks through the layer inside one read transaction, as loops over many rows run.
qint64 seekLayer(Database& db, Recordset& rs, const Keys& k)
{
    // Outside a transaction SQLite would take and drop its file lock for each seek.
    ReadTransaction read(db);
    qint64 found = 0;
    for (int i = 0; i < k.rows; ++i) {
        // A miss adds nothing. The sum of name lengths lets BM_Seek compare the loops: "Öğrenci
        // 7920" adds 12, and all 100,000 rows add 1,288,895.
        if (rs.seek(SeekOp::Equal, {k.sube[i], k.no[i]}))
            found += rs.field(QStringLiteral("Adi")).toString().size();
    }
    return found;
}

// The same seeks on the bare engine, inside one transaction.
qint64 seekRaw(RawDb& raw, sqlite3_stmt* st, const Keys& k)
{
    sqlite3_exec(raw.db, "BEGIN", nullptr, nullptr, nullptr);
    qint64 found = 0;
    for (int i = 0; i < k.rows; ++i) {
        sqlite3_bind_text(st, 1, k.subeUtf8[i].data(), int(k.subeUtf8[i].size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, k.noUtf8[i].data(), int(k.noUtf8[i].size()), SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW) {
            // Reads the other columns too, so the engine's time covers the whole row; column 0,
            // the row id, is left out.
            for (int c = 1; c <= 4; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            benchmark::DoNotOptimize(sqlite3_column_double(st, 5));
            // The length is counted on a QString to match seekLayer: "Öğrenci 7920" is 12
            // characters but 14 bytes in UTF-8. The text pointer is valid only until the reset
            // below.
            found +=
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))).size();
        }
        sqlite3_reset(st);
    }
    sqlite3_exec(raw.db, "COMMIT", nullptr, nullptr, nullptr);
    return found;
}

void BM_Seek(benchmark::State& state)
{
    const int size = static_cast<int>(state.range(0));
    const Keys& k = keys(size);
    Database db = Database::open(filledDatabase(size));
    Recordset rs = db.openRecordset(QStringLiteral("ogrencibilgisi"), RecordsetType::Table);
    rs.setIndex(QStringLiteral("index1"));
    RawDb raw(filledDatabase(size));
    // Compiled once, outside the timing. The column order matters, as seekRaw reads the name at
    // index 3.
    sqlite3_stmt* st = raw.prepare("SELECT _rowid_, Sube, OgrNo, Adi, Soyadi, Tutar FROM "
                                   "ogrencibilgisi WHERE Sube = ?1 AND OgrNo = ?2 "
                                   "ORDER BY Sube, OgrNo, _rowid_ LIMIT 1");
    qint64 layerFound = 0;
    qint64 rawFound = 0;
    bench::pairedRatio(
        state, [&] { return bench::secondsOf([&] { layerFound = seekLayer(db, rs, k); }); },
        [&] { return bench::secondsOf([&] { rawFound = seekRaw(raw, st, k); }); });
    sqlite3_finalize(st);
    state.counters["size"] = size;
    // The zero test catches two loops that agree only because neither found anything. The ratio is
    // judged only after this passes, and exactly 1.3 is still accepted.
    if (layerFound == 0 || layerFound != rawFound)
        state.SkipWithError("the two loops found different records");
    else if (state.counters["ratio"] > kSeekLimit)
        state.SkipWithError(("the seeks take " + std::to_string(state.counters["ratio"].value) +
                             " times the engine's loop, more than 1.3")
                                .c_str());
    state.SetItemsProcessed(state.iterations() * k.rows);
}

} // namespace

BENCHMARK(BM_Insert)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
// The arguments become the size in BM_Seek, so the limit is checked at 100,000 and at 500,000
// rows.
BENCHMARK(BM_Seek)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

BENCHMARK_MAIN();
