// The reference of the PDF benchmarks: a plain QPdfWriter loop that draws 30 framed texts on
// each A4 page, with no report engine between. The report benchmark measures its engine
// against it, and the form benchmarks measure their pages against it per page.
#pragma once

#include <QRect>

#include <functional>

class QPainter;
#include <QString>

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

} // namespace nuvri::bench
