// A report run: a layout, the handler of its events and its data, laid out into pages.
//
// Order of a run: initialize, reportStart; then per record fetchData, the footers of the
// groups whose key changed (innermost first, showing the previous record), the headers of
// the groups that start, the detail; after the last record the open groups' footers and
// the report footer. Every page starts with pageStart, the report header (first page
// only) and the page header, and ends with the page footer at its bottom and pageEnd.
// Each section raises format (before fitting), beforePrint and afterPrint. A report
// without any record has no page, unless its layout asks to print when empty: then its
// one page holds the headers and footers and no detail (recordNumber() stays 0).
#pragma once

#include "platform/report/Layout.h"
#include "platform/report/PageModel.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace nuvri::report {

class ReportHandler;
class RowSource;

class Report {
public:
    explicit Report(Layout layout, ReportHandler* handler = nullptr);
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    Layout& layout() { return m_layout; }
    const Layout& layout() const { return m_layout; }
    const QString& name() const { return m_layout.name(); }

    void setHandler(ReportHandler* handler) { m_handler = handler; }
    // Rows for fetchData's default; the report does not own the source.
    void setRowSource(RowSource* source) { m_source = source; }
    RowSource* rowSource() const { return m_source; }

    // Controls and sections by name (names built at run time included), null when absent.
    Control* control(const QString& name) const { return m_layout.control(name); }
    Section* section(const QString& name) const { return m_layout.section(name); }

    // The current record's fields: values the handler set, else the row source's.
    QVariant field(const QString& name) const;
    void setField(const QString& name, const QVariant& value);

    // Number of records fetched so far (1 while the first record is being printed).
    int recordNumber() const { return m_recordNumber; }
    // The page being built: its printed number (restarts with groups that ask for it) and
    // its position in the report from 1.
    int pageNumber() const { return m_pageNumber; }
    int pageIndex() const { return m_document.pageCount(); }

    // Told the records printed so far after each one; false stops the run there (cancel).
    void setProgress(std::function<bool(int records)> progress)
    {
        m_progress = std::move(progress);
    }

    // Stops the run after the current record; what was built so far is finished normally.
    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    bool isRunning() const { return m_running; }

    // Runs the report from the start and returns its pages.
    Document run();
    // The pages of the last run.
    const Document& document() const { return m_document; }

private:
    class Engine;
    friend class Engine;
    friend class ReportHandler;

    bool fetchFromSource();

    Layout m_layout;
    ReportHandler* m_handler = nullptr;
    RowSource* m_source = nullptr;
    QHash<QString, QVariant> m_fields;      // set by the handler for the current record
    QHash<QString, QVariant> m_snapshot;    // values of the record being printed
    const QHash<QString, QVariant>* m_bound = nullptr;  // previous record while footers print
    int m_recordNumber = 0;
    int m_fetchCalls = 0;
    int m_pageNumber = 0;
    bool m_cancelled = false;
    bool m_running = false;
    std::function<bool(int)> m_progress;
    Document m_document;
};

}  // namespace nuvri::report
