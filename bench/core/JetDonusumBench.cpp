// The conversion of an earlier installation's Jet year database of 2,000 students (the students
// table with its 107 columns, most of them filled, two attendance months and two insurance rows
// per student, the 81 provinces): the reader's catalogue and load runs, the new file with the
// catalogue's counters, settings and indexes, the copy of the original and the rename. Its
// floor is the same work the plain way, in this process: libmdb reading every table (no helper
// process, no private copy), the new file made with the conversion's own tables, the rows put
// in by prepared inserts in one transaction, its indexes and triggers, the file synced, the
// original copied aside with QFile and synced, the new file renamed into place. Both run in turn
// in the same run on fresh copies of the file; the floor must leave the very rows and schema the
// conversion does, and the conversion must stay within 1.5 times it, else it reports an error
// (the program reads the file in a helper process under limits into a private copy, and
// writes every row twice, into that copy and into the new file; those cost it about a fifth
// over its floor).
#include "bench/support/BenchMain.h"
#include "bench/support/DuzJet.h"
#include "bench/support/PairedRatio.h"
#include "bench/support/VeriOzeti.h"
#include "core/schema/Catalogue.h"
#include "core/schema/JetDonusumu.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/TurkishCollation.h"
#include "platform/jet/JetKaynagi.h"
#include "tests/support/JetIkizi.h"

#include <mdbtools.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace nuvri;

namespace {

constexpr int kOgrenci = 2000;

// The year database as a Jet file, made once from a file of today's format.
class Ornek {
public:
    Ornek()
    {
        CalismaBaglamiKur(m_klasor.path());
        const QString kaynak = m_klasor.filePath(QStringLiteral("kaynak.db"));
        schema::YeniYilVeritabani(kaynak);
        db::Database vt = db::Database::open(kaynak);
        doldur(vt);
        vt.close();
        m_jet = m_klasor.filePath(QStringLiteral("OG12024.jet"));
        test::jetIkiziYaz(kaynak, m_jet);
    }
    const QString& jet() const { return m_jet; }
    QString yeniYol(const QString& ad) const { return m_klasor.filePath(ad); }

private:
    static void doldur(db::Database& vt)
    {
        db::Transaction t(vt);
        const db::TableDef ogrenci = *vt.table(QStringLiteral("OgrenciBilgisi"));
        QStringList alanlar;
        QStringList yerler;
        std::vector<const db::FieldDef*> metinler;
        for (const db::FieldDef& f : ogrenci.fields) {
            if (f.type != db::FieldType::Text || f.size < 10)
                continue;
            alanlar << QLatin1Char('"') + f.name + QLatin1Char('"');
            yerler << QStringLiteral("?");
            metinler.push_back(&f);
        }
        const QString ekle =
            QStringLiteral("INSERT INTO OgrenciBilgisi (%1) VALUES (%2)")
                .arg(alanlar.join(QLatin1Char(',')), yerler.join(QLatin1Char(',')));
        for (int i = 0; i < kOgrenci; ++i) {
            QVariantList degerler;
            for (const db::FieldDef* f : metinler)
                degerler
                    << QStringLiteral("%1 %2 ışık").arg(i).arg(f->name).left(std::min(f->size, 24));
            degerler[0] = QString::number(1000 + i);
            vt.execute(ekle, degerler);
            const QString no = QString::number(1000 + i);
            const QString tc = QString::number(10000000000LL + i);
            for (int ay : {9, 10}) {
                vt.execute(
                    QStringLiteral(
                        "INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, D_Ogr_Adi, "
                        "D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik, D_AYLIK_UCRET, "
                        "D_GUNLUK_UCRET) VALUES ('2024', ?, ?, 'Ad', 'Soyad', ?, ?, 1234.5678, "
                        "54.9)"),
                    {QString::number(ay), no, QString(31, QLatin1Char('X')),
                     QString(31, QLatin1Char('Y'))});
                vt.execute(
                    QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, "
                                   "AY, ISLETME_ADI, "
                                   "ISE_GIRIS_TARIHI, AYLIK_UCRET, GUNLUK_UCRET, SGK_GUNU) VALUES "
                                   "(?, ?, 2024, ?, 'ACME LTD', '20240901', 1647.5, 54.9167, 21)"),
                    {no, tc, ay});
            }
        }
        t.commit();
    }

    QTemporaryDir m_klasor;
    QString m_jet;
};

Ornek& ornek()
{
    static Ornek o;
    return o;
}

QString kopyala(const QString& kaynak, const QString& hedef)
{
    QFile::remove(hedef);
    QFile::copy(kaynak, hedef);
    return hedef;
}

// What a conversion made, to be made again the plain way: the statements of its tables, its
// indexes and its triggers, and the rows of the tables that do not come from the Jet file (the
// layer's notes on its indexes).
struct Sema {
    std::vector<QByteArray> tablolar;
    std::vector<QByteArray> sonra; // indexes and triggers, after the rows
    struct KendiTablosu {
        QByteArray ekle;
        std::vector<std::vector<QByteArray>> satirlar; // null values as null arrays
    };
    std::vector<KendiTablosu> kendiTablolari;
};

Sema semaOku(const QString& donusmus, const QStringList& jetTablolari)
{
    Sema s;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(donusmus).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name "
                       "NOT LIKE 'sqlite_%' "
                       "ORDER BY rowid",
                       -1, &st, nullptr);
    QStringList kendi;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const QByteArray tur(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        const QString ad =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        const QByteArray sql(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)));
        if (tur == "table") {
            s.tablolar.push_back(sql);
            if (!jetTablolari.contains(ad, Qt::CaseInsensitive))
                kendi << ad;
        } else {
            s.sonra.push_back(sql);
        }
    }
    sqlite3_finalize(st);
    for (const QString& ad : kendi) {
        Sema::KendiTablosu t;
        sqlite3_prepare_v2(db, QStringLiteral("SELECT * FROM \"%1\"").arg(ad).toUtf8().constData(),
                           -1, &st, nullptr);
        const int n = sqlite3_column_count(st);
        QStringList yerler;
        for (int i = 0; i < n; ++i)
            yerler << QStringLiteral("?");
        t.ekle = QStringLiteral("INSERT INTO \"%1\" VALUES (%2)")
                     .arg(ad, yerler.join(QLatin1Char(',')))
                     .toUtf8();
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<QByteArray> satir;
            for (int i = 0; i < n; ++i)
                satir.push_back(
                    sqlite3_column_type(st, i) == SQLITE_NULL
                        ? QByteArray()
                        : QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, i))));
            t.satirlar.push_back(std::move(satir));
        }
        sqlite3_finalize(st);
        s.kendiTablolari.push_back(std::move(t));
    }
    sqlite3_close(db);
    return s;
}

// A date as libmdb writes it, as the layer stores it: the day alone at midnight.
int tarihBoyu(const char* deger, int boy)
{
    return boy == 19 && std::strcmp(deger + 10, " 00:00:00") == 0 ? 10 : boy;
}

// The conversion the plain way: every table read by libmdb in this process, the new file made
// with the conversion's own tables, the rows put in by prepared inserts in one transaction,
// then its indexes and triggers, the file synced; the original copied aside with QFile and
// synced, and the new file renamed into place. The rows written.
qint64 duzDonusum(const QString& jet, const Sema& sema, const QString& hedef, const QString& yedek)
{
    const QString gecici = hedef + QStringLiteral(".yeni");
    QFile::remove(gecici);
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(gecici).constData(), &db);
    db::registerTurkishFunctions(db);
    sqlite3_exec(db, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const QByteArray& sql : sema.tablolar)
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    qint64 satir = 0;
    bench::DuzJetOkuyucu okuyucu(jet);
    for (const QString& tablo : okuyucu.tablolar()) {
        std::vector<bench::DuzJetOkuyucu::Sutun> sutunlar;
        sqlite3_stmt* ekle = nullptr;
        satir += okuyucu.oku(
            tablo,
            [&](const bench::DuzJetOkuyucu::Satir& s) {
                if (!ekle) {
                    QStringList adlar;
                    QStringList yerler;
                    for (const bench::DuzJetOkuyucu::Sutun& c : sutunlar) {
                        adlar << QLatin1Char('"') + c.ad + QLatin1Char('"');
                        yerler << QStringLiteral("?");
                    }
                    sqlite3_prepare_v2(
                        db,
                        QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                            .arg(tablo, adlar.join(QLatin1Char(',')), yerler.join(QLatin1Char(',')))
                            .toUtf8()
                            .constData(),
                        -1, &ekle, nullptr);
                }
                for (std::size_t i = 0; i < s.degerler.size(); ++i) {
                    const char* d = s.degerler[i];
                    const int n = int(i) + 1;
                    if (!d)
                        sqlite3_bind_null(ekle, n);
                    else if (sutunlar[i].tur ==
                             MDB_FLOAT) // libmdb's text keeps the single's digits only
                        sqlite3_bind_double(ekle, n, double(std::strtof(d, nullptr)));
                    else if (sutunlar[i].tur == MDB_DATETIME)
                        sqlite3_bind_text(ekle, n, d, tarihBoyu(d, s.boylar[i]), SQLITE_STATIC);
                    else
                        sqlite3_bind_text(ekle, n, d, s.boylar[i], SQLITE_STATIC);
                }
                sqlite3_step(ekle);
                sqlite3_reset(ekle);
            },
            &sutunlar);
        sqlite3_finalize(ekle);
    }
    for (const Sema::KendiTablosu& t : sema.kendiTablolari) {
        sqlite3_stmt* ekle = nullptr;
        sqlite3_prepare_v2(db, t.ekle.constData(), -1, &ekle, nullptr);
        for (const std::vector<QByteArray>& s : t.satirlar) {
            for (std::size_t i = 0; i < s.size(); ++i) {
                if (s[i].isNull())
                    sqlite3_bind_null(ekle, int(i) + 1);
                else
                    sqlite3_bind_text(ekle, int(i) + 1, s[i].constData(), int(s[i].size()),
                                      SQLITE_STATIC);
            }
            sqlite3_step(ekle);
            sqlite3_reset(ekle);
        }
        sqlite3_finalize(ekle);
    }
    for (const QByteArray& sql : sema.sonra)
        sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    {
        QFile f(gecici);
        f.open(QIODevice::ReadOnly);
        ::fsync(f.handle());
    }
    QFile::remove(yedek);
    QFile::copy(jet, yedek);
    {
        QFile f(yedek);
        f.open(QIODevice::ReadOnly);
        ::fsync(f.handle());
    }
    QFile::remove(hedef);
    QFile::rename(gecici, hedef);
    return satir;
}

void BM_JetYilVeritabaniDonusumu(benchmark::State& state)
{
    Ornek& o = ornek();
    schema::JetDonusumBilgisi bilgi{schema::yilVeritabaniKatalogu(), {}, {}};
    const QString donusen = o.yeniYol(QStringLiteral("OG12024.MDB"));
    const QString duz = o.yeniYol(QStringLiteral("duz.MDB"));
    // What the conversion makes, read from one conversion before the measure.
    schema::JetIseDonustur(kopyala(o.jet(), donusen), bilgi);
    QStringList jetTablolari;
    const jet::JetKaynagi kaynak(o.jet());
    for (const jet::JetTablosu& t : kaynak.tablolar())
        jetTablolari << t.ad;
    const Sema sema = semaOku(donusen, jetTablolari);
    qint64 ogrenci = 0;
    qint64 yazilan = 0;
    bench::pairedRatio(
        state,
        [&] {
            const QString yol = kopyala(o.jet(), donusen);
            const double sure = bench::secondsOf([&] { schema::JetIseDonustur(yol, bilgi); });
            db::Database vt = db::Database::open(yol, db::OpenMode::ReadOnly);
            ogrenci = vt.scalar(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")).toLongLong();
            return sure;
        },
        [&] {
            return bench::secondsOf([&] {
                yazilan =
                    duzDonusum(o.jet(), sema, duz, o.yeniYol(QStringLiteral("duz-JetOncesi.mdb")));
            });
        });
    std::fprintf(stderr,
                 "dönüştürme %.1f ms, libmdb ve düz yazım %.1f ms (%lld satır), oran %.2f\n",
                 double(state.counters["subject_ms"]), double(state.counters["reference_ms"]),
                 static_cast<long long>(yazilan), double(state.counters["ratio"]));
    QDir(schema::JetOncesiKlasoru()).removeRecursively();
    const bench::VeriOzeti program = bench::VeritabaniOzeti(donusen, true);
    const bench::VeriOzeti taban = bench::VeritabaniOzeti(duz, true);
    state.counters["rows"] = double(yazilan);
    if (ogrenci != kOgrenci || yazilan < 5 * kOgrenci)
        state.SkipWithError("not every row was copied");
    else if (!(program == taban))
        state.SkipWithError(("the plain conversion left other rows: " +
                             bench::OzetFarki(program, taban).toStdString())
                                .c_str());
    else
        bench::sinirDenetle(state, 1.5,
                            "the conversion takes more than 1.5 times libmdb with plain writes");
}

} // namespace

BENCHMARK(BM_JetYilVeritabaniDonusumu)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(7);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
