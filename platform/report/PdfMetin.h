// Texts as QPainter::drawText lays them out, kept for the PDF writers: the layouts of the
// texts of a run (captions, day numbers and marks repeat on every page) are made once per
// face, text and width, and where drawText would set them in their box.
#pragma once

#include "platform/report/Layout.h"
#include "platform/report/PageModel.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <vector>

class QPainter;

namespace nuvri::report {

QString fontKey(const FontSpec& spec);

// A text as QPainter::drawText lays it out: its lines, each with the text's height down to
// its foot, its widths, its glyphs from the layout's origin and where their ink lies.
struct LaidLine {
    double bottom = 0;
    double naturalWidth = 0;
    double advance = 0;
    int textEnd = 0;  // where the line's text ends in the source text
    QList<QGlyphRun> runs;
    QRectF ink;
};

struct LaidText {
    // Also for a text drawn through drawText (its lines' glyphs then left aside), but for one
    // with tabs: what a box shows of it is known from them.
    std::vector<LaidLine> lines;
    bool direct = false;  // drawn through drawText
};

struct LayoutKey {
    int font = 0;
    QString text;
    double lineWidth = 0;
    bool justify = false;
    bool operator==(const LayoutKey&) const = default;
};

size_t qHash(const LayoutKey& k, size_t seed = 0);

std::shared_ptr<const LaidText> layOutText(const QFont& font, const QString& source, double lineWidth, bool justify);

// How many lines of a laid-out text its box shows: a text taller than its box shows the lines
// that fit whole, placed as `flags` place them as if they were all of it, so that no line is
// cut through the dots of its capitals or the cedillas under it. At least the first line.
size_t wholeLineCount(const LaidText& laid, const QRectF& box, int flags);
// The source text of those lines, for a painter that has drawText set it; the text as it is
// when all of it fits (or its lines are not known).
QString wholeLinesText(const LaidText& laid, const QString& text, const QRectF& box, int flags);

// Where a laid-out text is set in its box: the lines it shows (wholeLineCount), each line's
// origin, and whether it still cuts the text at the box (a line wider than a box that does
// not wrap, a line taller than the box).
struct LaidPlacement {
    std::vector<QPointF> origins;  // one per line shown
    bool clipped = false;
};
LaidPlacement placeLaidText(const LaidText& laid, const QRectF& box, int flags);

// Fonts by face, and the texts laid out in them; kept per thread from one PDF to the next.
class PdfTextCache {
public:
    int fontId(const FontSpec& spec)
    {
        if (m_lastId >= 0 && spec == m_lastSpec)
            return m_lastId;
        return findFont(spec);
    }
    const QFont& font(int id) const { return m_fonts[static_cast<size_t>(id)].font; }
    // The face as the painter holds it once set on it (resolved against its device).
    const QFont& resolved(int id, QPainter& p);
    std::shared_ptr<const LaidText> laidOut(int id, QPainter& p, const QString& text, double lineWidth,
                                            bool justify);
    // Faces are resolved against the device; another resolution starts anew.
    void useDevice(int dpi);

private:
    int findFont(const FontSpec& spec);
    struct Face {
        QFont font;
        QFont resolved;
        bool hasResolved;
    };
    std::map<QString, int> m_ids;
    std::vector<std::pair<FontSpec, int>> m_seen;  // the faces met first, found without a key
    std::vector<Face> m_fonts;
    static constexpr qsizetype kGeneration = 4096;
    QHash<LayoutKey, std::shared_ptr<const LaidText>> m_layouts;
    QHash<LayoutKey, std::shared_ptr<const LaidText>> m_older; // the generation before
    FontSpec m_lastSpec;
    int m_lastId = -1;
    int m_dpi = -1;
};

// A check box as every painter draws it: a square as high as the caption's letters, the tick
// in it when it is ticked, and the caption beside it; the square stands on the left, or on
// the right when the control is aligned right.
struct CheckBoxShape {
    bool visible = false;  // false when the control leaves no room for the square
    QRectF box;
    std::array<QPointF, 3> tick;  // drawn with round caps and joins
    double tickWidth = 0;
    QRectF caption;  // empty when there is no caption or no room for it
    int captionFlags = 0;
};
CheckBoxShape checkBoxShape(const PageItem& item);

// The cache of the calling thread.
PdfTextCache& pdfTextCache();

}  // namespace nuvri::report
