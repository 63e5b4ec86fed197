// The collector: a document that reports run into without a preview of their own. Each
// report's pages are appended in order (each keeps its own paper and orientation), blank
// pages may be put in between, and the whole is shown once or written to one PDF.
#pragma once

#include "platform/report/PageModel.h"

#include <QString>

namespace nuvri::report {

class Report;

class Collector {
public:
    // The collectors' fixed margins in twips.
    static Margins collectorMargins() { return Margins{200, 500, 0, 0}; }

    explicit Collector(const QString& name = QStringLiteral("AR_BosListe"));

    const QString& name() const { return m_name; }

    // Runs the report and appends all of its pages; returns how many were added.
    int append(Report& report);
    void append(const Document& pages);
    // One empty page of the given paper.
    void addBlankPage(const PaperSpec& paper);

    int pageCount() const { return m_document.pageCount(); }
    bool isEmpty() const { return m_document.isEmpty(); }
    const Document& document() const { return m_document; }
    // Hands the pages over (to a preview) and leaves the collector empty.
    Document take();
    void clear() { m_document.clear(); }

    bool writePdf(const QString& path, QString* error = nullptr) const;

private:
    QString m_name;
    Document m_document;
};

}  // namespace nuvri::report
