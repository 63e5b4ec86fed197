/*
 * Reads RTF in a single pass and sorts what it finds into plain text, pictures, placed texts,
 * shapes and sections. A stack of groups decides whether characters are text, picture data, a
 * shape property or nothing. The current paragraph gathers position, format and text until \par,
 * or the end of a text box, turns it into a frame. Shapes and sections are appended when their
 * control word comes, and later words fill in the last one. Text boxes are first read as shapes
 * and taken out of that list at the end.
 */
#include "tests/platform/office/RtfReadBack.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace nuvri::test {

namespace {

// A nested group inherits only "skip"; the other marks belong to the group that holds the control
// word.
struct Group {
    bool skip = false;      // content is no text (font table, picture, destination)
    bool picture = false;   // this group is a picture's
    bool textBox = false;   // this group is a drawing object's text
    int capture = 0;        // 1: a shape property's name, 2: its value
};

// A position or width of -1 means not given, and without all three the paragraph is not framed.
// The height may be missing or negative, as RTF writes an exact height with a minus sign.
struct Paragraph {
    int posx = -1, posy = -1, absw = -1, absh = 0;
    bool bold = false;
    char alignment = 'l';
    int halfPoints = 0;
    QString text;
    bool framed() const { return posx >= 0 && posy >= 0 && absw > 0; }
    QRect rect() const { return QRect(posx, posy, absw, std::abs(absh)); }
};

}  // namespace

RtfRead readRtf(const QByteArray& rtf)
{
    RtfRead p;
    // The base group keeps back() valid outside all braces; balanced input ends with just this
    // one.
    std::vector<Group> groups{Group{}};
    Paragraph para;
    QByteArray hex;
    QSize goal;
    QString captured;
    QString propertyName;
    bool pictureInParagraph = false;
    QList<int> textBoxShapes;  // drawing objects that are text boxes, reported as frames
    // Looks at the whole stack, since a \par may stand in a group nested in the text box.
    const auto inTextBox = [&] {
        return std::any_of(groups.begin(), groups.end(), [](const Group& g) { return g.textBox; });
    };

    // Capture is tested before skip, because shape properties stand inside groups whose content is
    // skipped.
    const auto addText = [&](const QString& t) {
        if (groups.back().capture) {
            captured += t;
            return;
        }
        if (groups.back().skip)
            return;
        p.text += t;
        para.text += t;
    };

    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            Group g = groups.back();
            g.picture = false;
            g.textBox = false;
            g.capture = 0;
            groups.push_back(g);
            continue;
        }
        if (c == '}') {
            const Group g = groups.back();
            // The frame is taken now, while the paragraph around the picture is still current.
            if (g.picture) {
                p.pictures.append(QByteArray::fromHex(hex));
                p.goals.append(goal);
                p.pictureFrames.append(para.framed() ? para.rect() : QRect());
                hex.clear();
            }
            // The name waits in propertyName until the group with its value closes.
            if (g.capture == 1)
                propertyName = captured.trimmed();
            else if (g.capture == 2 && !p.shapes.isEmpty())
                p.shapes.last().properties.insert(propertyName, captured.trimmed());
            if (g.capture)
                captured.clear();
            // The size is taken as a difference because QRect counts both edges: from 1000 to
            // 7000, width() would give 6001, not 6000.
            if (g.textBox && !p.shapes.isEmpty()) {
                const QRect box = p.shapes.last().box;
                QString text = para.text;
                while (text.endsWith(u'\n'))
                    text.chop(1);
                p.frames.append(RtfFrameRead{QRect(box.left(), box.top(), box.right() - box.left(), box.bottom() - box.top()),
                                             text, para.bold, para.alignment, para.halfPoints});
                // Only noted here: properties that follow the text still go to the last shape, so
                // it must stay in the list for now.
                textBoxShapes.append(int(p.shapes.size()) - 1);
                para = Paragraph{};
            }
            groups.pop_back();
            // One "}" too many took the base group; a new one lets reading go on.
            if (groups.empty()) {
                p.balanced = false;
                groups.push_back(Group{});
            }
            continue;
        }
        if (c == '\\') {
            const char n = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
            if (n == '\\' || n == '{' || n == '}') {
                addText(QString(QLatin1Char(n)));
                ++i;
                continue;
            }
            if (n == '*') {  // a destination the reader may not know: no text in it
                groups.back().skip = true;
                ++i;
                continue;
            }
            // A control word is letters, an optional signed number and one space that belongs to
            // it. In "\fs28 x" i ends on the space, so the loop goes on with "x".
            qsizetype j = i + 1;
            QByteArray word;
            while (j < rtf.size() && std::isalpha(uchar(rtf[j])))
                word += rtf[j++];
            QByteArray num;
            if (j < rtf.size() && (rtf[j] == '-' || std::isdigit(uchar(rtf[j]))))
                num += rtf[j++];
            while (j < rtf.size() && std::isdigit(uchar(rtf[j])))
                num += rtf[j++];
            if (j < rtf.size() && rtf[j] == ' ')
                ++j;
            i = j - 1;
            const int v = num.toInt();
            Group& g = groups.back();
            if (word == "fonttbl" || word == "colortbl") {
                g.skip = true;
            } else if (word == "pict") {
                g.skip = true;
                g.picture = true;
                pictureInParagraph = true;
            } else if (word == "pngblip" || word == "jpegblip") {
                p.pictureKinds.append(word);
            } else if (word == "picwgoal") {
                goal.setWidth(v);
            } else if (word == "pichgoal") {
                goal.setHeight(v);
            } else if (word == "shptxt") {
                // The text lies within a skipped drawing group, so skipping is switched off again.
                g.skip = false;
                g.textBox = true;
                para = Paragraph{};
            } else if (word == "sn") {
                g.capture = 1;
            } else if (word == "sv") {
                g.capture = 2;
            } else if (word == "shp") {
                p.shapes.append(RtfShapeRead{});
            } else if (word == "shpleft" && !p.shapes.isEmpty()) {
                p.shapes.last().box.setLeft(v);
            } else if (word == "shptop" && !p.shapes.isEmpty()) {
                p.shapes.last().box.setTop(v);
            } else if (word == "shpright" && !p.shapes.isEmpty()) {
                p.shapes.last().box.setRight(v);
            } else if (word == "shpbottom" && !p.shapes.isEmpty()) {
                p.shapes.last().box.setBottom(v);
            } else if (word == "sectd") {
                p.sections.append(RtfSectionRead{});
            } else if (word == "pgwsxn" && !p.sections.isEmpty()) {
                p.sections.last().paper.setWidth(v);
            } else if (word == "pghsxn" && !p.sections.isEmpty()) {
                p.sections.last().paper.setHeight(v);
            } else if (word == "lndscpsxn" && !p.sections.isEmpty()) {
                p.sections.last().landscape = true;
            } else if (g.skip || g.capture) {
                // The words above count even in skipped groups; those below only where text is
                // read.
                continue;
            } else if (word == "pard") {
                para = Paragraph{};
                pictureInParagraph = false;
            } else if (word == "posx") {
                para.posx = v;
            } else if (word == "posy") {
                para.posy = v;
            } else if (word == "absw") {
                para.absw = v;
            } else if (word == "absh") {
                para.absh = v;
            } else if (word == "b") {
                // Stays set until \pard: \b0 ends a bold run but does not undo that there was one.
                para.bold = para.bold || num.isEmpty() || v != 0;
            } else if (word == "ql" || word == "qc" || word == "qr" || word == "qj") {
                para.alignment = word[1];
            } else if (word == "fs") {
                para.halfPoints = v;
            } else if (word == "u") {
                // The number is a signed 16-bit value: -3 becomes 65533, which is U+FFFD.
                addText(QString(QChar(ushort(v < 0 ? v + 65536 : v))));
                ++i;  // the one stand-in character
            } else if (word == "par") {
                // A paragraph that holds a picture is reported through pictureFrames instead.
                if (para.framed() && !pictureInParagraph)
                    p.frames.append(RtfFrameRead{para.rect(), para.text, para.bold, para.alignment, para.halfPoints});
                // A text box keeps its paragraphs together, parted by line ends, until its group
                // closes. Elsewhere the text starts anew, and the second clear removes the "\n"
                // just added.
                const bool keep = inTextBox();
                if (!keep)
                    para.text.clear();
                addText(QStringLiteral("\n"));
                if (!keep)
                    para.text.clear();
            } else if (word == "line") {
                addText(QStringLiteral("\n"));
            } else if (word == "tab") {
                addText(QStringLiteral("\t"));
            } else if (word == "page" || word == "sect") {
                addText(QStringLiteral("\f"));
                para.text.clear();
            }
            continue;
        }
        if (c == '\n' || c == '\r')
            continue;
        // Only the picture's own group gives hex digits, not groups nested in it.
        if (groups.back().picture)
            hex += c;
        else
            addText(QString(QLatin1Char(c)));
    }
    if (groups.size() != 1)
        p.balanced = false;
    // From the back, so that a removal does not shift the indexes still to come.
    for (qsizetype i = textBoxShapes.size() - 1; i >= 0; --i)
        p.shapes.removeAt(textBoxShapes[i]);
    return p;
}

}  // namespace nuvri::test
