// The photo sheet of 2,000 photos at 64 a page into one PDF, against a plain QPdfWriter loop
// that draws the same JPEG files in the same cells; and the crop, tone and save of a
// 4000 × 3000 picture, against a bare QImage copy of the same rectangle, toned pixel by pixel
// through the same brightness and contrast and saved as JPEG (the same bytes as the program's
// file, checked). Each pair is taken in turn in the same run; a figure above 1.5 times its
// reference is reported as an error.
#include "bench/support/Bellek.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchOkulu.h"
#include "bench/support/PairedRatio.h"
#include "core/documents/BelgeIzgaralari.h"
#include "core/pickers/GomuluRaporDuzeni.h"
#include "platform/grid/SpreadGrid.h"
#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"
#include "platform/scan/Image.h"
#include "students/photos/FotografSayfalari.h"
#include "students/records/OgrenciFoto.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace nuvri;

namespace {

constexpr int kKisi = 100;
constexpr int kKopya = 20;  // 2,000 photos
constexpr int kN = 8;

class Okul {
public:
    Okul()
    {
        bench::BenchOkuluAc(m_klasor.path());
        QDir().mkpath(OgrenciResimKlasoru());
        m_izgara = std::make_unique<grid::SpreadGrid>();
        m_izgara->setMaxCols(5);
        for (int i = 0; i < kKisi; ++i) {
            const QString tc = QString::number(30000000000LL + i);
            QImage foto(300, 400, QImage::Format_RGB32);
            foto.fill(QColor::fromHsv(i * 3 % 360, 120, 200));
            foto.save(OgrenciFotoYolu(tc), "JPG");
            m_yollar << OgrenciFotoYolu(tc);
            SatirEkle(*m_izgara, {tc, QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad"), QStringLiteral("11A"),
                                  QString::number(kKopya)});
        }
        QImage buyuk(4000, 3000, QImage::Format_RGB32);
        QPainter p(&buyuk);
        QLinearGradient g(0, 0, 4000, 3000);
        g.setColorAt(0, Qt::yellow);
        g.setColorAt(1, Qt::darkBlue);
        p.fillRect(buyuk.rect(), g);
        p.end();
        m_buyuk = buyuk;
    }
    const grid::SpreadGrid& izgara() const { return *m_izgara; }
    const QStringList& yollar() const { return m_yollar; }
    const QImage& buyuk() const { return m_buyuk; }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }

private:
    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_izgara;
    QStringList m_yollar;
    QImage m_buyuk;
};

Okul& okul()
{
    static Okul o;
    return o;
}

// The plain loop: Letter pages, 8 × 8 cells of 1467 × 1890 twips from the margins, each
// photo read from its file and drawn fitted into its cell.
double DuzFotoDongusu(const QStringList& yollar, const QString& yol)
{
    return bench::secondsOf([&] {
        QPdfWriter yazici(yol);
        yazici.setPageSize(QPageSize(QPageSize::Letter));
        yazici.setResolution(1440);
        yazici.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter ressam(&yazici);
        int sayfadaki = 0;
        for (int k = 0; k < kKisi * kKopya; ++k) {
            if (sayfadaki == kN * kN) {
                yazici.newPage();
                sayfadaki = 0;
            }
            const QImage foto(yollar.at(k / kKopya));
            const QRectF hucre(500 + (sayfadaki % kN) * 1467.0, 500 + (sayfadaki / kN) * 1890.0, 1467, 1843);
            const QSizeF boy = QSizeF(foto.size()).scaled(hucre.size(), Qt::KeepAspectRatio);
            ressam.drawImage(QRectF(hucre.topLeft(), boy), foto);
            ++sayfadaki;
        }
    });
}

void BM_FotografSayfasi64(benchmark::State& state)
{
    Okul& o = okul();
    int sayfa = 0;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                FotografBasimiIsleyicisi isleyici(
                    o.izgara(), kN, [&](int satir) { return o.yollar().at(satir - 1); },
                    QStringLiteral("FOTOGRAFBASIMI"));
                report::Report rapor(GomuluRaporDuzeni(QStringLiteral("students"), QStringLiteral("act_FotografBasimi")),
                                     &isleyici);
                const report::Document belge = rapor.run();
                sayfa = belge.pageCount();
                QString hata;
                if (!report::writePdf(belge, o.dosya("sayfa.pdf"), &hata))
                    state.SkipWithError(hata.toStdString().c_str());
            });
        },
        [&] { return DuzFotoDongusu(o.yollar(), o.dosya("duz.pdf")); });
    state.counters["pages"] = sayfa;
    if (sayfa != (kKisi * kKopya + kN * kN - 1) / (kN * kN))
        state.SkipWithError("the sheet does not hold 64 photos a page");
    else if (state.counters["ratio"] > 1.5)
        state.SkipWithError("the photo sheet takes more than 1.5 times the plain loop");
}

// The channel value after brightness `parlaklik` and then contrast `karsitlik` (-100..100), as
// the photo window defines them: the brightness shifts by its share of 255, the contrast spreads
// around the middle by a factor up to 5 (down to grey below 0).
uchar tonlu(int deger, int parlaklik, int karsitlik)
{
    const auto sinirla = [](double v) { return uchar(std::clamp(std::lround(v), 0L, 255L)); };
    const uchar p = sinirla(deger + parlaklik * 255.0 / 100.0);
    const double carpan =
        karsitlik < 0 ? (100.0 + karsitlik) / 100.0 : std::pow(5.0, karsitlik / 100.0);
    return sinirla(127.5 + (p - 127.5) * carpan);
}

void BM_KesTonlaKaydet(benchmark::State& state)
{
    Okul& o = okul();
    const QImage& kaynak = o.buyuk();
    // A selection on the fitted 392 × 294 display, as a user drags it.
    const QRect secim(60, 30, 240, 250);
    const QRect kesit = scan::sourceCrop(secim, {392, 294}, kaynak.size());
    constexpr int kParlaklik = 25;
    constexpr int kKarsitlik = 30;
    bench::pairedRatio(
        state,
        [&] {
            return bench::secondsOf([&] {
                const QImage foto = scan::cropAndTone(
                    kaynak, scan::sourceCrop(secim, {392, 294}, kaynak.size()), kParlaklik,
                    kKarsitlik);
                QString hata;
                if (!scan::saveJpeg(foto, o.dosya("foto.jpg"), &hata))
                    state.SkipWithError(hata.toStdString().c_str());
            });
        },
        [&] {
            return bench::secondsOf([&] {
                uchar tablo[256];
                for (int i = 0; i < 256; ++i)
                    tablo[i] = tonlu(i, kParlaklik, kKarsitlik);
                QImage foto = kaynak.copy(kesit);
                for (int y = 0; y < foto.height(); ++y) {
                    auto* satir = reinterpret_cast<QRgb*>(foto.scanLine(y));
                    for (int x = 0; x < foto.width(); ++x)
                        satir[x] = qRgba(tablo[qRed(satir[x])], tablo[qGreen(satir[x])],
                                         tablo[qBlue(satir[x])], qAlpha(satir[x]));
                }
                foto.save(o.dosya("duz.jpg"), "JPG", 92);
            });
        });
    state.counters["crop_pixels"] = static_cast<double>(kesit.width()) * kesit.height();
    QFile program(o.dosya("foto.jpg"));
    QFile duz(o.dosya("duz.jpg"));
    if (!program.open(QIODevice::ReadOnly) || !duz.open(QIODevice::ReadOnly) ||
        program.readAll() != duz.readAll())
        state.SkipWithError("the plain crop and tone saved another picture");
    else if (state.counters["ratio"] > 1.5)
        state.SkipWithError("crop, tone and save take more than 1.5 times a plain copy, tone and save");
}

// The sheets of a school at a size (2,000 students a size), every student with a photo of his
// own and four copies of it, sixteen photos a page (the window's choices when it opens).
constexpr int kBellekKopya = 4;
constexpr int kBellekN = 4;

class SayfaOkulu {
public:
    explicit SayfaOkulu(int boyut)
    {
        bench::BenchOkuluAc(m_klasor.path());
        QDir().mkpath(OgrenciResimKlasoru());
        m_izgara = std::make_unique<grid::SpreadGrid>();
        m_izgara->setMaxCols(5);
        for (int i = 0; i < 2000 * boyut; ++i) {
            const QString tc = QString::number(30000000000LL + i);
            QImage foto(240, 320, QImage::Format_RGB32);
            foto.fill(QColor::fromHsv(i % 360, 120, 200));
            foto.save(OgrenciFotoYolu(tc), "JPG");
            m_yollar << OgrenciFotoYolu(tc);
            SatirEkle(*m_izgara, {tc, QStringLiteral("Ad%1").arg(i), QStringLiteral("Soyad"),
                                  QStringLiteral("11A"), QString::number(kBellekKopya)});
        }
    }
    const grid::SpreadGrid& izgara() const { return *m_izgara; }
    const QStringList& yollar() const { return m_yollar; }
    QString dosya(const char* ad) const { return m_klasor.filePath(QString::fromLatin1(ad)); }
    void etkinlestir() const { bench::BenchOkulunaGec(m_klasor.path()); }

private:
    QTemporaryDir m_klasor;
    std::unique_ptr<grid::SpreadGrid> m_izgara;
    QStringList m_yollar;
};

// The peak memory of the sheets at 2,000 and 10,000 students (8,000 and 40,000 photos): laid
// out and written to their PDF, in a process of its own, against the school and its grid alone.
void BM_FotografSayfasiBellegi(benchmark::State& state)
{
    bench::BellekOlc(state, "fotograf_sayfasi", QStringLiteral("sayfalar"),
                     static_cast<int>(state.range(0)));
}

} // namespace

BENCHMARK(BM_FotografSayfasiBellegi)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FotografSayfasi64)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
BENCHMARK(BM_KesTonlaKaydet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

int main(int argc, char** argv)
{
    // The works of the measuring children: the school and its grid, and the same with the sheets.
    const std::map<std::string, bench::BellekIsi> isler{
        {"kurulum",
         [](int boyut) {
             benchmark::DoNotOptimize(bench::BoyuttakiOkul<SayfaOkulu>(boyut).izgara().maxRows());
         }},
        {"sayfalar", [](int boyut) {
             const SayfaOkulu& o = bench::BoyuttakiOkul<SayfaOkulu>(boyut);
             FotografBasimiIsleyicisi isleyici(
                 o.izgara(), kBellekN, [&](int satir) { return o.yollar().at(satir - 1); },
                 QStringLiteral("FOTOGRAFBASIMI"));
             report::Report rapor(GomuluRaporDuzeni(QStringLiteral("students"),
                                                    QStringLiteral("act_FotografBasimi")),
                                  &isleyici);
             if (!report::writePdf(rapor.run(), o.dosya("sayfa.pdf")))
                 std::exit(3);
         }}};
    return bench::pencereliBenchmarklariCalistir(argc, argv, isler);
}
