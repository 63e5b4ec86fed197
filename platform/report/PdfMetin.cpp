// Texts as drawText lays them out, for the PDF writers.
#include "platform/report/PdfMetin.h"

#include "platform/report/TextMetrics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace nuvri::report {

// Lays text out in the lines drawText would give it, then works out how many of them a box can
// show and where each one starts, so that a PDF writer can place the glyph runs itself. The id
// from findFont goes into laidOut, which hands back a kept or fresh layout; wholeLineCount picks
// the lines to show and placeLaidText gives one origin for each. Layouts depend on the device
// resolution, so useDevice has to come before laidOut when the dpi changes.
QString fontKey(const FontSpec& spec)
{
    return spec.family + QLatin1Char('|') + QString::number(spec.size) + QLatin1Char('|')
        + QLatin1Char(spec.bold ? 'b' : '-') + QLatin1Char(spec.italic ? 'i' : '-')
        + QLatin1Char(spec.underline ? 'u' : '-');
}

size_t qHash(const LayoutKey& k, size_t seed)
{
    return qHashMulti(seed, k.font, k.text, k.lineWidth, k.justify);
}

// A tab or the 0x9c character ends the work early with direct set and no lines, so look at direct
// before relying on the lines.
std::shared_ptr<const LaidText> layOutText(const QFont& font, const QString& source, double lineWidth, bool justify)
{
    auto laid = std::make_shared<LaidText>();
    // Decorated text is drawn by drawText; its lines are laid out all the same.
    laid->direct = font.underline() || font.strikeOut() || font.overline();
    QString text = source;
    // Each replacement is one character for one, so textEnd also counts positions in the source;
    // wholeLinesText cuts the text by it.
    for (QChar& c : text) {
        if (c == u'\r')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
        else if (c == u'\t' || c == QChar(0x9c)) {
            laid->direct = true;  // tab stops and length variants
            return laid;
        }
    }
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(justify ? Qt::AlignJustify : Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const double leading = QFontMetricsF(font).leading();
    // Starting at minus the leading cancels the leading added before the first line, which so
    // lands on 0. With leading 0.5 and ascent plus descent 12.2, the first line ends at 12.2 and
    // the second starts at ceil(12.7) = 13.
    double height = -leading;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height += leading;
        height = std::ceil(height);  // lines start on whole units
        line.setPosition(QPointF(0., height));
        height += line.ascent() + line.descent();
        LaidLine laidLine;
        laidLine.bottom = height;
        laidLine.naturalWidth = line.naturalTextWidth();
        laid->lines.push_back(laidLine);
    }
    layout.endLayout();
    for (size_t i = 0; i < laid->lines.size(); ++i) {
        const QTextLine line = layout.lineAt(static_cast<int>(i));
        LaidLine& l = laid->lines[i];
        l.advance = line.horizontalAdvance();
        l.textEnd = line.textStart() + line.textLength();
        l.runs = line.glyphRuns();
        for (const QGlyphRun& run : l.runs) {
            laid->direct = laid->direct || run.overline() || run.underline() || run.strikeOut();
            const QRawFont raw = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            // The positions already hold the line's own height in the layout, so ink is measured
            // from the top of the whole block, not of its line.
            for (qsizetype g = 0; g < glyphs.size() && g < positions.size(); ++g)
                l.ink |= raw.boundingRect(glyphs[g]).translated(positions[g]);
        }
    }
    return laid;
}

namespace {

// Where the top of a block of the given height lies below the top of its box.
double blockTop(double boxHeight, double height, int flags)
{
    // A block taller than its box gives a negative top: 30 in a box of 20 starts at -10 when
    // bottom aligned and at -5 when centred.
    if (flags & Qt::AlignBottom)
        return boxHeight - height;
    if (flags & Qt::AlignVCenter)
        return (boxHeight - height) / 2;
    return 0;
}

}  // namespace

// Lines ending at 12, 25 and 38 in a top-aligned box of height 30 give a reach of 3, as the third
// is the first to pass the foot. If its ink goes below 31 while the first two lines keep inside,
// the result is 2.
size_t wholeLineCount(const LaidText& laid, const QRectF& r, int flags)
{
    // drawText lays lines out until one reaches the foot of the box: no more can be shown.
    size_t reach = 0;
    for (const LaidLine& line : laid.lines) {
        ++reach;
        if (line.bottom >= r.height())
            break;
    }
    // Of those, as many as keep their ink inside the box once placed (a twip to spare for the
    // rounding of the glyphs' boxes).
    for (size_t k = reach; k > 1; --k) {
        // The top is worked out anew for each k, because dropping a line shortens the block and
        // moves it when it is centred or bottom aligned.
        const double top = blockTop(r.height(), laid.lines[k - 1].bottom, flags);
        bool inside = true;
        for (size_t i = 0; i < k && inside; ++i) {
            const QRectF& ink = laid.lines[i].ink;
            inside = ink.isNull() || (ink.top() + top >= -1 && ink.bottom() + top <= r.height() + 1);
        }
        if (inside)
            return k;
    }
    // Reached when there are fewer than two lines, or when no count from two up fits. All the
    // reached lines are then kept, and placeLaidText decides whether they need clipping.
    return reach;
}

QString wholeLinesText(const LaidText& laid, const QString& text, const QRectF& box, int flags)
{
    const size_t n = wholeLineCount(laid, box, flags);
    // Nothing laid out, or nothing left out, gives the text back unchanged.
    if (n == 0 || n >= laid.lines.size())
        return text;
    QString shown = text.left(laid.lines[n - 1].textEnd);
    // The break after the last line shown, which would start one more line.
    while (!shown.isEmpty() && (shown.back().isSpace() || shown.back() == QChar::LineSeparator))
        shown.chop(1);
    return shown;
}

LaidPlacement placeLaidText(const LaidText& laid, const QRectF& r, int flags)
{
    const size_t n = wholeLineCount(laid, r, flags);
    double height = n > 0 ? laid.lines[n - 1].bottom : 0;
    double width = 0;
    for (size_t i = 0; i < n; ++i)
        width = std::max(width, laid.lines[i].naturalWidth);
    const double yoff = blockTop(r.height(), height, flags);
    double xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = r.width() - width;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - width) / 2;
    LaidPlacement placed;
    placed.origins.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const LaidLine& line = laid.lines[i];
        double x = 0;
        if (flags & Qt::AlignRight)
            x = r.width() - line.advance;
        else if (flags & Qt::AlignHCenter)
            x = (r.width() - line.advance) / 2;
        // The lines share one y, since their glyph positions already carry the offset of each line
        // within the block.
        placed.origins.emplace_back(r.x() + x, r.y() + yoff);
    }
    if (!r.contains(QRectF(r.x() + xoff, r.y() + yoff, width, height))) {
        // drawText clips the text at its box; that cuts nothing when the ink of the glyphs
        // lies inside the box (a twip to spare for the rounding of their boxes).
        for (size_t i = 0; i < n && !placed.clipped; ++i) {
            const LaidLine& line = laid.lines[i];
            placed.clipped = !line.ink.isNull()
                && !r.contains(line.ink.translated(placed.origins[i]).adjusted(-1, -1, 1, 1));
        }
    }
    return placed;
}

CheckBoxShape checkBoxShape(const PageItem& item)
{
    CheckBoxShape shape;
    const QRectF area = item.rect.normalized();
    // A 10 point font gives 200 * 0.9 = 180 twips, so an area 300 high and 2000 wide gets a box of
    // side 180. Centred, it starts 60 below the area's top, and a left box's caption starts 240
    // from the area's left edge.
    const double side = std::min({area.height(), area.width(), pointsToTwips(item.font.size) * 0.9});
    if (side <= 0)
        return shape;
    shape.visible = true;
    double top = area.top();
    if (item.vAlign == VAlign::Middle)
        top += (area.height() - side) / 2;
    else if (item.vAlign == VAlign::Bottom)
        top = area.bottom() - side;
    const bool right = item.hAlign == HAlign::Right;
    shape.box = QRectF(right ? area.right() - side : area.left(), top, side, side);
    shape.tickWidth = side / 8;
    shape.tick = {shape.box.topLeft() + QPointF(side * 0.2, side * 0.52),
                  shape.box.topLeft() + QPointF(side * 0.42, side * 0.75),
                  shape.box.topLeft() + QPointF(side * 0.82, side * 0.25)};
    if (item.text.isEmpty())
        return shape;
    constexpr double kGap = 60;
    QRectF caption = area;
    if (right)
        caption.setRight(shape.box.left() - kGap);
    else
        caption.setLeft(shape.box.right() + kGap);
    // In an area too narrow for a caption beside the box, the box is still shown and the caption
    // is left out.
    if (caption.width() > 0) {
        shape.caption = caption;
        shape.captionFlags = textFlags(right ? HAlign::Right : HAlign::Left, item.vAlign, item.wordWrap);
    }
    return shape;
}

// Comparing whole specs first spares building the string key. Past 64 remembered specs, further
// ones still find their id through the key, only more slowly.
int PdfTextCache::findFont(const FontSpec& spec)
{
    for (const auto& [seen, id] : m_seen) {
        if (seen == spec) {
            m_lastSpec = spec;
            m_lastId = id;
            return id;
        }
    }
    const QString key = fontKey(spec);
    auto it = m_ids.find(key);
    if (it == m_ids.end()) {
        // The id is the index the new face is about to take in m_fonts, so it must be read before
        // the push_back.
        it = m_ids.emplace(key, static_cast<int>(m_fonts.size())).first;
        m_fonts.push_back(Face{toQFont(spec), QFont(), false});
    }
    if (m_seen.size() < 64)
        m_seen.emplace_back(spec, it->second);
    m_lastSpec = spec;
    m_lastId = it->second;
    return m_lastId;
}

const QFont& PdfTextCache::resolved(int id, QPainter& p)
{
    Face& f = m_fonts[static_cast<size_t>(id)];
    if (!f.hasResolved) {
        // Setting the font on the painter and reading it back gives the font as resolved for that
        // painter's device. The first call for an id therefore leaves the painter's font changed;
        // later ones do not touch it.
        p.setFont(f.font);
        f.resolved = p.font();
        f.hasResolved = true;
    }
    return f.resolved;
}

std::shared_ptr<const LaidText> PdfTextCache::laidOut(int id, QPainter& p, const QString& text, double lineWidth,
                                                      bool justify)
{
    LayoutKey key{id, text, lineWidth, justify};
    const auto it = m_layouts.constFind(key);
    if (it != m_layouts.cend())
        return *it;
    // Two generations: what the pages of a run repeat (captions, headings) stays, one page's
    // values of ten thousand go, so the kept layouts do not grow with the pages.
    std::shared_ptr<const LaidText> laid;
    // A hit in the older generation is inserted into the current one below, so a layout still in
    // use outlives the next turnover.
    if (const auto old = m_older.constFind(key); old != m_older.cend())
        laid = *old;
    else
        laid = layOutText(resolved(id, p), text, lineWidth, justify);
    // A full generation replaces the older one, dropping what was not asked for again. Callers
    // still holding a dropped layout keep it alive through their shared pointer.
    if (m_layouts.size() >= kGeneration) {
        m_older = std::move(m_layouts);
        m_layouts = {};
    }
    m_layouts.insert(std::move(key), laid);
    return laid;
}

void PdfTextCache::useDevice(int dpi)
{
    if (dpi == m_dpi)
        return;
    m_dpi = dpi;
    m_layouts.clear();
    m_older.clear();
    // Ids stay valid across devices; only the resolved fonts and the layouts made with them are
    // given up.
    for (Face& f : m_fonts)
        f.hasResolved = false;
}

PdfTextCache& pdfTextCache()
{
    // Each thread has its own cache, which is why nothing here locks; do not hand the reference to
    // another thread.
    thread_local PdfTextCache cache;
    return cache;
}
}  // namespace nuvri::report
