// The layout model of the report engine: a report's paper, margins, sections, groups and
// controls. Layouts come from an XML file (LayoutLoader) or are built in code; both build
// these same objects. A running report changes the controls of its own layout (texts,
// visibility, positions, fonts, pictures) from its handler, record by record.
#pragma once

#include "platform/report/Picture.h"
#include "platform/report/Units.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <memory>
#include <vector>

namespace nuvri::report {

enum class ControlKind { Label, Field, Line, Box, Image, Barcode, RichText, CheckBox };
enum class HAlign { Left, Center, Right, Justify };
enum class VAlign { Top, Middle, Bottom };
enum class BarcodeSymbology { Code39, Code128 };
enum class ImageSizing { Clip, Stretch, Zoom };

enum class SummaryFunc { None, Sum, Count, Min, Max, Average };
// Where a summary starts from zero again: never (the whole report), at every page, or
// at every start of its group.
enum class SummaryScope { Report, Page, Group };

// The default face: installed with the program's fonts, and it holds every Turkish letter.
QString defaultFontFamily();

struct FontSpec {
    QString family = defaultFontFamily();
    double size = 10;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

// Border lines of a control; widths in twips, 0 for no line on that side.
struct Border {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    QColor color = Qt::black;
    bool any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
    static Border all(int width)
    {
        Border b;
        b.left = b.top = b.right = b.bottom = width;
        return b;
    }
    bool operator==(const Border&) const = default;
};

struct Summary {
    SummaryFunc func = SummaryFunc::None;
    SummaryScope scope = SummaryScope::Report;
    QString group;  // the group whose start resets a group-scoped summary
};

class Control {
public:
    Control(ControlKind kind, const QString& name, const QRect& rectTwips);

    ControlKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }

    // Position and size in twips from the section's top-left corner. For a line, the
    // rectangle runs from its start point (top-left) to its end point (bottom-right).
    QRect rect() const { return m_rect; }
    void setRect(const QRect& twips) { m_rect = twips; }
    void move(int x, int y) { m_rect.moveTo(x, y); }
    void resize(int width, int height) { m_rect.setSize(QSize(width, height)); }

    // Text of a label, design text of a field, HTML of rich text, value of a barcode,
    // caption of a check box. Labels and rich text may hold "{{NAME}}": it prints the
    // report field NAME (Report::setField, or the row source's) when the band prints.
    QString text() const { return m_value.toString(); }
    void setText(const QString& text) { m_value = text; }
    // A field's value; numbers and dates are formatted with format().
    QVariant value() const { return m_value; }
    void setValue(const QVariant& value) { m_value = value; }

    // Data field a field control shows; empty for an unbound field set by the handler.
    const QString& dataField() const { return m_dataField; }
    void setDataField(const QString& field) { m_dataField = field; }

    const QString& format() const { return m_format; }
    void setFormat(const QString& format) { m_format = format; }
    bool zeroEmpty() const { return m_zeroEmpty; }
    void setZeroEmpty(bool on) { m_zeroEmpty = on; }

    FontSpec& font() { return m_font; }
    const FontSpec& font() const { return m_font; }
    void setFont(const FontSpec& font) { m_font = font; }

    HAlign hAlign() const { return m_hAlign; }
    void setHAlign(HAlign a) { m_hAlign = a; }
    VAlign vAlign() const { return m_vAlign; }
    void setVAlign(VAlign a) { m_vAlign = a; }
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on) { m_wordWrap = on; }
    bool canGrow() const { return m_canGrow; }
    void setCanGrow(bool on) { m_canGrow = on; }
    bool shrinkToFit() const { return m_shrinkToFit; }
    void setShrinkToFit(bool on) { m_shrinkToFit = on; }
    // The control reaches down to the bottom of its band as printed: when another control
    // makes the band grow, the frames of a line stay equally high and a check box centred
    // in its height stays in the middle of the line.
    bool growsWithBand() const { return m_growWithBand; }
    void setGrowsWithBand(bool on) { m_growWithBand = on; }

    Border& border() { return m_border; }
    const Border& border() const { return m_border; }
    void setBorder(const Border& b) { m_border = b; }
    // Pen width of a line or a box outline, twips.
    int lineWidth() const { return m_lineWidth; }
    void setLineWidth(int twips) { m_lineWidth = twips; }

    QColor foreColor() const { return m_foreColor; }
    void setForeColor(const QColor& c) { m_foreColor = c; }
    // Transparent unless set: an opaque control paints its background.
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& c) { m_backColor = c; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool on) { m_visible = on; }

    // Pictures: bytes of an image file (PNG, JPEG, BMP ...), or a file read when the page
    // is built. Setting one clears the other; an empty picture prints nothing.
    const QByteArray& imageData() const { return m_imageData; }
    void setImageData(const QByteArray& bytes);
    const QString& imageFile() const { return m_imageFile; }
    void setImageFile(const QString& path);
    void clearImage();
    // The picture as a page holds it (a file read, and any picture decoded, only where it is
    // drawn); null when there is none or it holds no picture.
    Picture picture() const;
    // The decoded picture, null when there is none or it cannot be read.
    QImage image() const;
    ImageSizing imageSizing() const { return m_sizing; }
    void setImageSizing(ImageSizing s) { m_sizing = s; }

    // Whether a check box is ticked.
    bool isChecked() const { return m_checked; }
    void setChecked(bool on) { m_checked = on; }

    BarcodeSymbology symbology() const { return m_symbology; }
    void setSymbology(BarcodeSymbology s) { m_symbology = s; }
    bool showBarcodeText() const { return m_showBarcodeText; }
    void setShowBarcodeText(bool on) { m_showBarcodeText = on; }

    const Summary& summary() const { return m_summary; }
    void setSummary(const Summary& s) { m_summary = s; }

    // Whether "[Page]" and "[Pages]" in the text are replaced by the page number and the
    // page count once all pages are known. On for labels, off for fields unless asked.
    bool expandsPageTokens() const { return m_expandTokens; }
    void setExpandsPageTokens(bool on) { m_expandTokens = on; }

    // A copy of this control (for cloning layouts).
    std::unique_ptr<Control> clone() const;

private:
    ControlKind m_kind;
    QString m_name;
    QRect m_rect;
    QVariant m_value;
    QString m_dataField;
    QString m_format;
    bool m_zeroEmpty = false;
    FontSpec m_font;
    HAlign m_hAlign = HAlign::Left;
    VAlign m_vAlign = VAlign::Top;
    bool m_wordWrap = true;
    bool m_canGrow = false;
    bool m_shrinkToFit = false;
    bool m_growWithBand = false;
    Border m_border;
    int m_lineWidth = 15;
    QColor m_foreColor = Qt::black;
    QColor m_backColor = Qt::transparent;
    bool m_visible = true;
    QByteArray m_imageData;
    QString m_imageFile;
    mutable Picture m_picture;
    mutable bool m_pictureMade = false;
    ImageSizing m_sizing = ImageSizing::Zoom;
    BarcodeSymbology m_symbology = BarcodeSymbology::Code128;
    bool m_showBarcodeText = false;
    bool m_checked = false;
    Summary m_summary;
    bool m_expandTokens = false;
};

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

class Section {
public:
    Section(SectionKind kind, const QString& name, int heightTwips = 0);

    SectionKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

    int height() const { return m_height; }
    void setHeight(int twips) { m_height = twips; }
    bool newPageBefore() const { return m_newPageBefore; }
    void setNewPageBefore(bool on) { m_newPageBefore = on; }
    bool newPageAfter() const { return m_newPageAfter; }
    void setNewPageAfter(bool on) { m_newPageAfter = on; }
    // A band that is kept together moves whole to the next page when it does not fit;
    // otherwise it is split between controls.
    bool keepTogether() const { return m_keepTogether; }
    void setKeepTogether(bool on) { m_keepTogether = on; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool on) { m_visible = on; }
    bool canGrow() const { return m_canGrow; }
    void setCanGrow(bool on) { m_canGrow = on; }
    bool canShrink() const { return m_canShrink; }
    void setCanShrink(bool on) { m_canShrink = on; }
    QColor backColor() const { return m_backColor; }
    void setBackColor(const QColor& c) { m_backColor = c; }

    // A detail band laid out in several columns, filled across and then down: the page's
    // printable width (paper less the side margins) is cut into this many columns with
    // columnSpacing twips between them; a control wider than its column is narrowed to it.
    // A row of bands is as high as its highest band. Other sections span the whole width.
    int columnCount() const { return m_columnCount; }
    void setColumnCount(int count) { m_columnCount = std::max(1, count); }
    int columnSpacing() const { return m_columnSpacing; }
    void setColumnSpacing(int twips) { m_columnSpacing = std::max(0, twips); }

    Control& add(ControlKind kind, const QString& name, const QRect& rectTwips);
    Control& add(std::unique_ptr<Control> control);
    const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }
    Control* control(const QString& name) const;

    std::unique_ptr<Section> clone() const;

private:
    SectionKind m_kind;
    QString m_name;
    int m_height;
    bool m_newPageBefore = false;
    bool m_newPageAfter = false;
    bool m_keepTogether = true;
    bool m_visible = true;
    bool m_canGrow = true;
    bool m_canShrink = false;
    QColor m_backColor = Qt::transparent;
    int m_columnCount = 1;
    int m_columnSpacing = 0;
    std::vector<std::unique_ptr<Control>> m_controls;
};

enum class GroupKeepTogether { None, FirstDetail };

// A group: its header prints when its key changes (and at the first record), its footer
// when the key is about to change (and after the last record). The key is the value of
// its field, or what the handler computes for it; a group with neither has one key for
// the whole report, so it prints once at the start and once at the end.
class Group {
public:
    explicit Group(const QString& name);

    const QString& name() const { return m_name; }
    const QString& field() const { return m_field; }
    void setField(const QString& field) { m_field = field; }

    Section& header() { return *m_header; }
    const Section& header() const { return *m_header; }
    Section& footer() { return *m_footer; }
    const Section& footer() const { return *m_footer; }

    // Every group starts on a new page.
    bool newPageBefore() const { return m_newPageBefore; }
    void setNewPageBefore(bool on) { m_newPageBefore = on; }
    // The page after a group's footer is a new one.
    bool newPageAfter() const { return m_newPageAfter; }
    void setNewPageAfter(bool on) { m_newPageAfter = on; }
    // Page numbers (and the page count) start again with every group; implies a new page.
    bool resetPageNumber() const { return m_resetPageNumber; }
    void setResetPageNumber(bool on) { m_resetPageNumber = on; }
    GroupKeepTogether keepTogether() const { return m_keepTogether; }
    void setKeepTogether(GroupKeepTogether k) { m_keepTogether = k; }
    // The header is printed again at the top of every page the group continues on.
    bool repeatHeader() const { return m_repeatHeader; }
    void setRepeatHeader(bool on) { m_repeatHeader = on; }

    std::unique_ptr<Group> clone() const;

private:
    QString m_name;
    QString m_field;
    std::unique_ptr<Section> m_header;
    std::unique_ptr<Section> m_footer;
    bool m_newPageBefore = false;
    bool m_newPageAfter = false;
    bool m_resetPageNumber = false;
    GroupKeepTogether m_keepTogether = GroupKeepTogether::None;
    bool m_repeatHeader = false;
};

class Layout {
public:
    explicit Layout(const QString& name = QString());
    Layout(Layout&&) noexcept;
    Layout& operator=(Layout&&) noexcept;
    ~Layout();

    const QString& name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    // The report's title for people (the preview's caption, the PDF's title), as its Part
    // names it ("Fotoğraf Basımı"); a handler may set it during the run. Empty: the run takes
    // the heading printed largest in the first page's report or page header.
    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    // The file the layout was read from (empty when built in code); pictures named by a
    // relative path are looked for beside it.
    const QString& sourceFile() const { return m_sourceFile; }
    void setSourceFile(const QString& path) { m_sourceFile = path; }

    // The family of documents whose text file fills the layout's named text slots
    // ("{{slot:NAME}}", TextSlots.h); empty for a layout without slots.
    const QString& textFamily() const { return m_textFamily; }
    void setTextFamily(const QString& family) { m_textFamily = family; }
    // The slots' texts by name, as the school wrote them; a slot without one prints as ruled
    // blank space.
    const QHash<QString, QString>& slotTexts() const { return m_slotTexts; }
    void setSlotTexts(QHash<QString, QString> texts) { m_slotTexts = std::move(texts); }

    PaperSpec& paper() { return m_paper; }
    const PaperSpec& paper() const { return m_paper; }
    void setPaper(const PaperSpec& paper) { m_paper = paper; }
    Margins& margins() { return m_margins; }
    const Margins& margins() const { return m_margins; }
    void setMargins(const Margins& margins) { m_margins = margins; }

    // A run without any record still gives one page: report and page headers, the headers
    // and footers of the groups, the report footer and the page footer, with no detail.
    // Off by default: a report without records has no page.
    bool printWhenEmpty() const { return m_printWhenEmpty; }
    void setPrintWhenEmpty(bool on) { m_printWhenEmpty = on; }

    Section& reportHeader() { return *m_reportHeader; }
    Section& pageHeader() { return *m_pageHeader; }
    Section& detail() { return *m_detail; }
    Section& pageFooter() { return *m_pageFooter; }
    Section& reportFooter() { return *m_reportFooter; }
    const Section& reportHeader() const { return *m_reportHeader; }
    const Section& pageHeader() const { return *m_pageHeader; }
    const Section& detail() const { return *m_detail; }
    const Section& pageFooter() const { return *m_pageFooter; }
    const Section& reportFooter() const { return *m_reportFooter; }

    // Groups, outermost first.
    Group& addGroup(const QString& name);
    const std::vector<std::unique_ptr<Group>>& groups() const { return m_groups; }
    Group* group(const QString& name) const;

    // Every section in print order of a page: report header, page header, group headers,
    // detail, group footers (innermost first), page footer, report footer.
    std::vector<Section*> sections() const;
    Section* section(const QString& name) const;

    // A control of any section by its name, also names put together at run time
    // ("FLD_S1_2_17"); names are matched without regard to case. Null when absent.
    Control* control(const QString& name) const;

    Layout clone() const;

private:
    QString m_name;
    QString m_title;
    QString m_sourceFile;
    QString m_textFamily;
    QHash<QString, QString> m_slotTexts;
    PaperSpec m_paper;
    Margins m_margins;
    bool m_printWhenEmpty = false;
    std::unique_ptr<Section> m_reportHeader;
    std::unique_ptr<Section> m_pageHeader;
    std::unique_ptr<Section> m_detail;
    std::unique_ptr<Section> m_pageFooter;
    std::unique_ptr<Section> m_reportFooter;
    std::vector<std::unique_ptr<Group>> m_groups;
    mutable QHash<QString, Control*> m_index;
    // The same controls by their names as written, so that a handler naming them as the
    // layout does finds them without folding the name's case on every record.
    mutable QHash<QString, Control*> m_exactIndex;
};

}  // namespace nuvri::report
