// The printed premium and service document of 2,000 students (7 on the first page, 25 on each of
// the 80 after it: 81 pages), laid out and written to PDF, against the report benchmark's plain
// PDF loop drawing as many pages, in one run and per page. A median ratio above 1.5 is reported as
// an error. A page of the document draws many more items than a page of the loop (30 texts, 30
// frames), so the figure per drawn item stands beside the one per page.
#include "bench/support/BenchMain.h"
#include "bench/support/DuzPdfDongusu.h"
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

#include <string>

using namespace nuvri;

namespace {

constexpr int kOgrenci = 2000;
constexpr int kSayfa = 81;

QList<QStringList> satirlar()
{
    namespace k = beyanname::kolon;
    QList<QStringList> s;
    for (int n = 1; n <= kOgrenci; ++n) {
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
        s << r;
    }
    return s;
}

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

void BM_PrimBelgesiPdf(benchmark::State& state)
{
    const PrimBelgesiSecimi secim = hazirla();
    const QList<QStringList> s = satirlar();

    QTemporaryDir klasor;
    const QString belgePdf = klasor.filePath(QStringLiteral("belge.pdf"));
    const QString duzPdf = klasor.filePath(QStringLiteral("duz.pdf"));
    std::size_t oge = 0;
    bool sayfaYanlis = false;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                       actAylikPrimVeHizmet5510 isleyici(s, secim);
                       report::Report rapor(SgkRaporDuzeni(QStringLiteral("actAylikPrimVeHizmet5510")), &isleyici);
                       const report::Document d = rapor.run();
                       sayfaYanlis = sayfaYanlis || d.pageCount() != kSayfa;
                       oge = 0;
                       for (const report::Page& p : d.pages())
                           oge += p.items.size();
                       report::writePdf(d, belgePdf);
                   })
                / kSayfa;
        },
        [&] { return bench::DuzPdfDongusu(duzPdf, kSayfa) / kSayfa; });
    bench::SayfaOgeSayaclari(state, kSayfa, oge);
    if (sayfaYanlis)
        state.SkipWithError("the document did not make 81 pages");
    else if (state.counters["ratio"] > 1.5)
        state.SkipWithError(("per page " + std::to_string(state.counters["ratio"].value) + " times the plain PDF loop ("
                             + std::to_string(state.counters["ratio_per_item"].value) + " per item; "
                             + std::to_string(state.counters["subject_ms"].value) + " ms a page against "
                             + std::to_string(state.counters["reference_ms"].value) + " ms), above 1.5")
                                .c_str());
}

// The layout alone, without drawing, to see where the document's time goes.
void BM_PrimBelgesiDuzeni(benchmark::State& state)
{
    const PrimBelgesiSecimi secim = hazirla();
    const QList<QStringList> s = satirlar();
    for (auto _ : state) {
        actAylikPrimVeHizmet5510 isleyici(s, secim);
        report::Report rapor(SgkRaporDuzeni(QStringLiteral("actAylikPrimVeHizmet5510")), &isleyici);
        benchmark::DoNotOptimize(rapor.run().pageCount());
    }
    state.counters["pages"] = kSayfa;
}

} // namespace

BENCHMARK(BM_PrimBelgesiPdf)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_PrimBelgesiDuzeni)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    return bench::benchmarklariCalistir(argc, argv);
}
