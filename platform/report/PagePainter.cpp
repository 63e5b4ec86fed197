// Drawing pages on screen, printer and PDF.
#include "platform/report/PagePainter.h"

#include "platform/report/TextMetrics.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QBuffer>
#include <QTextDocument>

#include <map>
#include <numeric>

namespace nuvri::report {

namespace {

// Fonts are made once per run of paintPage for each face in use.
class FontCache {
public:
    const QFont& get(const FontSpec& spec)
    {
        if (m_last && spec == m_lastSpec)
            return *m_last;
        const QString key = spec.family + QLatin1Char('|') + QString::number(spec.size) + QLatin1Char('|')
            + QLatin1Char(spec.bold ? 'b' : '-') + QLatin1Char(spec.italic ? 'i' : '-')
            + QLatin1Char(spec.underline ? 'u' : '-');
        auto it = m_fonts.find(key);
        if (it == m_fonts.end())
            it = m_fonts.emplace(key, toQFont(spec)).first;
        m_lastSpec = spec;
        m_last = &it->second;
        return it->second;
    }

private:
    std::map<QString, QFont> m_fonts;  // node-based: m_last stays valid
    FontSpec m_lastSpec;
    const QFont* m_last = nullptr;
};

}  // namespace

// Qt's PDF writer gives the blank glyph the text value of a tab in the file's ToUnicode
// tables (the tab shares the blank's glyph), so text copied from our PDFs would hold tabs
// where the blanks are. The tables are plain text in the file; each destination "<0009>"
// becomes "<0020>", which keeps every byte offset of the file as it was.
void mendPdfBlankMapping(QByteArray& pdf)
{
    static const QByteArray kBegin("begincmap");
    static const QByteArray kEnd("endcmap");
    static const QByteArray kTab("<0009>");
    static const QByteArray kBlank("<0020>");
    qsizetype from = 0;
    while ((from = pdf.indexOf(kBegin, from)) >= 0) {
        const qsizetype end = pdf.indexOf(kEnd, from);
        if (end < 0)
            break;
        bool inRange = false;
        bool inChar = false;
        qsizetype lineStart = from;
        while (lineStart < end) {
            qsizetype lineEnd = pdf.indexOf('\n', lineStart);
            if (lineEnd < 0 || lineEnd > end)
                lineEnd = end;
            const QByteArray line = pdf.mid(lineStart, lineEnd - lineStart).trimmed();
            if (line.endsWith("beginbfrange"))
                inRange = true;
            else if (line.endsWith("beginbfchar"))
                inChar = true;
            else if (line == "endbfrange")
                inRange = false;
            else if (line == "endbfchar")
                inChar = false;
            else if (inRange || inChar) {
                // Source codes come first (two in a range, one in a single mapping), then
                // the text values.
                int tokens = 0;
                const int sources = inRange ? 2 : 1;
                for (qsizetype i = lineStart; i + kTab.size() <= lineEnd; ++i) {
                    if (pdf.at(i) != '<')
                        continue;
                    ++tokens;
                    if (tokens > sources && pdf.mid(i, kTab.size()) == kTab)
                        pdf.replace(i, kTab.size(), kBlank);
                }
            }
            lineStart = lineEnd + 1;
        }
        from = end;
    }
}

namespace {

void drawBorder(QPainter& p, const QRectF& r, const Border& b)
{
    if (!b.any())
        return;
    if (b.left == b.top && b.top == b.right && b.right == b.bottom) {
        p.setPen(QPen(b.color, b.left));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        return;
    }
    auto side = [&](int width, QPointF a, QPointF c) {
        if (width <= 0)
            return;
        QPen pen(b.color, width);
        pen.setCapStyle(Qt::SquareCap);
        p.setPen(pen);
        p.drawLine(a, c);
    };
    side(b.top, r.topLeft(), r.topRight());
    side(b.bottom, r.bottomLeft(), r.bottomRight());
    side(b.left, r.topLeft(), r.bottomLeft());
    side(b.right, r.topRight(), r.bottomRight());
}

void drawBarcode(QPainter& p, const PageItem& item, FontCache& fonts)
{
    const int total = std::accumulate(item.barcodeModules.begin(), item.barcodeModules.end(), 0);
    if (total <= 0)
        return;
    QRectF area = item.rect;
    if (item.showBarcodeText) {
        const double textHeight = pointsToTwips(item.font.size) * 1.3;
        const QRectF textRect(area.left(), area.bottom() - textHeight, area.width(), textHeight);
        p.setFont(fonts.get(item.font));
        p.setPen(item.foreColor);
        p.drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter, item.text);
        area.setBottom(textRect.top());
    }
    const double module = area.width() / total;
    double x = area.left();
    p.setPen(Qt::NoPen);
    p.setBrush(item.foreColor);
    bool bar = true;
    for (int w : item.barcodeModules) {
        if (bar)
            p.drawRect(QRectF(x, area.top(), w * module, area.height()));
        x += w * module;
        bar = !bar;
    }
    p.setBrush(Qt::NoBrush);
}

void drawImage(QPainter& p, const PageItem& item)
{
    if (item.image.isNull())
        return;
    const QRectF box = item.rect;
    switch (item.imageSizing) {
    case ImageSizing::Stretch:
        p.drawImage(box, item.image);
        break;
    case ImageSizing::Zoom: {
        QSizeF size = QSizeF(item.image.size());
        size.scale(box.size(), Qt::KeepAspectRatio);
        const QRectF target(box.left() + (box.width() - size.width()) / 2,
                            box.top() + (box.height() - size.height()) / 2, size.width(), size.height());
        p.drawImage(target, item.image);
        break;
    }
    case ImageSizing::Clip: {
        // The picture at its own size (taken at 96 dots per inch), cut at the box.
        const double scale = kTwipsPerInch / 96.0;
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
        p.drawImage(QRectF(box.topLeft(), QSizeF(item.image.size()) * scale), item.image);
        p.restore();
        break;
    }
    }
}

void drawRichText(QPainter& p, const PageItem& item)
{
    auto doc = richTextDocument(item.text, item.font, item.rect.width(), item.hAlign);
    p.save();
    p.translate(item.rect.topLeft());
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = QRectF(QPointF(0, 0), item.rect.size());
    ctx.palette.setColor(QPalette::Text, item.foreColor);
    p.setClipRect(ctx.clip, Qt::IntersectClip);
    doc->documentLayout()->draw(&p, ctx);
    p.restore();
}

// A check box: a square as high as the caption's letters, the tick drawn in it when it is
// ticked, and the caption beside it; the box stands on the left, or on the right when the
// control is aligned right.
void drawCheckBox(QPainter& p, const PageItem& item, FontCache& fonts)
{
    const QRectF area = item.rect.normalized();
    const double side = std::min({area.height(), area.width(), pointsToTwips(item.font.size) * 0.9});
    if (side <= 0)
        return;
    double top = area.top();
    if (item.vAlign == VAlign::Middle)
        top += (area.height() - side) / 2;
    else if (item.vAlign == VAlign::Bottom)
        top = area.bottom() - side;
    const bool right = item.hAlign == HAlign::Right;
    const QRectF box(right ? area.right() - side : area.left(), top, side, side);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(item.foreColor, std::max(1, item.lineWidth)));
    p.drawRect(box);
    if (item.checked) {
        QPen tick(item.foreColor, side / 8);
        tick.setCapStyle(Qt::RoundCap);
        tick.setJoinStyle(Qt::RoundJoin);
        p.setPen(tick);
        const QPointF mark[] = {box.topLeft() + QPointF(side * 0.2, side * 0.52),
                                box.topLeft() + QPointF(side * 0.42, side * 0.75),
                                box.topLeft() + QPointF(side * 0.82, side * 0.25)};
        p.drawPolyline(mark, 3);
    }
    if (item.text.isEmpty())
        return;
    constexpr double kGap = 60;
    QRectF caption = area;
    if (right)
        caption.setRight(box.left() - kGap);
    else
        caption.setLeft(box.right() + kGap);
    if (caption.width() <= 0)
        return;
    p.setFont(fonts.get(item.font));
    p.setPen(QPen(item.foreColor, 0));
    p.drawText(caption, textFlags(right ? HAlign::Right : HAlign::Left, item.vAlign, item.wordWrap), item.text);
}

void paintItems(const Page& page, QPainter& p, FontCache& fonts)
{
    for (const PageItem& item : page.items) {
        if (item.backColor.alpha() > 0 && item.kind != ItemKind::Line)
            p.fillRect(item.rect, item.backColor);
        switch (item.kind) {
        case ItemKind::Text:
            if (!item.text.isEmpty()) {
                p.setFont(fonts.get(item.font));
                if (p.pen().color() != item.foreColor || p.pen().widthF() != 0)
                    p.setPen(QPen(item.foreColor, 0));
                p.drawText(item.textRect(), textFlags(item.hAlign, item.vAlign, item.wordWrap), item.text);
            }
            break;
        case ItemKind::RichText:
            drawRichText(p, item);
            break;
        case ItemKind::Line: {
            QPen pen(item.foreColor, std::max(1, item.lineWidth));
            p.setPen(pen);
            p.drawLine(item.rect.topLeft(), item.rect.bottomRight());
            break;
        }
        case ItemKind::Box:
            if (item.lineWidth > 0 && !item.border.any()) {
                p.setPen(QPen(item.foreColor, item.lineWidth));
                p.setBrush(Qt::NoBrush);
                p.drawRect(item.rect);
            }
            break;
        case ItemKind::Image:
            drawImage(p, item);
            break;
        case ItemKind::Barcode:
            drawBarcode(p, item, fonts);
            break;
        case ItemKind::CheckBox:
            drawCheckBox(p, item, fonts);
            break;
        }
        drawBorder(p, item.rect, item.border);
    }
}

}  // namespace

void paintPage(const Page& page, QPainter& painter)
{
    FontCache fonts;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintItems(page, painter, fonts);
    painter.restore();
}

QImage renderPage(const Page& page, double dpi, bool whiteBackground)
{
    const QSizeF twips = page.sizeTwips();
    const QSize pixels(std::max(1, qRound(twipsToDevice(twips.width(), dpi))),
                       std::max(1, qRound(twipsToDevice(twips.height(), dpi))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(whiteBackground ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.scale(dpi / kTwipsPerInch, dpi / kTwipsPerInch);
    paintPage(page, painter);
    return image;
}

bool writePdf(const Document& document, const QString& path, QString* error)
{
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (document.isEmpty())
        return fail(QStringLiteral("Yazdırılacak sayfa yok."));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Nuvri"));
        writer.setTitle(document.title().isEmpty() ? document.page(0).reportName : document.title());
        // One device unit is one twip, so the page model is drawn as it is.
        writer.setResolution(kTwipsPerInch);
        writer.setPageLayout(toQPageLayout(document.page(0).paper));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QStringLiteral("PDF dosyası oluşturulamadı: %1").arg(QFileInfo(path).fileName()));
        FontCache fonts;
        for (int i = 0; i < document.pageCount(); ++i) {
            const Page& page = document.page(i);
            if (i > 0) {
                writer.setPageLayout(toQPageLayout(page.paper));
                writer.newPage();
            }
            painter.save();
            paintItems(page, painter, fonts);
            painter.restore();
        }
        painter.end();
    }
    mendPdfBlankMapping(bytes);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return fail(QStringLiteral("PDF dosyası yazılamadı: %1").arg(QFileInfo(path).fileName()));
    return true;
}

bool printDocument(const Document& document, QPrinter& printer, QString* error)
{
    if (document.isEmpty()) {
        if (error)
            *error = QStringLiteral("Yazdırılacak sayfa yok.");
        return false;
    }
    printer.setFullPage(true);
    printer.setPageLayout(toQPageLayout(document.page(0).paper));
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("Yazıcı başlatılamadı.");
        return false;
    }
    FontCache fonts;
    for (int i = 0; i < document.pageCount(); ++i) {
        const Page& page = document.page(i);
        if (i > 0) {
            printer.setPageLayout(toQPageLayout(page.paper));
            printer.newPage();
        }
        painter.save();
        const double scale = printer.resolution() / double(kTwipsPerInch);
        painter.scale(scale, scale);
        paintItems(page, painter, fonts);
        painter.restore();
    }
    painter.end();
    return true;
}

}  // namespace nuvri::report
