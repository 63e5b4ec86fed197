// The report engine: runs a layout with its handler and data into a page model.
#include "platform/report/Report.h"

#include "platform/report/Barcode.h"
#include "platform/report/NumberFormat.h"
#include "platform/report/PageArithmetic.h"
#include "platform/report/ReportHandler.h"
#include "platform/report/RowSource.h"
#include "platform/report/TextMetrics.h"
#include "platform/report/TextSlots.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <limits>
#include <optional>

namespace nuvri::report {

// Turns a layout and its records into a document of placed items. Report::run resets the counters
// and hands over to an Engine, which fetches records through the handler, opens and closes groups
// as their keys change, and sends each section through format, measure, page break and capture.
// Layout is done in unscaled design units, and toPage maps them onto the paper. Field values come
// from Report::field, which the engine points at a snapshot of the last record while closing
// groups. Page numbers are settled only after the last page has ended.
ReportHandler::~ReportHandler() = default;

// True means that the data has ended, not that a record was read; the engine's loop stops on it.
bool ReportHandler::fetchData(Report& report)
{
    return report.fetchFromSource();
}

QVariant ReportHandler::groupKey(Report& report, const Group& group)
{
    // Without a field the key is the same invalid value for each record, so under this default the
    // group stays open for the whole run.
    if (group.field().isEmpty())
        return {};
    return report.field(group.field());
}

namespace {

// The running figures of one summary. Values 4, null and 8 give sum 12, count 2 and average 6,
// because what is null or no number is left out of the count as well.
struct Accumulator {
    double sum = 0;
    double min = 0;
    double max = 0;
    long long count = 0;

    void reset() { *this = Accumulator(); }
    void add(const QVariant& v, bool countOnly)
    {
        // Counting takes whatever arrives, nulls included; accumulateDetail holds back the null
        // values of bound controls beforehand.
        if (countOnly) {
            ++count;
            return;
        }
        if (v.isNull() || !v.isValid())
            return;
        double number = 0;
        bool ok = false;
        if (v.metaType().id() == QMetaType::QString)
            ok = parseNumber(v.toString(), &number);
        else
            number = v.toDouble(&ok);
        if (!ok)
            return;
        // The first number sets both ends. Without the test on count, a lone -5 would leave the
        // maximum at the initial 0.
        if (count == 0 || number < min)
            min = number;
        if (count == 0 || number > max)
            max = number;
        sum += number;
        ++count;
    }
    // With nothing gathered, each function gives 0 rather than an invalid value, and the average
    // avoids a division by zero.
    QVariant value(SummaryFunc f) const
    {
        switch (f) {
        case SummaryFunc::Sum: return sum;
        case SummaryFunc::Count: return static_cast<double>(count);
        case SummaryFunc::Min: return count ? QVariant(min) : QVariant(0.0);
        case SummaryFunc::Max: return count ? QVariant(max) : QVariant(0.0);
        case SummaryFunc::Average: return count ? QVariant(sum / count) : QVariant(0.0);
        case SummaryFunc::None: break;
        }
        return {};
    }
};

// One control's summary with its figures. groupIndex is set only for group scope and stays -1
// otherwise.
struct SummaryEntry {
    Control* control = nullptr;
    SummaryScope scope = SummaryScope::Report;
    int groupIndex = -1;
    Accumulator acc;
};

// A line may run backwards, with a negative width or height: left 100 and width -40 cover 60 to
// 100. The far corner is computed from the width because QRect::right() is one less than left plus
// width.
QRectF normalizedLineRect(const QRect& r)
{
    return QRectF(QPointF(r.left(), r.top()), QPointF(r.left() + r.width(), r.top() + r.height())).normalized();
}

}  // namespace

// The state of one run.
class Report::Engine {
public:
    explicit Engine(Report& report) : r(report), L(report.m_layout) {}

    Document run();

private:
    // Body and GroupHeader bands may start a new page. Fixed and RepeatedHeader bands are printed
    // by beginPage itself, so they must not, or a page would begin inside the beginning of
    // another.
    enum class Role { Body, GroupHeader, RepeatedHeader, Fixed };

    // The vectors run in parallel: entry i of controls, design and geom.rects belongs to the same
    // visible control.
    struct Band {
        std::vector<Control*> controls;
        std::vector<QRectF> design;  // normalised design rectangles
        BandGeometry geom;
    };

    ReportHandler& handler() { return r.m_handler ? *r.m_handler : m_default; }
    void collectSummaries();
    QSet<QString> boundFieldNames() const;
    QHash<QString, QVariant> snapshot() const;

    void beginPage(bool restart);
    void endPage();
    void newPage(bool restart = false)
    {
        endPage();
        beginPage(restart);
    }

    void openGroup(int index);
    void closeGroup(int index);
    void emitSection(Section& s, Role role, double keepWithNext = 0);
    void emitColumnCell(Section& s);
    Band measure(Section& s);
    void capture(Section& s, const Band& band, double top, const std::vector<int>* subset, double lift,
                 double dx = 0);
    void fitToMargins();
    double bodyBottom() const;
    double columnWidth(const Section& s) const;
    QRectF toPage(const QRectF& r) const;
    QVariant controlValue(const Control& c);
    QString shownText(const Control& c);
    QString expandFieldTokens(const QString& text, bool html) const;
    void accumulateDetail();
    void finishNumbering();
    QString reportTitle() const;
    bool isNumberValue(const Control& c);

    Report& r;
    Layout& L;
    ReportHandler m_default;
    Document m_doc;
    Page* m_page = nullptr;
    // One flag for each page, true where numbering starts again at 1; finishNumbering works from
    // these.
    std::vector<bool> m_restarts;
    // Empty until the first beginPage, so no band may be emitted before a page exists.
    std::optional<PageSpace> m_space;
    double m_bodyTop = 0;  // where the body of the current page starts (below its headers)
    // Content wider than the room between the side margins is drawn smaller by this factor;
    // the engine lays out in design twips, and toPage() maps them onto the paper.
    double m_scale = 1;
    // A detail in columns: the column of the next band, and the top and height of its row.
    int m_column = 0;
    double m_rowTop = 0;
    double m_rowHeight = 0;
    // Whether the page holds more than headers. Requested page breaks look at it so that they do
    // not leave a page with headers alone.
    bool m_hasBody = false;
    // A break asked for after a section waits here until another body band comes, so a break after
    // the last one makes no empty page.
    bool m_breakPending = false;
    bool m_firstPage = true;
    std::vector<QVariant> m_keys;
    std::vector<bool> m_open;
    std::vector<SummaryEntry> m_summaries;
    // Holds positions in m_summaries, not pointers, since the vector may move its entries while it
    // grows.
    QHash<const Control*, size_t> m_summaryIndex;
    QSet<QString> m_boundNames;
    // The values of the last printed record. Report::field reads them through m_bound while
    // footers print, when the source already stands on the next record.
    QHash<QString, QVariant> m_previous;
};

// Finds the group of each group summary: first by the name it gives, then by the section it stands
// in. A summary that matches neither, such as one in the page footer with an unknown group name,
// becomes a summary of the whole report.
void Report::Engine::collectSummaries()
{
    const auto& groups = L.groups();
    auto groupOf = [&](const Section* s) {
        for (size_t i = 0; i < groups.size(); ++i) {
            if (&groups[i]->header() == s || &groups[i]->footer() == s)
                return static_cast<int>(i);
        }
        return -1;
    };
    for (Section* s : L.sections()) {
        for (const auto& c : s->controls()) {
            const Summary& sum = c->summary();
            if (sum.func == SummaryFunc::None)
                continue;
            SummaryEntry e;
            e.control = c.get();
            e.scope = sum.scope;
            if (sum.scope == SummaryScope::Group) {
                e.groupIndex = -1;
                for (size_t i = 0; i < groups.size(); ++i) {
                    // The search goes on after a match, so of several groups with the same name
                    // the last one is taken.
                    if (groups[i]->name().compare(sum.group, Qt::CaseInsensitive) == 0)
                        e.groupIndex = static_cast<int>(i);
                }
                if (e.groupIndex < 0)
                    e.groupIndex = groupOf(s);
                if (e.groupIndex < 0)
                    e.scope = SummaryScope::Report;
            }
            m_summaryIndex.insert(c.get(), m_summaries.size());
            m_summaries.push_back(e);
        }
    }
}

QSet<QString> Report::Engine::boundFieldNames() const
{
    QSet<QString> names;
    for (Section* s : L.sections()) {
        for (const auto& c : s->controls()) {
            if (!c->dataField().isEmpty())
                names.insert(c->dataField());
        }
    }
    for (const auto& g : L.groups()) {
        if (!g->field().isEmpty())
            names.insert(g->field());
    }
    return names;
}

// Keys are case-folded because Report::field looks them up that way. Values set through setField
// are copied too, even when no control is bound to them.
QHash<QString, QVariant> Report::Engine::snapshot() const
{
    QHash<QString, QVariant> values;
    for (const QString& name : m_boundNames)
        values.insert(name.toCaseFolded(), r.field(name));
    for (auto it = r.m_fields.cbegin(); it != r.m_fields.cend(); ++it)
        values.insert(it.key(), it.value());
    return values;
}

Document Report::Engine::run()
{
    ReportHandler& h = handler();
    h.initialize(r);
    // The layout is read for summaries and bound names once, after initialize has returned, so
    // controls the handler adds there are included.
    collectSummaries();
    m_boundNames = boundFieldNames();
    h.reportStart(r);

    const size_t groupCount = L.groups().size();
    m_keys.assign(groupCount, QVariant());
    m_open.assign(groupCount, false);
    bool any = false;
    // Cancelling ends only this loop: the open groups and the report footer still print for the
    // records so far.
    while (!r.m_cancelled) {
        ++r.m_fetchCalls;
        if (h.fetchData(r))
            break;
        ++r.m_recordNumber;
        std::vector<QVariant> keys(groupCount);
        for (size_t i = 0; i < groupCount; ++i)
            keys[i] = h.groupKey(r, *L.groups()[i]);
        // The first page waits for the first record, so a report without data has no pages unless
        // printWhenEmpty asks for one.
        if (!any) {
            any = true;
            beginPage(true);
            m_keys = keys;
            for (size_t i = 0; i < groupCount; ++i)
                openGroup(static_cast<int>(i));
        } else {
            // Finds the outermost group whose key changed; that group and all inside it close and
            // reopen. Going from (North, A) to (South, A) gives changed = 0, so the inner group
            // restarts too although its own key is the same.
            size_t changed = groupCount;
            for (size_t i = 0; i < groupCount; ++i) {
                if (keys[i] != m_keys[i]) {
                    changed = i;
                    break;
                }
            }
            if (changed < groupCount) {
                // The footers show the group's last record.
                r.m_bound = &m_previous;
                // Closes from the innermost outwards: with three groups and changed = 1, group 2
                // closes and then group 1.
                for (size_t i = groupCount; i-- > changed;)
                    closeGroup(static_cast<int>(i));
                // From here fields read the new record again, which the headers about to open must
                // show.
                r.m_bound = nullptr;
                m_keys = keys;
                for (size_t i = changed; i < groupCount; ++i)
                    openGroup(static_cast<int>(i));
            }
        }
        emitSection(L.detail(), Role::Body);
        // Taken after the detail has printed, so values the handler sets during the detail's
        // events reach the footers.
        m_previous = snapshot();
        if (r.m_progress && !r.m_progress(r.m_recordNumber))
            r.cancel();
    }
    if (!any && L.printWhenEmpty()) {
        // One page of headers and footers around no detail at all.
        any = true;
        beginPage(true);
        for (size_t i = 0; i < groupCount; ++i)
            openGroup(static_cast<int>(i));
    }
    if (any) {
        r.m_bound = &m_previous;
        for (size_t i = groupCount; i-- > 0;)
            closeGroup(static_cast<int>(i));
        // The snapshot belongs to the engine, which is gone once Report::run returns, so the
        // pointer must not outlast it.
        r.m_bound = nullptr;
        emitSection(L.reportFooter(), Role::Body);
        endPage();
        finishNumbering();
    }
    h.reportEnd(r);
    m_doc.setTitle(reportTitle());
    // A member is not moved on return by itself; without std::move the whole document would be
    // copied.
    return std::move(m_doc);
}

QString Report::Engine::reportTitle() const
{
    if (!L.title().trimmed().isEmpty())
        return L.title().trimmed();
    if (m_doc.isEmpty())
        return QString();
    // The heading of the first page's report or page header; a form that prints its heading
    // with each record has it in bold among the record's texts (a record's values, the names
    // and numbers of a list, are no heading: they are plain).
    const QString header = m_doc.page(0).heading({L.reportHeader().name(), L.pageHeader().name()});
    return header.isEmpty() ? m_doc.page(0).heading({}, true) : header;
}

// Starts a page and prints its headers. The order matters: the scale must be known before
// bodyBottom is asked, and the space must exist before a section is emitted. The very first page
// counts as a restart whatever the caller passes.
void Report::Engine::beginPage(bool restart)
{
    // Pages of a report draw about as many items as the one before.
    const size_t itemsBefore = m_page ? m_page->items.size() : 0;
    m_page = &m_doc.appendNewPage();
    m_page->items.reserve(itemsBefore);
    m_page->paper = L.paper();
    m_page->margins = L.margins();
    m_page->reportName = L.name();
    restart = restart || m_restarts.empty();
    m_restarts.push_back(restart);
    r.m_pageNumber = restart ? 1 : r.m_pageNumber + 1;
    m_page->number = r.m_pageNumber;
    m_hasBody = false;
    m_breakPending = false;
    m_column = 0;
    for (SummaryEntry& e : m_summaries) {
        if (e.scope == SummaryScope::Page)
            e.acc.reset();
    }
    // Worked out once, so all pages of the run share one scale.
    if (m_firstPage)
        fitToMargins();
    const Section& footer = L.pageFooter();
    const double footerHeight = footer.isVisible() ? footer.height() : 0;
    // The footer's design height is taken off the bottom beforehand, as endPage prints the footer
    // only after the body.
    m_space.emplace(L.margins().top, bodyBottom() - footerHeight);
    handler().pageStart(r);
    if (m_firstPage) {
        m_firstPage = false;
        emitSection(L.reportHeader(), Role::Fixed);
    }
    emitSection(L.pageHeader(), Role::Fixed);
    const auto& groups = L.groups();
    for (size_t i = 0; i < groups.size(); ++i) {
        if (m_open[i] && groups[i]->repeatHeader())
            emitSection(groups[i]->header(), Role::RepeatedHeader);
    }
    // Fresh pages are recognised by comparing with this position, so it is taken after the last
    // header.
    m_bodyTop = m_space->y();
}

void Report::Engine::endPage()
{
    ReportHandler& h = handler();
    Section& footer = L.pageFooter();
    h.format(r, footer);
    if (footer.isVisible() && footer.height() > 0) {
        Band band = measure(footer);
        {
            // The footer stands on the bottom margin: a height of 300 above a bottom at 15000
            // starts at 14700, and a taller one starts higher up.
            const double top = bodyBottom() - band.geom.height;
            h.beforePrint(r, footer);
            capture(footer, band, top, nullptr, 0);
            h.afterPrint(r, footer);
        }
    }
    h.pageEnd(r);
}

void Report::Engine::openGroup(int index)
{
    Group& g = *L.groups()[static_cast<size_t>(index)];
    // Groups inside this one start again with it, so their summaries are cleared too; outer groups
    // keep theirs.
    for (SummaryEntry& e : m_summaries) {
        if (e.scope == SummaryScope::Group && e.groupIndex >= index)
            e.acc.reset();
    }
    const double keep = g.keepTogether() == GroupKeepTogether::FirstDetail ? L.detail().height() : 0;
    // Formatted before the page break is decided, so the handler can still change what the
    // decision reads. emitSection leaves out its own format call for this role.
    handler().format(r, g.header());
    if (g.resetPageNumber()) {
        if (m_hasBody || m_breakPending) {
            endPage();
            beginPage(true);
        } else if (!m_restarts.empty() && !m_restarts.back()) {
            // Nothing but headers on this page yet: it becomes the group's first page.
            m_restarts.back() = true;
            // beginPage may already have numbered the page 4. The flag, the report's counter and
            // the page must change together, or the next page would go on from 4.
            r.m_pageNumber = 1;
            m_page->number = 1;
        }
    } else if (g.newPageBefore() && (m_hasBody || m_breakPending)) {
        newPage();
    }
    emitSection(g.header(), Role::GroupHeader, keep);
    // Set only after the header has printed. If it were set earlier, a header that moves to a new
    // page would be repeated by beginPage and then printed again.
    m_open[static_cast<size_t>(index)] = true;
}

void Report::Engine::closeGroup(int index)
{
    Group& g = *L.groups()[static_cast<size_t>(index)];
    // Cleared before the footer is emitted, so a footer that moves to a new page does not bring
    // its own group's header along.
    m_open[static_cast<size_t>(index)] = false;
    handler().format(r, g.footer());
    emitSection(g.footer(), Role::Body);
    if (g.newPageAfter())
        m_breakPending = true;
}

// Works out where the visible controls of a section go and how tall the band becomes, without
// drawing. Text is measured only if both the control and the section may grow.
Report::Engine::Band Report::Engine::measure(Section& s)
{
    Band band;
    std::vector<BandSlot> slots;
    const double column = s.columnCount() > 1 ? columnWidth(s) : 0;
    for (const auto& cp : s.controls()) {
        Control& c = *cp;
        if (!c.isVisible())
            continue;
        BandSlot slot;
        slot.rect = c.kind() == ControlKind::Line ? normalizedLineRect(c.rect()) : QRectF(c.rect());
        // Controls in a column are cut at its right edge. One that starts beyond the edge ends
        // with width 0 instead of a negative one.
        if (column > 0 && c.kind() != ControlKind::Line && slot.rect.right() > column)
            slot.rect.setRight(std::max(slot.rect.left(), column));
        slot.canGrow = c.canGrow()
            && (c.kind() == ControlKind::Label || c.kind() == ControlKind::Field || c.kind() == ControlKind::RichText);
        if (slot.canGrow && s.canGrow()) {
            if (c.kind() == ControlKind::RichText) {
                slot.neededHeight = richTextHeight(shownText(c), c.font(), slot.rect.width(), c.hAlign());
            } else {
                const QString text = shownText(c);
                const QMarginsF inset = textInset(c.border());
                slot.neededHeight = textHeight(text, c.font(), slot.rect.width() - inset.left() - inset.right(),
                                               c.wordWrap())
                    + inset.top() + inset.bottom();
            }
        }
        band.controls.push_back(&c);
        band.design.push_back(slot.rect);
        slots.push_back(slot);
    }
    band.geom = fitBand(slots, s.height(), s.canGrow(), s.canShrink());
    // Needs the band's final height, so it follows fitBand: controls that grow with the band are
    // stretched to its bottom.
    for (size_t i = 0; i < band.controls.size(); ++i) {
        QRectF& r = band.geom.rects[i];
        if (band.controls[i]->growsWithBand() && band.controls[i]->kind() != ControlKind::Line)
            r.setBottom(std::max(r.bottom(), band.geom.height));
    }
    return band;
}

// Formats a section, breaks the page where needed and prints it. keepWithNext is extra height that
// must fit below the band: a group header passes the detail's design height, so that it does not
// stay alone at the foot of a page.
void Report::Engine::emitSection(Section& s, Role role, double keepWithNext)
{
    ReportHandler& h = handler();
    if (role != Role::GroupHeader)  // group headers were formatted before their page break
        h.format(r, s);
    // Tested after format, as the handler may hide or show the section there.
    if (!s.isVisible())
        return;
    if (s.height() <= 0)
        return;  // a section of no height prints nothing, whatever it holds
    const bool body = role == Role::Body || role == Role::GroupHeader;
    if (s.kind() == SectionKind::Detail && s.columnCount() > 1) {
        emitColumnCell(s);
        return;
    }
    if (body)
        m_column = 0;  // any other band ends a row of columns
    // The new page clears both the pending break and m_hasBody, so the next test does not add a
    // second page for the same band.
    if (body && m_breakPending)
        newPage();
    if (body && s.newPageBefore() && m_hasBody)
        newPage();
    Band band = measure(s);
    // A band kept whole that is too tall for a fresh page prints there anyway, since another page
    // would offer no more room.
    const bool keepWhole = s.keepTogether() || keepWithNext > 0;
    // A band that may be split is split at the top of a page too: what would pass the bottom
    // margin goes on to the next page instead of off the paper.
    if (body && !m_space->fits(band.geom.height + keepWithNext)
        && (m_space->y() > m_bodyTop + 0.5 || !keepWhole)) {
        if (keepWhole) {
            newPage();
        } else {
            // Split between controls as long as the rest does not fit.
            if (s.kind() == SectionKind::Detail)
                accumulateDetail();
            // beforePrint and afterPrint run once around the whole band, however many pages its
            // parts take.
            h.beforePrint(r, s);
            std::vector<int> all(band.controls.size());
            for (size_t i = 0; i < all.size(); ++i)
                all[i] = static_cast<int>(i);
            std::vector<int> pending = all;
            std::vector<QRectF> rects = band.geom.rects;
            double height = band.geom.height;
            double lift = 0;
            // Each turn prints what fits and carries the rest over. rects keep their places in the
            // whole band, and lift is how far the rest moves up: after a split with lift 900, a
            // control at 1200 prints 300 below the top of the new page.
            while (!m_space->fits(height)) {
                std::vector<QRectF> part;
                for (int i : pending)
                    part.push_back(rects[static_cast<size_t>(i)].translated(0, -lift));
                const BandSplit split = splitBand(part, height, m_space->room());
                if (split.move.empty())
                    break;
                // Nothing fits in the room left, so a fresh page is tried once. On a page that is
                // fresh already the loop ends, or it would add pages forever.
                if (split.stay.empty()) {
                    if (m_space->y() <= m_bodyTop + 0.5)
                        break;  // not even one control fits a fresh page: print the rest as it is
                    newPage();
                    continue;
                }
                std::vector<int> stay;
                // The split numbers its parts by their place in pending, so they are turned back
                // into positions in the band.
                for (int k : split.stay)
                    stay.push_back(pending[static_cast<size_t>(k)]);
                capture(s, band, m_space->y(), &stay, lift);
                std::vector<int> moved;
                for (int k : split.move)
                    moved.push_back(pending[static_cast<size_t>(k)]);
                lift += split.lift;
                height = split.heightRest;
                pending = moved;
                newPage();
            }
            capture(s, band, m_space->y(), &pending, lift);
            m_space->advance(height);
            m_hasBody = true;
            h.afterPrint(r, s);
            if (s.newPageAfter())
                m_breakPending = true;
            return;
        }
    }
    // Comes after any page break, because beginPage clears the page summaries: added earlier, this
    // record would be lost from the total of the page it prints on.
    if (s.kind() == SectionKind::Detail)
        accumulateDetail();
    // The band is measured by now. Text changed in beforePrint is printed, but in the room
    // measured for the old text; text that must make the band grow has to be set in format.
    h.beforePrint(r, s);
    capture(s, band, m_space->y(), nullptr, 0);
    m_space->advance(band.geom.height);
    // A group header does not count as body, so an inner group that asks for a new page does not
    // part from the outer header just above it.
    if (role == Role::Body)
        m_hasBody = true;
    h.afterPrint(r, s);
    if (s.newPageAfter())
        m_breakPending = true;
}

// Prints one record as a cell and moves on to the next column. Only the first cell of a row looks
// for room and fixes the row's top; the others are placed beside it.
void Report::Engine::emitColumnCell(Section& s)
{
    ReportHandler& h = handler();
    if (m_breakPending)
        newPage();
    if (m_column == 0 && s.newPageBefore() && m_hasBody)
        newPage();
    Band band = measure(s);
    if (m_column == 0) {
        if (!m_space->fits(band.geom.height) && m_space->y() > m_bodyTop + 0.5)
            newPage();
        m_rowTop = m_space->y();
        m_rowHeight = 0;
    }
    accumulateDetail();
    h.beforePrint(r, s);
    // With columns 3000 wide and 200 apart, the third cell (m_column 2) is shifted by 6400.
    capture(s, band, m_rowTop, nullptr, 0, m_column * (columnWidth(s) + s.columnSpacing()));
    // The row takes the height of its tallest cell: cells of 300, 500 and 400 advance by 300, 200
    // and 0, together 500.
    if (band.geom.height > m_rowHeight) {
        m_space->advance(band.geom.height - m_rowHeight);
        m_rowHeight = band.geom.height;
    }
    m_hasBody = true;
    m_column = (m_column + 1) % s.columnCount();
    h.afterPrint(r, s);
    if (s.newPageAfter())
        m_breakPending = true;
}

void Report::Engine::fitToMargins()
{
    // The rightmost edge of what prints; a detail in columns fills the width by itself.
    double right = 0;
    for (const Section* s : L.sections()) {
        if (!s->isVisible() || s->height() <= 0 || s->columnCount() > 1)
            continue;
        for (const auto& c : s->controls()) {
            if (!c->isVisible())
                continue;
            const QRectF r = c->kind() == ControlKind::Line ? normalizedLineRect(c->rect()) : QRectF(c->rect());
            right = std::max(right, r.right());
        }
    }
    const double room = pageSizeTwips(L.paper()).width() - L.margins().left - L.margins().right;
    // Shrinks but does not enlarge: a room of 9000 for content reaching 10000 gives 0.9, and
    // narrower content keeps 1. The half unit keeps rounding from scaling a layout that fits.
    m_scale = (room > 0 && right > room + 0.5) ? room / right : 1.0;
}

// The bottom in design units. At scale 0.9 a printable height of 13500 holds 15000 units, which
// toPage brings back to 13500.
double Report::Engine::bodyBottom() const
{
    const Margins& m = L.margins();
    return m.top + (pageSizeTwips(L.paper()).height() - m.top - m.bottom) / m_scale;
}

double Report::Engine::columnWidth(const Section& s) const
{
    const Margins& m = L.margins();
    const double printable = (pageSizeTwips(L.paper()).width() - m.left - m.right) / m_scale;
    const int n = s.columnCount();
    // A width of 9400 with three columns 200 apart gives (9400 - 400) / 3 = 3000. The lower limit
    // keeps the width positive when the gaps use up the page.
    return std::max(1.0, (printable - (n - 1) * s.columnSpacing()) / n);
}

// Band positions include the top margin but not the left one, so only the part below the margin is
// scaled. With scale 0.9 and margins left 800 and top 1000, the point (500, 2000) lands at (1250,
// 1900).
QRectF Report::Engine::toPage(const QRectF& r) const
{
    const double left = L.margins().left;
    const double top = L.margins().top;
    return QRectF(left + r.left() * m_scale, top + (r.top() - top) * m_scale, r.width() * m_scale,
                  r.height() * m_scale);
}

// Must run once for each detail record; the whole, split and column paths each call it on their
// own.
void Report::Engine::accumulateDetail()
{
    for (SummaryEntry& e : m_summaries) {
        const Control& c = *e.control;
        const bool countOnly = c.summary().func == SummaryFunc::Count;
        if (c.dataField().isEmpty()) {
            // An unbound summary adds the value the handler gave the control.
            e.acc.add(c.value(), countOnly);
            continue;
        }
        const QVariant v = r.field(c.dataField());
        if (!countOnly || !v.isNull())
            e.acc.add(v, countOnly);
    }
}

// A summary field shows what has been gathered up to now. In a detail that is a running total
// including the record itself, while a header that prints before its records does not know their
// total.
QVariant Report::Engine::controlValue(const Control& c)
{
    if (c.kind() == ControlKind::Field) {
        const auto it = m_summaryIndex.constFind(&c);
        if (it != m_summaryIndex.cend())
            return m_summaries[*it].acc.value(c.summary().func);
        if (!c.dataField().isEmpty())
            return r.field(c.dataField());
    }
    return c.value();
}

QString Report::Engine::shownText(const Control& c)
{
    switch (c.kind()) {
    case ControlKind::Field:
        return formatValue(controlValue(c), c.format(), c.zeroEmpty());
    case ControlKind::Label:
        return fillTextSlots(expandFieldTokens(c.text(), false), c, L.slotTexts());
    case ControlKind::RichText:
        return fillTextSlots(expandFieldTokens(c.text(), true), c, L.slotTexts());
    default:
        return c.text();
    }
}

bool Report::Engine::isNumberValue(const Control& c)
{
    const QVariant v = controlValue(c);
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    // Text counts as a number only if the control has a format, so a plain code such as "00123"
    // stays text.
    case QMetaType::QString: {
        double number = 0;
        return !c.format().isEmpty() && parseNumber(v.toString(), &number);
    }
    default:
        return false;
    }
}

QString Report::Engine::expandFieldTokens(const QString& text, bool html) const
{
    if (!text.contains(QLatin1String("{{")))
        return text;
    // Compiled once. Spaces inside the braces are ignored, so "{{ customer.name }}" reads the
    // field customer.name, and the Unicode option admits letters beyond ASCII in names.
    static const QRegularExpression token(QStringLiteral("\\{\\{\\s*([\\w.]+)\\s*\\}\\}"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    QString out;
    qsizetype from = 0;
    // Matches are found in the original text, so braces inside an inserted value are not expanded
    // again. "No: {{id}}/A" adds "No: ", then the value, and the tail "/A" after the loop.
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        const QString value = formatValue(r.field(m.captured(1)), QString());
        // Rich text is markup, so a value such as "a<b" is escaped to print as it stands.
        out += html ? value.toHtmlEscaped() : value;
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

// Turns measured controls into items on the current page. subset names the positions to print,
// null meaning the whole band; top and lift place them down the page and dx moves them to their
// column.
void Report::Engine::capture(Section& s, const Band& band, double top, const std::vector<int>* subset, double lift,
                             double dx)
{
    const size_t n = subset ? subset->size() : band.controls.size();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = subset ? static_cast<size_t>((*subset)[k]) : k;
        const Control& c = *band.controls[i];
        const QRectF& placed = band.geom.rects[i];
        PageItem item;
        item.controlName = c.name();
        item.sectionName = s.name();
        item.rect = toPage(placed.translated(dx, top - lift));
        item.font = c.font();
        item.hAlign = c.hAlign();
        item.vAlign = c.vAlign();
        item.wordWrap = c.wordWrap();
        item.foreColor = c.foreColor();
        item.backColor = c.backColor();
        item.border = c.border();
        item.lineWidth = c.lineWidth();
        switch (c.kind()) {
        case ControlKind::Label:
        case ControlKind::Field: {
            item.kind = ItemKind::Text;
            item.text = shownText(c);
            item.numberValue = c.kind() == ControlKind::Field && isNumberValue(c);
            item.pageTokens = c.expandsPageTokens() && item.text.contains(u'[');
            // Fitted in design units, against the control's unscaled room; the page scale is
            // applied to the resulting size further down.
            if (c.shrinkToFit() && !item.text.isEmpty())
                item.font = shrinkFontToFit(item.text, c.font(),
                                            placed.marginsRemoved(textInset(c.border())).size(), c.wordWrap());
            break;
        }
        case ControlKind::RichText:
            item.kind = ItemKind::RichText;
            item.text = shownText(c);
            break;
        case ControlKind::CheckBox:
            item.kind = ItemKind::CheckBox;
            item.text = c.text();
            item.checked = c.isChecked();
            break;
        case ControlKind::Line: {
            item.kind = ItemKind::Line;
            // Keep the line's direction; move it as its normalised rectangle moved.
            const QPointF shift = placed.topLeft() - band.design[i].topLeft();
            const QRect d = c.rect();
            const QRectF line = QRectF(QPointF(d.left(), d.top()), QPointF(d.left() + d.width(), d.top() + d.height()))
                                    .translated(shift)
                                    .translated(dx, top - lift);
            // toPage keeps the direction: it scales and moves, it never normalises.
            item.rect = toPage(line);
            break;
        }
        case ControlKind::Box:
            item.kind = ItemKind::Box;
            break;
        case ControlKind::Image:
            item.kind = ItemKind::Image;
            item.image = c.picture();
            item.imageData = c.imageData();
            item.imageSizing = c.imageSizing();
            break;
        case ControlKind::Barcode: {
            item.kind = ItemKind::Barcode;
            item.text = c.text();
            item.symbology = c.symbology();
            item.showBarcodeText = c.showBarcodeText();
            const BarcodeEncoding encoded = encodeBarcode(c.symbology(), item.text);
            item.barcodeModules = encoded.modules;
            // The bars' place stays empty: the user is told (an empty value asks for none).
            if (!encoded.ok() && !item.text.trimmed().isEmpty())
                m_doc.addNotice(QStringLiteral("%1. sayfadaki \"%2\" değerli barkod basılamadı (%3).")
                                    .arg(m_doc.pageCount())
                                    .arg(item.text, encoded.error));
            break;
        }
        }
        // The boxes were shrunk by toPage, so the fonts must shrink by the same factor or the text
        // would outgrow them.
        item.font.size *= m_scale;
        m_page->items.push_back(std::move(item));
    }
}

// Page counts depend on where the next restart falls, so this can run only after the last page has
// ended.
void Report::Engine::finishNumbering()
{
    const std::vector<PageNumbering> numbers = numberPages(m_restarts);
    std::vector<std::pair<int, int>> numberAndCount;
    numberAndCount.reserve(numbers.size());
    for (const PageNumbering& n : numbers)
        numberAndCount.emplace_back(n.number, n.count);
    m_doc.setPageNumbers(numberAndCount);
}

// The handler may be null; the engine then uses a plain ReportHandler.
Report::Report(Layout layout, ReportHandler* handler) : m_layout(std::move(layout)), m_handler(handler) {}

Report::~Report() = default;

// Looks first in the snapshot when one is bound, then among the values set with setField, then in
// the source. While footers print, the snapshot therefore wins over a value set since.
QVariant Report::field(const QString& name) const
{
    const QString key = name.toCaseFolded();
    if (m_bound) {
        const auto it = m_bound->constFind(key);
        if (it != m_bound->cend())
            return *it;
    }
    const auto it = m_fields.constFind(key);
    if (it != m_fields.cend())
        return *it;
    return m_source ? m_source->value(name) : QVariant();
}

void Report::setField(const QString& name, const QVariant& value)
{
    m_fields.insert(name.toCaseFolded(), value);
}

bool Report::fetchFromSource()
{
    if (m_source)
        return !m_source->next();
    // Without a source the report has one record: the first call finds m_fetchCalls at 1 and goes
    // on, the second finds 2 and ends.
    return m_fetchCalls > 1;
}

// Resets the counters and rewinds the source so that a report can run again. Values from setField
// are kept, while summaries start anew with each Engine. The caller gets a copy and the report
// keeps its own document.
Document Report::run()
{
    m_cancelled = false;
    m_running = true;
    m_recordNumber = 0;
    m_fetchCalls = 0;
    m_pageNumber = 0;
    m_bound = nullptr;
    if (m_source)
        m_source->rewind();
    Engine engine(*this);
    m_document = engine.run();
    m_running = false;
    return m_document;
}

}  // namespace nuvri::report
