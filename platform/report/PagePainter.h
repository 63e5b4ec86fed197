// Drawing the page model. One paintPage serves the preview, the printer and the PDF, so
// what the user previews is what prints.
#pragma once

#include "platform/report/PageModel.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

namespace nuvri::report {

// Draws a page on a painter whose coordinates are twips from the paper's top-left corner
// (scale the painter by deviceDpi / 1440 before calling).
void paintPage(const Page& page, QPainter& painter);

// The page as a picture at the given resolution (the preview draws these).
QImage renderPage(const Page& page, double dpi, bool whiteBackground = true);

// Writes every page into one PDF file, each page with its own paper and orientation.
// The file is written beside the target and renamed into place; on failure the target
// is left as it was and `error` says why. Our own writer (PdfYazici.h) writes it; pages
// that it does not draw as Qt draws them go through writeQtPdf.
bool writePdf(const Document& document, const QString& path, QString* error = nullptr);

// How a write the user may stop ended.
enum class WriteOutcome {
    Written,
    Failed,  // `error` says why; the target is left as it was
    Stopped, // the progress asked to stop; the target is left as it was
};

// writePdf telling `progress` each page written; a stop leaves no file under the target's name
// (an older one stays as it was).
WriteOutcome writePdf(const Document& document, const QString& path, const PageProgress& progress,
                      QString* error = nullptr);

// The same through Qt's PDF writer (the painter drawing the pages in batches).
bool writeQtPdf(const Document& document, const QString& path, QString* error = nullptr);
WriteOutcome writeQtPdf(const Document& document, const QString& path, const PageProgress& progress,
                        QString* error = nullptr);

// Qt's PDF writer maps the blank glyph to a tab in the text layer of the file; this puts
// the blank back in every text value of the file's ToUnicode tables ("<0009>" becomes
// "<0020>"; source codes and every byte offset stay as they are). writePdf applies it.
void mendPdfBlankMapping(QByteArray& pdf);

// The pages of `document` that the printer's chosen range asks for, in order: all of them,
// the pages of its page ranges, or the page `currentPage` (1-based) for "current page".
Document pagesToPrint(const Document& document, const QPrinter& printer, int currentPage = 0);

// Sends the pages the printer's range asks for (pagesToPrint) to a printer that is set up
// already (printer name, range, copies); each page goes out with its own paper and
// orientation. Copies the printer cannot make itself (a PDF file) are printed here, collated
// or not as the printer says. Fails, saying why, when the range holds no page.
bool printDocument(const Document& document, QPrinter& printer, QString* error = nullptr,
                   int currentPage = 0);
// The same telling `progress` each page sent; a stop aborts the job, so the printer gets none of
// it, and gives Stopped.
WriteOutcome printDocument(const Document& document, QPrinter& printer,
                           const PageProgress& progress, QString* error = nullptr,
                           int currentPage = 0);

}  // namespace nuvri::report
