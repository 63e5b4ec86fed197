// The official workplace forms, each against its plain counterpart taken in turn in the same run:
// - BM_Form4/1 and /5: the Form 4 letters of 200 workplaces with 3,000 students (1x) and of
//   1,000 with 15,000 (5x) into one PDF, the layout read as a first print reads it and the PDF
//   by the program's writer, its text caches empty as at the first print of a session, against
//   the same pages drawn the plainest way onto Qt's PDF writer (within 1.5 times);
//   BM_Form4Buyumesi: the 1x and the 5x letters in turn, "growth" the 5x time over the 1x time
//   pair by pair, "floor_growth" the floor's;
// - the Form 2 save of 300 workplaces × 14 fields against the bare engine deleting the table and
//   inserting the same rows through one prepared statement in one transaction (within 1.5 times).
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/PairedRatio.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/IzgaraBelgesi.h"
#include "core/lib/GridHelpers.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/db/TurkishCollation.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "workplaces/official/ResmiFormRaporlari.h"
#include "workplaces/official/ResmiFormlar.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

using namespace nuvri;

namespace {

// The letter schools grow with the size: 200 workplaces and 3,000 students at 1x, 1,000 and 15,000
// at 5x.
constexpr int kMektupIsletmesi = 200; // at 1x
constexpr int kIsletmeOgrencisi = 15; // 3,000 students in all
// The quota figures do not scale: each school holds 300 × 14 = 4,200 quotas whatever its size.
constexpr int kKontenjanIsletmesi = 300;
constexpr int kKontenjanAlani = 14;

// The name is the key that ties students, letters and quotas to a workplace, so they all have to
// take it from here. The number is padded to three digits, 7 giving "İŞLETME 007"; the largest
// school stops at 999, so the names sort as text in the order of their numbers.
QString isletmeAdi(int i)
{
    return QStringLiteral("İŞLETME %1").arg(i, 3, 10, QLatin1Char('0'));
}

// A school in a temporary folder together with the inputs of both forms, prepared in the
// constructor so that building them stays out of the measured work: the student grid the letters
// are run over and the quota list the Form 2 save writes.
class Okul {
public:
    explicit Okul(int boyut) : m_klasor(bench::BellekKlasoruSablonu(QStringLiteral("resmi")))
    {
        const int mektupIsletmesi = kMektupIsletmesi * boyut;
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        // One transaction around all the inserts spares a commit per row. It is committed before
        // the settings and the students are read back below.
        db::Transaction islem(db);
        bench::BenchOkulYiliniYaz(db, 2023);
        // The quotas name 300 workplaces even where the letters need fewer, so 1x inserts 300 and
        // 5x 1,000. At 1x the last 100 have no students and get no letter.
        for (int i = 0; i < std::max(kKontenjanIsletmesi, mektupIsletmesi); ++i)
            db.execute(QStringLiteral("INSERT INTO isletme_Bilgisi (K_Adi, K_Adresi1, K_Adresi2) "
                                      "VALUES (?, ?, 'Ankara')"),
                       {isletmeAdi(i), QStringLiteral("Sanayi Sitesi %1. Blok").arg(i)});
        // The student number stays unique because each workplace owns a block of 15: student 3 of
        // workplace 2 is 1000 + 2 × 15 + 3 = 1033.
        for (int i = 0; i < mektupIsletmesi; ++i)
            for (int o = 0; o < kIsletmeOgrencisi; ++o)
                db.execute(
                    QStringLiteral(
                        "INSERT INTO OgrenciBilgisi (Ogr_Numarasi, Ogr_Adi, Ogr_Soyadi, Ogr_Sinif, "
                        "Ogr_Bolum_Adi, Ogr_Dali, ogr_mernis, Ogr_Koordinator_Ogretmen, "
                        "ogr_calistigi_isyerinin_adi) "
                        "VALUES (?, 'Ad', 'Soyad', '11-A', 'ELEKTRİK', 'TESİSAT', '12345678901', "
                        "'Ali Veli', ?)"),
                    {QString::number(1000 + i * kIsletmeOgrencisi + o), isletmeAdi(i)});
        islem.commit();
        SabitBilgileriYukle();

        // The column order is a contract with the rows added below, which fill the same six
        // columns by position. The last one joins workplace and coordinator with a space, as in
        // "İŞLETME 007 Ali Veli".
        m_ogrenciler.reset(
            SutunluListeIzgarasi(nullptr, QStringLiteral("v2"),
                                 {QStringLiteral("ÖĞR. NO"), QStringLiteral("ADI"),
                                  QStringLiteral("SOYADI"), QStringLiteral("gizli işletme"),
                                  QStringLiteral("K.Öğrt"), QStringLiteral("İşletme Öğretmen")},
                                 {}));
        QStringList isletmeler;
        for (int i = 0; i < mektupIsletmesi; ++i)
            isletmeler << isletmeAdi(i);
        for (const GonderilenOgrenci& o : GonderilenOgrenciler(isletmeler, false))
            SatirEkle(*m_ogrenciler, {o.numara, o.adi, o.soyadi, o.isletme, o.koordinator,
                                      o.isletme + QLatin1Char(' ') + o.koordinator});
        // Row and column numbers start at 1 and 2, and the counts run from 0 to 6. Workplace 3
        // with field 5 gets row 4, column 7 and count 8 % 7 = 1. Pairs with count 0 are kept in
        // the list, and the save is expected to write them too.
        for (int i = 0; i < kKontenjanIsletmesi; ++i)
            for (int a = 0; a < kKontenjanAlani; ++a)
                m_kontenjanlar.push_back(
                    {isletmeAdi(i), QStringLiteral("ALAN %1").arg(a), i + 1, a + 2, (i + a) % 7});
    }
    ~Okul()
    {
        // The grid is released by hand because members are destroyed only after this body, which
        // would be after the database is closed. The folder is declared first and so goes last,
        // once nothing here uses its files.
        m_ogrenciler.reset();
        VeritabaniKapat();
    }
    const grid::SpreadGrid& ogrenciler() const { return *m_ogrenciler; }
    const std::vector<Kontenjan>& kontenjanlar() const { return m_kontenjanlar; }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

private:
    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_ogrenciler;
    std::vector<Kontenjan> m_kontenjanlar;
};

const Okul& okul(int boyut = 1)
{
    return bench::BoyuttakiOkul<Okul>(boyut);
}

// The letters at the size, cold, and their floor.
bench::IkiSure form4(int boyut, bool& farkli)
{
    const Okul& o = okul(boyut);
    int sayfa = 0;
    const bench::IkiSure s = bench::SogukBaskiyiOlc(
        [&] {
            // Handler and layout are both created inside the callback, so each run starts from a
            // fresh layout instead of reusing one already read.
            Act_OgrListesi_IsletmeBaz isleyici(
                o.ogrenciler(), {false,
                                 {QStringLiteral("İşletmelerde Meslek Eğitimi Yapacak"),
                                  QStringLiteral("Öğrencilerin Meslek Alan/Dallarına Göre"),
                                  QStringLiteral("Dağılımı")},
                                 QStringLiteral("15.09.2025"),
                                 QStringLiteral("300/")});
            return BaskiDuzenleri(QStringLiteral("workplaces"))
                .calistir(QStringLiteral("Act_OgrListesi_IsletmeBaz"), &isleyici);
        },
        o.dosya("form4.pdf"), o.dosya("duz.pdf"), sayfa);
    // The flag is only ever raised, so a good run cannot hide an earlier one with a wrong page
    // count.
    farkli = farkli || sayfa != kMektupIsletmesi * boyut; // a letter page per workplace
    return s;
}

void BM_Form4(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    const bool ayni = bench::boyuttaTabanaKarsi(state, form4, "not one letter page per workplace");
    state.counters["pages"] = kMektupIsletmesi * boyut;
    // The limit is checked here, not passed to the helper, so that the message can carry the
    // measured ratio. It is judged only when the page counts agreed.
    if (ayni && state.counters["ratio"] > 1.5)
        state.SkipWithError(QStringLiteral("the Form 4 letters take %1 times the plain drawing of their "
                                           "pages, more than 1.5")
                                .arg(state.counters["ratio"].value, 0, 'f', 2)
                                .toStdString()
                                .c_str());
}

void BM_Form4Buyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, form4, "not one letter page per workplace");
}

// The same rows written on the bare engine: delete, then one prepared insert, in one
// transaction.
double hamKayit(const std::vector<Kontenjan>& kontenjanlar)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(YilVeritabaniYolu().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    db::registerTurkishFunctions(db);
    std::vector<std::pair<QByteArray, QByteArray>> metinler;
    metinler.reserve(kontenjanlar.size());
    // The texts are converted before the clock starts and must stay unchanged until the last step,
    // because SQLITE_STATIC makes the engine keep the pointers instead of copying.
    for (const Kontenjan& k : kontenjanlar)
        metinler.emplace_back(k.alan.toUtf8(), k.isletme.toUtf8());
    // Opening and closing the connection stay outside the measured time; preparing the statement
    // and the commit are inside it.
    const double sure = bench::secondsOf([&] {
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // Emptying the table first makes every run write the same 4,200 rows instead of adding to
        // those of the run before.
        sqlite3_exec(db, "DELETE FROM Ogrenci_Sayilari", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO Ogrenci_Sayilari (ogr_bolum_adi, ogr_isletme_adi, "
                           "ogr_sira, ogr_sutun, Ogr_Sayi) "
                           "VALUES (?, ?, ?, ?, ?)",
                           -1, &st, nullptr);
        for (std::size_t i = 0; i < kontenjanlar.size(); ++i) {
            const Kontenjan& k = kontenjanlar[i];
            sqlite3_bind_text(st, 1, metinler[i].first.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, metinler[i].second.constData(), -1, SQLITE_STATIC);
            sqlite3_bind_int(st, 3, k.sira);
            sqlite3_bind_int(st, 4, k.sutun);
            sqlite3_bind_int64(st, 5, k.sayi);
            sqlite3_step(st);
            // A stepped statement has to be reset before it takes new values. The old bindings
            // survive the reset, but all five are replaced on each pass.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    });
    sqlite3_close(db);
    return sure;
}

void BM_Form2Kayit(benchmark::State& state)
{
    // Size 1 is enough, since the quota list is the same at both sizes.
    const Okul& o = okul();
    bench::pairedRatio(
        state, [&] { return bench::secondsOf([&] { KontenjanlariKaydet(o.kontenjanlar()); }); },
        [&] { return hamKayit(o.kontenjanlar()); });
    // Both sides write the same table, so this counts what the last writer left: 300 × 14 = 4,200
    // rows. A wrong count is reported ahead of the ratio, which would then compare unequal work.
    const QVariant satir =
        ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Ogrenci_Sayilari"));
    state.counters["rows"] = satir.toDouble();
    if (satir.toInt() != kKontenjanIsletmesi * kKontenjanAlani)
        state.SkipWithError("the save did not leave one row per pair");
    else if (state.counters["ratio"] > 1.5)
        state.SkipWithError(QStringLiteral("the save takes %1 times the bare engine, more than 1.5")
                                .arg(state.counters["ratio"].value, 0, 'f', 2)
                                .toStdString()
                                .c_str());
}

} // namespace

// Manual time is needed because one iteration runs both the forms and their floor; the wall clock
// would add the two together.
BENCHMARK(BM_Form4)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
// No size argument here: the growth run measures both sizes itself.
BENCHMARK(BM_Form4Buyumesi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_Form2Kayit)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

int main(int argc, char** argv)
{
    return bench::pencereliBenchmarklariCalistir(argc, argv);
}
