// The page model.
#include "platform/report/PageModel.h"

#include "platform/report/TextMetrics.h"

#include <QLocale>

#include <algorithm>

namespace nuvri::report {

QRectF PageItem::textRect() const
{
    const QRectF inner = rect.normalized().marginsRemoved(textInset(border));
    return inner.isValid() ? inner : rect.normalized();
}

const PageItem* Page::find(const QString& controlName) const
{
    for (const PageItem& item : items) {
        if (item.controlName.compare(controlName, Qt::CaseInsensitive) == 0)
            return &item;
    }
    return nullptr;
}

std::vector<const PageItem*> Page::findAll(const QString& controlName) const
{
    std::vector<const PageItem*> found;
    for (const PageItem& item : items) {
        if (item.controlName.compare(controlName, Qt::CaseInsensitive) == 0)
            found.push_back(&item);
    }
    return found;
}

QStringList Page::texts() const
{
    QStringList list;
    for (const PageItem& item : items) {
        if (item.kind == ItemKind::Text)
            list << item.text;
    }
    return list;
}

QString Page::heading(const QStringList& sections, bool boldOnly) const
{
    const PageItem* heading = nullptr;
    for (const PageItem& item : items) {
        if (item.kind != ItemKind::Text || item.text.trimmed().isEmpty() || (boldOnly && !item.font.bold)
            || (!sections.isEmpty() && !sections.contains(item.sectionName)))
            continue;
        if (!heading || item.font.size > heading->font.size
            || (item.font.size == heading->font.size
                && ((item.font.bold && !heading->font.bold)
                    || (item.font.bold == heading->font.bold && item.rect.top() < heading->rect.top()))))
            heading = &item;
    }
    return heading ? heading->text.simplified() : QString();
}

QString Document::displayTitle() const
{
    if (!m_title.trimmed().isEmpty())
        return m_title.trimmed();
    return m_pages->empty() ? QString() : m_pages->front().heading({}, true);
}

void Document::appendNotices(const QStringList& notices)
{
    for (const QString& n : notices)
        addNotice(n);
}

const std::shared_ptr<std::vector<Page>>& Document::noPages()
{
    static const auto none = std::make_shared<std::vector<Page>>();
    return none;
}

void Document::append(const Document& other)
{
    if (m_title.isEmpty())
        m_title = other.m_title;
    appendNotices(other.m_notices);
    if (m_pages->empty()) {
        m_pages = other.m_pages;
        return;
    }
    detach();
    m_pages->insert(m_pages->end(), other.m_pages->begin(), other.m_pages->end());
}

void Document::append(Document&& other)
{
    if (m_title.isEmpty())
        m_title = other.m_title;
    appendNotices(other.m_notices);
    if (other.m_pages.use_count() > 1) {
        append(static_cast<const Document&>(other));
        other.clear();
        return;
    }
    if (m_pages->empty()) {
        std::swap(m_pages, other.m_pages);
        other.clear();
        return;
    }
    detach();
    // Grows as push_back grows, so that appending page by page stays linear.
    const size_t needed = m_pages->size() + other.m_pages->size();
    if (needed > m_pages->capacity())
        m_pages->reserve(std::max(needed, 2 * m_pages->capacity()));
    for (Page& p : *other.m_pages)
        m_pages->push_back(std::move(p));
    other.clear();
}

void Document::appendPage(const Page& page)
{
    detach();
    m_pages->push_back(page);
}

void Document::appendBlankPage(const PaperSpec& paper, const Margins& margins)
{
    Page page;
    page.paper = paper;
    page.margins = margins;
    detach();
    m_pages->push_back(std::move(page));
}

int Document::findText(const QString& needle, int from) const
{
    if (needle.isEmpty())
        return -1;
    // Turkish case rules: "i" pairs with "İ" and "ı" with "I".
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const QString wanted = turkish.toLower(needle);
    for (int i = std::max(0, from); i < pageCount(); ++i) {
        for (const PageItem& item : (*m_pages)[static_cast<size_t>(i)].items) {
            if ((item.kind == ItemKind::Text || item.kind == ItemKind::Barcode || item.kind == ItemKind::CheckBox)
                && turkish.toLower(item.text).contains(wanted))
                return i;
        }
    }
    return -1;
}

}  // namespace nuvri::report
