// The events of a report run. Each layout has a C++ class derived from ReportHandler that
// fills the layout's controls by name as the engine raises these events.
#pragma once

#include <QVariant>

namespace nuvri::report {

class Report;
class Section;
class Group;
class PreviewWindow;

class ReportHandler {
public:
    virtual ~ReportHandler();

    // Once, before anything else: page set-up, fields of the report's own.
    virtual void initialize(Report& report) {}
    // Before the first record: counters, heading texts.
    virtual void reportStart(Report& report) {}
    // One call per record. Returns true at the end of the data (the record of that call is
    // not printed). The default reads the report's row source; without one, the report
    // has exactly one record.
    virtual bool fetchData(Report& report);
    // The key of a group for the current record; the default is the value of the group's
    // field (or one key for the whole report when the group has no field).
    virtual QVariant groupKey(Report& report, const Group& group);
    // Before a section is fitted onto the page: texts, visibility, heights may change.
    virtual void format(Report& report, Section& section) {}
    // After the section has its place on the page, just before its items are taken.
    virtual void beforePrint(Report& report, Section& section) {}
    virtual void afterPrint(Report& report, Section& section) {}
    virtual void pageStart(Report& report) {}
    virtual void pageEnd(Report& report) {}
    // After the last page is built.
    virtual void reportEnd(Report& report) {}

    // How many records the run will print, where the handler knows it before the run (the ticked
    // rows of a grid); -1 where it does not. A long run's progress counts against it.
    virtual int recordCount(Report& report) { return -1; }

    // The report's preview, once the program's common set-up of its toolbar is done: a layout
    // adds tools of its own here (PreviewWindow::addCustomTool, such as a "Mail" tool), or
    // hides or disables tools.
    virtual void setUpPreview(Report& report, PreviewWindow& preview) {}
    // A click on a tool of the preview: a PreviewWindow::Tool position, or the position of a
    // tool the layout added. Return true when the handler answered the click itself (its
    // own spreadsheet export in place of "&Excel", or nothing at all for an "&Excel" that
    // does nothing); false leaves the click to the program's common handling.
    virtual bool previewToolClicked(Report& report, PreviewWindow& preview, int tool) { return false; }
};

}  // namespace nuvri::report
