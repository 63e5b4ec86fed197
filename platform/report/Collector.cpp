// The collector of report pages.
#include "platform/report/Collector.h"

#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"

namespace nuvri::report {

// Gathers the pages of several reports into one document, on their own paper or on the
// collector's. A report is run first and its pages are moved to the end of the collection; a
// document given by const reference is copied page by page. The result is handed over whole or
// written as a PDF.
Collector::Collector(const QString& name) : m_name(name) {}

int Collector::append(Report& report, Placement placement)
{
    Document pages = report.run();
    // Counted before the move, which may leave the document without pages.
    const int added = pages.pageCount();
    append(std::move(pages), placement);
    return added;
}

void Collector::append(Document&& pages, Placement placement)
{
    if (placement == Placement::OntoCollectorPaper) {
        for (int i = 0; i < pages.pageCount(); ++i)
            pages.setPaperOf(i, m_paper);
    }
    m_document.append(std::move(pages));
}

void Collector::append(const Document& pages, Placement placement)
{
    // The first title that is not empty stays; later documents do not replace it.
    if (m_document.title().isEmpty())
        m_document.setTitle(pages.title());
    for (int i = 0; i < pages.pageCount(); ++i) {
        m_document.appendPageOf(pages, i);
        if (placement == Placement::OntoCollectorPaper)
            m_document.setPaperOf(m_document.pageCount() - 1, m_paper);
    }
}

void Collector::addBlankPage()
{
    addBlankPage(m_paper);
}

void Collector::addBlankPage(const PaperSpec& paper)
{
    m_document.appendBlankPage(paper, collectorMargins());
    m_document.setReportNameOf(m_document.pageCount() - 1, m_name);
}

Document Collector::take()
{
    Document pages = std::move(m_document);
    // A moved-from document has no promised content, so a new one makes the collector empty.
    m_document = Document();
    return pages;
}

bool Collector::writePdf(const QString& path, QString* error) const
{
    return nuvri::report::writePdf(m_document, path, error);
}

}  // namespace nuvri::report
