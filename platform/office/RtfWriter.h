// Word-processor documents as RTF: paragraphs of text (every non-ASCII character as a
// Unicode escape, so Turkish letters survive any reader's code page) and pictures, one page
// image per page for reports exported page by page. Word processors open RTF under the
// ".doc" names the program gives its exports.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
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
    using Block = std::variant<Paragraph, Picture, PageBreak>;

    QSize printableTwips() const;
    QSize fitGoal(QSize pixels, double dpiX, double dpiY, QSize requested) const;

    RtfPageSetup m_setup;
    QList<Block> m_blocks;
};

// Text as it stands inside an RTF group: \ { } escaped, tabs and line breaks as control
// words, characters beyond ASCII as \uN with an ASCII stand-in for old readers.
QByteArray rtfEscape(const QString& text);

}  // namespace nuvri::office
