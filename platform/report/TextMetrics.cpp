// Text measurement for band fitting and shrink-to-fit.
#include "platform/report/TextMetrics.h"

#include "platform/report/PdfMetin.h"
#include "platform/report/TextSlots.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QTextDocument>

#include <cmath>
#include <vector>

namespace nuvri::report {

QFont toQFont(const FontSpec& spec)
{
    QFont font(spec.family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pointsToTwips(spec.size)))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Metrics must not depend on the device's hinting, or the screen and the PDF would
    // break lines at different places.
    font.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: an "fl" drawn as one glyph would come out of the PDF's text as "ﬂ".
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QMarginsF textInset(const Border& border)
{
    constexpr double kBeside = 40;
    constexpr double kAboveBelow = 20;
    auto inset = [](int width, double gap) { return width > 0 ? width / 2.0 + gap : 0.0; };
    return QMarginsF(inset(border.left, kBeside), inset(border.top, kAboveBelow), inset(border.right, kBeside),
                     inset(border.bottom, kAboveBelow));
}

int textFlags(HAlign h, VAlign v, bool wordWrap)
{
    // Tabs indent (the usage map's captions rely on them) instead of showing as one blank.
    int flags = Qt::TextExpandTabs;
    switch (h) {
    case HAlign::Left: flags |= Qt::AlignLeft; break;
    case HAlign::Center: flags |= Qt::AlignHCenter; break;
    case HAlign::Right: flags |= Qt::AlignRight; break;
    case HAlign::Justify: flags |= Qt::AlignJustify; break;
    }
    switch (v) {
    case VAlign::Top: flags |= Qt::AlignTop; break;
    case VAlign::Middle: flags |= Qt::AlignVCenter; break;
    case VAlign::Bottom: flags |= Qt::AlignBottom; break;
    }
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

namespace {

// Font metrics and measured texts, kept per thread: a run measures the same captions and
// values on every page, in a handful of faces.
class MeasureCache {
public:
    int face(const FontSpec& spec)
    {
        for (size_t i = 0; i < m_faces.size(); ++i) {
            if (m_faces[i].first == spec)
                return static_cast<int>(i);
        }
        if (m_faces.size() >= 256) {
            m_faces.clear();
            m_sizes.clear();
        }
        m_faces.emplace_back(spec, QFontMetricsF(toQFont(spec)));
        return static_cast<int>(m_faces.size()) - 1;
    }
    const QFontMetricsF& metrics(int face) const { return m_faces[static_cast<size_t>(face)].second; }
    // The size drawText gives the text in a box of the given width.
    QSizeF size(int face, const QString& text, double width, int flags)
    {
        Key key{face, text, width, flags};
        const auto it = m_sizes.constFind(key);
        if (it != m_sizes.cend())
            return *it;
        if (m_sizes.size() > 20000)
            m_sizes.clear();
        const QSizeF size = metrics(face).boundingRect(QRectF(0, 0, width, 1e7), flags, text).size();
        m_sizes.insert(std::move(key), size);
        return size;
    }

private:
    struct Key {
        int face;
        QString text;
        double width;
        int flags;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& k, size_t seed = 0) { return qHashMulti(seed, k.face, k.text, k.width, k.flags); }
    std::vector<std::pair<FontSpec, QFontMetricsF>> m_faces;
    QHash<Key, QSizeF> m_sizes;
};

MeasureCache& measureCache()
{
    thread_local MeasureCache cache;
    return cache;
}

}  // namespace

void clearTextCaches()
{
    measureCache() = MeasureCache();
    pdfTextCache() = PdfTextCache();
    clearFilledSlots();
}

double textHeight(const QString& text, const FontSpec& font, double widthTwips, bool wordWrap)
{
    MeasureCache& cache = measureCache();
    const int face = cache.face(font);
    if (text.isEmpty())
        return cache.metrics(face).height();
    const int flags = textFlags(HAlign::Left, VAlign::Top, wordWrap);
    return cache.size(face, text, std::max(1.0, widthTwips), flags).height();
}

namespace {

// A paint device of one twip per dot, for the layout of rich text.
QPaintDevice* twipDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(kTwipsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    return &device;
}

}  // namespace

std::unique_ptr<QTextDocument> richTextDocument(const QString& html, const FontSpec& font, double widthTwips,
                                                HAlign align)
{
    auto doc = std::make_unique<QTextDocument>();
    doc->documentLayout()->setPaintDevice(twipDevice());
    doc->setUseDesignMetrics(true);
    doc->setDefaultFont(toQFont(font));
    doc->setDocumentMargin(0);
    QTextOption option = doc->defaultTextOption();
    option.setAlignment(Qt::Alignment(textFlags(align, VAlign::Top, true) & Qt::AlignHorizontal_Mask));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);
    doc->setHtml(html);
    doc->setTextWidth(std::max(1.0, widthTwips));
    return doc;
}

double richTextHeight(const QString& html, const FontSpec& font, double widthTwips, HAlign align)
{
    return richTextDocument(html, font, widthTwips, align)->size().height();
}

FontSpec shrinkFontToFit(const QString& text, const FontSpec& font, const QSizeF& boxTwips, bool wordWrap)
{
    FontSpec f = font;
    const int flags = textFlags(HAlign::Left, VAlign::Top, wordWrap);
    MeasureCache& cache = measureCache();
    while (f.size > 4.0) {
        const QSizeF r = cache.size(cache.face(f), text, boxTwips.width(), flags);
        if (r.height() <= boxTwips.height() + 0.5 && r.width() <= boxTwips.width() + 0.5)
            break;
        f.size = std::max(4.0, f.size - 0.5);
    }
    return f;
}

}  // namespace nuvri::report
