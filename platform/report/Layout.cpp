// The layout model: sections, groups and controls.
#include "platform/report/Layout.h"

namespace nuvri::report {

// Builds, copies and searches the tree of a report layout. The layout owns five fixed sections and
// its groups, a group owns its header and footer, and a section owns its controls; pointers and
// references given out stay owned by that tree. Cloning goes down the same tree, so changes to a
// copy's controls leave the source alone. Lookups by name ignore case, and the search for a
// control across the whole layout keeps an index that it rebuilds on a miss.
QString defaultFontFamily()
{
    return QStringLiteral("DejaVu Sans");
}

Control::Control(ControlKind kind, const QString& name, const QRect& rectTwips)
    : m_kind(kind), m_name(name), m_rect(rectTwips)
{
    m_expandTokens = (kind == ControlKind::Label);
    if (kind == ControlKind::Box || kind == ControlKind::Line)
        m_wordWrap = false;
}

// Dropping the other source leaves picture() just one to read, and resetting the flag makes it
// build anew on its next call. Until then the old picture stays in the member.
void Control::setImageData(const QByteArray& bytes)
{
    m_imageData = bytes;
    m_imageFile.clear();
    m_pictureMade = false;
}

void Control::setImageFile(const QString& path)
{
    m_imageFile = path;
    m_imageData.clear();
    m_pictureMade = false;
}

void Control::clearImage()
{
    m_imageData.clear();
    m_imageFile.clear();
    m_picture = Picture();
    // Marked as made because the null picture just stored is already the answer.
    m_pictureMade = true;
}

Picture Control::picture() const
{
    if (!m_pictureMade) {
        // Set before loading, so a source that yields no picture is not tried again on each call;
        // setting the image anew starts another attempt.
        m_pictureMade = true;
        if (!m_imageData.isEmpty())
            m_picture = Picture::fromData(m_imageData);
        else if (!m_imageFile.isEmpty())
            m_picture = Picture::fromFile(m_imageFile);
        else
            m_picture = Picture();
    }
    return m_picture;
}

QImage Control::image() const
{
    return picture().toImage();
}

// The copy constructor takes over all members, the picture already made included, so a new field
// needs no line here, unlike in the clones of sections, groups and layouts.
std::unique_ptr<Control> Control::clone() const
{
    return std::make_unique<Control>(*this);
}

Section::Section(SectionKind kind, const QString& name, int heightTwips)
    : m_kind(kind), m_name(name), m_height(heightTwips)
{
}

Control& Section::add(ControlKind kind, const QString& name, const QRect& rectTwips)
{
    return add(std::make_unique<Control>(kind, name, rectTwips));
}

// The control must not be null. The list holds pointers, so the reference returned stays valid
// when more controls are added.
Control& Section::add(std::unique_ptr<Control> control)
{
    m_controls.push_back(std::move(control));
    return *m_controls.back();
}

Control* Section::control(const QString& name) const
{
    for (const auto& c : m_controls) {
        if (c->name().compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    }
    return nullptr;
}

// Copied field by field, since the owned controls cannot be copied with the section; a new field
// has to be added here or clones lose it.
std::unique_ptr<Section> Section::clone() const
{
    auto copy = std::make_unique<Section>(m_kind, m_name, m_height);
    copy->m_newPageBefore = m_newPageBefore;
    copy->m_newPageAfter = m_newPageAfter;
    copy->m_keepTogether = m_keepTogether;
    copy->m_visible = m_visible;
    copy->m_canGrow = m_canGrow;
    copy->m_canShrink = m_canShrink;
    copy->m_backColor = m_backColor;
    copy->m_columnCount = m_columnCount;
    copy->m_columnSpacing = m_columnSpacing;
    for (const auto& c : m_controls)
        copy->m_controls.push_back(c->clone());
    return copy;
}

// The two sections need different names for Layout::section to tell them apart: a group "Class"
// has the header "Class" and the footer "ClassFooter".
Group::Group(const QString& name)
    : m_name(name),
      m_header(std::make_unique<Section>(SectionKind::GroupHeader, name)),
      m_footer(std::make_unique<Section>(SectionKind::GroupFooter, name + QStringLiteral("Footer")))
{
}

std::unique_ptr<Group> Group::clone() const
{
    auto copy = std::make_unique<Group>(m_name);
    copy->m_field = m_field;
    // Replaces the sections the constructor made, so names and settings changed since then are
    // carried over too.
    copy->m_header = m_header->clone();
    copy->m_footer = m_footer->clone();
    copy->m_newPageBefore = m_newPageBefore;
    copy->m_newPageAfter = m_newPageAfter;
    copy->m_resetPageNumber = m_resetPageNumber;
    copy->m_keepTogether = m_keepTogether;
    copy->m_repeatHeader = m_repeatHeader;
    return copy;
}

Layout::Layout(const QString& name)
    : m_name(name),
      m_reportHeader(std::make_unique<Section>(SectionKind::ReportHeader, QStringLiteral("ReportHeader"))),
      m_pageHeader(std::make_unique<Section>(SectionKind::PageHeader, QStringLiteral("PageHeader"))),
      m_detail(std::make_unique<Section>(SectionKind::Detail, QStringLiteral("Detail"))),
      m_pageFooter(std::make_unique<Section>(SectionKind::PageFooter, QStringLiteral("PageFooter"))),
      m_reportFooter(std::make_unique<Section>(SectionKind::ReportFooter, QStringLiteral("ReportFooter")))
{
}

// The sections and controls stay where they are on the heap, so pointers to them remain valid. The
// layout moved from has no sections left, and its section accessors must not be used.
Layout::Layout(Layout&&) noexcept = default;
Layout& Layout::operator=(Layout&&) noexcept = default;
Layout::~Layout() = default;

Group& Layout::addGroup(const QString& name)
{
    m_groups.push_back(std::make_unique<Group>(name));
    return *m_groups.back();
}

Group* Layout::group(const QString& name) const
{
    for (const auto& g : m_groups) {
        if (g->name().compare(name, Qt::CaseInsensitive) == 0)
            return g.get();
    }
    return nullptr;
}

// With an outer group A and an inner group B the middle part is A header, B header, detail, B
// footer, A footer, which is why the footers are walked backwards.
std::vector<Section*> Layout::sections() const
{
    std::vector<Section*> list{m_reportHeader.get(), m_pageHeader.get()};
    for (const auto& g : m_groups)
        list.push_back(&g->header());
    list.push_back(m_detail.get());
    for (auto it = m_groups.rbegin(); it != m_groups.rend(); ++it)
        list.push_back(&(*it)->footer());
    list.push_back(m_pageFooter.get());
    list.push_back(m_reportFooter.get());
    return list;
}

Section* Layout::section(const QString& name) const
{
    for (Section* s : sections()) {
        if (s->name().compare(name, Qt::CaseInsensitive) == 0)
            return s;
    }
    return nullptr;
}

// Tries the name as written, then its case-folded form, and only then rebuilds both indexes. A
// name the layout does not have therefore costs a walk over all controls on each call.
Control* Layout::control(const QString& name) const
{
    if (Control* c = m_exactIndex.value(name))
        return c;
    const QString key = name.toCaseFolded();
    if (Control* c = m_index.value(key))
        return c;
    // Controls may have been added since the index was built. Walking backwards lets the
    // first control of a name in print order win.
    m_index.clear();
    const std::vector<Section*> all = sections();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        const auto& list = (*it)->controls();
        // Inserting an existing key replaces its value, so the control inserted last, the first in
        // print order, is the one kept.
        for (auto c = list.rbegin(); c != list.rend(); ++c)
            m_index.insert((*c)->name().toCaseFolded(), c->get());
    }
    m_exactIndex.clear();
    for (Section* s : all) {
        // Takes the control from the folded index instead of this one, so that "Total" and "TOTAL"
        // lead to the same control whichever way they are asked for.
        for (const auto& c : s->controls())
            m_exactIndex.insert(c->name(), m_index.value(c->name().toCaseFolded()));
    }
    return m_index.value(key);
}

// The indexes are left out, because they point to the controls of the source; the copy fills its
// own at the first lookup.
Layout Layout::clone() const
{
    Layout copy(m_name);
    copy.m_title = m_title;
    copy.m_sourceFile = m_sourceFile;
    copy.m_textFamily = m_textFamily;
    copy.m_slotTexts = m_slotTexts;
    copy.m_paper = m_paper;
    copy.m_margins = m_margins;
    copy.m_printWhenEmpty = m_printWhenEmpty;
    copy.m_reportHeader = m_reportHeader->clone();
    copy.m_pageHeader = m_pageHeader->clone();
    copy.m_detail = m_detail->clone();
    copy.m_pageFooter = m_pageFooter->clone();
    copy.m_reportFooter = m_reportFooter->clone();
    for (const auto& g : m_groups)
        copy.m_groups.push_back(g->clone());
    return copy;
}

}  // namespace nuvri::report
