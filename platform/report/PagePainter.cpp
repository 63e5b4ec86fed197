// Drawing pages on screen, printer and PDF.
#include "platform/report/PagePainter.h"

#include "platform/report/PdfMetin.h"
#include "platform/report/PdfYazici.h"
#include "platform/report/TextMetrics.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QSaveFile>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <unordered_map>

namespace nuvri::report {

namespace {

// Fonts are made once per run of paintPage for each face in use.
class FontCache {
public:
    const QFont& get(const FontSpec& spec)
    {
        if (m_last && spec == m_lastSpec)
            return *m_last;
        const QString key = fontKey(spec);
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

// What the box of a text item shows of its text, where drawText sets it: a text taller than
// its box is cut after the last line that fits whole (wholeLineCount), as the PDF's own
// writer sets it.
QString wholeLinesOf(QPainter& p, const PageItem& item, const QRectF& box, int flags)
{
    // Most texts fit their box by the measure the run makes of them; only the others are laid out.
    if (textHeight(item.text, item.font, box.width(), item.wordWrap) <= box.height())
        return item.text;
    PdfTextCache& cache = pdfTextCache();
    cache.useDevice(p.device() ? p.device()->logicalDpiY() : 0);
    const double lineWidth = item.wordWrap ? std::max<double>(0, box.width()) : double(0x01000000);
    const auto laid = cache.laidOut(cache.fontId(item.font), p, item.text, lineWidth, flags & Qt::AlignJustify);
    return wholeLinesText(*laid, item.text, box, flags);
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
    QRectF target = box;
    bool clipped = false;
    switch (item.imageSizing) {
    case ImageSizing::Stretch:
        break;
    case ImageSizing::Zoom: {
        QSizeF size = QSizeF(item.image.size());
        size.scale(box.size(), Qt::KeepAspectRatio);
        target =
            QRectF(box.left() + (box.width() - size.width()) / 2,
                   box.top() + (box.height() - size.height()) / 2, size.width(), size.height());
        break;
    }
    case ImageSizing::Clip:
        // The picture at its own size (taken at 96 dots per inch), cut at the box.
        target = QRectF(box.topLeft(), QSizeF(item.image.size()) * (kTwipsPerInch / 96.0));
        clipped = true;
        break;
    }
    // Decoded at the size it covers on the device (a photo of the preview at a fraction of its
    // pixels, a printer's at its own), and let go once drawn.
    const QRectF onDevice = p.combinedTransform().mapRect(target);
    const QImage picture =
        item.image.toImage(QSize(qCeil(onDevice.width()), qCeil(onDevice.height())));
    if (picture.isNull())
        return;
    if (clipped) {
        p.save();
        p.setClipRect(box, Qt::IntersectClip);
    }
    p.drawImage(target, picture);
    if (clipped)
        p.restore();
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

void drawCheckBox(QPainter& p, const PageItem& item, FontCache& fonts)
{
    const CheckBoxShape shape = checkBoxShape(item);
    if (!shape.visible)
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(item.foreColor, std::max(1, item.lineWidth)));
    p.drawRect(shape.box);
    if (item.checked) {
        QPen tick(item.foreColor, shape.tickWidth);
        tick.setCapStyle(Qt::RoundCap);
        tick.setJoinStyle(Qt::RoundJoin);
        p.setPen(tick);
        p.drawPolyline(shape.tick.data(), 3);
    }
    if (shape.caption.isEmpty())
        return;
    p.setFont(fonts.get(item.font));
    p.setPen(QPen(item.foreColor, 0));
    p.drawText(shape.caption, shape.captionFlags, item.text);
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
                const QRectF r = item.textRect();
                const int flags = textFlags(item.hAlign, item.vAlign, item.wordWrap);
                p.drawText(r, flags, wholeLinesOf(p, item, r, flags));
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


// The PDF's drawing. A form page holds hundreds of framed cells; drawn one by one, each costs
// the PDF writer a graphics state, a pen and a text object of its own, and each text a layout.
// The PDF is drawn in batches instead: the fills of one colour as one path, the frames and
// lines of one width as one path, the glyphs of one face as one run, and every text laid out
// once per face, text and width (captions, day numbers and marks repeat on every page). The
// page shows the same: a batch only ever moves something back past what it does not touch
// (a fill past a frame whose line it meets only where its own frame is drawn again on top),
// colours other than that of the batch draw it out first, a text that Qt cuts at its box is
// cut at the same box, and whatever Qt would decorate, or draws differently (tabs, rich text,
// pictures, bar codes, check boxes), goes the old way, after the batch before it.

// Where things drawn on a page lie, found by area: a grid of half-inch squares over the
// sheet (and one more square for whatever lies beyond it).
class ExtentIndex {
public:
    void clear()
    {
        for (int b : m_used)
            m_buckets[static_cast<size_t>(b)].clear();
        m_used.clear();
        m_rects.clear();
    }
    void add(const QRectF& r)
    {
        const int id = static_cast<int>(m_rects.size());
        m_rects.push_back(r);
        forBuckets(r, [&](int b) {
            std::vector<int>& bucket = m_buckets[static_cast<size_t>(b)];
            if (bucket.empty())
                m_used.push_back(b);
            bucket.push_back(id);
            return false;
        });
    }
    // Something here overlaps the inside of `r` (touching edges do not count).
    bool overlaps(const QRectF& r) const
    {
        if (m_rects.empty())
            return false;
        return forBuckets(r, [&](int b) {
            for (int id : m_buckets[static_cast<size_t>(b)]) {
                if (m_rects[static_cast<size_t>(id)].intersects(r))
                    return true;
            }
            return false;
        });
    }

private:
    static constexpr double kSquare = 720;
    static constexpr int kSide = 48;  // 48 half inches: any sheet the programme prints
    static constexpr int kBeyond = kSide * kSide;
    // Calls `f` with each square `r` touches until it returns true; returns whether it did.
    template <typename F>
    static bool forBuckets(const QRectF& r, F&& f)
    {
        const double x0 = std::floor(r.left() / kSquare);
        const double x1 = std::floor(r.right() / kSquare);
        const double y0 = std::floor(r.top() / kSquare);
        const double y1 = std::floor(r.bottom() / kSquare);
        bool beyond = x0 < 0 || y0 < 0 || x1 >= kSide || y1 >= kSide;
        if (!beyond) {
            for (int y = static_cast<int>(y0); y <= static_cast<int>(y1); ++y)
                for (int x = static_cast<int>(x0); x <= static_cast<int>(x1); ++x)
                    if (f(y * kSide + x))
                        return true;
            return false;
        }
        // Partly or wholly off the grid: the extra square, and the grid squares it covers.
        if (f(kBeyond))
            return true;
        const int cx0 = static_cast<int>(std::clamp(x0, 0.0, kSide - 1.0));
        const int cx1 = static_cast<int>(std::clamp(x1, 0.0, kSide - 1.0));
        const int cy0 = static_cast<int>(std::clamp(y0, 0.0, kSide - 1.0));
        const int cy1 = static_cast<int>(std::clamp(y1, 0.0, kSide - 1.0));
        for (int y = cy0; y <= cy1; ++y)
            for (int x = cx0; x <= cx1; ++x)
                if (f(y * kSide + x))
                    return true;
        return false;
    }
    std::vector<QRectF> m_rects;
    std::vector<std::vector<int>> m_buckets = std::vector<std::vector<int>>(kBeyond + 1);
    std::vector<int> m_used;
};


class BatchedPainter {
public:
    BatchedPainter(QPainter& p, FontCache& fonts) : m_p(p), m_fonts(fonts), m_text(pdfTextCache())
    {
        m_text.useDevice(p.device() ? p.device()->logicalDpiY() : 0);
    }

    void paint(const Page& page)
    {
        // Where things lie is kept only while a fill may still come to be checked against it.
        size_t lastFill = 0;
        for (size_t i = 0; i < page.items.size(); ++i) {
            const PageItem& item = page.items[i];
            if (item.backColor.alpha() > 0 && item.kind != ItemKind::Line)
                lastFill = i;
        }
        for (size_t i = 0; i < page.items.size(); ++i) {
            m_keepExtents = i < lastFill;
            paintItem(page.items[i]);
        }
        flush();
    }

private:
    struct GlyphBatch {
        QRawFont font;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    struct StrokeBatch {
        int width = 0;
        QList<QRectF> rects;
        QList<QLineF> lines;
    };
    struct FillBatch {
        QColor color;
        QList<QRectF> rects;
    };
    struct ClippedText {
        QRectF box;
        std::vector<std::pair<QPointF, QGlyphRun>> runs;
    };

    void paintItem(const PageItem& item)
    {
        const bool bordered = item.border.any();
        if (item.backColor.alpha() > 0 && item.kind != ItemKind::Line)
            addFill(item.rect, item.backColor, bordered ? &item.border : nullptr);
        switch (item.kind) {
        case ItemKind::Text:
            if (!item.text.isEmpty())
                addText(item);
            break;
        case ItemKind::Line:
            addLine(QLineF(item.rect.topLeft(), item.rect.bottomRight()), item.foreColor, std::max(1, item.lineWidth));
            break;
        case ItemKind::Box:
            if (item.lineWidth > 0 && !bordered)
                addRect(item.rect, item.foreColor, item.lineWidth);
            break;
        case ItemKind::RichText:
            flush();
            drawRichText(m_p, item);
            break;
        case ItemKind::Image:
            flush();
            drawImage(m_p, item);
            break;
        case ItemKind::Barcode:
            flush();
            drawBarcode(m_p, item, m_fonts);
            break;
        case ItemKind::CheckBox:
            flush();
            drawCheckBox(m_p, item, m_fonts);
            break;
        }
        if (bordered)
            addBorder(item.rect, item.border);
    }

    // Pending strokes and glyphs share one opaque colour; another one draws them out first.
    bool takeColor(const QColor& color)
    {
        if (color.alpha() != 255) {
            flush();
            return false;
        }
        if (m_hasColor && color != m_color)
            flushStrokes();
        m_color = color;
        m_hasColor = true;
        return true;
    }

    void addFill(const QRectF& rect, const QColor& color, const Border* ownBorder)
    {
        if (color.alpha() != 255) {
            flush();
            m_p.fillRect(rect, color);
            return;
        }
        // The inside that the item's own frame, drawn after it, does not cover again.
        QRectF inside = rect;
        if (ownBorder && ownBorder->color.alpha() == 255) {
            const QRectF r = rect.normalized();
            inside = QRectF(QPointF(r.left() + ownBorder->left / 2.0, r.top() + ownBorder->top / 2.0),
                            QPointF(r.right() - ownBorder->right / 2.0, r.bottom() - ownBorder->bottom / 2.0));
        }
        if (m_drawn.overlaps(inside))
            flush();
        const QRectF area = rect.normalized();
        for (const FillBatch& f : m_fills) {
            if (f.color != color && m_fillAreas.overlaps(area)) {
                flush();
                break;
            }
        }
        FillBatch* batch = nullptr;
        for (FillBatch& f : m_fills) {
            if (f.color == color)
                batch = &f;
        }
        if (!batch) {
            m_fills.push_back(FillBatch{color, {}});
            batch = &m_fills.back();
        }
        batch->rects.push_back(rect);
        m_fillAreas.add(area);
    }

    StrokeBatch& strokes(int width)
    {
        for (StrokeBatch& s : m_strokes) {
            if (s.width == width)
                return s;
        }
        m_strokes.push_back(StrokeBatch{width, {}, {}});
        return m_strokes.back();
    }

    void addRect(const QRectF& rect, const QColor& color, int width)
    {
        if (!takeColor(color)) {
            m_p.setPen(QPen(color, width));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawRect(rect);
            return;
        }
        strokes(width).rects.push_back(rect);
        if (m_keepExtents)
            m_drawn.add(rect.normalized().adjusted(-width / 2.0, -width / 2.0, width / 2.0, width / 2.0));
    }

    void addLine(const QLineF& line, const QColor& color, int width)
    {
        if (!takeColor(color)) {
            m_p.setPen(QPen(color, width));
            m_p.drawLine(line);
            return;
        }
        strokes(width).lines.push_back(line);
        const double half = width / 2.0;
        if (m_keepExtents)
            m_drawn.add(QRectF(line.p1(), line.p2()).normalized().adjusted(-half, -half, half, half));
    }

    void addBorder(const QRectF& r, const Border& b)
    {
        if (b.left == b.top && b.top == b.right && b.right == b.bottom) {
            addRect(r, b.color, b.left);
            return;
        }
        auto side = [&](int width, QPointF a, QPointF c) {
            if (width > 0)
                addLine(QLineF(a, c), b.color, width);
        };
        side(b.top, r.topLeft(), r.topRight());
        side(b.bottom, r.bottomLeft(), r.bottomRight());
        side(b.left, r.topLeft(), r.bottomLeft());
        side(b.right, r.topRight(), r.bottomRight());
    }

    void addText(const PageItem& item)
    {
        const int flags = textFlags(item.hAlign, item.vAlign, item.wordWrap);
        const QRectF r = item.textRect();
        const int font = m_text.fontId(item.font);
        const double lineWidth = item.wordWrap ? std::max<double>(0, r.width()) : double(0x01000000);
        const auto laid = m_text.laidOut(font, m_p, item.text, lineWidth, flags & Qt::AlignJustify);
        if (!laid->direct && item.foreColor.alpha() == 255 && addLaidText(*laid, r, flags, item.foreColor))
            return;
        // What drawText would decorate or set with tab stops, or draw see-through, is drawn by it.
        flush();
        m_p.setFont(m_fonts.get(item.font));
        m_p.setPen(QPen(item.foreColor, 0));
        m_p.drawText(r, flags, wholeLinesText(*laid, item.text, r, flags));
    }

    bool addLaidText(const LaidText& laid, const QRectF& r, int flags, const QColor& color)
    {
        const LaidPlacement placed = placeLaidText(laid, r, flags);
        const size_t n = placed.origins.size();
        const bool clipped = placed.clipped;
        auto originOf = [&](size_t i) { return placed.origins[i]; };
        takeColor(color);
        if (clipped) {
            // Cut at its box as drawText cuts it, when the batch is drawn.
            ClippedText cut;
            cut.box = r;
            for (size_t i = 0; i < n; ++i) {
                const LaidLine& line = laid.lines[i];
                for (const QGlyphRun& run : line.runs)
                    cut.runs.emplace_back(originOf(i), run);
            }
            m_clipped.push_back(std::move(cut));
            if (m_keepExtents)
                m_drawn.add(r);
            return true;
        }
        for (size_t i = 0; i < n; ++i) {
            const LaidLine& line = laid.lines[i];
            const QPointF origin = originOf(i);
            for (const QGlyphRun& run : line.runs)
                addRun(run, origin);
            if (m_keepExtents && !line.ink.isNull())
                m_drawn.add(line.ink.translated(origin));
        }
        return true;
    }

    void addRun(const QGlyphRun& run, const QPointF& origin)
    {
        const QRawFont raw = run.rawFont();
        GlyphBatch* batch = nullptr;
        for (GlyphBatch& g : m_glyphs) {
            if (g.font == raw) {
                batch = &g;
                break;
            }
        }
        if (!batch) {
            m_glyphs.push_back(GlyphBatch{raw, {}, {}});
            batch = &m_glyphs.back();
        }
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        const qsizetype n = std::min(glyphs.size(), positions.size());
        for (qsizetype i = 0; i < n; ++i) {
            batch->glyphs.append(glyphs[i]);
            batch->positions.append(positions[i] + origin);
        }
    }

    void flushFills()
    {
        if (m_fills.empty())
            return;
        m_p.setPen(Qt::NoPen);
        for (const FillBatch& f : m_fills) {
            m_p.setBrush(f.color);
            m_p.drawRects(f.rects.constData(), static_cast<int>(f.rects.size()));
        }
        m_p.setBrush(Qt::NoBrush);
        m_fills.clear();
        m_fillAreas.clear();
    }

    // Draws out the pending fills, then the strokes and glyphs drawn after them.
    void flushStrokes()
    {
        flushFills();
        if (!m_strokes.empty()) {
            m_p.setBrush(Qt::NoBrush);
            for (const StrokeBatch& s : m_strokes) {
                m_p.setPen(QPen(m_color, s.width));
                if (!s.rects.isEmpty())
                    m_p.drawRects(s.rects.constData(), static_cast<int>(s.rects.size()));
                if (!s.lines.isEmpty())
                    m_p.drawLines(s.lines.constData(), static_cast<int>(s.lines.size()));
            }
            m_strokes.clear();
        }
        if (!m_glyphs.empty()) {
            m_p.setPen(QPen(m_color, 0));
            for (const GlyphBatch& g : m_glyphs) {
                QGlyphRun run;
                run.setRawFont(g.font);
                run.setGlyphIndexes(g.glyphs);
                run.setPositions(g.positions);
                m_p.drawGlyphRun(QPointF(0, 0), run);
            }
            m_glyphs.clear();
        }
        if (!m_clipped.empty()) {
            m_p.setPen(QPen(m_color, 0));
            for (const ClippedText& cut : m_clipped) {
                m_p.save();
                m_p.setClipRect(cut.box, Qt::IntersectClip);
                for (const auto& [origin, run] : cut.runs)
                    m_p.drawGlyphRun(origin, run);
                m_p.restore();
            }
            m_clipped.clear();
        }
        m_drawn.clear();
    }

    void flush() { flushStrokes(); }

    QPainter& m_p;
    FontCache& m_fonts;
    PdfTextCache& m_text;
    QColor m_color;
    bool m_hasColor = false;
    std::vector<FillBatch> m_fills;
    ExtentIndex m_fillAreas;
    std::vector<StrokeBatch> m_strokes;
    std::vector<GlyphBatch> m_glyphs;
    std::vector<ClippedText> m_clipped;
    ExtentIndex m_drawn;  // the pending strokes' and glyphs' extents
    bool m_keepExtents = true;
};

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

namespace {

void cannotWrite(const QString& path, QString* error)
{
    if (error)
        *error = QStringLiteral("PDF dosyası yazılamadı: %1").arg(QFileInfo(path).fileName());
}

WriteOutcome saveFile(const QByteArray& bytes, const QString& path, QString* error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        cannotWrite(path, error);
        return WriteOutcome::Failed;
    }
    return WriteOutcome::Written;
}

bool qtPdfBytes(const Document& document, QByteArray& bytes, const PageProgress& progress,
                bool& stopped)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("Nuvri"));
    writer.setTitle(document.displayTitle());
    // One device unit is one twip, so the page model is drawn as it is.
    writer.setResolution(kTwipsPerInch);
    writer.setPageLayout(toQPageLayout(document.page(0).paper));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    FontCache fonts;
    const int total = document.pageCount();
    for (int i = 0; i < total; ++i) {
        const Page& page = document.page(i);
        if (i > 0) {
            writer.setPageLayout(toQPageLayout(page.paper));
            writer.newPage();
        }
        painter.save();
        BatchedPainter(painter, fonts).paint(page);
        painter.restore();
        if (progress && !progress(i + 1, total)) {
            stopped = true;
            painter.end();
            return false;
        }
    }
    painter.end();
    mendPdfBlankMapping(bytes);
    return true;
}

}  // namespace

bool writePdf(const Document& document, const QString& path, QString* error)
{
    return writePdf(document, path, PageProgress(), error) == WriteOutcome::Written;
}

WriteOutcome writePdf(const Document& document, const QString& path, const PageProgress& progress,
                      QString* error)
{
    if (document.isEmpty())
        return writeQtPdf(document, path, progress, error);
    // Written straight into the file beside the target, renamed into place only when whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        cannotWrite(path, error);
        return WriteOutcome::Failed;
    }
    switch (pdfYaz(document, file, progress)) {
    case PdfSonucu::Yazildi:
        if (!file.commit()) {
            cannotWrite(path, error);
            return WriteOutcome::Failed;
        }
        return WriteOutcome::Written;
    case PdfSonucu::Durduruldu:
        file.cancelWriting();
        return WriteOutcome::Stopped;
    case PdfSonucu::Yazilamadi:
        file.cancelWriting();
        cannotWrite(path, error);
        return WriteOutcome::Failed;
    case PdfSonucu::QtYazsin:
        break;
    }
    file.cancelWriting();
    return writeQtPdf(document, path, progress, error);
}

bool writeQtPdf(const Document& document, const QString& path, QString* error)
{
    return writeQtPdf(document, path, PageProgress(), error) == WriteOutcome::Written;
}

WriteOutcome writeQtPdf(const Document& document, const QString& path, const PageProgress& progress,
                        QString* error)
{
    if (document.isEmpty()) {
        if (error)
            *error = QStringLiteral("Yazdırılacak sayfa yok.");
        return WriteOutcome::Failed;
    }
    QByteArray bytes;
    bool stopped = false;
    if (!qtPdfBytes(document, bytes, progress, stopped)) {
        if (stopped)
            return WriteOutcome::Stopped;
        if (error)
            *error =
                QStringLiteral("PDF dosyası oluşturulamadı: %1").arg(QFileInfo(path).fileName());
        return WriteOutcome::Failed;
    }
    return saveFile(bytes, path, error);
}

Document pagesToPrint(const Document& document, const QPrinter& printer, int currentPage)
{
    Document chosen;
    chosen.setTitle(document.title());
    const QPageRanges ranges = printer.pageRanges();
    for (int i = 1; i <= document.pageCount(); ++i) {
        bool wanted = true;
        if (printer.printRange() == QPrinter::PageRange && !ranges.isEmpty())
            wanted = ranges.contains(i);
        else if (printer.printRange() == QPrinter::CurrentPage)
            wanted = i == currentPage;
        if (wanted)
            chosen.appendPageOf(document, i - 1);
    }
    return chosen;
}

bool printDocument(const Document& document, QPrinter& printer, QString* error, int currentPage)
{
    return printDocument(document, printer, PageProgress(), error, currentPage) ==
           WriteOutcome::Written;
}

WriteOutcome printDocument(const Document& document, QPrinter& printer,
                           const PageProgress& progress, QString* error, int currentPage)
{
    if (document.isEmpty()) {
        if (error)
            *error = QStringLiteral("Yazdırılacak sayfa yok.");
        return WriteOutcome::Failed;
    }
    const Document chosen = pagesToPrint(document, printer, currentPage);
    if (chosen.isEmpty()) {
        if (error)
            *error = QStringLiteral(
                         "Seçilen sayfa aralığında yazdırılacak sayfa yok; belge %1 sayfadır.")
                         .arg(document.pageCount());
        return WriteOutcome::Failed;
    }
    // A print system makes the copies itself; for a file they are pages of the file.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    const int documentCopies = printer.collateCopies() ? copies : 1;
    const int pageCopies = printer.collateCopies() ? 1 : copies;

    printer.setFullPage(true);
    printer.setPageLayout(toQPageLayout(chosen.page(0).paper));
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("Yazıcı başlatılamadı.");
        return WriteOutcome::Failed;
    }
    FontCache fonts;
    bool first = true;
    const int total = documentCopies * chosen.pageCount() * pageCopies;
    int done = 0;
    for (int d = 0; d < documentCopies; ++d) {
        for (int i = 0; i < chosen.pageCount(); ++i) {
            const Page& page = chosen.page(i);
            for (int c = 0; c < pageCopies; ++c) {
                if (!first) {
                    printer.setPageLayout(toQPageLayout(page.paper));
                    printer.newPage();
                }
                first = false;
                painter.save();
                const double scale = printer.resolution() / double(kTwipsPerInch);
                painter.scale(scale, scale);
                paintItems(page, painter, fonts);
                painter.restore();
                if (progress && !progress(++done, total)) {
                    printer.abort();
                    painter.end();
                    // Qt's print engines cannot drop a job they began: a file is removed
                    // here, a print queue's job by the caller that knows it (Printing.cpp).
                    if (printer.outputFormat() == QPrinter::PdfFormat &&
                        !printer.outputFileName().isEmpty())
                        QFile::remove(printer.outputFileName());
                    return WriteOutcome::Stopped;
                }
            }
        }
    }
    painter.end();
    return WriteOutcome::Written;
}

}  // namespace nuvri::report
