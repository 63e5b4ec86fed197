// Two documents that print a row per listed student, at two sizes: 2,000 students at 100
// workplaces (1x) and 10,000 at 500 (5x), every student listed, on a year database built once
// per size in a temporary folder. Each runs as its window prints it, its layout parsed as at a
// first print and its text caches empty, and its pages are written by the program's writer:
// - BM_IsDosyasi/1 and /5: the work file covers (Form 7, a page per ticked student, each
//   looking its student up by number and names and loading his workplace's card) against their
//   floor, the same pages drawn the plainest way onto Qt's PDF writer ("ratio"); above one and a
//   half times the floor is reported as an error;
// - BM_GenelListe/1 and /5: the record window's general student list with the school's totals
//   (a line per listed student, each looked up by number and names), the same;
// - BM_IsDosyasiBuyumesi, BM_GenelListeBuyumesi: the 1x and the 5x run in turn, "growth" the 5x
//   time over the 1x time pair by pair, "floor_growth" the floor's.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/OkulSatirlari.h"
#include "bench/support/PairedRatio.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/documents/BelgeSorgulari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Report.h"
#include "students/documents/IsDosyasiRaporlari.h"
#include "students/extras/Act_OgrListesi_Genel.h"
#include "students/extras/OgrenciListeBaskisi.h"
#include "students/extras/OgrenciRaporlari.h"

#include <QTemporaryDir>

#include <map>
#include <memory>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 2000; // at 1x
constexpr int kIsletmeSayisi = 100;

class Okul {
public:
    explicit Okul(int boyut)
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        {
            db::Transaction islem(db);
            const int isletmeler = kIsletmeSayisi * boyut;
            bench::SatirlariEkle(db, QStringLiteral("isletme_Bilgisi"), isletmeler, [](int i) {
                return bench::BelgeIsletmesi(i) + bench::BenchSatiri{
                    {QStringLiteral("K_Adresi1"), QStringLiteral("Sanayi Sitesi %1. Blok").arg(i)},
                    {QStringLiteral("K_Egitim_Sorumlusu"), QStringLiteral("Usta %1").arg(i)}};
            });
            bench::SatirlariEkle(db, QStringLiteral("OgrenciBilgisi"), kOgrenciSayisi * boyut, [&](int i) {
                return bench::BelgeOgrencisi(i, isletmeler) + bench::BenchSatiri{
                    {QStringLiteral("Ogr_Koordinator_Ogretmen"), QStringLiteral("Mehmet Yılmaz")},
                    {QStringLiteral("Ogr_SSK_No"), QString::number(900000 + i)},
                    {QStringLiteral("ogr_cinsiyeti"), i % 2 ? QStringLiteral("E") : QStringLiteral("K")},
                    {QStringLiteral("ogr_yasi"), QString::number(15 + i % 4)}};
            });
            islem.commit();
        }
        SabitBilgileriYukle();
        // The work file window's grid as it lists the students, every row ticked; the record
        // window's list as "Öğrenci Listesi -1" fills it.
        m_izgara.reset(OgrenciIzgarasi(nullptr, QStringLiteral("v1")));
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT * FROM OgrenciBilgisi ORDER BY Ogr_Numarasi"), db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext())
            SatirEkle(*m_izgara, StandartOgrenciHucreleri(rs, QStringLiteral("1")));
        m_liste = OgrenciListesi1Hazirla({}, ListeSirasi::Numara);
    }
    const grid::SpreadGrid& izgara() const { return *m_izgara; }
    const QList<QStringList>& liste() const { return m_liste; }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

private:
    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_izgara;
    QList<QStringList> m_liste;
};

// One run of the covers at the size, cold, and its floor.
bench::IkiSure kapakOlc(int boyut, bool& farkli)
{
    const Okul& o = bench::BoyuttakiOkul<Okul>(boyut);
    int sayfa = 0;
    const bench::IkiSure s = bench::SogukBaskiyiOlc(
        [&] {
            Act_Ogrenci_IsDosyasi isleyici(o.izgara());
            report::Report rapor(GomuluRaporDuzeni(QStringLiteral("students"), Act_Ogrenci_IsDosyasi::raporAdi()),
                                 &isleyici);
            return rapor.run();
        },
        o.dosya("kapak.pdf"), o.dosya("duz.pdf"), sayfa);
    farkli = farkli || sayfa != kOgrenciSayisi * boyut; // one cover per ticked student
    return s;
}

// One run of the general list at the size, cold, and its floor; every run at a size must make
// as many pages as its first.
bench::IkiSure listeOlc(int boyut, bool& farkli)
{
    static std::map<int, int> ilkSayfalar;
    const Okul& o = bench::BoyuttakiOkul<Okul>(boyut);
    int sayfa = 0;
    const bench::IkiSure s = bench::SogukBaskiyiOlc(
        [&] {
            Act_OgrListesi_Genel isleyici(o.liste(), true);
            report::Report rapor(OgrenciRaporDuzeni(QStringLiteral("Act_OgrListesi_Genel")), &isleyici);
            return rapor.run();
        },
        o.dosya("liste.pdf"), o.dosya("duz.pdf"), sayfa);
    const int ilk = ilkSayfalar.try_emplace(boyut, sayfa).first->second;
    farkli = farkli || sayfa <= 0 || sayfa != ilk || o.liste().size() != kOgrenciSayisi * boyut;
    return s;
}

void BM_IsDosyasi(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    bench::boyuttaTabanaKarsi(state, kapakOlc, "not one cover per ticked student", 1.5,
                              "the covers take more than one and a half times the plain drawing "
                              "of their pages");
    state.counters["pages"] = kOgrenciSayisi * boyut;
}

void BM_IsDosyasiBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, kapakOlc, "not one cover per ticked student");
}

void BM_GenelListe(benchmark::State& state)
{
    bench::boyuttaTabanaKarsi(state, listeOlc, "the list's pages changed between runs", 1.5,
                              "the list takes more than one and a half times the plain drawing "
                              "of its pages");
}

void BM_GenelListeBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, listeOlc, "the list's pages changed between runs");
}

} // namespace

BENCHMARK(BM_IsDosyasi)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_IsDosyasiBuyumesi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_GenelListe)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_GenelListeBuyumesi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    return bench::pencereliBenchmarklariCalistir(argc, argv);
}
