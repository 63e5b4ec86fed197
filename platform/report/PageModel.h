// The page model: what a report run produces. Each page has its paper and a list of
// positioned items in twips from the paper's top-left corner. The painter draws it, the
// collector appends it, and tests read it.
#pragma once

#include "platform/report/Layout.h"
#include "platform/report/Units.h"

#include <QByteArray>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace nuvri::report {

// What a run over a document's pages (a writer, a print) tells after each page: the pages done
// and the page count. Returning false stops the run.
using PageProgress = std::function<bool(int done, int total)>;

enum class ItemKind { Text, RichText, Line, Box, Image, Barcode, CheckBox };

struct PageItem {
    ItemKind kind = ItemKind::Text;
    QString controlName;
    QString sectionName;
    QRectF rect;  // twips on the page; for a line, from its start to its end point
    QString text;  // shown text, HTML of rich text, value of a bar code, caption of a check box
    FontSpec font;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;
    QColor foreColor = Qt::black;
    QColor backColor = Qt::transparent;
    Border border;
    int lineWidth = 15;   // twips
    Picture image;        // pictures (a file's is read where it is drawn)
    QByteArray imageData; // the picture's file bytes when it came as bytes
    ImageSizing imageSizing = ImageSizing::Zoom;
    BarcodeSymbology symbology = BarcodeSymbology::Code128;
    std::vector<int> barcodeModules;  // bar/space widths in modules
    bool showBarcodeText = false;
    bool checked = false;  // a check box is ticked
    bool pageTokens = false;  // the text holds [Page] or [Pages] still to be replaced
    // A field whose value is a number, or a text its number format prints as one: the
    // spreadsheet export writes it as a number.
    bool numberValue = false;

    // Where the text of a text item is set: its rectangle less the inset from its frame.
    QRectF textRect() const;
};

// A text item of one line (not wrapped): what pages laid out in code (a grid's print, a free
// list's pages) print their cells, headings and titles with.
PageItem textItem(const QString& controlName, const QRectF& rect, const QString& text, const FontSpec& font,
                  HAlign align, VAlign vAlign = VAlign::Middle);

struct Page {
    PaperSpec paper;
    Margins margins;
    QString reportName;
    int number = 1;  // page number as printed (restarts with groups that ask for it)
    int count = 1;   // page count of the numbering run this page belongs to
    std::vector<PageItem> items;

    QSizeF sizeTwips() const { return pageSizeTwips(paper); }
    // The first item of a control on this page, null when there is none.
    const PageItem* find(const QString& controlName) const;
    // Every item of a control on this page.
    std::vector<const PageItem*> findAll(const QString& controlName) const;
    // Texts of the text items in item order.
    QStringList texts() const;
    // The page's heading: the text printed largest (bold before plain, higher before lower),
    // among the items of the named sections only when `sections` is not empty, among the bold
    // ones only when `boldOnly`; empty when the page has no such text.
    QString heading(const QStringList& sections = {}, bool boldOnly = false) const;
};

class PageFile;

// A finished set of pages, from one report or several (the collector). Copies share their
// pages until one of them is changed (a report keeps the pages it returns, and the forms pass
// them on by value).
//
// A large document keeps only its last pages in memory: once more than residentPageLimit()
// pages are held, the items of the earlier ones go into a temporary file of the document
// (PageFile) and page(i) reads a page back when it is asked for, keeping the last few read. So
// ten thousand cards take the memory of a few dozen, however they are laid out, previewed,
// printed or written. Whole-vector access (pages()) reads every page back into memory: it is for
// small documents and tests.
class Document {
public:
    Document() = default;
    Document(const Document&) = default;
    Document& operator=(const Document&) = default;
    // A document moved from is left empty.
    Document(Document&& other) noexcept
        : m_pages(std::exchange(other.m_pages, noPages())), m_title(std::move(other.m_title)),
          m_notices(std::move(other.m_notices))
    {
    }
    Document& operator=(Document&& other) noexcept
    {
        m_pages = std::exchange(other.m_pages, noPages());
        m_title = std::move(other.m_title);
        m_notices = std::move(other.m_notices);
        return *this;
    }

    // Every page in memory (pages kept in the document's file are read back for good).
    std::vector<Page>& pages();
    const std::vector<Page>& pages() const;
    // The title of the report the pages came from (of the first one for a collector's
    // pages); empty when unknown.
    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    // The title a reader of the pages is shown (a PDF's Title): title(), else the first page's
    // bold heading; never the layout's name, which only keys margins and exports. Empty when
    // the pages hold no bold text.
    QString displayTitle() const;

    // What the run could not put on the pages as asked (a bar code whose value its symbology
    // cannot encode), in Turkish, to be told to the user with the pages.
    const QStringList& notices() const { return m_notices; }
    void addNotice(const QString& notice)
    {
        if (!m_notices.contains(notice))
            m_notices.append(notice);
    }

    int pageCount() const;
    bool isEmpty() const { return pageCount() == 0; }
    // A page with its items (read back from the document's file when it was kept there). The
    // reference stays good while no more than a dozen other kept pages are read.
    const Page& page(int index) const;
    // A page's paper and size without reading its items.
    const PaperSpec& paperOf(int index) const;
    QSizeF sizeTwipsOf(int index) const { return pageSizeTwips(paperOf(index)); }

    // Appends the other's pages and notices; its title becomes this one's when this has none.
    void append(const Document& other);
    void append(Document&& other);
    void appendPage(const Page& page);
    // The other's page `index`, as it is held there (a kept page is not read back).
    void appendPageOf(const Document& other, int index);
    // An empty page of the given paper.
    void appendBlankPage(const PaperSpec& paper, const Margins& margins = {});
    // A new last page for the report engine to fill: it stays in memory until a page after it
    // is added.
    Page& appendNewPage();
    // The paper and the report name of a page, changed without reading its items.
    void setPaperOf(int index, const PaperSpec& paper);
    void setReportNameOf(int index, const QString& name);
    // The printed number and the numbering run's count of every page, in order (the engine,
    // once all pages are known): "[Page]" and "[Pages]" in the items are replaced now, or where
    // a kept page is read back.
    void setPageNumbers(const std::vector<std::pair<int, int>>& numberAndCount);
    void clear()
    {
        m_pages = noPages();
        m_title.clear();
        m_notices.clear();
    }

    // Index of the first page at or after `from` whose texts contain `needle` (case
    // ignored by Turkish rules), -1 when none.
    int findText(const QString& needle, int from = 0) const;

    // How many pages a document holds in memory before it keeps the items of the earlier ones
    // in its file (64); tests make it smaller. 0 never keeps any.
    static int residentPageLimit();
    static void setResidentPageLimit(int pages);

    struct Pages;

private:
    void appendNotices(const QStringList& notices);
    // A page set shared with another document is copied before it is changed.
    void detach();
    // The empty page set every empty document shares.
    static const std::shared_ptr<Pages>& noPages();
    std::shared_ptr<Pages> m_pages = noPages();
    QString m_title;
    QStringList m_notices;
};

}  // namespace nuvri::report
