// The floor of the benchmarks that print forms: the very pages the program made, drawn the
// plainest way onto Qt's PDF writer (each text with drawText in its box and face, each frame,
// line, picture, bar and tick with one painter call), with no report engine and no writer of
// ours between. A form's benchmark sets its whole run (reading, laying out, writing its PDF)
// against this drawing of the same pages.
#pragma once

#include "bench/support/PairedRatio.h"
#include "platform/report/PageModel.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>

namespace nuvri::bench {

// Writes the pages to `yol` and returns the seconds the drawing took.
double DuzSayfalariYaz(const report::Document& belge, const QString& yol);

// One print of a single document as a user meets it the first time in a session, against its
// floor: the text caches and the kept layouts emptied, then `baski` (reading, laying out, its
// layouts parsed as at a first print) and the program's writer putting its pages in `pdf` timed
// as the subject, then the same pages drawn plainly to `duz` as the floor. `sayfa` is the pages
// made, -1 when the PDF could not be written.
IkiSure SogukBaskiyiOlc(const std::function<report::Document()>& baski, const QString& pdf,
                        const QString& duz, int& sayfa);

// One mail run (a PDF per teacher) as a month's mailing meets it after its first one, against
// its floor: `gonder` runs the mailing and gives the files it made. The first run at a size
// (`ilk` still empty, kept per size by the caller) allocates the barcodes and gives the files
// every later run must make again; then the text caches and the kept layouts are emptied, one
// run is timed as the subject (`farkli` set when it made other files) and `taban` gives the
// seconds of the same pages drawn plainly.
IkiSure SogukGonderimiOlc(const std::function<int()>& gonder, const std::function<double()>& taban,
                          std::optional<int>& ilk, bool& farkli);

// The pages of a PDF our writer made (its page tree's count), -1 when it cannot be read.
int PdfSayfaSayisi(const QString& yol);

// The items the pages hold.
std::size_t OgeSayisi(const report::Document& belge);

} // namespace nuvri::bench
