// The plain PDF loop the report benchmarks measure against: pages of a QPdfWriter on A4 at
// 1440 dpi, each with 30 framed texts in three columns, drawn straight with QPainter. The texts
// come from the caller, so the loop also pays for reading them.
#pragma once

#include "platform/report/Layout.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/Units.h"

#include <QPainter>
#include <QPdfWriter>
#include <QRect>
#include <QString>

#include <functional>

namespace nuvri::bench {

inline constexpr int kDuzAlanSayisi = 30;

// The rectangle of field f (from 0) of a page, in twips from the top-left margin.
inline QRect duzAlanKutusu(int f)
{
    constexpr int sutunlar = 3;
    constexpr int genislik = 3200;
    constexpr int yukseklik = 400;
    constexpr int satirAraligi = 1300;
    return QRect((f % sutunlar) * (genislik + 100), (f / sutunlar) * satirAraligi, genislik,
                 yukseklik);
}

// Writes `sayfaSayisi` pages to the PDF at `yol`; `metin(sayfa, alan)` gives each text (both
// from 0).
inline void duzPdfDongusu(const QString& yol, int sayfaSayisi,
                          const std::function<QString(int sayfa, int alan)>& metin)
{
    QPdfWriter yazici(yol);
    yazici.setResolution(report::kTwipsPerInch);
    yazici.setPageLayout(report::toQPageLayout(report::PaperSpec{}));
    QPainter p(&yazici);
    p.setFont(report::toQFont(report::FontSpec{}));
    p.setPen(QPen(Qt::black, 15));
    for (int s = 0; s < sayfaSayisi; ++s) {
        if (s > 0)
            yazici.newPage();
        for (int f = 0; f < kDuzAlanSayisi; ++f) {
            const QRectF r = QRectF(duzAlanKutusu(f)).translated(700, 700);
            p.drawRect(r);
            p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, metin(s, f));
        }
    }
    p.end();
}

} // namespace nuvri::bench
