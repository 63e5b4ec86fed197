// Pages as text for comparisons.
#include "tests/platform/report/PageDump.h"

#include <QCryptographicHash>
#include <QImage>

namespace nuvri::test {

namespace {

// The alpha value is part of the name, so two colours that differ only in opacity give different
// dumps; an invalid colour, meaning none set, has a word of its own.
QString color(const QColor& c)
{
    return c.isValid() ? c.name(QColor::HexArgb) : QStringLiteral("none");
}

QString rect(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

QString pixelSum(const QImage& image)
{
    if (image.isNull())
        return QString();
    // One common format first, so that equal pixels stored differently give the same sum.
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    QCryptographicHash h(QCryptographicHash::Md5);
    // Only width * 4 bytes of each row are hashed, which keeps any bytes beyond the pixels out of
    // the sum. The sum does not cover the picture's dimensions; pageDump writes width and height
    // in front of it.
    for (int y = 0; y < rgb.height(); ++y)
        h.addData(
            QByteArrayView(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 4));
    return QString::fromLatin1(h.result().toHex());
}

QStringList pageDump(const report::Page& page)
{
    // Works for whole numbers and doubles alike; a bool is promoted to int and prints as 1 or 0.
    // Enums are cast to int before they get here.
    const auto n = [](auto v) { return QString::number(v); };
    QStringList lines;
    lines << QStringList{QStringLiteral("page"),
                         n(page.number),
                         n(page.count),
                         QStringLiteral("paper"),
                         n(page.paper.code),
                         n(static_cast<int>(page.paper.orientation)),
                         n(page.paper.customWidth),
                         n(page.paper.customHeight),
                         QStringLiteral("margins"),
                         n(page.margins.left),
                         n(page.margins.top),
                         n(page.margins.right),
                         n(page.margins.bottom),
                         page.reportName}
                 .join(u' ');
    // Items are written in their stored order, so two pages with the same items in another order
    // differ as well.
    for (const report::PageItem& it : page.items) {
        QStringList modules;
        for (const int m : it.barcodeModules)
            modules << n(m);
        // The fields stand in a fixed order, one entry per item. The brackets around the text make
        // leading and trailing blanks and an empty text visible. A field added to PageItem has to
        // be added here too, or tests that compare dumps will not notice when it changes.
        lines << QStringList{n(static_cast<int>(it.kind)),
                             it.sectionName,
                             it.controlName,
                             rect(it.rect),
                             QLatin1Char('[') + it.text + QLatin1Char(']'),
                             it.font.family,
                             n(it.font.size),
                             n(it.font.bold),
                             n(it.font.italic),
                             n(it.font.underline),
                             n(static_cast<int>(it.hAlign)),
                             n(static_cast<int>(it.vAlign)),
                             n(it.wordWrap),
                             color(it.foreColor),
                             color(it.backColor),
                             n(it.border.left),
                             n(it.border.top),
                             n(it.border.right),
                             n(it.border.bottom),
                             color(it.border.color),
                             n(it.lineWidth),
                             QStringLiteral("picture %1x%2")
                                 .arg(it.image.width())
                                 .arg(it.image.height()),
                             pixelSum(it.image.toImage()),
                             n(it.imageData.size()),
                             n(static_cast<int>(it.imageSizing)),
                             n(static_cast<int>(it.symbology)),
                             modules.join(u','),
                             n(it.showBarcodeText),
                             n(it.checked),
                             n(it.pageTokens),
                             n(it.numberValue)}
                     .join(u' ');
    }
    return lines;
}

QStringList documentDump(const report::Document& document)
{
    QStringList lines;
    for (int i = 0; i < document.pageCount(); ++i) {
        // Pages are indexed from 0 but headed from 1; the heading shows where one page ends and
        // the next begins.
        lines << QStringLiteral("-- %1").arg(i + 1);
        lines << pageDump(document.page(i));
    }
    return lines;
}

} // namespace nuvri::test
