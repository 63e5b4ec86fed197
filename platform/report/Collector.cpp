// The collector of report pages.
#include "platform/report/Collector.h"

#include "platform/report/PagePainter.h"
#include "platform/report/Report.h"

namespace nuvri::report {

Collector::Collector(const QString& name) : m_name(name) {}

int Collector::append(Report& report)
{
    Document pages = report.run();
    const int added = pages.pageCount();
    m_document.append(std::move(pages));
    return added;
}

void Collector::append(const Document& pages)
{
    m_document.append(pages);
}

void Collector::addBlankPage(const PaperSpec& paper)
{
    m_document.appendBlankPage(paper, collectorMargins());
    m_document.pages().back().reportName = m_name;
}

Document Collector::take()
{
    Document pages = std::move(m_document);
    m_document = Document();
    return pages;
}

bool Collector::writePdf(const QString& path, QString* error) const
{
    return nuvri::report::writePdf(m_document, path, error);
}

}  // namespace nuvri::report
