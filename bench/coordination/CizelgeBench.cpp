// The coordinator duty chart and the list by district over a large school: 150 teachers with
// 1,200 duty rows, 3,000 students (a tenth with a further coordinator), 400 workplaces. Each
// list reads the duty table, the students of every teacher and the workplace cards once; the
// reference is one SQL aggregate through the engine's own C API on the same file that gives
// every duty row its students at the workplace, the teacher's students and the row's hours.
// Each list must stay within one and a half times the aggregate, measured in the same run (the
// aggregate runs first), and must give the same counts and hours, else it reports an error.
#include "coordination/charts/KoordinatorCizelgeleri.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <chrono>
#include <string>

using namespace nuvri;

namespace {

constexpr int kOgretmen = 150;
constexpr int kGorevSatiri = 8;  // per teacher
// Dealt out by s % kOgretmen in doldur, so each teacher is the main coordinator of 3000 / 150 = 20
// students.
constexpr int kOgrenci = 3000;
constexpr int kIsletme = 400;

// Builds a repeatable 15-character mask: position p is "1" when bit p % 11 of the seed is set and
// p % 3 differs from the seed's remainder by 3. Seed 1 has only bit 0, which positions 0 and 11
// read, and neither leaves remainder 1, so the mask is "100000000001000", two hours.
QString maske(int tohum)
{
    QString m(15, u'0');
    for (int p = 0; p < 15; ++p)
        if ((tohum >> (p % 11)) & 1 && p % 3 != tohum % 3)
            m[p] = u'1';
    return m;
}

// Owns the temporary folder with the year database. The folder is deleted with the object, so the
// databases in it have to be closed before that.
class Okul {
public:
    Okul()
    {
        // The folder, school number and year are set before the path is asked for, the file is
        // made before VeritabaniAc, and doldur comes last because it writes through the open
        // ogrenciDb().
        CalismaBaglamiKur(m_klasor.path());
        OturumBilgisi& o = oturum();
        o.gOkulNo = QStringLiteral("1");
        o.gDersYili = QStringLiteral("2024-2025");
        schema::YeniYilVeritabani(YilVeritabaniYolu());
        VeritabaniAc();
        doldur();
    }

private:
    // The eight values of j give a teacher eight different workplaces, but teachers share them:
    // teacher 0 with j = 7 and teacher 3 with j = 0 both get number 21. Students therefore have to
    // be counted by teacher and workplace together.
    static QString isletme(int ogretmen, int j) { return QStringLiteral("İŞLETME %1").arg((ogretmen * 7 + j * 3) % kIsletme); }
    static QString ad(int i) { return QStringLiteral("Öğretmen%1").arg(i); }
    static QString soyad(int i) { return QStringLiteral("Soyadı%1").arg(i); }

    void doldur()
    {
        db::Database& db = ogrenciDb();
        // One transaction around all the inserts; otherwise SQLite would commit each of these
        // thousands of statements separately.
        db::Transaction islem(db);
        // The names must be spelled as isletme() spells them, since duty rows and students refer
        // to a workplace by its name alone.
        for (int w = 0; w < kIsletme; ++w)
            db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Telefon, K_CepTel, K_Adresi1, K_Semt) "
                                      "VALUES (?, '0212 555 00 00', '0555 000 00 00', ?, ?)"),
                       {QStringLiteral("İŞLETME %1").arg(w), QStringLiteral("Sanayi Sitesi %1. Blok No %2").arg(w % 30).arg(w),
                        QStringLiteral("Semt %1").arg(w % 25)});
        for (int t = 0; t < kOgretmen; ++t)
            for (int j = 0; j < kGorevSatiri; ++j) {
                // The values follow the order of the ten placeholders: name, surname, workplace,
                // then the masks of days 1 to 7.
                QVariantList p{ad(t), soyad(t), isletme(t, j)};
                for (int gun = 1; gun <= 7; ++gun)
                    // A few masks of another length, which count nothing.
                    p << ((t + j + gun) % 13 == 0 ? QStringLiteral("11111") : maske(t * 31 + j * 7 + gun));
                db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (KG_Adi, KG_Soyadi, KG_Isletme_Adi, "
                                          "KG_Program_Saati1, KG_Program_Saati2, KG_Program_Saati3, KG_Program_Saati4, "
                                          "KG_Program_Saati5, KG_Program_Saati6, KG_Program_Saati7) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           p);
            }
        for (int s = 0; s < kOgrenci; ++s) {
            // A teacher's students are 150 apart and 150 % 8 is 6, so teacher 0's fall only on j =
            // 0, 6, 4 and 2. His duty rows with odd j have no student and drop out of the
            // aggregate's inner join.
            const int t = s % kOgretmen;
            // Most students work at one of their teacher's workplaces; some elsewhere.
            const QString yer = s % 17 == 0 ? QStringLiteral("BAŞKA İŞLETME") : isletme(t, s % kGorevSatiri);
            const QString no = QString::number(1000 + s);
            db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, "
                                      "Ogr_Koordinator_Ogretmen, ogr_calistigi_isyerinin_adi, Ogr_Sinif) "
                                      "VALUES (?, 'Ad', 'Soyad', ?, ?, '11-A')"),
                       {no, ad(t) + QStringLiteral(" ") + soyad(t), yer});
            // The further coordinator is the next teacher, and the same row goes in twice; the
            // aggregate's UNION still counts the student once. Student 10 works at number 76 while
            // teacher 11 has 77, 80, 83 and so on, so such students raise that teacher's total but
            // match none of his duty rows.
            if (s % 10 == 0) {
                const int diger = (t + 1) % kOgretmen;
                db.execute(QStringLiteral("INSERT INTO TblAtananKoord (OgrNo, KoordAdSoy) VALUES (?, ?)"),
                           {no, ad(diger) + QStringLiteral(" ") + soyad(diger)});
                db.execute(QStringLiteral("INSERT INTO TblAtananKoord (OgrNo, KoordAdSoy) VALUES (?, ?)"),
                           {no, ad(diger) + QStringLiteral(" ") + soyad(diger)});
            }
        }
        islem.commit();
    }

    QTemporaryDir m_klasor;
};

// The first call builds the school and later calls return the same one. Each benchmark calls it
// before its loop, which keeps the building out of the measured time.
Okul& okul()
{
    static Okul o;
    return o;
}

struct Toplamlar {
    qint64 satir = 0;
    qint64 isletmeOgrencisi = 0;
    qint64 saat = 0;
};

// Mean seconds of one aggregate run, left here by BM_TekSorguToplami for the list benchmarks; 0
// means it has not run.
double& toplamSuresi()
{
    static double saniye = 0;
    return saniye;
}

Toplamlar& toplamSonucu()
{
    static Toplamlar t;
    return t;
}

// The hours of mask column `alan` of the duty row g: its "1" characters when it is 15 long.
std::string saatIfadesi(const char* alan)
{
    const std::string m = std::string("trim(g.") + alan + ")";
    // Counts the "1" characters by what their removal takes away: "100000000001000" shrinks to 13
    // characters, so 15 - 13 = 2. A NULL mask fails the length test and gives 0, so it cannot turn
    // the sum of the seven days into NULL.
    return "CASE WHEN length(" + m + ") = 15 THEN 15 - length(replace(" + m + ", '1', '')) ELSE 0 END";
}

std::string toplamSorgusu()
{
    std::string saat;
    for (const char* alan : {"KG_Program_Saati1", "KG_Program_Saati2", "KG_Program_Saati3", "KG_Program_Saati4",
                              "KG_Program_Saati5", "KG_Program_Saati6", "KG_Program_Saati7"})
        saat += (saat.empty() ? "" : " + ") + saatIfadesi(alan);
    // Here e pairs students with coordinators, main and further; s counts them by teacher and
    // workplace, k by teacher, and d holds the duty rows. The rowid carried in e matters: UNION
    // removes a repeated pair, but without the id it would also merge different students of one
    // teacher at one workplace.
    return "WITH t AS MATERIALIZED (SELECT trim(OgrNo) AS no, trim(KoordAdSoy) COLLATE TR AS koord FROM TblAtananKoord "
           "WHERE trim(coalesce(KoordAdSoy, '')) <> ''), "
           "o AS (SELECT rowid AS id, trim(Ogr_Numarasi) AS no, trim(Ogr_Koordinator_Ogretmen) COLLATE TR AS koord, "
           "trim(coalesce(Ogr_calistigi_isyerinin_adi, '')) COLLATE TR AS isyeri FROM OgrenciBilgisi), "
           "e AS (SELECT id, koord, isyeri FROM o WHERE koord <> '' "
           "UNION SELECT o.id, t.koord, o.isyeri FROM o JOIN t ON t.no = o.no), "
           "s AS MATERIALIZED (SELECT koord, isyeri, COUNT(*) AS n FROM e GROUP BY koord, isyeri), "
           "k AS MATERIALIZED (SELECT koord, SUM(n) AS n FROM s GROUP BY koord), "
           "d AS MATERIALIZED (SELECT g.KG_Adi AS ad, g.KG_Soyadi AS soyad, g.KG_Isletme_Adi AS isletme, "
           "(trim(g.KG_Adi) || ' ' || trim(g.KG_Soyadi)) COLLATE TR AS koord, trim(g.KG_Isletme_Adi) COLLATE TR AS isyeri, " +
           saat +
           " AS saat FROM Koord_GorevGiris_Cizelgesi g "
           "WHERE trim(coalesce(g.KG_Adi, '')) <> '' OR trim(coalesce(g.KG_Soyadi, '')) <> '') "
           "SELECT d.ad, d.soyad, d.isletme, s.n, k.n, d.saat FROM d "
           "JOIN s ON s.koord = d.koord AND s.isyeri = d.isyeri JOIN k ON k.koord = d.koord "
           "ORDER BY d.ad, d.soyad, d.isletme";
}

void BM_TekSorguToplami(benchmark::State& state)
{
    okul();
    sqlite3* baglanti = nullptr;
    // A second, read-only connection to the same file. The Turkish functions must be registered on
    // it before the query is prepared, because the query uses the TR collation.
    if (sqlite3_open_v2(YilVeritabaniYolu().toUtf8().constData(), &baglanti, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK ||
        db::registerTurkishFunctions(baglanti) != SQLITE_OK) {
        state.SkipWithError("the year database does not open through the C API");
        // SQLite can hand back a handle even when opening fails, so it is closed on this path too.
        sqlite3_close(baglanti);
        return;
    }
    const std::string sorgu = toplamSorgusu();
    double toplam = 0;
    Toplamlar t;
    for (auto _ : state) {
        const auto basla = std::chrono::steady_clock::now();
        sqlite3_stmt* komut = nullptr;
        sqlite3_prepare_v2(baglanti, sorgu.c_str(), -1, &komut, nullptr);
        // Reset for each run, so the totals kept at the end are those of one run and not of all
        // ten.
        t = {};
        while (sqlite3_step(komut) == SQLITE_ROW) {
            // The texts are read as a list would read them.
            for (int k = 0; k < 3; ++k)
                benchmark::DoNotOptimize(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(komut, k))));
            ++t.satir;
            // Columns 3 and 5 are the students at the workplace and the hours; column 4, the
            // teacher's total, is computed by the query but not compared.
            t.isletmeOgrencisi += sqlite3_column_int64(komut, 3);
            t.saat += sqlite3_column_int64(komut, 5);
        }
        sqlite3_finalize(komut);
        toplam += std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count();
    }
    sqlite3_close(baglanti);
    toplamSuresi() = toplam / static_cast<double>(state.iterations());
    toplamSonucu() = t;
    state.counters["rows"] = static_cast<double>(t.satir);
}

// Runs one list and checks it against the aggregate: its rows, the students at their
// workplaces and the hours summed over the rows, and the time.
template <typename Liste>
void listeyiOlc(benchmark::State& state, Liste&& liste, int isletmeOgrenciKolonu, int saatKolonu)
{
    okul();
    CizelgeSatirlari satirlar;
    double toplam = 0;
    for (auto _ : state) {
        const auto basla = std::chrono::steady_clock::now();
        satirlar = liste();
        toplam += std::chrono::duration<double>(std::chrono::steady_clock::now() - basla).count();
    }
    Toplamlar t;
    // Summed after the timed loop, from the last run's rows. A cell that is not a number adds 0.
    for (const QStringList& s : satirlar) {
        ++t.satir;
        t.isletmeOgrencisi += Hucre(s, isletmeOgrenciKolonu).toLongLong();
        t.saat += Hucre(s, saatKolonu).toLongLong();
    }
    state.counters["rows"] = static_cast<double>(t.satir);
    // Only the three totals are compared, not row against row. If a filter leaves the aggregate
    // out, they are still zero and a list with rows is reported as different.
    const Toplamlar& beklenen = toplamSonucu();
    if (t.satir != beklenen.satir || t.isletmeOgrencisi != beklenen.isletmeOgrencisi || t.saat != beklenen.saat)
        state.SkipWithError("the list's counts or hours differ from the aggregate's");
    const double sure = toplam / static_cast<double>(state.iterations());
    // Guards the division when no aggregate time exists. With an aggregate of 20 ms, a list passes
    // up to 30 ms.
    if (toplamSuresi() > 0) {
        state.counters["aggregate_ratio"] = sure / toplamSuresi();
        if (sure > 1.5 * toplamSuresi())
            state.SkipWithError("the list takes more than 1.5 times the aggregate");
    }
}

void BM_GorevCizelgesi(benchmark::State& state)
{
    listeyiOlc(
        state, [] { return KoordinatorGorevCizelgesiSatirlari(ogrenciDb()); }, gorevcizelgesi::kIsletmeOgrenci,
        gorevcizelgesi::kIsletmeSaat);
}

void BM_SemtListesi(benchmark::State& state)
{
    listeyiOlc(
        state, [] { return SemtListesiSatirlari(ogrenciDb()); }, semtlistesi::kIsletmeOgrenci,
        semtlistesi::kIsletmeSaat);
}

}  // namespace

// Registered first so that it runs first: both lists read the time and totals it stores.
BENCHMARK(BM_TekSorguToplami)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_GorevCizelgesi)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SemtListesi)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    QCoreApplication uygulama(argc, argv);
    // Initialize takes the flags it knows out of argv, so whatever remains is unrecognized and
    // ends the program before the school is built.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Must come before main returns, since the static Okul is destroyed afterwards and removes the
    // folder holding the database files.
    TumVeritabanlariniKapat();
    return 0;
}
