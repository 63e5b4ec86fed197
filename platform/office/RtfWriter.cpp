// RTF document writer.
#include "platform/office/RtfWriter.h"

#include "platform/office/FileWrite.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace nuvri::office {
namespace {

// A point is 20 twips, so 96 pixels at 96 dpi are one inch, or 1440 twips.
constexpr double TwipsPerInch = 1440.0;

// The character a reader without Unicode support shows instead: the base letter of an
// accented one (Ç → C, ş → s), i for the dotless ı, else "?".
char standIn(QChar c)
{
    // The dotless ı has no decomposition, so the general path below would give "?".
    if (c == QChar(0x0131))
        return 'i';
    const QString decomposed = c.decomposition();
    if (!decomposed.isEmpty()) {
        const QChar base = decomposed.at(0);
        if (base.unicode() < 0x80 && base.isLetter())
            return char(base.unicode());
    }
    return '?';
}

bool isPng(const QByteArray& data)
{
    return data.startsWith(QByteArray::fromHex("89504E470D0A1A0A"));
}

bool isJpeg(const QByteArray& data)
{
    return data.startsWith(QByteArray::fromHex("FFD8FF"));
}

QByteArray number(qint64 n)
{
    return QByteArray::number(n);
}

// Also the first entry of the font table, so \f0 and \deff0 refer to it.
const QString kDefaultFont = QStringLiteral("Arial");

// Colours as drawing objects hold them: red in the low byte.
qint64 shapeColour(const QColor& c)
{
    // Pure red gives 255 and pure blue 255 * 65536 = 16711680.
    return qint64(c.red()) + qint64(c.green()) * 256 + qint64(c.blue()) * 65536;
}

// An inch is 914400 EMU and 1440 twips, and 914400 / 1440 = 635.
constexpr qint64 kEmuPerTwip = 635;

// The pixel size describes the image data, while the goal size in twips decides how large the
// reader shows it.
QByteArray pictureGroup(const QByteArray& data, bool png, QSize pixels, QSize goalTwips)
{
    QByteArray out = png ? "{\\pict\\pngblip" : "{\\pict\\jpegblip";
    out.append("\\picw" + number(pixels.width()) + "\\pich" + number(pixels.height()) + "\\picwgoal"
               + number(goalTwips.width()) + "\\pichgoal" + number(goalTwips.height()) + "\n");
    const QByteArray hex = data.toHex();
    // Each line holds 128 hex digits, which is 64 bytes; RTF readers skip the line ends within
    // picture data.
    for (qsizetype at = 0; at < hex.size(); at += 128) {
        out.append(hex.mid(at, 128));
        out.append('\n');
    }
    out.append('}');
    return out;
}

// A frame at a fixed place of the page; the text around it is never pushed aside.
QByteArray frameControls(const QRect& r, bool exactHeight)
{
    // A negative \absh means exactly this height, a positive one at least this height. Positions
    // left of or above the page move to its edge, and sizes are at least 1 twip, since a zero
    // would mean automatic size.
    return "\\pvpg\\phpg\\posx" + number(std::max(0, r.left())) + "\\posy" + number(std::max(0, r.top()))
        + "\\absw" + number(std::max(1, r.width())) + "\\absh" + number((exactHeight ? -1 : 1) * std::max(1, r.height()))
        + "\\wrapthrough\\dxfrtext0";
}

QByteArray shapeProperty(const char* name, qint64 value)
{
    return QByteArray("{\\sp{\\sn ") + name + "}{\\sv " + number(value) + "}}";
}

QByteArray sectionControls(const RtfPageSetup& s)
{
    int w = s.paperWidthTwips, h = s.paperHeightTwips;
    // The setup holds the upright paper size: 11906 by 16838 twips in landscape becomes 16838 wide
    // and 11906 high.
    if (s.landscape)
        std::swap(w, h);
    // \sectd clears what the previous section set, and \sbkpage starts this one on a new page.
    QByteArray out = "\\sectd\\sbkpage\\pgwsxn" + number(w) + "\\pghsxn" + number(h) + "\\marglsxn"
        + number(s.marginLeftTwips) + "\\margrsxn" + number(s.marginRightTwips) + "\\margtsxn"
        + number(s.marginTopTwips) + "\\margbsxn" + number(s.marginBottomTwips);
    if (s.landscape)
        out.append("\\lndscpsxn");
    return out;
}

}  // namespace

// The document's font and colour tables, filled before anything is written.
class RtfDocument::Tables {
public:
    // Returns the number to write after \f, adding the family at its first use. Entries are not
    // removed or reordered, so a number already written stays valid.
    int font(const QString& family)
    {
        const QString f = family.trimmed().isEmpty() ? kDefaultFont : family.trimmed();
        qsizetype i = m_fonts.indexOf(f);
        if (i < 0) {
            m_fonts.append(f);
            i = m_fonts.size() - 1;
        }
        return int(i);
    }
    // Index into the colour table; 0 is the reader's automatic colour.
    int colour(const QColor& c)
    {
        // Transparency is masked off, so colours that differ only in alpha share one entry.
        const QRgb rgb = c.rgb() & 0xFFFFFF;
        qsizetype i = m_colours.indexOf(rgb);
        if (i < 0) {
            m_colours.append(rgb);
            i = m_colours.size() - 1;
        }
        // Shifted by one because header() opens the colour table with an empty entry for the
        // automatic colour: the first stored colour is \cf1.
        return int(i) + 1;
    }
    int nextShapeId() { return ++m_shapeId; }

    // Call it after the body is built, since fonts and colours added later would be missing from
    // the text it returns.
    QByteArray header() const
    {
        QByteArray out = "{\\fonttbl";
        for (qsizetype i = 0; i < m_fonts.size(); ++i)
            out.append("{\\f" + number(i) + "\\fnil\\fcharset162 " + rtfEscape(m_fonts[i]) + ";}");
        out.append("}\n");
        if (!m_colours.isEmpty()) {
            out.append("{\\colortbl;");
            for (QRgb c : m_colours)
                out.append("\\red" + number(qRed(c)) + "\\green" + number(qGreen(c)) + "\\blue" + number(qBlue(c)) + ";");
            out.append("}\n");
        }
        return out;
    }

private:
    QStringList m_fonts{kDefaultFont};
    QList<QRgb> m_colours;
    int m_shapeId = 1024;
};

// Bytes that are already PNG or JPEG are embedded unchanged, which avoids a second encoding; with
// anything else, the image itself is saved as PNG. The pixel size comes from the image in both
// cases, so it must match the encoded bytes.
void RtfPage::addPicture(const QRect& rectTwips, const QImage& image, const QByteArray& encoded)
{
    RtfPlacedPicture p;
    p.rectTwips = rectTwips;
    p.pixels = image.size();
    if (isPng(encoded) || isJpeg(encoded)) {
        p.data = encoded;
        p.png = isPng(encoded);
    } else {
        QBuffer buffer(&p.data);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    pictures.append(p);
}

QByteArray rtfEscape(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out.append('\\');
            out.append(char(u));
        } else if (u == '\t') {
            // The space ends the control word and is not shown as text.
            out.append("\\tab ");
        } else if (u == '\n') {
            out.append("\\line ");
        } else if (u == '\r') {
            // In a CR LF pair the CR writes nothing and the LF makes the break, so the pair counts
            // once.
            if (i + 1 >= text.size() || text.at(i + 1) != u'\n')
                out.append("\\line ");
        } else if (u < 0x20) {
            // Other control characters have no place in a document.
        } else if (u < 0x80) {
            out.append(char(u));
        } else {
            // \u takes a signed 16-bit number; characters beyond the basic plane go as
            // their two surrogate halves.
            out.append("\\u");
            // The surrogate 55357 is written as 55357 - 65536 = -10179.
            out.append(number(u > 32767 ? int(u) - 65536 : int(u)));
            out.append(c.isSurrogate() ? '?' : standIn(c));
        }
    }
    return out;
}

void RtfDocument::addParagraph(const QString& text, const RtfParagraphFormat& format)
{
    m_blocks.append(Paragraph{text, format});
}

void RtfDocument::addPageBreak()
{
    m_blocks.append(PageBreak{});
}

QSize RtfDocument::printableTwips() const
{
    int w = m_setup.paperWidthTwips, h = m_setup.paperHeightTwips;
    if (m_setup.landscape)
        std::swap(w, h);
    // Margins wider than the paper would give a negative size; 1 keeps later scaling valid.
    return QSize(std::max(1, w - m_setup.marginLeftTwips - m_setup.marginRightTwips),
                 std::max(1, h - m_setup.marginTopTwips - m_setup.marginBottomTwips));
}

// A requested size with both sides positive is taken as it is, even beyond the margins. Otherwise
// the natural size is used and only ever shrunk. With a room of 9026 by 13938 twips, 1920 by 960
// pixels at 96 dpi are 28800 by 14400 twips and shrink to 9026 by 4513.
QSize RtfDocument::fitGoal(QSize pixels, double dpiX, double dpiY, QSize requested) const
{
    if (!requested.isEmpty())
        return requested;
    QSizeF goal(pixels.width() * TwipsPerInch / dpiX, pixels.height() * TwipsPerInch / dpiY);
    // A picture as tall as the printable area would push the paragraph mark onto a page of
    // its own: keep a point free.
    const QSizeF room(printableTwips().width(), std::max(1, printableTwips().height() - 20));
    if (goal.width() > room.width() || goal.height() > room.height())
        goal = goal.scaled(room, Qt::KeepAspectRatio);
    return QSize(std::max(1, int(std::floor(goal.width()))),
                 std::max(1, int(std::floor(goal.height()))));
}

// Nothing is added on failure. The picture is decoded to prove that it is readable and to learn
// its size and resolution, while the bytes stored are the ones given.
bool RtfDocument::addPicture(const QByteArray& encoded, QSize goalTwips, QString* error)
{
    const bool png = isPng(encoded);
    if (!png && !isJpeg(encoded)) {
        if (error)
            *error = QStringLiteral("Resim PNG ya da JPEG biçiminde değil.");
        return false;
    }
    QBuffer buffer;
    buffer.setData(encoded);
    QImageReader reader(&buffer);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("Resim okunamadı: %1").arg(reader.errorString());
        return false;
    }
    // Dots per metre times 0.0254 gives dots per inch; an image without a resolution counts as 96
    // dpi.
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
    m_blocks.append(Picture{encoded, png, image.size(),
                            fitGoal(image.size(), dpiX, dpiY, goalTwips), false});
    return true;
}

void RtfDocument::addPicture(const QImage& image, QSize goalTwips)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : 96.0;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : 96.0;
    m_blocks.append(
        Picture{bytes, true, image.size(), fitGoal(image.size(), dpiX, dpiY, goalTwips), false});
}

// Puts one image on each page. Unlike fitGoal, this ignores the resolution and enlarges small
// images too, until one side fills the printable area.
void RtfDocument::addPageImages(const QList<QImage>& pages)
{
    const QSize room(printableTwips().width(), std::max(1, printableTwips().height() - 20));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QImage& page = pages[i];
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        page.save(&buffer, "PNG");
        const QSize goal = page.size().scaled(room, Qt::KeepAspectRatio);
        // The first image starts a new page only when the document already has content, so no
        // blank page comes first.
        m_blocks.append(Picture{bytes, true, page.size(), goal.expandedTo(QSize(1, 1)),
                                i > 0 || !m_blocks.isEmpty()});
    }
}

void RtfDocument::addPage(const RtfPage& page)
{
    m_blocks.append(page);
}

// Writes one page as a section of its own: first the pictures as framed paragraphs, then shapes
// and texts inside one closing paragraph. It adds the fonts, colours and shape ids it uses to the
// tables.
void RtfDocument::writePage(QByteArray& out, const RtfPage& page, bool first, Tables& tables) const
{
    // \sect closes the section before, which the first block does not have.
    if (!first)
        out.append("\\sect");
    out.append(sectionControls(page.setup) + "\n");
    for (const RtfPlacedPicture& p : page.pictures) {
        out.append("{\\pard\\plain" + frameControls(p.rectTwips, true) + "\\fs2 ");
        out.append(pictureGroup(p.data, p.png, p.pixels, p.rectTwips.size().expandedTo(QSize(1, 1))));
        out.append("\\par}\n");
    }
    // Rules, boxes and texts are drawing objects held by the page's last paragraph, which
    // also keeps the page's place in the text. Texts are text boxes without line or fill, so
    // nothing under them is hidden, and they grow when the reader's font needs more room.
    out.append("{\\pard\\plain\\fs2 ");
    // Stacking order within the page: shapes count up first and texts after them, so a later
    // object gets a higher place.
    int z = 0;
    // Opens two groups that the caller must close. The corners are sorted into a proper box, which
    // loses the direction of a line; fFlipV below restores it.
    const auto shapeStart = [&](QPoint a, QPoint b, bool behind) {
        out.append("{\\shp{\\*\\shpinst\\shpleft" + number(std::min(a.x(), b.x())) + "\\shptop"
                   + number(std::min(a.y(), b.y())) + "\\shpright" + number(std::max(a.x(), b.x())) + "\\shpbottom"
                   + number(std::max(a.y(), b.y())) + "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore"
                   + "\\shpwr3\\shpwrk0\\shpfblwtxt" + number(behind ? 1 : 0) + "\\shpz" + number(z++)
                   + "\\shplid" + number(tables.nextShapeId()) + "\n");
    };
    for (const RtfShape& shape : page.shapes) {
        const QPoint a = shape.fromTwips, b = shape.toTwips;
        const bool filled = shape.kind == RtfShape::Kind::Rectangle && shape.fillColor.alpha() > 0;
        // Filled boxes go behind the text layer so that they do not cover ordinary text.
        shapeStart(a, b, filled);
        out.append(shapeProperty("shapeType", shape.kind == RtfShape::Kind::Line ? 20 : 1));
        // A line rising to the right is the box's other diagonal.
        if (shape.kind == RtfShape::Kind::Line && (b.x() - a.x()) * qint64(b.y() - a.y()) < 0)
            out.append(shapeProperty("fFlipV", 1));
        out.append(shapeProperty("fLine", shape.lineWidthTwips > 0 ? 1 : 0));
        if (shape.lineWidthTwips > 0) {
            out.append(shapeProperty("lineColor", shapeColour(shape.lineColor)));
            // A line of 15 twips becomes 15 * 635 = 9525 EMU.
            out.append(shapeProperty("lineWidth", shape.lineWidthTwips * kEmuPerTwip));
        }
        out.append(shapeProperty("fFilled", filled ? 1 : 0));
        if (filled)
            out.append(shapeProperty("fillColor", shapeColour(shape.fillColor)));
        out.append("}}\n");
    }
    for (const RtfPlacedText& t : page.texts) {
        // Indexed by the alignment's numeric value, so the order here must follow the enum.
        static const char* const align[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
        const QRect r = t.rectTwips;
        // The far corner is x plus width, because QRect's own right and bottom edges lie one unit
        // short of it.
        shapeStart(r.topLeft(), QPoint(r.x() + std::max(1, r.width()), r.y() + std::max(1, r.height())), false);
        out.append(shapeProperty("shapeType", 202) + shapeProperty("fLine", 0) + shapeProperty("fFilled", 0)
                   + shapeProperty("fFitShapeToText", 1) + shapeProperty("dxTextLeft", 0)
                   + shapeProperty("dyTextTop", 0) + shapeProperty("dxTextRight", 0) + shapeProperty("dyTextBottom", 0));
        // \fs counts half-points, so 10.5 points are written as 21.
        out.append("\n{\\shptxt\\pard\\plain" + QByteArray(align[int(t.alignment)]) + "\\f" + number(tables.font(t.fontFamily))
                   + "\\fs" + number(std::max(1, qRound(t.pointSize * 2))));
        // Black is left to the reader's automatic colour and takes no table entry.
        if ((t.color.rgb() & 0xFFFFFF) != 0)
            out.append("\\cf" + number(tables.colour(t.color)));
        out.append(' ');
        // Each run has its own group, so its style ends at the closing brace.
        for (const RtfRun& run : t.runs) {
            QByteArray style;
            if (run.bold)
                style.append("\\b");
            if (run.italic)
                style.append("\\i");
            if (run.underline)
                style.append("\\ul");
            // The space parts the last style control from the text, which could otherwise be read
            // as more of its name. Without a style it would show up as a real space.
            out.append('{' + style + (style.isEmpty() ? "" : " ") + rtfEscape(run.text) + '}');
        }
        // Closes the text group and the two groups opened by shapeStart.
        out.append("\\par}}}\n");
    }
    out.append("\\par}\n");
}

QByteArray RtfDocument::toRtf() const
{
    // The tables must name every font and colour before the body uses them.
    Tables tables;
    // The body is built first because writing it fills the tables; the output then places their
    // header in front of it.
    QByteArray body;
    bool pendingBreak = false;
    for (const Block& block : m_blocks) {
        if (const auto* page = std::get_if<RtfPage>(&block)) {
            // Comparing addresses tells whether this block is the very first; a page after a
            // paragraph still has to end that paragraph's section.
            writePage(body, *page, &block == &m_blocks.first(), tables);
            // A waiting break is dropped, since the section starts on a new page anyway.
            pendingBreak = false;
            continue;
        }
        if (std::holds_alternative<PageBreak>(block)) {
            // The break is held back and written inside the next paragraph, so it adds no empty
            // paragraph. Several breaks in a row give only one.
            pendingBreak = true;
            continue;
        }
        body.append("{\\pard\\plain\\f0");
        if (const auto* p = std::get_if<Paragraph>(&block)) {
            static const char* const align[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
            body.append(align[int(p->format.alignment)]);
            body.append("\\fs" + number(std::max(1, p->format.pointSize) * 2));
            if (p->format.bold)
                body.append("\\b");
            if (p->format.italic)
                body.append("\\i");
            body.append(' ');
            if (pendingBreak)
                body.append("\\page ");
            body.append(rtfEscape(p->text));
        } else {
            const auto& pict = std::get<Picture>(block);
            body.append("\\qc ");
            // A waiting break and the picture's own request together still make a single break.
            if (pendingBreak || pict.pageBreakBefore)
                body.append("\\page ");
            body.append(pictureGroup(pict.data, pict.png, pict.pixels, pict.goalTwips));
        }
        body.append("\\par}\n");
        pendingBreak = false;
    }
    // A break at the very end has no following block to carry it and gets its own paragraph.
    if (pendingBreak)
        body.append("{\\pard\\plain\\page\\par}\n");

    QByteArray out;
    out.append("{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1\n");
    out.append(tables.header());
    // These are the document-wide defaults; pages added through addPage set their own size and
    // margins per section.
    int w = m_setup.paperWidthTwips, h = m_setup.paperHeightTwips;
    if (m_setup.landscape)
        std::swap(w, h);
    out.append("\\paperw" + number(w) + "\\paperh" + number(h));
    out.append("\\margl" + number(m_setup.marginLeftTwips) + "\\margr"
               + number(m_setup.marginRightTwips) + "\\margt" + number(m_setup.marginTopTwips)
               + "\\margb" + number(m_setup.marginBottomTwips));
    if (m_setup.landscape)
        out.append("\\landscape");
    out.append("\n");
    out.append(body);
    out.append("}\n");
    return out;
}

bool RtfDocument::save(const QString& path, QString* error) const
{
    return writeFileAtomically(path, toRtf(), error);
}

}  // namespace nuvri::office
