// The contract of the ticked students, front and six back pages with the approval page (eight
// pages each), into one PDF at two sizes: 200 students at 20 workplaces (1x, 1,600 pages) and
// 1,000 at 100 (5x, 8,000 pages).
//
// The contracts run as the window prints them: the back pages the same for everyone once, then
// per student the front page, the last back page and the approval page, each a fresh run of its
// layout that looks the student and the workplace up; the layouts are read as a first print
// reads them and the text caches are empty as at the first print of a session.
// - BM_Sozlesme/1 and /5: the contracts with their PDF against their floor, the same pages
//   drawn the plainest way onto Qt's PDF writer ("ratio"); above one and a half times the
//   floor is reported as an error;
// - BM_SozlesmeBuyumesi: the 1x and the 5x run in turn, "growth" the 5x time over the 1x time
//   pair by pair, "floor_growth" the floor's.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/OkulSatirlari.h"
#include "bench/support/PairedRatio.h"
#include "contracts/contract/SozlesmeBaskisi.h"
#include "contracts/contract/sozlesme.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/settings/SabitBilgiler.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "platform/db/Database.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/Collector.h"
#include "platform/report/PagePainter.h"

#include <QTemporaryDir>

#include <memory>

using namespace nuvri;

namespace {

constexpr int kOgrenciSayisi = 200; // at 1x
constexpr int kIsletmeSayisi = 20;
constexpr int kOgrenciBasinaSayfa = 8;

class Okul {
public:
    explicit Okul(int boyut)
    {
        bench::BenchOkuluAc(m_klasor.path());
        db::Database& db = ogrenciDb();
        {
            db::Transaction islem(db);
            bench::BenchOkulYiliniYaz(db, 2024);
            const int isletmeler = kIsletmeSayisi * boyut;
            bench::SatirlariEkle(db, QStringLiteral("isletme_Bilgisi"), isletmeler, [](int i) {
                return bench::BelgeIsletmesi(i) + bench::BenchSatiri{
                    {QStringLiteral("K_Adresi1"), QStringLiteral("Sanayi Sitesi %1. Blok").arg(i)},
                    {QStringLiteral("K_Isveren_Unvan"), QStringLiteral("Müdür")},
                    {QStringLiteral("K_Personel_Sayisi"), 25}};
            });
            bench::SatirlariEkle(db, QStringLiteral("OgrenciBilgisi"), kOgrenciSayisi * boyut, [&](int i) {
                return bench::BelgeOgrencisi(i, isletmeler) + bench::BenchSatiri{
                    {QStringLiteral("ogr_yasi"), QStringLiteral("17")},
                    {QStringLiteral("Ogr_Veli_Yakinlik"), QStringLiteral("BABASI")},
                    {QStringLiteral("Ogr_Veli_Ev_Tel"), QStringLiteral("0312 111 22 33")},
                    {QStringLiteral("Ogr_Ibanno"),
                     QStringLiteral("TR%1").arg(120006200000000LL + i, 24, 10, QLatin1Char('0'))},
                    {QStringLiteral("Ogr_nufus_Dogum_tarihi"), QStringLiteral("05032008")}};
            });
            islem.commit();
        }
        SabitBilgileriYukle();
        oturum().gIslemAySirasi = 1;
        m_izgara.reset(SozlesmeOgrenciIzgarasi(nullptr));
        db::Recordset rs = db.openRecordset(
            QStringLiteral("SELECT * FROM OgrenciBilgisi ORDER BY Ogr_Numarasi"),
            db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList hucreler = SozlesmeOgrenciHucreleri(rs, 20002.5, QStringLiteral("30"));
            hucreler[0] = QStringLiteral("1");
            SatirEkle(*m_izgara, hucreler);
        }
    }
    const grid::SpreadGrid& izgara() const { return *m_izgara; }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }
    void etkinlestir() const
    {
        bench::BenchOkulunaGec(m_klasor.path());
        oturum().gIslemAySirasi = 1;
    }

private:
    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_izgara;
};

// One run of the contracts at the size, cold, and its floor.
bench::IkiSure olc(int boyut, bool& farkli)
{
    const Okul& o = bench::BoyuttakiOkul<Okul>(boyut);
    int sayfa = 0;
    const bench::IkiSure s = bench::SogukBaskiyiOlc(
        [&] {
            SozlesmeBaskisi baski(o.izgara(), {QStringLiteral("14.09.2025"), QStringLiteral("16.09.2025"),
                                              SozlesmeSecenekleri{}});
            report::Collector toplayici;
            baski.tumunuEkle(toplayici);
            return toplayici.take();
        },
        o.dosya("sozlesme.pdf"), o.dosya("duz.pdf"), sayfa);
    farkli = farkli || sayfa != kOgrenciSayisi * boyut * kOgrenciBasinaSayfa;
    return s;
}

void BM_Sozlesme(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    bench::boyuttaTabanaKarsi(state, olc, "not eight pages per ticked student", 1.5,
                              "the contracts take more than one and a half times the plain "
                              "drawing of their pages");
    state.counters["pages"] = kOgrenciSayisi * boyut * kOgrenciBasinaSayfa;
}

void BM_SozlesmeBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc, "not eight pages per ticked student");
}

} // namespace

BENCHMARK(BM_Sozlesme)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_SozlesmeBuyumesi)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    return bench::pencereliBenchmarklariCalistir(argc, argv);
}
