// The reference of the PDF benchmarks: a plain QPdfWriter loop that draws 30 framed texts on
// each A4 page, with no report engine between. The report benchmark measures its engine
// against it, and the form benchmarks measure their pages against it per page.
#pragma once

#include <QRect>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstddef>
#include <functional>

class QPainter;

namespace nuvri::bench {

constexpr int kDuzPdfAlanSayisi = 30;

// Where field `f` (from 0) of a page lies, in twips from the top-left margin (700 twips).
QRect DuzPdfAlani(int f);
// The text of field `f` on page `sayfa` (from 0).
QString DuzPdfMetni(int sayfa, int f);

// Writes `sayfaSayisi` pages to `yol` and returns the seconds the drawing took (the texts are
// made before the clock starts).
double DuzPdfDongusu(const QString& yol, int sayfaSayisi);
// The same with `sayfaEki(painter, sayfa)` drawing more onto each page (inside the timing),
// for the forms whose pages carry a picture.
double DuzPdfDongusu(const QString& yol, int sayfaSayisi,
                     const std::function<void(QPainter&, int)>& sayfaEki);

// The counters of a per-page figure against the plain loop, set after `pairedRatio`: the pages,
// the items a page draws, and "ratio_per_item", the "ratio" set against the items each page
// draws (the plain loop draws a frame and a text per field).
inline void SayfaOgeSayaclari(benchmark::State& state, int sayfa, std::size_t oge)
{
    const double ogeOrani = static_cast<double>(oge) / sayfa / (2.0 * kDuzPdfAlanSayisi);
    state.counters["pages"] = sayfa;
    state.counters["items_per_page"] = static_cast<double>(oge) / sayfa;
    state.counters["ratio_per_item"] = state.counters["ratio"] / ogeOrani;
}

} // namespace nuvri::bench
