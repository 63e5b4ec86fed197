// RTF document writer.
#include "platform/office/RtfWriter.h"

#include "platform/office/FileWrite.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace nuvri::office {
namespace {

constexpr double TwipsPerInch = 1440.0;

// The character a reader without Unicode support shows instead: the base letter of an
// accented one (Ç → C, ş → s), i for the dotless ı, else "?".
char standIn(QChar c)
{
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

}  // namespace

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
            out.append("\\tab ");
        } else if (u == '\n') {
            out.append("\\line ");
        } else if (u == '\r') {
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
    return QSize(std::max(1, w - m_setup.marginLeftTwips - m_setup.marginRightTwips),
                 std::max(1, h - m_setup.marginTopTwips - m_setup.marginBottomTwips));
}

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
        m_blocks.append(Picture{bytes, true, page.size(), goal.expandedTo(QSize(1, 1)),
                                i > 0 || !m_blocks.isEmpty()});
    }
}

QByteArray RtfDocument::toRtf() const
{
    QByteArray out;
    out.append("{\\rtf1\\ansi\\ansicpg1254\\deff0\\uc1\n");
    out.append("{\\fonttbl{\\f0\\fswiss\\fcharset162 Arial;}}\n");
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

    bool pendingBreak = false;
    for (const Block& block : m_blocks) {
        if (std::holds_alternative<PageBreak>(block)) {
            pendingBreak = true;
            continue;
        }
        out.append("{\\pard\\plain\\f0");
        if (const auto* p = std::get_if<Paragraph>(&block)) {
            static const char* const align[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
            out.append(align[int(p->format.alignment)]);
            out.append("\\fs" + number(std::max(1, p->format.pointSize) * 2));
            if (p->format.bold)
                out.append("\\b");
            if (p->format.italic)
                out.append("\\i");
            out.append(' ');
            if (pendingBreak)
                out.append("\\page ");
            out.append(rtfEscape(p->text));
        } else {
            const auto& pict = std::get<Picture>(block);
            out.append("\\qc ");
            if (pendingBreak || pict.pageBreakBefore)
                out.append("\\page ");
            out.append(pict.png ? "{\\pict\\pngblip" : "{\\pict\\jpegblip");
            out.append("\\picw" + number(pict.pixels.width()) + "\\pich"
                       + number(pict.pixels.height()) + "\\picwgoal"
                       + number(pict.goalTwips.width()) + "\\pichgoal"
                       + number(pict.goalTwips.height()) + "\n");
            const QByteArray hex = pict.data.toHex();
            for (qsizetype at = 0; at < hex.size(); at += 128) {
                out.append(hex.mid(at, 128));
                out.append('\n');
            }
            out.append('}');
        }
        out.append("\\par}\n");
        pendingBreak = false;
    }
    if (pendingBreak)
        out.append("{\\pard\\plain\\page\\par}\n");
    out.append("}\n");
    return out;
}

bool RtfDocument::save(const QString& path, QString* error) const
{
    return writeFileAtomically(path, toRtf(), error);
}

}  // namespace nuvri::office
