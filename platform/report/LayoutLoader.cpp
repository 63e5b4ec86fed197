// Report layout files.
//
// A layout is one XML file, UTF-8, all measures in twips (1440 per inch):
//
//   <report name="act_Parametrik" paper="9" orientation="portrait">   paper: 1 Letter, 9 A4,
//     <margins left="700" top="500" right="500" bottom="400"/>          11 A5, 18 Note, 256 custom
//     <pageHeader height="900"> ...controls... </pageHeader>           (paperWidth/paperHeight)
//     <group name="GroupHeader1" field="FLD_ISLETME" newPageBefore="true" resetPageNumber="true">
//       <header height="300"> ... </header>
//       <footer height="0"/>
//     </group>
//     <detail height="300" canGrow="true"> ... </detail>
//     <pageFooter height="400"> ... </pageFooter>
//   </report>
//
// The report element may add title (the caption of its preview), printWhenEmpty (one
// page of headers and footers when there is no record) and texts (the family of documents
// whose text file fills the "{{slot:NAME}}" slots of its labels and rich texts).
// Sections: reportHeader, pageHeader, group (header/footer), detail, pageFooter,
// reportFooter; attributes name, height, newPageBefore, newPageAfter, keepTogether,
// visible, canGrow, canShrink, backColor; the detail also columns and columnSpacing.
// Groups: name, field, newPageBefore, newPageAfter, resetPageNumber, keepTogether
// (none|firstDetail), repeatHeader.
// Controls: label, field, line, box, image, barcode, richText, checkBox, each with name,
// x, y, width, height (a line: x1, y1, x2, y2), text, visible, fontFamily, fontSize, bold,
// italic, underline, align (left|center|right|justify), valign (top|middle|bottom),
// wordWrap, canGrow, shrinkToFit, growWithBand, border ("all", "none" or sides "left top
// right bottom"), borderWidth, borderColor, foreColor, backColor, lineWidth. A field adds
// field, format, zeroEmpty, summary (sum|count|min|max|avg), summaryScope
// (report|page|group), summaryGroup, pageTokens. An image adds file (beside the layout)
// and sizing (clip|stretch|zoom), or holds base64 bytes as its content. A bar code adds
// symbology (code39|code128) and showText. Rich text holds its HTML as content; a label
// may hold its text as content. A check box adds checked; its text is its caption.
// Unknown elements and attributes are errors, reported with the file, line and column.
#include "platform/report/LayoutLoader.h"

#include <QMutex>
#include <QMutexLocker>

#include <map>
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace nuvri::report {

LayoutError::LayoutError(const QString& file, qint64 line, qint64 column, const QString& message)
    : std::runtime_error(QStringLiteral("%1:%2:%3: %4").arg(file).arg(line).arg(column).arg(message).toStdString()),
      m_file(file),
      m_line(line),
      m_column(column),
      m_message(message)
{
}

// Builds the Turkish sentence for the user from the stored parts. It shows the bare file name
// without its folders; the full path stays in what().
QString LayoutError::text() const
{
    return QStringLiteral("Rapor düzeni okunamadı: %1 (satır %2, sütun %3): %4")
        .arg(QFileInfo(m_file).fileName())
        .arg(m_line)
        .arg(m_column)
        .arg(m_message);
}

namespace {

// Reads one document in a single forward pass over m_xml, the cursor that the read methods share.
// Each read method expects the cursor on the start element it handles and leaves it on the
// matching end element. A method that stops early or reads too far makes its caller's loop take
// the wrong element for the next sibling.
class Parser {
public:
    Parser(const QByteArray& xml, const QString& source) : m_xml(xml), m_source(source)
    {
        // Relative image files are resolved against this folder. A source that is a bare name and
        // not a path resolves against the current working directory.
        m_baseDir = QFileInfo(source).absolutePath();
    }

    Layout parse();

private:
    // Reports the place where the cursor stands now, so call it before reading on, or the line and
    // column point past the offending element. It never returns, which lets boolAttr end with it
    // and spares the callers any clean-up path: the exception drops the half-built layout.
    [[noreturn]] void fail(const QString& message) const
    {
        throw LayoutError(m_source, m_xml.lineNumber(), m_xml.columnNumber(), message);
    }

    void checkAttributes(const QStringList& allowed) const;
    // A missing attribute gives an empty string, the same as one written empty. Where the
    // difference matters, the callers ask has() first.
    QString attr(const char* name) const { return m_xml.attributes().value(QLatin1String(name)).toString(); }
    bool has(const char* name) const { return m_xml.attributes().hasAttribute(QLatin1String(name)); }
    // These typed readers share one contract: a missing attribute gives the fallback, but one that
    // is present and malformed fails and does not fall back.
    int intAttr(const char* name, int fallback) const;
    double doubleAttr(const char* name, double fallback) const;
    bool boolAttr(const char* name, bool fallback) const;
    QColor colorAttr(const char* name, const QColor& fallback) const;

    void readSection(Section& section, bool detail = false);
    void readGroup(Layout& layout);
    void readControl(Section& section);
    QString readContent();

    // attributes() describes the element the cursor is on, so whatever is needed from a start
    // element must be taken before the cursor moves on.
    QXmlStreamReader m_xml;
    QString m_source;
    QString m_baseDir;
    QSet<QString> m_names;  // control names so far, case folded
};

// Shared by all sections; readSection adds the two column attributes for the detail alone, so
// columns on a pageHeader is an error.
const QStringList kSectionAttributes = {QStringLiteral("name"), QStringLiteral("height"),
    QStringLiteral("newPageBefore"), QStringLiteral("newPageAfter"), QStringLiteral("keepTogether"),
    QStringLiteral("visible"), QStringLiteral("canGrow"), QStringLiteral("canShrink"), QStringLiteral("backColor")};

// Common to all control kinds. readControl extends a copy per kind, so a new attribute must be
// entered here or in that switch before it can be read, or checkAttributes rejects the layout.
const QStringList kControlAttributes = {QStringLiteral("name"), QStringLiteral("x"), QStringLiteral("y"),
    QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("text"), QStringLiteral("visible"),
    QStringLiteral("fontFamily"), QStringLiteral("fontSize"), QStringLiteral("bold"), QStringLiteral("italic"),
    QStringLiteral("underline"), QStringLiteral("align"), QStringLiteral("valign"), QStringLiteral("wordWrap"),
    QStringLiteral("canGrow"), QStringLiteral("shrinkToFit"), QStringLiteral("growWithBand"),
    QStringLiteral("border"),
    QStringLiteral("borderWidth"), QStringLiteral("borderColor"), QStringLiteral("foreColor"),
    QStringLiteral("backColor"), QStringLiteral("lineWidth")};

// Turns a misspelt attribute into an error; without it "heigth" would go unnoticed and the height
// would quietly take its default. Names are compared case sensitively.
void Parser::checkAttributes(const QStringList& allowed) const
{
    for (const QXmlStreamAttribute& a : m_xml.attributes()) {
        if (!allowed.contains(a.name().toString()))
            fail(QStringLiteral("Bilinmeyen özellik \"%1\" (<%2>).").arg(a.name().toString(), m_xml.name().toString()));
    }
}

// Surrounding spaces are accepted, so " 300 " gives 300, but "12.5" and an empty value fail. The
// sign is not checked here; callers that need a limit test it themselves.
int Parser::intAttr(const char* name, int fallback) const
{
    if (!has(name))
        return fallback;
    bool ok = false;
    const int v = attr(name).trimmed().toInt(&ok);
    if (!ok)
        fail(QStringLiteral("\"%1\" bir tam sayı olmalı: \"%2\".").arg(QLatin1String(name), attr(name)));
    return v;
}

double Parser::doubleAttr(const char* name, double fallback) const
{
    if (!has(name))
        return fallback;
    bool ok = false;
    const double v = attr(name).trimmed().toDouble(&ok);
    // Zero and negative values are refused along with unreadable text, so this reader suits sizes
    // such as fontSize and not values where 0 has a meaning.
    if (!ok || v <= 0)
        fail(QStringLiteral("\"%1\" pozitif bir sayı olmalı: \"%2\".").arg(QLatin1String(name), attr(name)));
    return v;
}

// Accepts exactly true, 1, false and 0 after trimming. "True" or "yes" fails and does not count as
// false.
bool Parser::boolAttr(const char* name, bool fallback) const
{
    if (!has(name))
        return fallback;
    const QString v = attr(name).trimmed();
    if (v == QLatin1String("true") || v == QLatin1String("1"))
        return true;
    if (v == QLatin1String("false") || v == QLatin1String("0"))
        return false;
    fail(QStringLiteral("\"%1\" true ya da false olmalı: \"%2\".").arg(QLatin1String(name), v));
}

QColor Parser::colorAttr(const char* name, const QColor& fallback) const
{
    if (!has(name))
        return fallback;
    const QString v = attr(name).trimmed();
    if (v == QLatin1String("transparent"))
        return Qt::transparent;
    const QColor c = QColor::fromString(v);
    if (!c.isValid())
        fail(QStringLiteral("Geçersiz renk \"%1\".").arg(v));
    return c;
}

// Gathers the text of the current element up to its end tag, joining the pieces the reader may
// deliver separately, with comments skipped. A child element is an error, so HTML in a richText
// must be escaped or put in CDATA. On broken XML the loop ends and returns what it has; parse()
// reports the error afterwards.
QString Parser::readContent()
{
    QString text;
    while (!m_xml.atEnd()) {
        m_xml.readNext();
        if (m_xml.isCharacters())
            text += m_xml.text();
        else if (m_xml.isEndElement())
            return text;
        else if (m_xml.isStartElement())
            fail(QStringLiteral("<%1> içinde öğe beklenmiyor.").arg(m_xml.name().toString()));
    }
    return text;
}

// Works in a fixed order: kind, allowed attributes, name, geometry, common properties, properties
// of the kind, and the element's content last, because reading it moves the cursor off the
// attributes. The control joins the section before its properties are set, which does no harm on
// failure since the exception discards the whole layout.
void Parser::readControl(Section& section)
{
    static const QHash<QString, ControlKind> kinds = {
        {QStringLiteral("label"), ControlKind::Label}, {QStringLiteral("field"), ControlKind::Field},
        {QStringLiteral("line"), ControlKind::Line}, {QStringLiteral("box"), ControlKind::Box},
        {QStringLiteral("image"), ControlKind::Image}, {QStringLiteral("barcode"), ControlKind::Barcode},
        {QStringLiteral("richText"), ControlKind::RichText}, {QStringLiteral("checkBox"), ControlKind::CheckBox}};
    const QString element = m_xml.name().toString();
    const auto kindIt = kinds.constFind(element);
    if (kindIt == kinds.cend())
        fail(QStringLiteral("Bilinmeyen öğe <%1>.").arg(element));
    const ControlKind kind = *kindIt;

    // A copy, so that the additions for this kind do not leak into the shared list.
    QStringList allowed = kControlAttributes;
    switch (kind) {
    case ControlKind::Field:
        allowed << QStringLiteral("field") << QStringLiteral("format") << QStringLiteral("zeroEmpty")
                << QStringLiteral("summary") << QStringLiteral("summaryScope") << QStringLiteral("summaryGroup")
                << QStringLiteral("pageTokens");
        break;
    case ControlKind::Label:
        allowed << QStringLiteral("pageTokens");
        break;
    case ControlKind::Line:
        allowed << QStringLiteral("x1") << QStringLiteral("y1") << QStringLiteral("x2") << QStringLiteral("y2");
        break;
    case ControlKind::Image:
        allowed << QStringLiteral("file") << QStringLiteral("sizing");
        break;
    case ControlKind::Barcode:
        allowed << QStringLiteral("symbology") << QStringLiteral("showText");
        break;
    case ControlKind::CheckBox:
        allowed << QStringLiteral("checked");
        break;
    case ControlKind::Box:
    case ControlKind::RichText:
        break;
    }
    checkAttributes(allowed);

    const QString name = attr("name").trimmed();
    if (name.isEmpty())
        fail(QStringLiteral("<%1> öğesinin adı (name) yok.").arg(element));
    // Names must be unique, since the handler reaches controls by name.
    if (m_names.contains(name.toCaseFolded()))
        fail(QStringLiteral("\"%1\" adı iki denetimde kullanılmış.").arg(name));
    // The set lives as long as the parser, so names must differ across the whole layout and not
    // just within a section. With case folding, "Total" in the detail and "total" in the page
    // footer clash.
    m_names.insert(name.toCaseFolded());
    QRect rect;
    if (kind == ControlKind::Line) {
        const int x1 = intAttr("x1", 0), y1 = intAttr("y1", 0);
        // A missing end coordinate repeats the start one, so x1, y1 and x2 alone give a horizontal
        // line.
        const int x2 = intAttr("x2", x1), y2 = intAttr("y2", y1);
        // Width and height hold the signed distance to the end point: x1=100 and x2=40 give a
        // width of -60. That is why the check for negative sizes below covers the other kinds and
        // leaves lines out.
        rect = QRect(x1, y1, x2 - x1, y2 - y1);
    } else {
        rect = QRect(intAttr("x", 0), intAttr("y", 0), intAttr("width", 0), intAttr("height", 0));
        if (rect.width() < 0 || rect.height() < 0)
            fail(QStringLiteral("\"%1\" denetiminin genişliği ve yüksekliği eksi olamaz.").arg(name));
    }
    Control& c = section.add(kind, name, rect);
    if (has("text"))
        c.setText(attr("text"));
    c.setVisible(boolAttr("visible", true));
    FontSpec font;
    if (has("fontFamily"))
        font.family = attr("fontFamily");
    // The fallback is the size a new FontSpec starts with, so the default is kept in that type and
    // not repeated here.
    font.size = doubleAttr("fontSize", font.size);
    font.bold = boolAttr("bold", false);
    font.italic = boolAttr("italic", false);
    font.underline = boolAttr("underline", false);
    c.setFont(font);
    if (has("align")) {
        static const QHash<QString, HAlign> aligns = {{QStringLiteral("left"), HAlign::Left},
            {QStringLiteral("center"), HAlign::Center}, {QStringLiteral("right"), HAlign::Right},
            {QStringLiteral("justify"), HAlign::Justify}};
        const auto it = aligns.constFind(attr("align").trimmed());
        if (it == aligns.cend())
            fail(QStringLiteral("Geçersiz hizalama \"%1\".").arg(attr("align")));
        c.setHAlign(*it);
    }
    if (has("valign")) {
        static const QHash<QString, VAlign> aligns = {{QStringLiteral("top"), VAlign::Top},
            {QStringLiteral("middle"), VAlign::Middle}, {QStringLiteral("bottom"), VAlign::Bottom}};
        const auto it = aligns.constFind(attr("valign").trimmed());
        if (it == aligns.cend())
            fail(QStringLiteral("Geçersiz dikey hizalama \"%1\".").arg(attr("valign")));
        c.setVAlign(*it);
    }
    // The control's own current value is the fallback, so a default set when it was created
    // survives a missing attribute. The properties below with a plain false do override it.
    c.setWordWrap(boolAttr("wordWrap", c.wordWrap()));
    c.setCanGrow(boolAttr("canGrow", false));
    c.setShrinkToFit(boolAttr("shrinkToFit", false));
    c.setGrowsWithBand(boolAttr("growWithBand", false));
    if (has("border")) {
        // The default of 15 twips is 1/96 inch.
        const int width = intAttr("borderWidth", 15);
        Border b;
        const QStringList sides = attr("border").split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Sides are applied from left to right and "all" replaces the whole border, so "left all"
        // equals "all". "none" adds nothing and clears nothing: "left none" keeps the left side.
        for (const QString& side : sides) {
            if (side == QLatin1String("all"))
                b = Border::all(width);
            else if (side == QLatin1String("left"))
                b.left = width;
            else if (side == QLatin1String("top"))
                b.top = width;
            else if (side == QLatin1String("right"))
                b.right = width;
            else if (side == QLatin1String("bottom"))
                b.bottom = width;
            else if (side != QLatin1String("none"))
                fail(QStringLiteral("Geçersiz kenarlık \"%1\".").arg(side));
        }
        // Set after the loop because "all" assigns a whole new Border and would overwrite a colour
        // set earlier.
        b.color = colorAttr("borderColor", Qt::black);
        // Reached even for border="none", which therefore sets a border without sides and still
        // allows borderWidth and borderColor to be given.
        c.setBorder(b);
    } else if (has("borderWidth") || has("borderColor")) {
        fail(QStringLiteral("Kenarlık kalınlığı ya da rengi, kenarlık (border) olmadan verilmiş."));
    }
    c.setForeColor(colorAttr("foreColor", Qt::black));
    c.setBackColor(colorAttr("backColor", Qt::transparent));
    c.setLineWidth(intAttr("lineWidth", c.lineWidth()));

    if (kind == ControlKind::Field) {
        c.setDataField(attr("field").trimmed());
        c.setFormat(attr("format"));
        c.setZeroEmpty(boolAttr("zeroEmpty", false));
        if (has("summary")) {
            static const QHash<QString, SummaryFunc> funcs = {{QStringLiteral("sum"), SummaryFunc::Sum},
                {QStringLiteral("count"), SummaryFunc::Count}, {QStringLiteral("min"), SummaryFunc::Min},
                {QStringLiteral("max"), SummaryFunc::Max}, {QStringLiteral("avg"), SummaryFunc::Average}};
            static const QHash<QString, SummaryScope> scopes = {{QStringLiteral("report"), SummaryScope::Report},
                {QStringLiteral("page"), SummaryScope::Page}, {QStringLiteral("group"), SummaryScope::Group}};
            Summary s;
            const auto f = funcs.constFind(attr("summary").trimmed());
            if (f == funcs.cend())
                fail(QStringLiteral("Geçersiz özet \"%1\".").arg(attr("summary")));
            s.func = *f;
            // Without summaryScope the scope stays as a new Summary has it.
            if (has("summaryScope")) {
                const auto sc = scopes.constFind(attr("summaryScope").trimmed());
                if (sc == scopes.cend())
                    fail(QStringLiteral("Geçersiz özet kapsamı \"%1\".").arg(attr("summaryScope")));
                s.scope = *sc;
            }
            s.group = attr("summaryGroup").trimmed();
            c.setSummary(s);
        }
    }
    if (kind == ControlKind::Field || kind == ControlKind::Label)
        c.setExpandsPageTokens(boolAttr("pageTokens", c.expandsPageTokens()));
    if (kind == ControlKind::Barcode) {
        const QString sym = attr("symbology").trimmed();
        if (sym == QLatin1String("code39"))
            c.setSymbology(BarcodeSymbology::Code39);
        else if (sym.isEmpty() || sym == QLatin1String("code128"))
            c.setSymbology(BarcodeSymbology::Code128);
        else
            fail(QStringLiteral("Geçersiz barkod türü \"%1\".").arg(sym));
        c.setShowBarcodeText(boolAttr("showText", false));
    }
    if (kind == ControlKind::CheckBox)
        c.setChecked(boolAttr("checked", false));
    if (kind == ControlKind::Image && has("sizing")) {
        const QString sizing = attr("sizing").trimmed();
        if (sizing == QLatin1String("clip"))
            c.setImageSizing(ImageSizing::Clip);
        else if (sizing == QLatin1String("stretch"))
            c.setImageSizing(ImageSizing::Stretch);
        else if (sizing == QLatin1String("zoom"))
            c.setImageSizing(ImageSizing::Zoom);
        else
            fail(QStringLiteral("Geçersiz resim boyutlama \"%1\".").arg(sizing));
    }
    // Taken before readContent(), which leaves the cursor on the end tag, where no attributes can
    // be read any more.
    const QString file = kind == ControlKind::Image ? attr("file").trimmed() : QString();
    const QString content = readContent();
    switch (kind) {
    case ControlKind::Image:
        // A file takes precedence: when it is given, embedded content is not looked at. With
        // neither, the image gets no picture here.
        if (!file.isEmpty()) {
            c.setImageFile(QDir(m_baseDir).absoluteFilePath(file));
        } else if (!content.trimmed().isEmpty()) {
            // Only the ends are trimmed. Decoding stops at the first character outside the base64
            // alphabet, so the data must be one unbroken run without inner line breaks.
            const auto decoded = QByteArray::fromBase64Encoding(content.trimmed().toLatin1(),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                fail(QStringLiteral("\"%1\" resminin verisi base64 değil.").arg(name));
            c.setImageData(*decoded);
        }
        break;
    case ControlKind::RichText:
    case ControlKind::Label:
        // Content that is not blank replaces the text attribute set earlier; blank content, such
        // as the line break between the tags, leaves it alone. A label loses the indentation
        // around its text, while rich text is stored exactly as written.
        if (!content.trimmed().isEmpty())
            c.setText(kind == ControlKind::Label ? content.trimmed() : content);
        break;
    default:
        // White space between the tags is tolerated, so an element may be closed on a line of its
        // own.
        if (!content.trimmed().isEmpty())
            fail(QStringLiteral("<%1> öğesi metin içeremez.").arg(element));
        break;
    }
}

// Serves the page and report sections, group headers and footers, and the detail. All section
// attributes are read before the loop, since the first control moves the cursor away from them.
void Parser::readSection(Section& section, bool detail)
{
    if (detail)
        checkAttributes(kSectionAttributes + QStringList{QStringLiteral("columns"), QStringLiteral("columnSpacing")});
    else
        checkAttributes(kSectionAttributes);
    if (detail) {
        const int columns = intAttr("columns", 1);
        if (columns < 1)
            fail(QStringLiteral("Sütun sayısı (columns) en az 1 olmalı."));
        section.setColumnCount(columns);
        const int spacing = intAttr("columnSpacing", 0);
        if (spacing < 0)
            fail(QStringLiteral("Sütun aralığı (columnSpacing) eksi olamaz."));
        section.setColumnSpacing(spacing);
    }
    // Without the attribute, the section keeps the name it already has.
    if (has("name"))
        section.setName(attr("name").trimmed());
    section.setHeight(intAttr("height", 0));
    if (section.height() < 0)
        fail(QStringLiteral("Bölüm yüksekliği eksi olamaz."));
    section.setNewPageBefore(boolAttr("newPageBefore", false));
    section.setNewPageAfter(boolAttr("newPageAfter", false));
    section.setKeepTogether(boolAttr("keepTogether", true));
    section.setVisible(boolAttr("visible", true));
    // Sections grow unless told otherwise, whereas controls default to canGrow false in
    // readControl.
    section.setCanGrow(boolAttr("canGrow", true));
    section.setCanShrink(boolAttr("canShrink", false));
    section.setBackColor(colorAttr("backColor", Qt::transparent));
    // readControl consumes its element up to the end tag, so each call here finds the next
    // sibling, and the loop ends at the section's own end tag or at an XML error.
    while (m_xml.readNextStartElement())
        readControl(section);
}

void Parser::readGroup(Layout& layout)
{
    checkAttributes({QStringLiteral("name"), QStringLiteral("field"), QStringLiteral("newPageBefore"),
                     QStringLiteral("newPageAfter"), QStringLiteral("resetPageNumber"),
                     QStringLiteral("keepTogether"), QStringLiteral("repeatHeader")});
    const QString name = attr("name").trimmed();
    if (name.isEmpty())
        fail(QStringLiteral("Grubun adı (name) yok."));
    // Must come before addGroup(), or the lookup would find the group just added and reject every
    // group.
    if (layout.group(name))
        fail(QStringLiteral("\"%1\" adlı grup iki kez tanımlanmış.").arg(name));
    Group& g = layout.addGroup(name);
    g.setField(attr("field").trimmed());
    g.setNewPageBefore(boolAttr("newPageBefore", false));
    g.setNewPageAfter(boolAttr("newPageAfter", false));
    g.setResetPageNumber(boolAttr("resetPageNumber", false));
    g.setRepeatHeader(boolAttr("repeatHeader", false));
    // Here keepTogether is a word, not the true or false it is on a section, so "true" fails.
    // Missing, empty and "none" leave the group's default.
    const QString keep = attr("keepTogether").trimmed();
    if (keep == QLatin1String("firstDetail"))
        g.setKeepTogether(GroupKeepTogether::FirstDetail);
    else if (!keep.isEmpty() && keep != QLatin1String("none"))
        fail(QStringLiteral("Geçersiz keepTogether \"%1\" (none ya da firstDetail).").arg(keep));
    // The flags allow one header and one footer in either order. A second one falls through to the
    // error branch, as an unknown element does. Either may be absent.
    bool header = false;
    bool footer = false;
    while (m_xml.readNextStartElement()) {
        if (m_xml.name() == QLatin1String("header") && !header) {
            header = true;
            readSection(g.header());
        } else if (m_xml.name() == QLatin1String("footer") && !footer) {
            footer = true;
            readSection(g.footer());
        } else {
            fail(QStringLiteral("Grupta beklenmeyen öğe <%1>.").arg(m_xml.name().toString()));
        }
    }
}

Layout Parser::parse()
{
    // False can mean broken XML or no element at all; the reader's own message is preferred when
    // it has one.
    if (!m_xml.readNextStartElement()) {
        if (m_xml.hasError())
            fail(m_xml.errorString());
        fail(QStringLiteral("Dosya boş."));
    }
    if (m_xml.name() != QLatin1String("report"))
        fail(QStringLiteral("Kök öğe <report> olmalı."));
    checkAttributes({QStringLiteral("name"), QStringLiteral("paper"), QStringLiteral("orientation"),
                     QStringLiteral("paperWidth"), QStringLiteral("paperHeight"),
                     QStringLiteral("printWhenEmpty"), QStringLiteral("title"), QStringLiteral("texts")});
    Layout layout(attr("name").trimmed());
    layout.setTitle(attr("title").trimmed());
    // The family names a file of the program's data: a plain name only.
    static const QRegularExpression family(QStringLiteral("^[A-Za-z0-9_]*$"));
    // The pattern also matches an empty string, so the attribute may be left out.
    if (!family.match(attr("texts").trimmed()).hasMatch())
        fail(QStringLiteral("Metin ailesinin adı (texts) yalnız harf, rakam ve \"_\" içerebilir: \"%1\".")
                 .arg(attr("texts")));
    layout.setTextFamily(attr("texts").trimmed());
    layout.setSourceFile(m_source);
    layout.setPrintWhenEmpty(boolAttr("printWhenEmpty", false));
    PaperSpec paper;
    paper.code = intAttr("paper", paper.code);
    if (!isKnownPaperCode(paper.code))
        fail(QStringLiteral("Bilinmeyen kağıt kodu %1.").arg(paper.code));
    const QString orientation = attr("orientation").trimmed();
    if (orientation == QLatin1String("landscape"))
        paper.orientation = Orientation::Landscape;
    else if (!orientation.isEmpty() && orientation != QLatin1String("portrait"))
        fail(QStringLiteral("Geçersiz yön \"%1\" (portrait ya da landscape).").arg(orientation));
    paper.customWidth = intAttr("paperWidth", 0);
    paper.customHeight = intAttr("paperHeight", 0);
    // Custom sizes are demanded for code 256 alone: paper="256" with paperWidth="5000" and no
    // paperHeight leaves the height 0 and fails.
    if (paper.code == static_cast<int>(PaperCode::Custom) && (paper.customWidth <= 0 || paper.customHeight <= 0))
        fail(QStringLiteral("Özel kağıt (256) için paperWidth ve paperHeight gerekli."));
    layout.setPaper(paper);

    // Each section may appear once, in any order. Groups leave the loop body before this check, so
    // they may repeat, and they are added to the layout in document order.
    QStringList seen;
    while (m_xml.readNextStartElement()) {
        const QString element = m_xml.name().toString();
        if (element == QLatin1String("group")) {
            readGroup(layout);
            continue;
        }
        if (element != QLatin1String("margins") && seen.contains(element))
            fail(QStringLiteral("<%1> iki kez tanımlanmış.").arg(element));
        seen << element;
        if (element == QLatin1String("margins")) {
            checkAttributes({QStringLiteral("left"), QStringLiteral("top"), QStringLiteral("right"),
                             QStringLiteral("bottom")});
            // Starts from the margins the layout has now, so an omitted side keeps its value.
            // Since margins may repeat, a second element giving just top leaves an earlier left in
            // force.
            Margins m = layout.margins();
            m.left = intAttr("left", m.left);
            m.top = intAttr("top", m.top);
            m.right = intAttr("right", m.right);
            m.bottom = intAttr("bottom", m.bottom);
            if (m.left < 0 || m.top < 0 || m.right < 0 || m.bottom < 0)
                fail(QStringLiteral("Kenar boşlukları eksi olamaz."));
            layout.setMargins(m);
            // Besides refusing children, this call moves the cursor to the end tag of margins,
            // which the outer loop needs in order to go on with the next sibling.
            if (m_xml.readNextStartElement())
                fail(QStringLiteral("<margins> içinde öğe beklenmiyor."));
        } else if (element == QLatin1String("reportHeader")) {
            readSection(layout.reportHeader());
        } else if (element == QLatin1String("pageHeader")) {
            readSection(layout.pageHeader());
        } else if (element == QLatin1String("detail")) {
            readSection(layout.detail(), true);
        } else if (element == QLatin1String("pageFooter")) {
            readSection(layout.pageFooter());
        } else if (element == QLatin1String("reportFooter")) {
            readSection(layout.reportFooter());
        } else {
            fail(QStringLiteral("Bilinmeyen öğe <%1>.").arg(element));
        }
    }
    // The element loops end in the same way at an end tag and at an XML error, so a file cut off
    // in the middle gets here like a complete one. Without this test it would return as a partial
    // layout.
    if (m_xml.hasError())
        fail(m_xml.errorString());
    return layout;
}

}  // namespace

namespace {

// A run that prints one file per teacher reads the same layout for each: the layout read once
// is kept per process by its source and text, and each caller gets its own copy.
struct ReadLayout {
    // The full text is kept for comparison, so a changed layout under the same source name is
    // parsed again and not served stale.
    QByteArray xml;
    // Const and shared: callers receive clones, so changes made for one print run do not reach the
    // next.
    std::shared_ptr<const Layout> layout;
};

// The mutex guards bySource; hold it for any access to the map.
struct ReadLayouts {
    QMutex mutex;
    std::map<QString, ReadLayout> bySource;
};

// Created on first use, which C++ makes thread safe for a local static, so there is no dependence
// on start-up order.
ReadLayouts& readLayouts()
{
    static ReadLayouts read;
    return read;
}

}  // namespace

// Looks up, parses on a miss, then stores. The lock is not held while parsing, so a slow layout
// does not block other threads. Two threads may then parse the same text at once; the later one
// replaces the entry with an equal layout. A parse error leaves by exception before anything is
// stored.
Layout loadLayoutFromXml(const QByteArray& xml, const QString& sourceName)
{
    ReadLayouts& read = readLayouts();
    {
        QMutexLocker lock(&read.mutex);
        const auto it = read.bySource.find(sourceName);
        if (it != read.bySource.end() && it->second.xml == xml)
            return it->second.layout->clone();
    }
    Parser parser(xml, sourceName);
    auto layout = std::make_shared<const Layout>(parser.parse());
    QMutexLocker lock(&read.mutex);
    // Keeps the map to 256 sources at most by emptying it completely; the cost is that layouts
    // still in use are parsed once more. The local pointer holds the new layout, so clearing does
    // not affect it.
    if (read.bySource.size() >= 256)
        read.bySource.clear();
    read.bySource[sourceName] = ReadLayout{xml, layout};
    return layout->clone();
}

// After this, the next load of each source parses again, even when its text has not changed.
void clearLayoutCache()
{
    ReadLayouts& read = readLayouts();
    QMutexLocker lock(&read.mutex);
    read.bySource.clear();
}

Layout loadLayout(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LayoutError(path, 0, 0, QStringLiteral("Dosya açılamadı."));
    return loadLayoutFromXml(file.readAll(), path);
}

QString layoutFilePath(const QString& reportsRoot, const QString& folder, const QString& name)
{
    // Parts separated by single dots, each with at least one character: "fis.v2" matches, while
    // "..", "a..b", ".x", an empty name and anything with a slash do not.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_\\-]+(\\.[A-Za-z0-9_\\-]+)*$"));
    // An empty result means that the folder or the name was refused, so callers must test for it
    // before loading. Whether the file exists is not checked here.
    if (!plain.match(folder).hasMatch() || !plain.match(name).hasMatch())
        return QString();
    return QDir(reportsRoot).filePath(folder + QLatin1Char('/') + name + QStringLiteral(".xml"));
}

}  // namespace nuvri::report
