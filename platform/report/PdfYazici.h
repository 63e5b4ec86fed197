// Our own PDF writer: the page model written straight into a PDF 1.4 file (texts as glyph
// strings of embedded TrueType subsets, placed where Qt's text layout places them; fills,
// frames and lines as path operators; pictures as image objects). writePdf uses it and falls
// back on Qt's writer for pages that hold what it does not draw as Qt draws it.
#pragma once

#include "platform/report/PageModel.h"

#include <QByteArray>

namespace nuvri::report {

// Writes every page of `document` into `out` and returns true; returns false, with `out`
// left as it was, when a page holds something this writer does not draw exactly as Qt's
// writer would (rich text, decorated or tabbed text, see-through colours, synthesised
// faces, faces without TrueType outlines).
bool pdfYaz(const Document& document, QByteArray& out);

}  // namespace nuvri::report
