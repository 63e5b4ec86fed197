// The collector: a document that reports run into without a preview of their own. Each
// report's pages are appended in order, blank pages may be put in between, and the whole is
// shown once or written to one PDF. The collector has a paper of its own (A4 portrait until
// set): a report's pages either keep their own paper and orientation, or are drawn onto new
// pages of the collector's paper, at the same place on the sheet.
#pragma once

#include "platform/report/PageModel.h"

#include <QString>

namespace nuvri::report {

class Report;

class Collector {
public:
    // How a report's pages join the collector.
    enum class Placement {
        KeepOwnPaper,        // appended as they are, each with its own paper and orientation
        OntoCollectorPaper,  // each drawn onto a new page of the collector's paper
    };

    // The collectors' fixed margins in twips.
    static Margins collectorMargins() { return Margins{200, 500, 0, 0}; }

    explicit Collector(const QString& name = QStringLiteral("AR_BosListe"));

    const QString& name() const { return m_name; }

    // The collector's paper: that of the pages it makes itself (blank pages, and pages drawn
    // onto its paper). Pages already collected keep theirs when it changes.
    const PaperSpec& paper() const { return m_paper; }
    void setPaper(const PaperSpec& paper) { m_paper = paper; }

    // Notes the collector's paper and sets it back when it goes out of scope, however the
    // scope is left (a form that sets A5 for its pages, an error half-way).
    class PaperRestorer {
    public:
        explicit PaperRestorer(Collector& collector) : m_collector(collector), m_paper(collector.paper()) {}
        ~PaperRestorer() { m_collector.setPaper(m_paper); }
        PaperRestorer(const PaperRestorer&) = delete;
        PaperRestorer& operator=(const PaperRestorer&) = delete;

    private:
        Collector& m_collector;
        PaperSpec m_paper;
    };

    // Runs the report and appends all of its pages; returns how many were added.
    int append(Report& report, Placement placement = Placement::KeepOwnPaper);
    void append(const Document& pages, Placement placement = Placement::KeepOwnPaper);
    // The same, taking the pages over instead of copying them.
    void append(Document&& pages, Placement placement = Placement::KeepOwnPaper);
    // One empty page of the collector's paper, or of the given one.
    void addBlankPage();
    void addBlankPage(const PaperSpec& paper);

    int pageCount() const { return m_document.pageCount(); }
    bool isEmpty() const { return m_document.isEmpty(); }
    const Document& document() const { return m_document; }
    // Hands the pages over (to a preview) and leaves the collector empty; its paper stays.
    Document take();
    void clear() { m_document.clear(); }

    bool writePdf(const QString& path, QString* error = nullptr) const;

private:
    QString m_name;
    PaperSpec m_paper;
    Document m_document;
};

}  // namespace nuvri::report
