// The events of a report run. Each layout has a C++ class derived from ReportHandler that
// fills the layout's controls by name as the engine raises these events.
#pragma once

#include <QVariant>

namespace nuvri::report {

class Report;
class Section;
class Group;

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
};

}  // namespace nuvri::report
