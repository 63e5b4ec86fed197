// The work-safety certificates on a school of 2,000 students in 40 classes (1x) and one of
// 10,000 in 200 (5x), each built once in a folder in memory.
//
// BM_IsGuvenligiBelgeleri2024/1 and /5: the 2024 set as the window prints it in "A4 Dikey" (the
// certificate and the rules page of every student, run from the working grid into the
// collector with the layouts read as a first print reads them, then one PDF by the program's
// writer), its text caches empty as at the first print of a session, against its floor: the
// same pages drawn the plainest way onto Qt's PDF writer ("ratio"). It must stay within one
// and a half times the floor, else it reports an error.
// BM_IsGuvenligiBuyumesi: the 1x and the 5x set in turn, "growth" the 5x time over the 1x time
// pair by pair, "floor_growth" the floor's.
//
// BM_OncekiYilAramasi/1 and /5: the earlier-years search of the 2,000 (10,000) students over
// eight year databases (2015-2016 to 2022-2023) against its plain way: one query for the current
// year's students and one per year database, each earlier year's certified rows made into their
// grid cells the plainest way, and each student's first finding by TC number, the same rows and
// texts the search gives. It must stay within one and a half times the plain way, else it
// reports an error.
#include "bench/support/Bellek.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/PairedRatio.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/report/BosListe.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/PagePainter.h"
#include "platform/ui/ScriptedDialogs.h"
#include "workplaces/safety/IsGuvenligiBelgesi.h"
#include "workplaces/safety/IsGuvenligiRaporlari.h"

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <memory>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 2000; // at 1x
constexpr int kSinifSayisi = 40;     // at 1x
constexpr int kIlkOncekiYil = 2015;  // eight earlier years: 2015-2016 to 2022-2023

QString sinifKodu(int i)
{
    return QStringLiteral("11-%1").arg(QChar(u'A' + i % 26)) + QString::number(i / 26);
}

// One student row of a year database; `belgeli` gives him a certificate of that year.
void ogrenciYaz(db::Database& db, int i, bool belgeli, int yil, int sinifSayisi = kSinifSayisi)
{
    db.execute(
        QStringLiteral(
            "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, Ogr_Mernis, "
            "ogr_bolum_adi, ogr_nufus_baba_adi, ogr_nufus_ana_adi, ogr_nufus_dogum_yeri, "
            "ogr_nufus_dogum_tarihi, Ogr_Veli_Adi, Ogr_Isguvenligi_Egitimi_Var, "
            "Ogr_Isguvenligi_Egitim_Suresi, Ogr_Isguvenligi_Belge_Tarihi, "
            "Ogr_Isguvenligi_Belge_Sayi) "
            "VALUES (?, ?, ?, ?, ?, 'Bilişim Teknolojileri', 'Hasan', 'Fatma', 'Çorum', "
            "'05032008', "
            "'Hasan Kaya', ?, ?, ?, ?)"),
        {QString::number(1000 + i), QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad%1").arg(i),
         sinifKodu(i % sinifSayisi), QString::number(20000000000LL + i), belgeli ? 1 : 0,
         belgeli ? 8 : 0, belgeli ? QVariant(QDate(yil, 10, 1)) : QVariant(), belgeli ? i + 1 : 0});
}

class Okul {
public:
    explicit Okul(int boyut) : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("isguvenligi")))
    {
        const int sinifSayisi = kSinifSayisi * boyut;
        bench::BenchOkuluAc(m_klasor.path());
        {
            db::Database& db = ogrenciDb();
            db::Transaction islem(db);
            bench::BenchOkulYiliniYaz(db);
            for (int i = 0; i < kOgrenciSayisi * boyut; ++i)
                ogrenciYaz(db, i, false, 2023, sinifSayisi);
            islem.commit();
        }
        // The earlier years: each holds every student, an eighth of them with a certificate.
        for (int yil = kIlkOncekiYil; yil < 2023; ++yil) {
            const QString yol =
                YilVeritabaniYolu(oturum().gOkulNo, QStringLiteral("%1-%2").arg(yil).arg(yil + 1));
            schema::YeniYilVeritabani(yol);
            db::Database db = db::Database::open(yol);
            db::Transaction islem(db);
            for (int i = 0; i < kOgrenciSayisi * boyut; ++i)
                ogrenciYaz(db, i, i % 8 == yil - kIlkOncekiYil, yil, sinifSayisi);
            islem.commit();
            m_yillar << yol;
        }
        for (int i = 0; i < sinifSayisi; ++i)
            m_siniflar << sinifKodu(i);

        // The working grid as the window fills it: the listed students numbered from 1.
        m_liste = std::make_unique<grid::SpreadGrid>();
        m_liste->setMaxCols(belge_sutunu::Sayi);
        int sayi = 1;
        IsGuvenligiOgrencileri({m_siniflar, false, false}, [&](QStringList hucreler) {
            hucreler[belge_sutunu::BelgeTarihi - 1] = QStringLiteral("15.03.2024");
            hucreler[belge_sutunu::BelgeSayi - 1] = QString::number(sayi++);
            SatirEkle(*m_liste, hucreler);
        });
    }
    const grid::SpreadGrid& liste() const { return *m_liste; }
    const QStringList& siniflar() const { return m_siniflar; }
    const QStringList& yillar() const { return m_yillar; }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

private:
    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_liste;
    QStringList m_siniflar;
    QStringList m_yillar;
};

const Okul& okul(int boyut = 1)
{
    return bench::BoyuttakiOkul<Okul>(boyut);
}

// Reports the paired figures in the error of a benchmark over its limit.
void sinirAsildi(benchmark::State& state, const char* ileti)
{
    const QString metin = QString::fromLatin1(ileti)
                              .arg(state.counters["ratio"].value, 0, 'f', 2)
                              .arg(state.counters["subject_ms"].value, 0, 'f', 3)
                              .arg(state.counters["reference_ms"].value, 0, 'f', 3);
    state.SkipWithError(metin.toStdString().c_str());
}

// The 2024 certificate and rules page of every student into the collector, as the window's
// "A4 Dikey" print gathers them.
report::Document belgeler(const Okul& o)
{
    const grid::SpreadGrid& liste = o.liste();
    const IsGuvenligiPencereBilgileri bilgiler{
        QStringLiteral("8"),          QStringLiteral("Okul Atölyesi"), QStringLiteral("Ali Veli"),
        QStringLiteral("Ayşe Demir"), QStringLiteral("6543"),          true};
    constexpr auto yer = report::Collector::Placement::OntoCollectorPaper;
    report::Collector toplayici = AR_BosListe();
    toplayici.setPaper({static_cast<int>(report::PaperCode::A4), report::Orientation::Portrait});
    BaskiDuzenleri duzenler(QStringLiteral("workplaces"));
    for (int satir = 1; satir <= liste.maxRows(); ++satir) {
        AR_IsGuvenligiBelgesi_Ek1_2024 belge(liste, bilgiler);
        belge.setISLEM_ROW(satir);
        toplayici.append(
            duzenler.calistir(QStringLiteral("AR_IsGuvenligiBelgesi_Ek1_2024"), &belge), yer);
        AR_IsGuvenligiTalimati_Ek2_1_2024 kurallar(liste, bilgiler);
        kurallar.setISLEM_ROW(satir);
        toplayici.append(
            duzenler.calistir(QStringLiteral("AR_IsGuvenligiTalimati_Ek2_1_2024"), &kurallar), yer);
    }
    return toplayici.take();
}

// The set into its PDF, cold, and its floor.
bench::IkiSure belgeSeti(int boyut, bool& farkli)
{
    const Okul& o = okul(boyut);
    int sayfa = 0;
    const bench::IkiSure s = bench::SogukBaskiyiOlc(
        [&] { return belgeler(o); }, o.dosya("belgeler.pdf"), o.dosya("duz.pdf"), sayfa);
    farkli =
        farkli || sayfa != 2 * kOgrenciSayisi * boyut; // a certificate and a rules page per student
    return s;
}

void BM_IsGuvenligiBelgeleri2024(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    const bool ayni = bench::boyuttaTabanaKarsi(state, belgeSeti,
                                                "not a certificate and a rules page per student");
    state.counters["pages"] = 2 * kOgrenciSayisi * boyut;
    if (ayni && state.counters["ratio"] > 1.5)
        sinirAsildi(state,
                    "the set takes %1 times the plain drawing of its pages (%2 ms against %3 ms), "
                    "more than one and a half");
}

void BM_IsGuvenligiBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, belgeSeti, "not a certificate and a rules page per student");
}

// The peak memory of the set at 2,000 and 10,000 students (4,000 and 20,000 pages): gathered and
// written to its PDF, in a process of its own, against the school and its working grid alone.
void BM_IsGuvenligiBellegi(benchmark::State& state)
{
    bench::BellekOlc(state, "is_guvenligi", QStringLiteral("belgeler"),
                     static_cast<int>(state.range(0)));
}

// The plain way of the search, straight through sqlite3: the current year's students of the
// ticked classes without a certificate, then each earlier year's certified rows (newest first)
// made into their grid cells, each student's first finding taken by TC number.
const QByteArray kSutunlar =
    "Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis, Ogr_Sinif, Ogr_Nufus_Dogum_Yeri, "
    "Ogr_Dogum_Tarihi, "
    "Ogr_Nufus_Baba_Adi, ogr_nufus_ana_adi, Ogr_Veli_Adi, Ogr_Veli_Soyadi, Ogr_Bolum_Adi, "
    "Ogr_Isguvenligi_Belge_Tarihi, Ogr_Isguvenligi_Belge_Sayi";

// Each row of the query as its texts (a Null as an empty text).
std::vector<QStringList> duzSorgu(const QString& yol, const QByteArray& sql,
                                  const QStringList& siniflar = {})
{
    std::vector<QStringList> satirlar;
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // The columns compare in the Turkish order the program registers.
    db::registerTurkishFunctions(db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
    for (int i = 0; i < siniflar.size(); ++i) {
        const QByteArray sinif = siniflar.at(i).toUtf8();
        sqlite3_bind_text(st, i + 1, sinif.constData(), static_cast<int>(sinif.size()),
                          SQLITE_TRANSIENT);
    }
    while (sqlite3_step(st) == SQLITE_ROW) {
        const int n = sqlite3_column_count(st);
        QStringList satir;
        satir.reserve(n);
        for (int c = 0; c < n; ++c)
            satir << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                       sqlite3_column_bytes(st, c));
        satirlar.push_back(std::move(satir));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return satirlar;
}

QString ikisi(const QString& a, const QString& b)
{
    return (a + u' ' + b).trimmed();
}

QList<QStringList> duzArama(int boyut)
{
    const Okul& o = okul(boyut);
    QByteArray yerler;
    for (int i = 0; i < o.siniflar().size(); ++i)
        yerler += i ? ", ?" : "?";
    const std::vector<QStringList> simdikiler = duzSorgu(
        YilVeritabaniYolu(),
        "SELECT Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Mernis FROM OgrenciBilgisi WHERE "
        "TRIM(IFNULL(Ogr_Sinif, '')) IN (" +
            yerler + ") AND IFNULL(Ogr_Isguvenligi_Egitimi_Var, 0) = 0 ORDER BY Ogr_Numarasi",
        o.siniflar());
    // Newest year first; its certified rows by TC number, the first of a number kept.
    std::vector<QHash<QString, QStringList>> yillar;
    for (auto yol = o.yillar().crbegin(); yol != o.yillar().crend(); ++yol) {
        QHash<QString, QStringList> belgeliler;
        for (const QStringList& r :
             duzSorgu(*yol, "SELECT " + kSutunlar +
                                " FROM OgrenciBilgisi WHERE "
                                "IFNULL(Ogr_Isguvenligi_Egitimi_Var, 0) > 0")) {
            if (belgeliler.contains(r.at(3)))
                continue;
            const QString dogum = r.at(6).trimmed();
            const QString yer = r.at(5).trimmed();
            const QString yili = dogum.size() == 8 ? dogum.right(4) : QString();
            const QString tarih = r.at(12);
            const QString sayi = r.at(13).trimmed();
            belgeliler.insert(r.at(3),
                              {QStringLiteral("1"), r.at(0).trimmed(), r.at(3).trimmed(),
                               ikisi(r.at(1).trimmed(), r.at(2).trimmed()), r.at(4).trimmed(),
                               yili.isEmpty()  ? yer
                               : yer.isEmpty() ? yili
                                               : yer + QStringLiteral(" / ") + yili,
                               r.at(7).trimmed(), ikisi(r.at(9).trimmed(), r.at(10).trimmed()),
                               r.at(11).trimmed(),
                               tarih.size() >= 10
                                   ? tarih.mid(8, 2) + u'.' + tarih.mid(5, 2) + u'.' + tarih.left(4)
                                   : QString(),
                               sayi == u"0" ? QString() : sayi, QString(), QString(), r.at(0),
                               r.at(1), r.at(2)});
        }
        yillar.push_back(std::move(belgeliler));
    }
    QList<QStringList> bulgular;
    for (const QStringList& s : simdikiler) {
        const QString tc = s.at(3).trimmed();
        if (tc.isEmpty())
            continue;
        for (const QHash<QString, QStringList>& yil : yillar) {
            const auto bulunan = yil.constFind(tc);
            if (bulunan == yil.cend())
                continue;
            QStringList hucre = *bulunan;
            const bool ayni = hucre.at(1) == s.at(0).trimmed() &&
                              hucre.at(14).trimmed() == s.at(1).trimmed() &&
                              hucre.at(15).trimmed() == s.at(2).trimmed();
            hucre[0] = ayni ? QStringLiteral("1") : QStringLiteral("0");
            for (int i = 0; i < 3; ++i)
                hucre[13 + i] = s.at(i);
            bulgular << hucre;
            break;
        }
    }
    return bulgular;
}

bench::IkiSure oncekiYilAramasi(int boyut, bool& farkli)
{
    const Okul& o = okul(boyut);
    OncekiYilSonucu sonuc;
    QList<QStringList> duz;
    bench::IkiSure s;
    s.konu = bench::secondsOf([&] { sonuc = OncekiYilBelgeleriniAra(o.siniflar()); });
    s.taban = bench::secondsOf([&] { duz = duzArama(boyut); });
    bool ayni =
        sonuc.bulgular.size() == kOgrenciSayisi * boyut && duz.size() == sonuc.bulgular.size();
    for (int i = 0; ayni && i < duz.size(); ++i)
        ayni = duz.at(i) == sonuc.bulgular.at(i).hucreler;
    farkli = farkli || !ayni;
    return s;
}

void BM_OncekiYilAramasi(benchmark::State& state)
{
    if (bench::boyuttaTabanaKarsi(state, oncekiYilAramasi,
                                  "not one finding per student, or other cells than the plain way"))
        if (state.counters["ratio"] > 1.5)
            sinirAsildi(state, "the search takes %1 times its plain way (%2 ms against %3 ms), "
                               "more than 1.5 times");
    state.counters["findings"] = kOgrenciSayisi * state.range(0);
}

} // namespace

BENCHMARK(BM_IsGuvenligiBelgeleri2024)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK(BM_IsGuvenligiBuyumesi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_IsGuvenligiBellegi)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OncekiYilAramasi)
    ->Arg(1)
    ->Arg(5)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    ui::ScriptedDialogs dialoglar;
    ui::ScopedDialogs kapsam(dialoglar);
    // The works of the measuring children: the school and its working grid, and the same with the
    // set.
    const std::map<std::string, bench::BellekIsi> isler{
        {"kurulum", [](int boyut) { benchmark::DoNotOptimize(okul(boyut).liste().maxRows()); }},
        {"belgeler", [](int boyut) {
             const Okul& o = okul(boyut);
             if (!report::writePdf(belgeler(o), o.dosya("belgeler.pdf")))
                 std::exit(3);
         }}};
    if (const auto cocuk = bench::BellekCocuguysaCalistir(argc, argv, isler))
        return *cocuk;
    return bench::benchmarklariCalistir(argc, argv);
}
