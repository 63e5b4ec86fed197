// Saving the internship days of 2,000 ticked students, as the days window saves them (each row's
// four typed values into the very record listed, one transaction), against 2,000 prepared
// updates of the same rows straight through sqlite3 in one transaction, taken in turn in the
// same run. The save must stay within 1.5 times the plain updates, else the benchmark reports
// an error.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "contracts/internship/StajGunleri.h"
#include "core/lib/GridHelpers.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/ui/ScriptedDialogs.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace nuvri;

namespace {

namespace sg = staj_gunu_sutunu;

// With 40 classes and students dealt out by i % kSinifSayisi, each class gets 50 students.
constexpr int kOgrenciSayisi = 2000;
constexpr int kSinifSayisi = 40;

// Pads the number to two digits, so 0 gives "11-00" and 39 gives "11-39". The class rows and the
// student rows both take their code from here, which keeps them matching.
QString sinifKodu(int i)
{
    return QStringLiteral("11-%1").arg(i, 2, 10, QLatin1Char('0'));
}

// Holds the year's database in a temporary folder and the grid listing its students. The folder is
// declared before the grid, so it is removed only after the grid is gone.
class Okul {
public:
    Okul() : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("stajgunleri")))
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        QList<StajSinifi> siniflar;
        {
            // The inner block ends the transaction before the students are read back into the grid
            // below.
            db::Transaction islem(db);
            bench::BenchOkulYiliniYaz(db);
            for (int i = 0; i < kSinifSayisi; ++i) {
                db.execute(QStringLiteral(
                               "INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye) VALUES (?, 'L3')"),
                           {sinifKodu(i)});
                siniflar.append({sinifKodu(i), QStringLiteral("L3")});
            }
            // The number is right-aligned in ten characters: i = 0 gives six spaces and "1000".
            for (int i = 0; i < kOgrenciSayisi; ++i)
                db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, "
                                          "Ogr_Soyadi, Ogr_Sinif, Ogr_Mernis, Ogr_StajSuresi1) "
                                          "VALUES (?, ?, ?, ?, ?, 20)"),
                           {QStringLiteral("%1").arg(1000 + i, 10), QStringLiteral("Ad%1").arg(i),
                            QStringLiteral("Soyad%1").arg(i), sinifKodu(i % kSinifSayisi),
                            QString::number(20000000000LL + i)});
            islem.commit();
        }
        QStringList basliklar = StajGunuBasliklari();
        basliklar << QString();
        m_izgara.reset(
            SutunluListeIzgarasi(nullptr, QStringLiteral("spr_ogrenci"), basliklar, {}, true));
        // The grid grows by one row per student handed over. Its columns count from 1 while the
        // list counts from 0, hence h.at(c - 1).
        StajGunuOgrencileriniOku(siniflar, [this](const QStringList& h) {
            const int r = m_izgara->maxRows() + 1;
            m_izgara->setMaxRows(r);
            for (int c = 1; c <= h.size(); ++c)
                m_izgara->setText(r, c, h.at(c - 1));
        });
    }

    grid::SpreadGrid& izgara() { return *m_izgara; }

    // Types the round's days into every row: each round stores other values.
    void gunleriYaz(int tur)
    {
        // Row 1 gets 2, 3, 4, 5 in round 1 and 3, 4, 5, 6 in round 2; the remainder keeps values
        // within 0 to 59. The four columns from Yeni1 on must stay adjacent.
        for (int r = 1; r <= m_izgara->maxRows(); ++r)
            for (int i = 0; i < 4; ++i)
                m_izgara->setText(r, sg::Yeni1 + i, QString::number((tur + r + i) % 60));
    }

private:
    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_izgara;
};

// The school is built at the first call and shared by later ones, so its set-up stays outside the
// timed runs.
Okul& okul()
{
    static Okul o;
    return o;
}

// The plain updates: the same rows and values through one prepared statement on a connection
// of its own, in one transaction.
class DuzGuncelleme {
public:
    DuzGuncelleme()
    {
        // Opens the year file that is current at this moment, so the school must have been set up
        // first.
        sqlite3_open_v2(QFile::encodeName(YilVeritabaniYolu()).constData(), &m_db,
                        SQLITE_OPEN_READWRITE, nullptr);
        // Waits up to 2.5 seconds for a lock held by the program's own connection.
        sqlite3_busy_timeout(m_db, 2500);
        sqlite3_prepare_v2(m_db,
                           "UPDATE OgrenciBilgisi SET Ogr_StajSuresi1 = ?, Ogr_StajSuresi2 = ?, "
                           "Ogr_StajSuresi3 = ?, Ogr_StajSuresi4 = ? WHERE rowid = ?",
                           -1, &m_st, nullptr);
    }
    ~DuzGuncelleme()
    {
        // The statement goes first, as sqlite3_close refuses a connection that still has one.
        sqlite3_finalize(m_st);
        sqlite3_close(m_db);
    }

    // Seconds of the run; `yazilan` counts the rows changed.
    double calistir(const grid::SpreadGrid& g, int& yazilan)
    {
        yazilan = 0;
        return bench::secondsOf([&] {
            sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
            for (int r = 1; r <= g.maxRows(); ++r) {
                // Parameters count from 1: the days take 1 to 4 and the record number 5. Reading
                // the cells and converting their text is part of the measured time.
                for (int i = 0; i < 4; ++i)
                    sqlite3_bind_int(m_st, i + 1, g.text(r, sg::Yeni1 + i).toInt());
                sqlite3_bind_int64(m_st, 5, g.text(r, sg::Kayit).toLongLong());
                // Adds 1 when the rowid matched a row and 0 when it did not, so a missing record
                // shows in the total.
                if (sqlite3_step(m_st) == SQLITE_DONE)
                    yazilan += sqlite3_changes(m_db);
                // A stepped statement must be reset before new values can be bound for the next
                // row.
                sqlite3_reset(m_st);
            }
            // The commit is inside the timing, so the cost of making the rows durable counts too.
            sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
        });
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_st = nullptr;
};

void BM_StajGunleriniKaydet(benchmark::State& state)
{
    // Must come before the plain updates' connection, which opens the database this call creates.
    Okul& o = okul();
    DuzGuncelleme duz;
    // Both sides advance the same round number, so neither writes the values the other has just
    // stored.
    int tur = 0;
    int kaydedilen = 0;
    int yazilan = 0;
    bench::pairedRatio(
        state,
        [&] {
            // The cells are filled before the clock starts; only the save itself is timed.
            o.gunleriYaz(++tur);
            return bench::secondsOf(
                [&] { kaydedilen = StajSureleriniKaydet(o.izgara()).kaydedilen; });
        },
        [&] {
            o.gunleriYaz(++tur);
            return duz.calistir(o.izgara(), yazilan);
        });
    state.counters["saved"] = kaydedilen;
    state.counters["plain_rows"] = yazilan;
    // The counts come from each side's last run. They are checked before the ratio, since a time
    // for fewer rows would not be comparable.
    if (kaydedilen != kOgrenciSayisi || yazilan != kOgrenciSayisi)
        state.SkipWithError("not every student saved");
    else if (state.counters["ratio"] > 1.5)
        state.SkipWithError(QStringLiteral("saving takes %1 times the plain updates (%2 ms against "
                                           "%3 ms), more than 1.5 times")
                                .arg(state.counters["ratio"].value, 0, 'f', 2)
                                .arg(state.counters["subject_ms"].value, 0, 'f', 1)
                                .arg(state.counters["reference_ms"].value, 0, 'f', 1)
                                .toStdString()
                                .c_str());
}

} // namespace

BENCHMARK(BM_StajGunleriniKaydet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

int main(int argc, char** argv)
{
    // Qt reads the platform when the application object is constructed, so this has to be set
    // before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    return bench::benchmarklariCalistir(argc, argv);
}
