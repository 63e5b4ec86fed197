// Our own PDF writer: the page model written straight into a PDF 1.4 file (texts as glyph
// strings of embedded TrueType subsets, placed where Qt's text layout places them; fills,
// frames and lines as path operators; pictures as image objects). writePdf uses it and falls
// back on Qt's writer for pages that hold what it does not draw as Qt draws it.
#pragma once

#include "platform/report/PageModel.h"

#include <QByteArray>

class QIODevice;

namespace nuvri::report {

enum class PdfSonucu {
    Yazildi,    // the whole file is written
    QtYazsin,   // a page holds what this writer does not draw as Qt's writer would
    Durduruldu, // the progress asked to stop
    Yazilamadi, // the device refused a write
};

// Writes every page of `document` into `out` as it goes (the file's bytes, its pictures and its
// pages' streams are not kept until the end), telling `ilerleme` each page written. Anything but
// Yazildi leaves `out` holding an unfinished file, to be thrown away: QtYazsin when a page holds
// something this writer does not draw exactly as Qt's writer would (rich text, decorated or
// tabbed text, see-through colours, synthesised faces, faces without TrueType outlines).
PdfSonucu pdfYaz(const Document& document, QIODevice& out, const PageProgress& ilerleme = {});

// The same into memory: true and the file in `out`, or false with `out` left as it was.
bool pdfYaz(const Document& document, QByteArray& out);

}  // namespace nuvri::report
