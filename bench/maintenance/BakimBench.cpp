// Repairing and compacting a year database of 2,000 students (integrity check, the ".Mdt" copy,
// VACUUM INTO a file beside it renamed over the database) against the same steps through the
// engine's raw API on the same file in the same run. The "ratio" counter: within 1.5.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "maintenance/DosyaBakimi.h"
#include "platform/db/TurkishCollation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdio>

using namespace nuvri;

namespace {

struct BakimOrtami {
    QTemporaryDir tmp{bench::BellekKlasoruSablonu(QStringLiteral("bakim"))};
    QString ilk;  // the database as made, before every run
    BakimDosyalari dosyalar;
    BakimOrtami()
    {
        bench::BenchOkuluAc(tmp.path());
        db::Database& d = ogrenciDb();
        d.beginTransaction();
        for (int i = 1; i <= 2000; ++i)
            d.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                                     "Ogr_calistigi_isyerinin_adi) VALUES (?, ?, 'Yılmaz', '12-A', 'Çınar Bilişim')"),
                      {QString::number(i), QStringLiteral("Öğrenci %1").arg(i)});
        d.commit();
        // Some deleted rows, so the compaction has something to give back.
        d.execute(QStringLiteral("DELETE FROM OgrenciBilgisi WHERE CAST(Ogr_Numarasi AS INTEGER) % 5 = 0"));
        TumVeritabanlariniKapat();
        dosyalar = BakimDosyalariniBul(oturum().gDersYili);
        ilk = tmp.path() + QStringLiteral("/ilk.mdb");
        QFile::copy(dosyalar.veritabani, ilk);
    }
    void yerineKoy() const
    {
        QFile::remove(dosyalar.veritabani);
        QFile::copy(ilk, dosyalar.veritabani);
    }
};

double hamBakim(const BakimDosyalari& d)
{
    return bench::secondsOf([&] {
        const QByteArray yol = QFile::encodeName(d.veritabani);
        const QByteArray gecici = yol + ".ham.tmp";
        sqlite3* db = nullptr;
        // The text columns' collation is needed to check and to rebuild their indexes.
        sqlite3_open(yol.constData(), &db);
        db::registerTurkishFunctions(db);
        sqlite3_exec(db, "PRAGMA integrity_check", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        QFile::remove(d.mdt);
        QFile::copy(d.veritabani, d.mdt);
        std::remove(gecici.constData());
        sqlite3_open(yol.constData(), &db);
        db::registerTurkishFunctions(db);
        sqlite3_exec(db, ("VACUUM INTO '" + gecici + "'").constData(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
        std::rename(gecici.constData(), yol.constData());
    });
}

void BM_YilVeritabaniBakimi(benchmark::State& state)
{
    static BakimOrtami o;
    bench::pairedRatio(
        state,
        [&] {
            o.yerineKoy();
            BakimAdimlari a;
            const double s = bench::secondsOf([&] { a = DosyaBakimiYap(o.dosyalar); });
            if (a.hataAdimi != BakimAdimlari::Tamam)
                state.SkipWithError(a.hata.toStdString().c_str());
            return s;
        },
        [&] {
            o.yerineKoy();
            return hamBakim(o.dosyalar);
        });
}
BENCHMARK(BM_YilVeritabaniBakimi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
