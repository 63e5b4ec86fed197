// Reading PDF files back with the poppler tools: their text, and their words with the
// boxes they stand in, so that tests check what a reader of the file gets.
#pragma once

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace nuvri::test {

// Runs a poppler tool and returns its output; a missing tool or a failure is a test failure.
QString runPdfTool(const QString& tool, const QStringList& arguments);

// The text of every page, as pdftotext gives it (UTF-8).
QString pdfText(const QString& pdf);

struct PdfWord {
    int page = 0;  // from 0
    QString text;
    QRectF box;    // points from the page's top-left corner
};

struct PdfLayout {
    std::vector<QSizeF> pages;  // page sizes in points
    std::vector<PdfWord> words;
    // Words of one page joined by blanks, in reading order.
    QString pageText(int page) const;
};

// Every word with its box (pdftotext -bbox).
PdfLayout pdfLayout(const QString& pdf);

// A page of the file (from 1) as pdftoppm draws it at `dpi`, without smoothing; the picture is
// left beside the file.
QImage pdfPageImage(const QString& pdf, int page, int dpi = 100);
// The pixels of two pictures of one size whose colours lie further apart than `tolerance` in a
// channel.
qint64 differingPixels(const QImage& a, const QImage& b, int tolerance);

}  // namespace nuvri::test
