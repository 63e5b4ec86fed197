// The conversion of an earlier installation's Jet year database of 2,000 students (the students
// table with its 107 columns, most of them filled, two attendance months and two insurance rows
// per student, the 81 provinces): the reader's catalogue and load runs, the new file with the
// catalogue's counters, settings and indexes, the copy of the original and the rename. Its
// reference is the least the same work needs: the reader loading every table into its private
// database, then prepared inserts of the same rows into a new file in one transaction, in this
// process through the engine's own interface. Both run in turn in the same run on fresh copies
// of the file; the conversion must stay within twice the reference, else it reports an error.
#include "bench/support/BenchMain.h"
#include "bench/support/PairedRatio.h"
#include "core/schema/Catalogue.h"
#include "core/schema/JetDonusumu.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/jet/JetKaynagi.h"
#include "tests/support/JetIkizi.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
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
        const QString ekle = QStringLiteral("INSERT INTO OgrenciBilgisi (%1) VALUES (%2)")
                                 .arg(alanlar.join(QLatin1Char(',')), yerler.join(QLatin1Char(',')));
        for (int i = 0; i < kOgrenci; ++i) {
            QVariantList degerler;
            for (const db::FieldDef* f : metinler)
                degerler << QStringLiteral("%1 %2 ışık").arg(i).arg(f->name).left(std::min(f->size, 24));
            degerler[0] = QString::number(1000 + i);
            vt.execute(ekle, degerler);
            const QString no = QString::number(1000 + i);
            const QString tc = QString::number(10000000000LL + i);
            for (int ay : {9, 10}) {
                vt.execute(QStringLiteral("INSERT INTO Ogrenci_Devamsizlik (D_Yil, D_Ay_Kod, D_OgrNo, D_Ogr_Adi, "
                                          "D_Ogr_Soyadi, d_isletme_devamsizlik, d_okul_devamsizlik, D_AYLIK_UCRET, "
                                          "D_GUNLUK_UCRET) VALUES ('2024', ?, ?, 'Ad', 'Soyad', ?, ?, 1234.5678, 54.9)"),
                           {QString::number(ay), no, QString(31, QLatin1Char('X')), QString(31, QLatin1Char('Y'))});
                vt.execute(QStringLiteral("INSERT INTO Ogrenci_SGK (ORENCI_NUMARASI, TC_KIMLIK_NO, YIL, AY, ISLETME_ADI, "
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

// The reader's load of every table, then each table's rows read from its copy and written with
// a prepared insert into a plain table of a new file, all in one transaction. The rows written.
qint64 okuVeEkle(const QString& jet, const QString& hedef)
{
    jet::JetKaynagi kaynak(jet);
    QStringList adlar;
    for (const jet::JetTablosu& t : kaynak.tablolar())
        adlar << t.ad;
    const QString kopya = kaynak.yukle(adlar).path();

    sqlite3* okunan = nullptr;
    sqlite3* yazilan = nullptr;
    sqlite3_open_v2(QFile::encodeName(kopya).constData(), &okunan, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_open(QFile::encodeName(hedef).constData(), &yazilan);
    sqlite3_exec(yazilan, "BEGIN", nullptr, nullptr, nullptr);
    qint64 satir = 0;
    for (const jet::JetTablosu& t : kaynak.tablolar()) {
        const QString ad = QLatin1Char('"') + t.ad + QLatin1Char('"');
        QStringList alanlar;
        QStringList yerler;
        for (const db::FieldDef& f : t.alanlar) {
            alanlar << QLatin1Char('"') + f.name + QLatin1Char('"');
            yerler << QStringLiteral("?");
        }
        const QString liste = alanlar.join(QLatin1Char(','));
        sqlite3_exec(yazilan, QStringLiteral("CREATE TABLE %1 (%2)").arg(ad, liste).toUtf8().constData(), nullptr,
                     nullptr, nullptr);
        sqlite3_stmt* oku = nullptr;
        sqlite3_stmt* ekle = nullptr;
        sqlite3_prepare_v2(okunan, QStringLiteral("SELECT %1 FROM %2").arg(liste, ad).toUtf8().constData(), -1, &oku,
                           nullptr);
        sqlite3_prepare_v2(yazilan,
                           QStringLiteral("INSERT INTO %1 VALUES (%2)")
                               .arg(ad, yerler.join(QLatin1Char(',')))
                               .toUtf8()
                               .constData(),
                           -1, &ekle, nullptr);
        const int n = sqlite3_column_count(oku);
        while (sqlite3_step(oku) == SQLITE_ROW) {
            for (int i = 0; i < n; ++i)
                sqlite3_bind_value(ekle, i + 1, sqlite3_column_value(oku, i));
            sqlite3_step(ekle);
            sqlite3_reset(ekle);
            ++satir;
        }
        sqlite3_finalize(oku);
        sqlite3_finalize(ekle);
    }
    sqlite3_exec(yazilan, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(yazilan);
    sqlite3_close(okunan);
    return satir;
}

void BM_JetYilVeritabaniDonusumu(benchmark::State& state)
{
    Ornek& o = ornek();
    schema::JetDonusumBilgisi bilgi{schema::yilVeritabaniKatalogu(), {}, {}};
    qint64 ogrenci = 0;
    qint64 yazilan = 0;
    bench::pairedRatio(
        state,
        [&] {
            const QString yol = kopyala(o.jet(), o.yeniYol(QStringLiteral("OG12024.MDB")));
            const double sure = bench::secondsOf([&] { schema::JetIseDonustur(yol, bilgi); });
            db::Database vt = db::Database::open(yol, db::OpenMode::ReadOnly);
            ogrenci = vt.scalar(QStringLiteral("SELECT count(*) FROM OgrenciBilgisi")).toLongLong();
            return sure;
        },
        [&] {
            const QString hedef = o.yeniYol(QStringLiteral("duz.db"));
            QFile::remove(hedef);
            return bench::secondsOf([&] { yazilan = okuVeEkle(o.jet(), hedef); });
        });
    std::fprintf(stderr, "dönüştürme %.1f ms, okuma ve ekleme %.1f ms (%lld satır), oran %.2f\n",
                 double(state.counters["subject_ms"]), double(state.counters["reference_ms"]),
                 static_cast<long long>(yazilan), double(state.counters["ratio"]));
    QDir(schema::JetOncesiKlasoru()).removeRecursively();
    if (ogrenci != kOgrenci || yazilan < 5 * kOgrenci)
        state.SkipWithError("not every row was copied");
    else if (state.counters["ratio"] > 2.0)
        state.SkipWithError("the conversion takes more than twice the reader's load with prepared inserts");
}

} // namespace

BENCHMARK(BM_JetYilVeritabaniDonusumu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    return bench::benchmarklariCalistir(argc, argv);
}
