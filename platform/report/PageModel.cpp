// The page model.
#include "platform/report/PageModel.h"

#include "platform/report/PageFile.h"
#include "platform/report/TextMetrics.h"

#include <QLocale>

#include <algorithm>
#include <atomic>
#include <deque>

namespace nuvri::report {

// Answers questions about one page (its items by control, its texts, its heading) and manages the
// page set behind a document. Copies of a document share one set; detach gives a document its own
// before pages are changed or added to existing ones. Added pages go through push and then
// keepEarlier, which moves the items of earlier pages into a temporary file once the limit is
// passed. page() brings them back through load, which in turn releases the oldest page read back.
// Paper, names and numbers stay in memory throughout, so they can be read or changed without the
// file.
QRectF PageItem::textRect() const
{
    const QRectF inner = rect.normalized().marginsRemoved(textInset(border));
    return inner.isValid() ? inner : rect.normalized();
}

PageItem textItem(const QString& controlName, const QRectF& rect, const QString& text, const FontSpec& font,
                  HAlign align, VAlign vAlign)
{
    PageItem item;
    item.kind = ItemKind::Text;
    item.controlName = controlName;
    item.rect = rect;
    item.text = text;
    item.font = font;
    item.hAlign = align;
    item.vAlign = vAlign;
    // A PageItem wraps by default, so this has to be switched off for a one-line text.
    item.wordWrap = false;
    return item;
}

// Gives the first match in item order, ignoring case. The pointer leads into the page's own items,
// so it dies when they are changed or when a kept page's items are released.
const PageItem* Page::find(const QString& controlName) const
{
    for (const PageItem& item : items) {
        if (item.controlName.compare(controlName, Qt::CaseInsensitive) == 0)
            return &item;
    }
    return nullptr;
}

// The pointers have the same short life as the one find returns.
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

// Keeps the best candidate in one pass: larger size wins, then bold, then the smaller top. Of a
// plain 14, a bold 14 and a bold 12 the bold 14 is taken. The comparisons are strict, so on a full
// tie the earlier item stays.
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

// ---- The pages of a document, in memory or kept in its file.

namespace {

// How many kept pages stay read back at a time.
constexpr size_t kReadBack = 12;

// A local static exists from its first use, so the limit can be asked for during start-up of other
// static objects too.
std::atomic<int>& residentLimit()
{
    static std::atomic<int> limit{64};
    return limit;
}

// With number 3 and count 12, "[Page] / [Pages]" becomes "3 / 12". The closing bracket keeps
// "[Page]" from matching inside "[Pages]". The flag is cleared because the tokens are gone from
// the text afterwards.
void replacePageTokens(Page& page)
{
    const QString number = QString::number(page.number);
    const QString count = QString::number(page.count);
    for (PageItem& item : page.items) {
        if (!item.pageTokens)
            continue;
        item.text.replace(QLatin1String("[Pages]"), count);
        item.text.replace(QLatin1String("[Page]"), number);
        item.pageTokens = false;
    }
}

void release(std::vector<PageItem>& items)
{
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity, and
    // keeping pages in a file would save far less.
    std::vector<PageItem>().swap(items);
}

} // namespace

// Where a kept page's items lie, and whether they are read back now.
struct KeptPage {
    std::shared_ptr<PageFile> file; // null: the page is in memory
    qint64 offset = 0;
    qint32 length = 0;
    bool loaded = false;
    bool numbered = false; // its number and count are final: its page tokens are replaced when read
};

// pages and kept run in parallel, so an index means the same page in both. A page whose items were
// read back by load is listed in readBack, which is what lets it be released later.
struct Document::Pages {
    std::vector<Page>
        pages; // a kept page holds its paper, names and numbers, its items only while read back
    std::vector<KeptPage> kept;     // one per page
    std::deque<int> readBack;       // the kept pages read back, the oldest first
    std::shared_ptr<PageFile> file; // where this set keeps its pages, made when first needed
    bool noFile = false;            // none could be made or written: every page stays in memory
    int inMemoryFrom = 0;           // the pages before it are kept (or could not be)

    void push(Page page, KeptPage k)
    {
        // A page read back in another set is not in this set's readBack and would never be
        // released here. Its items are dropped, as they can be read from the file again.
        if (k.file && k.loaded) {
            k.loaded = false;
            release(page.items);
        }
        pages.push_back(std::move(page));
        kept.push_back(std::move(k));
    }

    // Reads a kept page back; the oldest page read back goes out of memory again.
    void load(size_t i)
    {
        KeptPage& k = kept[i];
        Page& p = pages[i];
        if (!k.file->load(k.offset, k.length, p.items)) {
            qWarning("Sayfa %d geçici dosyasından okunamadı.", static_cast<int>(i) + 1);
            // A failed read may leave some items behind. The page is shown empty instead, and
            // counts as loaded, so the read is not tried again until the page has been released.
            p.items.clear();
        }
        // The file still holds the tokens as they were when the page was stored, so they are
        // replaced after each read.
        if (k.numbered)
            replacePageTokens(p);
        k.loaded = true;
        readBack.push_back(static_cast<int>(i));
        // The order is that of reading, not of last use. After pages 0 to 11, reading page 12
        // makes thirteen entries and releases page 0, even if page 0 was asked for again in
        // between.
        while (readBack.size() > kReadBack) {
            const auto j = static_cast<size_t>(readBack.front());
            readBack.pop_front();
            if (kept[j].file && kept[j].loaded) {
                kept[j].loaded = false;
                release(pages[j].items);
            }
        }
    }

    // Past the limit, the items of every page but the last go into the file.
    void keepEarlier()
    {
        const int limit = residentLimit().load();
        const int n = static_cast<int>(pages.size());
        // With a limit of 64, the 65th page sends pages 0 to 63 to the file and sets inMemoryFrom
        // to 64. The next move comes at 129 pages, so the work is done in blocks and not at each
        // append.
        if (limit <= 0 || noFile || n - inMemoryFrom <= limit)
            return;
        if (!file)
            file = PageFile::create();
        if (!file) {
            noFile = true;
            return;
        }
        // The last page is left out because appendNewPage hands out a reference to it for filling.
        for (int i = inMemoryFrom; i < n - 1; ++i) {
            KeptPage& k = kept[static_cast<size_t>(i)];
            // Pages taken over from another document may already lie in that document's file; they
            // stay there.
            if (k.file)
                continue;
            if (!file->store(pages[static_cast<size_t>(i)].items, k.offset, k.length)) {
                // Pages stored before the failure stay kept, while this one and those after it
                // still have their items, since release comes after a successful store.
                noFile = true;
                return;
            }
            k.file = file;
            k.loaded = false;
            release(pages[static_cast<size_t>(i)].items);
        }
        inMemoryFrom = n - 1;
    }

    // Every page back in memory for good.
    void loadAll()
    {
        for (size_t i = 0; i < pages.size(); ++i) {
            if (kept[i].file && !kept[i].loaded)
                load(i);
            // Resetting the entry at once also protects the page: when a later load pops it from
            // readBack, it finds no file and leaves the items alone.
            kept[i] = KeptPage{};
        }
        readBack.clear();
        inMemoryFrom = 0;
    }
};

int Document::residentPageLimit()
{
    return residentLimit().load();
}

// A new limit moves nothing by itself; it counts from the next time keepEarlier runs.
void Document::setResidentPageLimit(int pages)
{
    residentLimit().store(pages);
}

// The static holds a reference of its own, so an empty document's use count is at least two and
// detach always copies before a page is added. The common empty set therefore stays empty.
const std::shared_ptr<Document::Pages>& Document::noPages()
{
    static const auto none = std::make_shared<Pages>();
    return none;
}

void Document::detach()
{
    // The copy shares the temporary file with the original, so kept pages are not written a second
    // time.
    if (m_pages.use_count() > 1)
        m_pages = std::make_shared<Pages>(*m_pages);
}

std::vector<Page>& Document::pages()
{
    detach();
    m_pages->loadAll();
    return m_pages->pages;
}

const std::vector<Page>& Document::pages() const
{
    m_pages->loadAll();
    return m_pages->pages;
}

int Document::pageCount() const
{
    return static_cast<int>(m_pages->pages.size());
}

const Page& Document::page(int index) const
{
    Pages& s = *m_pages;
    const auto i = static_cast<size_t>(index);
    // at() throws for an index out of range, a negative one included, before kept is indexed
    // unchecked. The read below changes the set in place although the method is const, and copies
    // sharing the set see the page loaded too.
    const Page& p = s.pages.at(i);
    if (s.kept[i].file && !s.kept[i].loaded)
        s.load(i);
    return p;
}

const PaperSpec& Document::paperOf(int index) const
{
    return m_pages->pages.at(static_cast<size_t>(index)).paper;
}

QString Document::displayTitle() const
{
    if (!m_title.trimmed().isEmpty())
        return m_title.trimmed();
    // page(0) would throw on a document without pages, hence the check.
    return isEmpty() ? QString() : page(0).heading({}, true);
}

void Document::appendNotices(const QStringList& notices)
{
    for (const QString& n : notices)
        addNotice(n);
}

void Document::append(const Document& other)
{
    if (m_title.isEmpty())
        m_title = other.m_title;
    appendNotices(other.m_notices);
    if (isEmpty()) {
        // An empty document just shares the other's set; the copying waits until one of them is
        // changed.
        m_pages = other.m_pages;
        return;
    }
    detach();
    Pages& s = *m_pages;
    const Pages& o = *other.m_pages;
    s.pages.reserve(s.pages.size() + o.pages.size());
    s.kept.reserve(s.kept.size() + o.kept.size());
    for (size_t i = 0; i < o.pages.size(); ++i)
        s.push(o.pages[i], o.kept[i]);
    s.keepEarlier();
}

void Document::append(Document&& other)
{
    if (m_title.isEmpty())
        m_title = other.m_title;
    appendNotices(other.m_notices);
    // Moving pages out of a set that others still share would empty their pages too, so it is
    // copied instead.
    if (other.m_pages.use_count() > 1) {
        append(static_cast<const Document&>(other));
        other.clear();
        return;
    }
    if (isEmpty()) {
        std::swap(m_pages, other.m_pages);
        other.clear();
        m_pages->keepEarlier();
        return;
    }
    detach();
    Pages& s = *m_pages;
    Pages& o = *other.m_pages;
    // Grows as push_back grows, so that appending page by page stays linear.
    const size_t needed = s.pages.size() + o.pages.size();
    // With 64 pages in a capacity of 64, appending one page reserves 128 and not 65.
    if (needed > s.pages.capacity()) {
        s.pages.reserve(std::max(needed, 2 * s.pages.capacity()));
        s.kept.reserve(s.pages.capacity());
    }
    for (size_t i = 0; i < o.pages.size(); ++i)
        s.push(std::move(o.pages[i]), std::move(o.kept[i]));
    other.clear();
    s.keepEarlier();
}

void Document::appendPage(const Page& page)
{
    detach();
    m_pages->push(page, KeptPage{});
    m_pages->keepEarlier();
}

void Document::appendPageOf(const Document& other, int index)
{
    const auto i = static_cast<size_t>(index);
    const Pages& o = *other.m_pages;
    const Page& p = o.pages.at(i);
    // The copied entry shares ownership of the file, so the page stays readable after the other
    // document is gone.
    KeptPage k = o.kept[i];
    detach();
    if (k.file) {
        // The header of the page, its items left where they are kept.
        Page header;
        header.paper = p.paper;
        header.margins = p.margins;
        header.reportName = p.reportName;
        // The number and count must come along, because load uses them to replace the page's
        // tokens.
        header.number = p.number;
        header.count = p.count;
        k.loaded = false;
        m_pages->push(std::move(header), std::move(k));
    } else {
        m_pages->push(p, KeptPage{});
    }
    m_pages->keepEarlier();
}

void Document::appendBlankPage(const PaperSpec& paper, const Margins& margins)
{
    Page page;
    page.paper = paper;
    page.margins = margins;
    detach();
    m_pages->push(std::move(page), KeptPage{});
    m_pages->keepEarlier();
}

// The reference holds until another page is added, which may move the vector's storage or send
// this page's items to the file. The page must be filled by then.
Page& Document::appendNewPage()
{
    detach();
    m_pages->push(Page(), KeptPage{});
    m_pages->keepEarlier();
    return m_pages->pages.back();
}

void Document::setPaperOf(int index, const PaperSpec& paper)
{
    detach();
    m_pages->pages.at(static_cast<size_t>(index)).paper = paper;
}

void Document::setReportNameOf(int index, const QString& name)
{
    detach();
    m_pages->pages.at(static_cast<size_t>(index)).reportName = name;
}

void Document::setPageNumbers(const std::vector<std::pair<int, int>>& numberAndCount)
{
    detach();
    Pages& s = *m_pages;
    // The shorter list ends the loop; pages beyond it keep the numbers they had.
    for (size_t i = 0; i < s.pages.size() && i < numberAndCount.size(); ++i) {
        Page& p = s.pages[i];
        p.number = numberAndCount[i].first;
        p.count = numberAndCount[i].second;
        KeptPage& k = s.kept[i];
        // The stored items are not rewritten; the mark makes load replace the tokens. A page in
        // memory gets its final text now, so it needs no mark if it is stored later.
        if (k.file)
            k.numbered = true;
        if (!k.file || k.loaded)
            replacePageTokens(p);
    }
}

int Document::findText(const QString& needle, int from) const
{
    if (needle.isEmpty())
        return -1;
    // Turkish case rules: "i" pairs with "İ" and "ı" with "I".
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const QString wanted = turkish.toLower(needle);
    // A negative start counts as 0. Going through page() keeps the search of a large document
    // within the read-back limit, where pages() would load it whole.
    for (int i = std::max(0, from); i < pageCount(); ++i) {
        for (const PageItem& item : page(i).items) {
            if ((item.kind == ItemKind::Text || item.kind == ItemKind::Barcode ||
                 item.kind == ItemKind::CheckBox) &&
                turkish.toLower(item.text).contains(wanted))
                return i;
        }
    }
    return -1;
}

}  // namespace nuvri::report
