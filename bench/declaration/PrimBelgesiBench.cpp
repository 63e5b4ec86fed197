// The printed premium and service document at two sizes: 2,000 students (1x; 7 on the first page,
// 25 on each of the 80 after it: 81 pages) and 10,000 (5x, 401 pages), laid out with its layout
// read as a first print reads it and written to PDF by the program's writer, its text caches
// empty as at the first print of a session:
// - BM_PrimBelgesiPdf/1 and /5: the document against its floor, the same pages drawn the
//   plainest way onto Qt's PDF writer ("ratio"); a median ratio above 1.5 is reported as an
//   error;
// - BM_PrimBelgesiBuyumesi: the 1x and the 5x document in turn, "growth" the 5x time over the
//   1x time pair by pair, "floor_growth" the floor's;
// - BM_PrimBelgesiDuzeni: the layout alone at 1x, without drawing, to see where the time goes.
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/DuzSayfalar.h"
#include "bench/support/PairedRatio.h"
#include "core/settings/KurumAyarlari.h"
#include "core/startup/OturumBilgisi.h"
#include "insurance/declaration/PrimHizmetBelgesi.h"
#include "insurance/declaration/SgkBelgeleri.h"
#include "insurance/statustools/SgkRaporDuzenleri.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include <map>
#include <string>

using namespace nuvri;

namespace {

constexpr int kOgrenci = 2000; // at 1x

int sayfaSayisi(int boyut)
{
    return 1 + (kOgrenci * boyut - 7 + 24) / 25;
}

// The ticked rows of the document at a size (kept once per size).
class Satirlar {
public:
    explicit Satirlar(int boyut)
    {
        namespace k = beyanname::kolon;
        for (int n = 1; n <= kOgrenci * boyut; ++n) {
            QStringList r;
            for (int i = 0; i < k::Sayi; ++i)
                r << QString();
            r[k::TcKimlikNo - 1] = QString::number(10000000000LL + n);
            r[k::Adi - 1] = QStringLiteral("Ad%1").arg(n);
            r[k::Soyadi - 1] = QStringLiteral("Soyadı%1").arg(n);
            r[k::SgkGun - 1] = QString::number(20 + n % 11);
            r[k::PrimeEsasKazanc - 1] = QLocale(QLocale::Turkish).toString(100 + n * 1.37, 'f', 2);
            r[k::IseGiris - 1] = n % 17 ? QString() : QStringLiteral("05.03");
            r[k::EksikGunNedeni - 1] = n % 11 ? QString() : QStringLiteral("01-İstirahat");
            r[k::Isaret - 1] = QStringLiteral("1");
            m_satirlar << r;
        }
    }
    const QList<QStringList>& satirlar() const { return m_satirlar; }
    void etkinlestir() const {}

private:
    QList<QStringList> m_satirlar;
};

PrimBelgesiSecimi hazirla()
{
    KurumAyarlari& kurum = kurumAyarlari();
    kurum.gKurumNumarasi = QStringLiteral("1-2345-67-89-1234567-123-45-67-8");
    kurum.gMudurAdi = QStringLiteral("Hasan Kaya");
    oturum().gIslemYili = 2024;
    oturum().gIslemAyi = 3;
    PrimBelgesiSecimi secim;
    secim.belgeTuru = QStringLiteral("42");
    secim.kanunNo = QStringLiteral("05510");
    secim.mahiyet = QStringLiteral("Asıl");
    secim.kisaVadeliOrani = 2.25;
    secim.saglikOrani = 7.5;
    return secim;
}

report::Document belge(const QList<QStringList>& s, const PrimBelgesiSecimi& secim)
{
    actAylikPrimVeHizmet5510 isleyici(s, secim);
    report::Report rapor(SgkRaporDuzeni(QStringLiteral("actAylikPrimVeHizmet5510")), &isleyici);
    return rapor.run();
}

// One document at the size, cold, and its floor.
bench::IkiSure olc(int boyut, bool& farkli)
{
    const PrimBelgesiSecimi secim = hazirla();
    const QList<QStringList>& s = bench::BoyuttakiOkul<Satirlar>(boyut).satirlar();
    QTemporaryDir klasor(bench::BellekKlasoruSablonu(QStringLiteral("primbelgesi")));
    int sayfa = 0;
    const bench::IkiSure sure =
        bench::SogukBaskiyiOlc([&] { return belge(s, secim); }, klasor.filePath(QStringLiteral("belge.pdf")),
                               klasor.filePath(QStringLiteral("duz.pdf")), sayfa);
    farkli = farkli || sayfa != sayfaSayisi(boyut);
    return sure;
}

void BM_PrimBelgesiPdf(benchmark::State& state)
{
    const int boyut = static_cast<int>(state.range(0));
    const bool ayni = bench::boyuttaTabanaKarsi(state, olc, "the document did not make its pages");
    state.counters["pages"] = sayfaSayisi(boyut);
    if (ayni && state.counters["ratio"] > 1.5)
        state.SkipWithError(("the document takes " + std::to_string(state.counters["ratio"].value)
                             + " times the plain drawing of its pages, above 1.5")
                                .c_str());
}

void BM_PrimBelgesiBuyumesi(benchmark::State& state)
{
    bench::besKatBuyume(state, olc, "the document did not make its pages");
}

void BM_PrimBelgesiDuzeni(benchmark::State& state)
{
    const PrimBelgesiSecimi secim = hazirla();
    const QList<QStringList>& s = bench::BoyuttakiOkul<Satirlar>(1).satirlar();
    for (auto _ : state)
        benchmark::DoNotOptimize(belge(s, secim).pageCount());
    state.counters["pages"] = sayfaSayisi(1);
}

} // namespace

BENCHMARK(BM_PrimBelgesiPdf)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_PrimBelgesiBuyumesi)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_PrimBelgesiDuzeni)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    return bench::pencereliBenchmarklariCalistir(argc, argv);
}
