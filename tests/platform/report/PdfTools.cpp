/*
 * Runs the poppler command line tools on a PDF and turns their output into values that tests can
 * compare: running text, words with their boxes, and page pictures. All tool calls go through
 * runPdfTool, which records trouble as a test failure and returns whatever output there is, so
 * callers carry on with empty or partial data. Words carry page numbers from 0, while pdfPageImage
 * takes them from 1 as the tools do. The pixel comparison needs no tool and works on pictures from
 * any source.
 */
#include "tests/platform/report/PdfTools.h"

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

namespace nuvri::test {

QString runPdfTool(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        ADD_FAILURE() << tool.toStdString() << " is not installed (scripts/setup installs poppler-utils)";
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    // An EXPECT, because the ASSERT macros return without a value and cannot be used in a function
    // that returns one. A tool that runs longer than 30 seconds fails here.
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& pdf)
{
    // The final dash sends the text to standard output, which runPdfTool returns.
    return runPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                                    QStringLiteral("-")});
}

// The words are joined by single blanks in the tool's order, so the page's own spacing and line
// breaks are gone. A page without words gives an empty text.
QString PdfLayout::pageText(int page) const
{
    QStringList list;
    for (const PdfWord& w : words) {
        if (w.page == page)
            list << w.text;
    }
    return list.join(QLatin1Char(' '));
}

PdfLayout pdfLayout(const QString& pdf)
{
    PdfLayout layout;
    const QString xhtml = runPdfTool(QStringLiteral("pdftotext"),
                                     {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                                      QStringLiteral("-")});
    QXmlStreamReader xml(xhtml);
    // Reads from the element the reader stands on; a missing attribute gives 0.
    auto number = [&](const char* name) { return xml.attributes().value(QLatin1String(name)).toDouble(); };
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("page")) {
            layout.pages.emplace_back(number("width"), number("height"));
        } else if (xml.name() == QLatin1String("word")) {
            PdfWord w;
            // A page element comes before its words and has just been added, so the words of the
            // first page get 0.
            w.page = static_cast<int>(layout.pages.size()) - 1;
            // Taken before readElementText(), which moves the reader past this element and its
            // attributes.
            w.box = QRectF(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            w.text = xml.readElementText();
            layout.words.push_back(w);
        }
    }
    // Broken XML also ends the loop above, so without this check a list cut short would look
    // complete.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return layout;
}

QImage pdfPageImage(const QString& pdf, int page, int dpi)
{
    // Page and resolution are part of the name, so pictures of one PDF do not overwrite each
    // other: page 2 at 150 dpi becomes a name ending in -2-150.png.
    const QString stem = pdf + QStringLiteral("-%1-%2").arg(page).arg(dpi);
    runPdfTool(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"),
                QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf,
                stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

qint64 differingPixels(const QImage& a, const QImage& b, int tolerance)
{
    // Pictures of different sizes count as wholly different, by the larger of each side: 10 by 20
    // against 15 by 10 gives 15 * 20 = 300. The cast keeps the product from overflowing an int.
    if (a.size() != b.size())
        return static_cast<qint64>(std::max(a.width(), b.width())) *
               std::max(a.height(), b.height());
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        // The tolerance applies to each colour channel alone: with 2, a red value off by 2 still
        // matches and one off by 3 does not. A pixel counts once however many channels differ.
        for (int col = 0; col < x.width(); ++col)
            differing += std::abs(qRed(p[col]) - qRed(q[col])) > tolerance ||
                         std::abs(qGreen(p[col]) - qGreen(q[col])) > tolerance ||
                         std::abs(qBlue(p[col]) - qBlue(q[col])) > tolerance;
    }
    return differing;
}

}  // namespace nuvri::test
