// Word-processor documents as RTF: paragraphs of text (every non-ASCII character as a
// Unicode escape, so Turkish letters survive any reader's code page), pictures, and laid-out
// pages whose texts, rules and pictures keep their places on the paper (a report exported
// page by page stays editable text: text boxes among the drawing objects). Word processors open RTF under the ".doc" names the
// program gives its exports.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <variant>

namespace nuvri::office {

struct RtfPageSetup {
    int paperWidthTwips = 11906;  // A4 portrait
    int paperHeightTwips = 16838;
    int marginLeftTwips = 1134;  // 2 cm
    int marginRightTwips = 1134;
    int marginTopTwips = 1134;
    int marginBottomTwips = 1134;
    bool landscape = false;  // the paper's width and height are then swapped
};

enum class RtfAlignment { Left, Center, Right, Justify };

struct RtfParagraphFormat {
    bool bold = false;
    bool italic = false;
    int pointSize = 11;
    RtfAlignment alignment = RtfAlignment::Left;
};

// A stretch of text of one style inside a placed text.
struct RtfRun {
    QString text;  // line breaks stay line breaks
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Text at a fixed place of the page (a text box without line or fill), editable in the word
// processor. The box grows when the reader's font needs more room than `rect` gives.
struct RtfPlacedText {
    QRect rectTwips;  // from the paper's top-left corner
    QList<RtfRun> runs;
    QString fontFamily;  // empty: Arial
    double pointSize = 10;
    RtfAlignment alignment = RtfAlignment::Left;
    QColor color = Qt::black;
};

// A rule or a rectangle drawn on the page (an RTF drawing object).
struct RtfShape {
    enum class Kind { Line, Rectangle };
    Kind kind = Kind::Line;
    QPoint fromTwips;  // a line's ends, a rectangle's opposite corners
    QPoint toTwips;
    int lineWidthTwips = 15;  // 0: no outline
    QColor lineColor = Qt::black;
    QColor fillColor = Qt::transparent;  // rectangles; a filled one lies behind the text
};

// A picture at a fixed place (an RTF frame), drawn to fill `rect`.
struct RtfPlacedPicture {
    QRect rectTwips;
    QByteArray data;  // PNG or JPEG bytes
    bool png = true;
    QSize pixels;
};

// One page laid out as a report prints it.
struct RtfPage {
    RtfPageSetup setup;  // paper and the margins of the page's own text area
    QList<RtfPlacedText> texts;
    QList<RtfShape> shapes;
    QList<RtfPlacedPicture> pictures;

    // PNG or JPEG bytes as they are, any other picture stored as PNG.
    void addPicture(const QRect& rectTwips, const QImage& image, const QByteArray& encoded = {});
};

class RtfDocument {
public:
    void setPageSetup(const RtfPageSetup& setup) { m_setup = setup; }
    const RtfPageSetup& pageSetup() const { return m_setup; }

    // Line breaks inside the text become line breaks inside the paragraph.
    void addParagraph(const QString& text, const RtfParagraphFormat& format = {});
    void addPageBreak();

    // A PNG or JPEG file's bytes. `goalTwips` is the size on paper; an empty size means the
    // picture's own size, shrunk to fit the printable area. Returns false (with `error` set)
    // for data that is neither a PNG nor a JPEG picture.
    bool addPicture(const QByteArray& encoded, QSize goalTwips = {}, QString* error = nullptr);
    // Stored as PNG.
    void addPicture(const QImage& image, QSize goalTwips = {});
    // One picture per page with page breaks between, each as large as the printable area
    // allows with its proportions kept: a report's pages exported as a document.
    void addPageImages(const QList<QImage>& pages);
    // A laid-out page of its own (a section with the page's paper), after what came before.
    void addPage(const RtfPage& page);

    QByteArray toRtf() const;
    // Through a temporary file renamed into place; false with a Turkish `error` on failure.
    bool save(const QString& path, QString* error = nullptr) const;

private:
    struct Paragraph {
        QString text;
        RtfParagraphFormat format;
    };
    struct Picture {
        QByteArray data;
        bool png = true;
        QSize pixels;
        QSize goalTwips;
        bool pageBreakBefore = false;
    };
    struct PageBreak {};
    using Block = std::variant<Paragraph, Picture, PageBreak, RtfPage>;

    class Tables;
    QSize printableTwips() const;
    void writePage(QByteArray& out, const RtfPage& page, bool first, Tables& tables) const;
    QSize fitGoal(QSize pixels, double dpiX, double dpiY, QSize requested) const;

    RtfPageSetup m_setup;
    QList<Block> m_blocks;
};

// Text as it stands inside an RTF group: \ { } escaped, tabs and line breaks as control
// words, characters beyond ASCII as \uN with an ASCII stand-in for old readers.
QByteArray rtfEscape(const QString& text);

}  // namespace nuvri::office
