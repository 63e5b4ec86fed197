// Two figures of the statistics forms, each a ratio taken in one run (pairedRatio), on a year
// database built once in memory:
// - Form 14 for 300 ticked workplaces and 13 ticked field/branch pairs over 3,000 students (1x)
//   and 1,500 workplaces over 15,000 (5x): the pivot with each workplace's address and both
//   count rows, against their plain way stepped through the bare engine: one GROUP BY
//   computing the pivot's counts, the workplaces' kind, staff and address columns, and the
//   students counted by workplace. Target 1.5x at either size.
// - Form 15 for 100 ticked workplaces of 300 with 3,000 students (1x) and 500 of 1,500 with
//   15,000 (5x): the sets read, laid out with the layout read as a first print reads it,
//   collected and written as one PDF by the program's writer, its text caches empty as at the
//   first print of a session, against the same pages drawn the plainest way onto Qt's PDF
//   writer. Target 1.5x. BM_Form15Buyumesi gives its growth from 1x to 5x ("growth", and the
//   floor's "floor_growth"), pair by pair.
// A ratio above its target is reported as an error.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/PairedRatio.h"
#include "core/report/BosListe.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/report/Collector.h"
#include "students/statistics/Form14Istatistigi.h"
#include "students/statistics/GelisimFormu.h"
#include "students/statistics/ogrenci_gelisim_formu.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QHash>
#include <QTemporaryDir>

#include <map>
#include <string>

using namespace nuvri;

namespace {

constexpr int kIsletme = 300; // at 1x, as the students and the ticked workplaces of Form 15
constexpr int kCift = 13;
constexpr int kOgrenci = 3000;
constexpr int kGelisimIsletmesi = 100;
constexpr int kCalisma = 20;

class Okul {
public:
    explicit Okul(int boyut)
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        db::Transaction islem(db);
        db.execute(QStringLiteral("DELETE FROM Siniflar"));
        const QString siniflar[] = {QStringLiteral("9A"), QStringLiteral("10A"),
                                    QStringLiteral("11A"), QStringLiteral("12A")};
        for (int s = 0; s < 4; ++s)
            db.execute(
                QStringLiteral("INSERT INTO Siniflar (Sinif_Kodu, Sinif_Seviye) VALUES (?, ?)"),
                {siniflar[s], QStringLiteral("L%1").arg(s + 1)});
        for (int i = 0; i < kIsletme * boyut; ++i) {
            db.execute(QStringLiteral(
                           "INSERT INTO isletme_Bilgisi (K_Adi, K_isletme_Tipi, K_Personel_Sayisi, "
                           "K_Adresi1, K_egitim_Sorumlusu) VALUES (?, ?, ?, ?, ?)"),
                       {isletme(i), QString::number(i % 2), i % 40,
                        QStringLiteral("Sanayi Cad. %1").arg(i), QStringLiteral("Usta %1").arg(i)});
            m_isletmeler << isletme(i);
        }
        for (int i = 0; i < kOgrenci * boyut; ++i) {
            const int is = i % (kIsletme * boyut);
            db.execute(QStringLiteral("INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, "
                                      "Ogr_Soyadi, Ogr_Sinif, ogr_bolum_adi, "
                                      "Ogr_Dali, ogr_calistigi_isyerinin_adi, ogr_cinsiyeti, "
                                      "ogr_calistigi_isden_ayrilis_tarihi, "
                                      "Ogr_Ogretmen_Adi, Ogr_Ogretmen_Soyadi) VALUES (?, ?, ?, ?, "
                                      "?, 'Dal', ?, ?, ?, ?, 'Soyad')"),
                       {QString::number(10000 + i), QStringLiteral("Ad%1").arg(i),
                        QStringLiteral("Soyad%1").arg(i), siniflar[i % 4], alan(i % kCift),
                        isletme(is), i % 3 ? QStringLiteral("E") : QStringLiteral("K"),
                        i % 17 == 0 ? QStringLiteral("01012020") : QString(),
                        QStringLiteral("Öğretmen%1").arg(is % 7)});
        }
        for (int a = 0; a < kCift; ++a) {
            m_ciftler.push_back({alan(a), QStringLiteral("Dal")});
            for (int c = 0; c < kCalisma; ++c)
                db.execute(QStringLiteral(
                               "INSERT INTO Gelisim_Tablosu (Alan_Adi, Dal_Adi, Gelisim_Calismasi) "
                               "VALUES (?, 'Dal', ?)"),
                           {alan(a), QStringLiteral("Gelişim çalışması %1").arg(c + 1)});
        }
        islem.commit();
    }
    static QString isletme(int i)
    {
        return QStringLiteral("İşletme %1").arg(i, 3, 10, QLatin1Char('0'));
    }
    static QString alan(int a) { return QStringLiteral("Alan %1").arg(a, 2, 10, QLatin1Char('0')); }
    QString yol() const { return YilVeritabaniYolu(oturum().gOkulNo, oturum().gDersYili); }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

    QStringList m_isletmeler;
    QList<AlanDalCifti> m_ciftler;

private:
    QTemporaryDir m_klasor{bench::BellekKlasoruSablonu(QStringLiteral("istatistik"))};
};

const Okul& okul(int boyut = 1)
{
    return bench::BoyuttakiOkul<Okul>(boyut);
}

void hataVer(benchmark::State& state, double hedef)
{
    if (state.counters["ratio"] > hedef && qEnvironmentVariableIsEmpty("NUVRI_BENCH_SAYAC")) {
        const std::string tani =
            "ratio " + std::to_string(double(state.counters["ratio"])) + " above " +
            std::to_string(hedef) + ": " + std::to_string(double(state.counters["subject_ms"])) +
            " ms against " + std::to_string(double(state.counters["reference_ms"])) + " ms";
        state.SkipWithError(tani.c_str());
    }
}

// The reference, stepped through the bare engine: the counts by workplace, field, branch, level
// and sex of the students who have not left in one GROUP BY, the workplaces' kind, staff and
// address columns, and the students counted by workplace; then the same pivot (a row per ticked
// workplace on record with its address, three cells per ticked pair) and count rows made from
// them with exact keys.
struct HamForm14 {
    int satirlar = 0;
    int isletmeler = 0; // the count rows' totals
    int ogrenciler = 0;
};

HamForm14 hamSayim(const Okul& o, const QString& bugun, double& sure)
{
    HamForm14 sonuc;
    sqlite3* db = nullptr;
    sqlite3_open_v2(o.yol().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    db::registerTurkishFunctions(db);
    const auto metin = [](sqlite3_stmt* st, int sutun) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, sutun)));
    };
    sure = bench::secondsOf([&] {
        const QChar ayrac(0x1f);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(
            db,
            "SELECT trim(o.ogr_calistigi_isyerinin_adi), trim(o.ogr_bolum_adi), trim(o.Ogr_Dali), "
            "s.Sinif_Seviye, upper(trim(o.ogr_cinsiyeti)), COUNT(*) FROM OgrenciBilgisi o "
            "JOIN Siniflar s ON o.Ogr_Sinif = s.Sinif_Kodu WHERE s.Sinif_Seviye IN "
            "('L2','L3','L4') "
            "AND NOT (length(ifnull(o.ogr_calistigi_isden_ayrilis_tarihi, '')) = 8 AND "
            "substr(o.ogr_calistigi_isden_ayrilis_tarihi, 5, 4) || "
            "substr(o.ogr_calistigi_isden_ayrilis_tarihi, 3, 2) || "
            "substr(o.ogr_calistigi_isden_ayrilis_tarihi, 1, 2) < ?) GROUP BY 1, 2, 3, 4, 5",
            -1, &st, nullptr);
        const QByteArray b = bugun.toUtf8();
        sqlite3_bind_text(st, 1, b.constData(), -1, SQLITE_TRANSIENT);
        QHash<QString, std::pair<int, int>> sayilar; // boys, girls
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto& hucre = sayilar[metin(st, 0) + ayrac + metin(st, 1) + ayrac + metin(st, 2) +
                                  ayrac + metin(st, 3)];
            (metin(st, 4) == u"E" ? hucre.first : hucre.second) += sqlite3_column_int(st, 5);
        }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(
            db,
            "SELECT K_Adi, K_isletme_Tipi, K_Personel_Sayisi, K_Adresi1, K_Adresi2, K_Cadde, "
            "K_Bulvar, K_Sokak, K_DisKapi, K_icKapi, K_Semt, K_Koy, K_PostaKodu, K_ilce, K_il FROM "
            "isletme_Bilgisi ORDER BY rowid",
            -1, &st, nullptr);
        struct Isletme {
            bool kamu = false;
            int personel = 0;
            QString adres;
        };
        QHash<QString, Isletme> isletmeler;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString ad = metin(st, 0).trimmed();
            if (isletmeler.contains(ad))
                continue;
            // The card's composition: the address lines, else the parts.
            QString adres = metin(st, 3).trimmed();
            if (const QString ikinci = metin(st, 4).trimmed(); !ikinci.isEmpty())
                adres += u' ' + ikinci;
            if (adres.size() < 6)
                for (int sutun = 5; sutun < 15; ++sutun)
                    adres += u' ' + metin(st, sutun).trimmed();
            isletmeler.insert(ad,
                              {sqlite3_column_int(st, 1) == 1, sqlite3_column_int(st, 2), adres});
        }
        sqlite3_finalize(st);
        sqlite3_prepare_v2(
            db,
            "SELECT ogr_calistigi_isyerinin_adi, COUNT(*) FROM OgrenciBilgisi WHERE Ogr_Numarasi "
            "IS NOT NULL GROUP BY ogr_calistigi_isyerinin_adi",
            -1, &st, nullptr);
        QHash<QString, int> ogrenciSayilari;
        while (sqlite3_step(st) == SQLITE_ROW)
            ogrenciSayilari[metin(st, 0).trimmed()] += sqlite3_column_int(st, 1);
        sqlite3_finalize(st);

        const QString seviyeler[] = {QStringLiteral("L2"), QStringLiteral("L3"),
                                     QStringLiteral("L4")};
        std::vector<std::pair<QString, std::vector<std::pair<int, int>>>> pivot;
        for (const QString& ad : o.m_isletmeler) {
            const auto is = isletmeler.constFind(ad.trimmed());
            if (is == isletmeler.cend())
                continue;
            std::vector<std::pair<int, int>> hucreler;
            for (const AlanDalCifti& cift : o.m_ciftler)
                for (const QString& seviye : seviyeler)
                    hucreler.push_back(sayilar.value(ad.trimmed() + ayrac + cift.alan + ayrac +
                                                     cift.dal + ayrac + seviye));
            pivot.emplace_back(is->adres, std::move(hucreler));
            if (is->personel > 0) {
                ++sonuc.isletmeler;
                sonuc.ogrenciler += ogrenciSayilari.value(ad.trimmed());
            }
        }
        sonuc.satirlar = static_cast<int>(pivot.size());
        benchmark::DoNotOptimize(pivot);
    });
    sqlite3_close(db);
    return sonuc;
}

bench::IkiSure form14(int boyut, bool& farkli)
{
    const Okul& o = okul(boyut);
    const QDate bugun = QDate::currentDate();
    bench::IkiSure s;
    int satir = 0;
    Form14Sayilari sayilar;
    s.konu = bench::secondsOf([&] {
        sayilar = Form14SayilariniHesapla(o.m_isletmeler);
        const Form14Pivotu pivot = Form14PivotuOlustur(o.m_isletmeler, o.m_ciftler, bugun);
        satir = static_cast<int>(pivot.satirlar.size());
        benchmark::DoNotOptimize(pivot);
    });
    const HamForm14 ham = hamSayim(o, bugun.toString(QStringLiteral("yyyyMMdd")), s.taban);
    farkli = farkli || satir != kIsletme * boyut || ham.satirlar != satir ||
             sayilar.isletme[4] != ham.isletmeler || sayilar.ogrenci[4] != ham.ogrenciler ||
             ham.isletmeler == 0;
    return s;
}

void BM_Form14(benchmark::State& state)
{
    if (bench::boyuttaTabanaKarsi(state, form14,
                                  "not one pivot row per workplace, or other counts"))
        hataVer(state, 1.5);
    state.counters["rows"] = kIsletme * state.range(0);
}
BENCHMARK(BM_Form14)
    ->Arg(1)
    ->Arg(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// The pages of Form 15 at each size and the reads of its sets in each run.
std::map<int, int> sayfalar;
std::map<int, std::vector<double>> okumalar;

// Form 15 at the size, cold, and its floor.
bench::IkiSure form15(int boyut, bool& farkli)
{
    const Okul& o = okul(boyut);
    const QStringList isletmeler = o.m_isletmeler.mid(0, kGelisimIsletmesi * boyut);
    int sayfa = 0;
    const bench::IkiSure s = bench::SogukBaskiyiOlc(
        [&] {
            report::Collector toplayici = AR_BosListe();
            QList<GelisimGrubu> gruplar;
            okumalar[boyut].push_back(
                bench::secondsOf([&] { gruplar = GelisimGruplari(isletmeler); }));
            GelisimSayfalariniTopla(gruplar, true, toplayici);
            return toplayici.take();
        },
        o.dosya("form15.pdf"), o.dosya("duz.pdf"), sayfa);
    if (!sayfalar.count(boyut))
        sayfalar[boyut] = sayfa;
    farkli = farkli || sayfa <= 0 || sayfa != sayfalar[boyut];
    return s;
}

void BM_Form15(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    okumalar[boyut].clear();
    if (bench::boyuttaTabanaKarsi(state, form15, "Form 15 gave no pages or other pages"))
        hataVer(state, 1.5);
    state.counters["pages"] = sayfalar[boyut];
    // The reads of the sets, per page, apart from the layout and the PDF.
    state.counters["read_ms_per_page"] =
        bench::median(okumalar[boyut]) * 1000 / std::max(sayfalar[boyut], 1);
}
BENCHMARK(BM_Form15)->Arg(1)->Arg(5)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_Form15Buyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, form15, "Form 15 gave no pages or other pages");
}
BENCHMARK(BM_Form15Buyumesi)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return bench::pencereliBenchmarklariCalistir(argc, argv);
}
