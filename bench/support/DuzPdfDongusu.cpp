// The plain PDF loop of the PDF benchmarks.
#include "bench/support/DuzPdfDongusu.h"

#include "bench/support/PairedRatio.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/Units.h"

#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

namespace nuvri::bench {

namespace {

// In twips; the row step runs from top to top, so 900 stay free below each 400 high frame.
constexpr int kSutun = 3;
constexpr int kGenislik = 3200;
constexpr int kYukseklik = 400;
constexpr int kSatirAraligi = 1300;

} // namespace

QRect DuzPdfAlani(int f)
{
    // Fields fill a row from left to right: f = 4 is column 1, row 1, at x = 3300, y = 1300. The
    // last, f = 29, starts at y = 11700.
    return QRect((f % kSutun) * (kGenislik + 100), (f / kSutun) * kSatirAraligi, kGenislik, kYukseklik);
}

QString DuzPdfMetni(int sayfa, int f)
{
    return QStringLiteral("Öğrenci %1 / alan %2: İŞLETME").arg(sayfa + 1).arg(f + 1);
}

double DuzPdfDongusu(const QString& yol, int sayfaSayisi)
{
    return DuzPdfDongusu(yol, sayfaSayisi, {});
}

double DuzPdfDongusu(const QString& yol, int sayfaSayisi,
                     const std::function<void(QPainter&, int)>& sayfaEki)
{
    QStringList metinler;
    for (int p = 0; p < sayfaSayisi; ++p)
        for (int f = 0; f < kDuzPdfAlanSayisi; ++f)
            metinler << DuzPdfMetni(p, f);
    const QFont yazi = report::toQFont(report::FontSpec{});
    return secondsOf([&] {
        QPdfWriter yazici(yol);
        // At this resolution one painter unit is one twip, so the rectangles need no scaling.
        yazici.setResolution(report::kTwipsPerInch);
        yazici.setPageLayout(report::toQPageLayout(report::PaperSpec{}));
        QPainter ressam(&yazici);
        ressam.setFont(yazi);
        ressam.setPen(QPen(Qt::black, 15));
        int i = 0;
        for (int p = 0; p < sayfaSayisi; ++p) {
            // The writer already starts on its first page, so a new one is asked for only between
            // pages.
            if (p > 0)
                yazici.newPage();
            for (int f = 0; f < kDuzPdfAlanSayisi; ++f) {
                const QRectF r = QRectF(DuzPdfAlani(f)).translated(700, 700);
                ressam.drawRect(r);
                ressam.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, metinler.at(i++));
            }
            // The painter is shared, so a font, pen or transform changed here carries over to the
            // next page unless sayfaEki restores it.
            if (sayfaEki)
                sayfaEki(ressam, p);
        }
        // Ending the painter finishes the document, which keeps that work inside the timing.
        ressam.end();
    });
}

} // namespace nuvri::bench
