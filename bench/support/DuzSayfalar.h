// The floor of the benchmarks that print forms: the very pages the program made, drawn the
// plainest way onto Qt's PDF writer (each text with drawText in its box and face, each frame,
// line, picture, bar and tick with one painter call), with no report engine and no writer of
// ours between. A form's benchmark sets its whole run (reading, laying out, writing its PDF)
// against this drawing of the same pages.
#pragma once

#include "platform/report/PageModel.h"

#include <QString>

#include <cstddef>

namespace nuvri::bench {

// Writes the pages to `yol` and returns the seconds the drawing took.
double DuzSayfalariYaz(const report::Document& belge, const QString& yol);

// The items the pages hold.
std::size_t OgeSayisi(const report::Document& belge);

} // namespace nuvri::bench
