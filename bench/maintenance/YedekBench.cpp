// Backing up and restoring a data root of two schools of 2,000 students each and 500 photos,
// against the archiver on the same files. The backup's floor is arj a with the same list. The
// restore's floor is what a durable restore by hand needs: arj x into a fresh folder in the data
// root, every file it wrote forced to the disk, then every current file moved aside and every
// extracted one into its place, each changed folder forced to the disk once per pass. The
// "ratio" counter is the figure to watch: within 1.5 each.
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "core/startup/OturumBilgisi.h"
#include "core/lib/FileHelpers.h"
#include "maintenance/YedekArsivi.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QSet>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sqlite3.h>

using namespace nuvri;

namespace {

// Expects a path with no database on it yet, since the CREATE TABLE would fail on a second run;
// both calls get a fresh temporary folder.
void okulVeritabani(const QString& yol)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    sqlite3* db = nullptr;
    sqlite3_open(yol.toUtf8().constData(), &db);
    // The BEGIN stays open until the COMMIT after the loop, so the 2,000 inserts make one
    // transaction and not 2,000 separate commits.
    sqlite3_exec(db,
                 "CREATE TABLE Ogrenci(No INTEGER PRIMARY KEY, Adi TEXT, Soyadi TEXT, TcKimlik TEXT, Adres TEXT);"
                 "BEGIN;",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Ogrenci VALUES(?,?,?,?,?)", -1, &st, nullptr);
    for (int i = 1; i <= 2000; ++i) {
        const QByteArray ad = QByteArray("Öğrenci ") + QByteArray::number(i);
        sqlite3_bind_int(st, 1, i);
        sqlite3_bind_text(st, 2, ad.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, "Yılmaz", -1, SQLITE_STATIC);
        // Gives an eleven-digit text, "10000000001" for row 1 and "10000002000" for the last. The
        // temporary array is gone when this statement ends, before the step runs, so
        // SQLITE_TRANSIENT has the engine take its own copy; the literals can stay SQLITE_STATIC.
        sqlite3_bind_text(st, 4, QByteArray::number(10000000000LL + i).constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, "Atatürk Mah. Cumhuriyet Cad. No: 12 Merkez", -1, SQLITE_STATIC);
        sqlite3_step(st);
        // A stepped statement has to be reset before new values can be bound to it.
        sqlite3_reset(st);
    }
    // Finalized before the close, because sqlite3_close refuses a connection that still has a live
    // statement.
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Replaces a file already there; the content is flushed and the file closed when `f` goes out of
// scope.
void yaz(const QString& yol, const QByteArray& icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(icerik);
}

// `tmp` must stay the first member: `kok` and `liste` are built from its path, and it is destroyed
// after them, taking the whole tree with it.
struct Ortam {
    QTemporaryDir tmp;
    QString kok = tmp.path() + QStringLiteral("/kok");
    QString liste = tmp.path() + QStringLiteral("/liste.txt");
    Ortam()
    {
        okulVeritabani(kok + QStringLiteral("/Data/1/Ogrenci.mdb"));
        okulVeritabani(kok + QStringLiteral("/Data/2/Ogrenci.mdb"));
        // The fixed seed gives the same photo bytes in every run, so figures from different runs
        // compare like with like.
        QRandomGenerator rnd(7);
        for (int i = 0; i < 500; ++i) {
            QByteArray resim(20000, Qt::Uninitialized);
            for (char& c : resim)
                c = char(rnd.bounded(256) & 0x3f);  // compressible, as photos in an archive are not much
            // Even numbers go to folder 1 and odd ones to folder 2, 250 each: photo 0 becomes
            // Data/Resim/1/0.jpg and photo 7 Data/Resim/2/7.jpg.
            yaz(kok + QStringLiteral("/Data/Resim/%1/%2.jpg").arg(1 + i % 2).arg(i), resim);
        }
        // Made last, when the databases and photos are in place for the listing; one name per
        // line.
        QFile f(liste);
        f.open(QIODevice::WriteOnly);
        f.write(YedeklenecekDosyalar(kok).join(QLatin1Char('\n')).toUtf8() + '\n');
        oturum().gProgramYolu = kok;
    }
};

// Built on the first call and shared by both benchmarks, which call it ahead of their measured
// parts.
Ortam& ortam()
{
    static Ortam o;
    return o;
}

// Seconds from starting the process to its end, without the usual 30-second limit of
// waitForFinished. `klasor` is where relative names are resolved and where an extraction lands.
double arj(const QStringList& argumanlar, const QString& klasor)
{
    QProcess p;
    p.setWorkingDirectory(klasor);
    return bench::secondsOf([&] {
        p.start(QStringLiteral("arj"), argumanlar);
        p.waitForFinished(-1);
    });
}

// The restore's floor: `arsiv` extracted durably and put in place in `kok`, the current files
// moved into `kenar`. Seconds.
double elleGeriYukle(const QString& arsiv, const QString& kok, const QString& kenar)
{
    // Lies inside `kok` so that the later renames stay on one file system and copy no data. Its
    // removal comes after the seconds are taken and is not counted.
    QTemporaryDir acilan(kok + QStringLiteral("/.elle-XXXXXX"));
    const double cikar = arj({QStringLiteral("x"), QStringLiteral("-y"), arsiv}, acilan.path());
    return cikar + bench::secondsOf([&] {
        QStringList dosyalar;
        QSet<QString> klasorler;
        QDirIterator it(acilan.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            // File contents go to the disk before any rename, so a name put in place never stands
            // for data that is not yet written.
            DiskeYaz(yol);
            dosyalar << QDir(acilan.path()).relativeFilePath(yol);
            klasorler.insert(QFileInfo(yol).absolutePath());
        }
        // The set holds a folder once however many files moved through it, and clearing it makes
        // the next pass write only the folders that pass changed.
        const auto klasorleriYaz = [&] {
            for (const QString& k : std::as_const(klasorler))
                DiskeYaz(k);
            klasorler.clear();
        };
        klasorleriYaz();
        for (const QString& d : std::as_const(dosyalar)) {
            const QString yer = kok + u'/' + d;
            // A file that the archive has and the root lacks leaves nothing to move aside.
            if (!QFileInfo::exists(yer))
                continue;
            const QString yana = kenar + u'/' + d;
            QDir().mkpath(QFileInfo(yana).absolutePath());
            // QFile::rename does not overwrite, so `kenar` must hold no earlier copy; the caller
            // deletes it after each run. The move changes two folders, and both are noted.
            QFile::rename(yer, yana);
            klasorler.insert(QFileInfo(yer).absolutePath());
            klasorler.insert(QFileInfo(yana).absolutePath());
        }
        klasorleriYaz();
        // Starts only when the old files are out of the way and that is on the disk, as the rename
        // would fail on a name still taken.
        for (const QString& d : std::as_const(dosyalar)) {
            const QString yer = kok + u'/' + d;
            QDir().mkpath(QFileInfo(yer).absolutePath());
            QFile::rename(acilan.path() + u'/' + d, yer);
            klasorler.insert(QFileInfo(yer).absolutePath());
            klasorler.insert(QFileInfo(acilan.path() + u'/' + d).absolutePath());
        }
        klasorleriYaz();
    });
}

void BM_YedekAl(benchmark::State& state)
{
    Ortam& o = ortam();
    const QString hedef = o.tmp.path() + QStringLiteral("/hedef");
    QDir().mkpath(hedef);
    const QString referans = o.tmp.path() + QStringLiteral("/referans.arj");
    bench::pairedRatio(
        state,
        [&] {
            // Deleted before the clock starts, so each run writes a new archive; the reference
            // archive below gets the same treatment, as arj would otherwise update the existing
            // one.
            QFile::remove(SlotArsivi(hedef, 1));
            YedekSonucu sonuc;
            const double s = bench::secondsOf([&] { sonuc = YedekAl(o.kok, hedef, 1); });
            if (!sonuc.basarili)
                state.SkipWithError(sonuc.hata.toStdString().c_str());
            return s;
        },
        [&] {
            QFile::remove(referans);
            // The "!" tells arj that the argument is a file listing the names to add.
            return arj({QStringLiteral("a"), QStringLiteral("-y"), referans, QLatin1Char('!') + o.liste}, o.kok);
        });
}
BENCHMARK(BM_YedekAl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Uses slot 2 of the folder where the backup benchmark writes slot 1, so neither touches the
// other's archive. The archive is made once, outside the timing, and both sides restore from it.
void BM_GeriYukle(benchmark::State& state)
{
    Ortam& o = ortam();
    const QString hedef = o.tmp.path() + QStringLiteral("/hedef");
    QDir().mkpath(hedef);
    YedekAl(o.kok, hedef, 2);
    const QString arsiv = SlotArsivi(hedef, 2);
    bench::pairedRatio(
        state,
        [&] {
            GeriYuklemeSonucu sonuc;
            const double s = bench::secondsOf(
                [&] { sonuc = GeriYukle(o.kok, arsiv, [](const GeriYuklemeSorusu&) { return true; }); });
            if (sonuc.durum != GeriYuklemeDurumu::Tamam)
                state.SkipWithError(sonuc.mesaj.toStdString().c_str());
            // Cleared once the clock has stopped, so nothing in it carries over to the next run.
            QDir(YedekKlasoru(o.kok) + QStringLiteral("/GeriAlmaOncesi")).removeRecursively();
            return s;
        },
        [&] {
            const QString kenar = o.tmp.path() + QStringLiteral("/kenar");
            const double s = elleGeriYukle(arsiv, o.kok, kenar);
            QDir(kenar).removeRecursively();
            return s;
        });
}
BENCHMARK(BM_GeriYukle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
