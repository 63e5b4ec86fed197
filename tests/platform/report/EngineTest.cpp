// The engine, checked on the page model: groups, page numbers, totals, row sources and
// handlers that reach controls by names built at run time.
#include "platform/report/LayoutLoader.h"
#include "platform/report/Report.h"
#include "platform/report/ReportHandler.h"
#include "platform/report/RowSource.h"

#include "tests/support/TestSupport.h"

#include <QFile>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace nuvri::report;

namespace {

QString fixture(const QString& name)
{
    return nuvri::test::sourceDir() + QStringLiteral("/tests/fixtures/report/") + name;
}

// Texts of a control's items on one page, in order.
QStringList textsOf(const Page& page, const QString& control)
{
    QStringList list;
    for (const PageItem* item : page.findAll(control))
        list << item->text;
    return list;
}

// A4 portrait (16838 twips high), margins 1000, a page header of 1838 with
// "Sayfa [Page] / [Pages]", a detail of 1000 and a page footer of 1000: exactly 12
// details fit a page.
Layout twelvePerPage()
{
    Layout layout(QStringLiteral("OnIkiSatir"));
    layout.setMargins({1000, 1000, 1000, 1000});
    Section& header = layout.pageHeader();
    header.setHeight(1838);
    header.add(ControlKind::Label, QStringLiteral("LBL_SAYFA"), QRect(0, 0, 4000, 400))
        .setText(QStringLiteral("Sayfa [Page] / [Pages]"));
    Section& detail = layout.detail();
    detail.setHeight(1000);
    Control& amount = detail.add(ControlKind::Field, QStringLiteral("FLD_TUTAR"), QRect(5000, 0, 3000, 400));
    amount.setDataField(QStringLiteral("Tutar"));
    amount.setFormat(QStringLiteral("##,##0.00"));
    Section& footer = layout.pageFooter();
    footer.setHeight(1000);
    Control& pageSum = footer.add(ControlKind::Field, QStringLiteral("FLD_ARA_TOPLAM"), QRect(5000, 0, 3000, 400));
    pageSum.setDataField(QStringLiteral("Tutar"));
    pageSum.setFormat(QStringLiteral("##,##0.00"));
    pageSum.setSummary({SummaryFunc::Sum, SummaryScope::Page, {}});
    Control& running = footer.add(ControlKind::Field, QStringLiteral("FLD_NAKLI"), QRect(5000, 500, 3000, 400));
    running.setDataField(QStringLiteral("Tutar"));
    running.setFormat(QStringLiteral("##,##0.00"));
    running.setSummary({SummaryFunc::Sum, SummaryScope::Report, {}});
    Section& end = layout.reportFooter();
    end.setHeight(500);
    Control& grand = end.add(ControlKind::Field, QStringLiteral("FLD_GENEL"), QRect(5000, 0, 3000, 400));
    grand.setDataField(QStringLiteral("Tutar"));
    grand.setFormat(QStringLiteral("##,##0.00"));
    grand.setSummary({SummaryFunc::Sum, SummaryScope::Report, {}});
    return layout;
}

}  // namespace

TEST(ReportEngine, GroupsStartOnNewPagesAndRestartNumbering)
{
    Layout layout = loadLayout(fixture(QStringLiteral("GrupluListe.xml")));
    MemoryTable table({QStringLiteral("Isletme"), QStringLiteral("Ad"), QStringLiteral("Tutar")});
    struct Firm {
        QString name;
        int rows;
    };
    const Firm firms[] = {{QStringLiteral("ABC Ltd"), 3}, {QStringLiteral("Demir A.Ş."), 15}, {QStringLiteral("Çınar"), 2}};
    for (const Firm& f : firms) {
        for (int i = 1; i <= f.rows; ++i)
            table.addRow({f.name, QStringLiteral("Öğrenci %1").arg(i), 100.0 * i});
    }
    Report report(std::move(layout));
    report.setRowSource(&table);
    const Document doc = report.run();

    // The body holds 13000 twips: ABC on one page; Demir 12 rows under its header, then 3;
    // Çınar on one page.
    ASSERT_EQ(doc.pageCount(), 4);
    const QStringList expectedPages = {QStringLiteral("Sayfa 1 / 1"), QStringLiteral("Sayfa 1 / 2"),
                                       QStringLiteral("Sayfa 2 / 2"), QStringLiteral("Sayfa 1 / 1")};
    const int rowsPerPage[] = {3, 12, 3, 2};
    const QStringList groupOnPage = {QStringLiteral("ABC Ltd"), QStringLiteral("Demir A.Ş."), QString(),
                                     QStringLiteral("Çınar")};
    for (int i = 0; i < doc.pageCount(); ++i) {
        SCOPED_TRACE(i);
        const Page& page = doc.page(i);
        EXPECT_EQ(textsOf(page, QStringLiteral("LBL_SAYFA")), QStringList{expectedPages[i]});
        EXPECT_EQ(page.findAll(QStringLiteral("FLD_AD")).size(), static_cast<size_t>(rowsPerPage[i]));
        EXPECT_EQ(textsOf(page, QStringLiteral("FLD_ISLETME")),
                  groupOnPage[i].isEmpty() ? QStringList() : QStringList{groupOnPage[i]});
    }
    EXPECT_EQ(doc.page(0).number, 1);
    EXPECT_EQ(doc.page(2).number, 2);
    EXPECT_EQ(doc.page(2).count, 2);
    // Group totals: 100+200+300; Demir 100*(1..15) = 12.000; Çınar 300.
    EXPECT_EQ(textsOf(doc.page(0), QStringLiteral("FLD_GRUP_TOPLAM")), QStringList{QStringLiteral("600,00")});
    EXPECT_TRUE(textsOf(doc.page(1), QStringLiteral("FLD_GRUP_TOPLAM")).isEmpty());
    EXPECT_EQ(textsOf(doc.page(2), QStringLiteral("FLD_GRUP_TOPLAM")), QStringList{QStringLiteral("12.000,00")});
    EXPECT_EQ(textsOf(doc.page(3), QStringLiteral("FLD_GRUP_TOPLAM")), QStringList{QStringLiteral("300,00")});
    EXPECT_EQ(textsOf(doc.page(3), QStringLiteral("FLD_GENEL_TOPLAM")), QStringList{QStringLiteral("12.900,00")});
    // The group header comes right under the page header on each group's first page.
    const PageItem* header = doc.page(1).find(QStringLiteral("FLD_ISLETME"));
    ASSERT_NE(header, nullptr);
    EXPECT_DOUBLE_EQ(header->rect.top(), 1000 + 838);
    EXPECT_EQ(doc.page(1).find(QStringLiteral("FLD_AD"))->border, Border::all(10));
}

TEST(ReportEngine, PageTotalsRunningTotalsAndPageNofMAcrossThreePages)
{
    MemoryTable table({QStringLiteral("Tutar")});
    for (int i = 1; i <= 30; ++i)
        table.addRow({1000.5 * i});
    Report report(twelvePerPage());
    report.setRowSource(&table);
    const Document doc = report.run();

    ASSERT_EQ(doc.pageCount(), 3);
    struct Expect {
        int rows;
        QString pageTotal;
        QString running;
    };
    const Expect expect[] = {
        {12, QStringLiteral("78.039,00"), QStringLiteral("78.039,00")},      // 1..12
        {12, QStringLiteral("222.111,00"), QStringLiteral("300.150,00")},    // 13..24
        {6, QStringLiteral("165.082,50"), QStringLiteral("465.232,50")},     // 25..30
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Page& page = doc.page(i);
        EXPECT_EQ(page.findAll(QStringLiteral("FLD_TUTAR")).size(), static_cast<size_t>(expect[i].rows));
        EXPECT_EQ(textsOf(page, QStringLiteral("LBL_SAYFA")), QStringList{QStringLiteral("Sayfa %1 / 3").arg(i + 1)});
        EXPECT_EQ(textsOf(page, QStringLiteral("FLD_ARA_TOPLAM")), QStringList{expect[i].pageTotal});
        EXPECT_EQ(textsOf(page, QStringLiteral("FLD_NAKLI")), QStringList{expect[i].running});
        // The page footer sits at the bottom margin whatever the page holds.
        EXPECT_DOUBLE_EQ(page.find(QStringLiteral("FLD_ARA_TOPLAM"))->rect.top(), 16838 - 1000 - 1000);
    }
    EXPECT_EQ(textsOf(doc.page(2), QStringLiteral("FLD_GENEL")), QStringList{QStringLiteral("465.232,50")});
    EXPECT_TRUE(textsOf(doc.page(1), QStringLiteral("FLD_GENEL")).isEmpty());
    // Details run down the page one under the other.
    const auto rows = doc.page(1).findAll(QStringLiteral("FLD_TUTAR"));
    EXPECT_DOUBLE_EQ(rows.front()->rect.top(), 2838);
    EXPECT_DOUBLE_EQ(rows.back()->rect.top(), 2838 + 11 * 1000);
    EXPECT_EQ(rows.front()->text, QStringLiteral("13.006,50"));

    // Running again gives the same pages (sources rewind, summaries restart).
    const Document again = report.run();
    ASSERT_EQ(again.pageCount(), 3);
    EXPECT_EQ(textsOf(again.page(2), QStringLiteral("FLD_GENEL")), QStringList{QStringLiteral("465.232,50")});
}

namespace {

class CountingHandler : public ReportHandler {
public:
    int fetches = 0;
    bool fetchData(Report& report) override
    {
        ++fetches;
        return ReportHandler::fetchData(report);
    }
};

}  // namespace

TEST(ReportEngine, ItemModelRowsFeedTheReportUpToTheLastRow)
{
    QStandardItemModel grid(5, 2);
    grid.setHorizontalHeaderLabels({QStringLiteral("No"), QStringLiteral("Ad")});
    for (int r = 0; r < 5; ++r) {
        grid.setItem(r, 0, new QStandardItem(QStringLiteral("%1").arg(r + 1, 4, 10, QLatin1Char('0'))));
        grid.setItem(r, 1, new QStandardItem(QStringLiteral("İsim %1").arg(r + 1)));
    }
    Layout layout(QStringLiteral("Liste"));
    layout.detail().setHeight(300);
    layout.detail().add(ControlKind::Field, QStringLiteral("FLD_NO"), QRect(0, 0, 1000, 300)).setDataField(QStringLiteral("1"));
    layout.detail().add(ControlKind::Field, QStringLiteral("FLD_AD"), QRect(1000, 0, 3000, 300)).setDataField(QStringLiteral("ad"));
    ModelRowSource rows(&grid);
    CountingHandler handler;
    Report report(std::move(layout), &handler);
    report.setRowSource(&rows);
    const Document doc = report.run();

    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(textsOf(doc.page(0), QStringLiteral("FLD_AD")),
              (QStringList{QStringLiteral("İsim 1"), QStringLiteral("İsim 2"), QStringLiteral("İsim 3"),
                           QStringLiteral("İsim 4"), QStringLiteral("İsim 5")}));
    // Student numbers stay text: leading zeros kept.
    EXPECT_EQ(textsOf(doc.page(0), QStringLiteral("FLD_NO")).front(), QStringLiteral("0001"));
    EXPECT_EQ(handler.fetches, 6);  // five rows and the call that found the end
    EXPECT_EQ(rows.currentRow(), 5);

    // An empty grid gives no page at all.
    QStandardItemModel empty(0, 2);
    ModelRowSource none(&empty);
    report.setRowSource(&none);
    EXPECT_TRUE(report.run().isEmpty());
}

namespace {

// Fills day cells whose names are put together at run time, one record per call.
class DayCellHandler : public ReportHandler {
public:
    bool fetchData(Report& report) override
    {
        if (m_record == 3)
            return true;
        ++m_record;
        for (int day = 1; day <= 3; ++day) {
            Control* cell = report.control(QStringLiteral("FLD_S1_%1_%2").arg(1).arg(day));
            cell->setText(QStringLiteral("%1-%2").arg(m_record).arg(day));
            cell->setVisible(day != m_record);
            cell->font().bold = (m_record == 3);
        }
        if (m_record == 2)
            report.control(QStringLiteral("fld_s1_1_3"))->move(4000, 100);
        missing = report.control(QStringLiteral("FLD_S9_9_9")) == nullptr;
        return false;
    }
    bool missing = false;

private:
    int m_record = 0;
};

}  // namespace

TEST(ReportEngine, HandlerChangesControlsFoundByRunTimeNames)
{
    Layout layout(QStringLiteral("Gunler"));
    layout.detail().setHeight(500);
    for (int day = 1; day <= 3; ++day)
        layout.detail().add(ControlKind::Label, QStringLiteral("FLD_S1_1_%1").arg(day), QRect(day * 1000, 0, 900, 300));
    DayCellHandler handler;
    Report report(std::move(layout), &handler);
    const Document doc = report.run();

    ASSERT_EQ(doc.pageCount(), 1);
    const Page& page = doc.page(0);
    EXPECT_EQ(textsOf(page, QStringLiteral("FLD_S1_1_1")), (QStringList{QStringLiteral("2-1"), QStringLiteral("3-1")}));
    EXPECT_EQ(textsOf(page, QStringLiteral("FLD_S1_1_2")), (QStringList{QStringLiteral("1-2"), QStringLiteral("3-2")}));
    EXPECT_EQ(textsOf(page, QStringLiteral("FLD_S1_1_3")), (QStringList{QStringLiteral("1-3"), QStringLiteral("2-3")}));
    const auto third = page.findAll(QStringLiteral("FLD_S1_1_3"));
    EXPECT_DOUBLE_EQ(third[0]->rect.left(), 1440 + 3000);
    EXPECT_DOUBLE_EQ(third[1]->rect.left(), 1440 + 4000);  // moved for record 2
    EXPECT_DOUBLE_EQ(third[1]->rect.top(), 1440 + 500 + 100);
    EXPECT_FALSE(page.findAll(QStringLiteral("FLD_S1_1_1"))[0]->font.bold);
    EXPECT_TRUE(page.findAll(QStringLiteral("FLD_S1_1_1"))[1]->font.bold);
    EXPECT_TRUE(handler.missing);
}

namespace {

// Shows a continuation mark from page 2 on and drops the page footer on the last page.
class ContinuationHandler : public ReportHandler {
public:
    void format(Report& report, Section& section) override
    {
        if (section.kind() == SectionKind::PageHeader)
            report.control(QStringLiteral("LBL_DEVAM"))->setVisible(report.pageNumber() > 1);
        if (section.kind() == SectionKind::ReportFooter)
            report.layout().pageFooter().setHeight(0);
        if (section.kind() == SectionKind::PageFooter)
            footerFormats++;
    }
    void pageStart(Report&) override { ++starts; }
    void pageEnd(Report&) override { ++ends; }
    int starts = 0;
    int ends = 0;
    int footerFormats = 0;
};

}  // namespace

TEST(ReportEngine, SectionEventsControlVisibilityAndHeights)
{
    Layout layout = twelvePerPage();
    layout.pageHeader().add(ControlKind::Label, QStringLiteral("LBL_DEVAM"), QRect(5000, 0, 3000, 400))
        .setText(QStringLiteral("DEVAM SAYFASI"));
    MemoryTable table({QStringLiteral("Tutar")});
    for (int i = 1; i <= 13; ++i)
        table.addRow({1.0});
    ContinuationHandler handler;
    Report report(std::move(layout), &handler);
    report.setRowSource(&table);
    const Document doc = report.run();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.page(0).find(QStringLiteral("LBL_DEVAM")), nullptr);
    EXPECT_NE(doc.page(1).find(QStringLiteral("LBL_DEVAM")), nullptr);
    EXPECT_NE(doc.page(0).find(QStringLiteral("FLD_ARA_TOPLAM")), nullptr);
    EXPECT_EQ(doc.page(1).find(QStringLiteral("FLD_ARA_TOPLAM")), nullptr);
    EXPECT_NE(doc.page(1).find(QStringLiteral("FLD_GENEL")), nullptr);
    EXPECT_EQ(handler.starts, 2);
    EXPECT_EQ(handler.ends, 2);
    EXPECT_EQ(handler.footerFormats, 2);
}

TEST(ReportEngine, WordWrappedTextGrowsTheBandAndPushesTheNextOne)
{
    Layout layout(QStringLiteral("Notlar"));
    layout.detail().setHeight(300);
    Control& note = layout.detail().add(ControlKind::Field, QStringLiteral("FLD_NOT"), QRect(0, 0, 1500, 300));
    note.setDataField(QStringLiteral("Not"));
    note.setCanGrow(true);
    MemoryTable table({QStringLiteral("Not")});
    table.addRow({QStringLiteral("Bu çizelge, işletme tarafından tutulacak ve devamsızlık durumları sembolle belirlenecektir.")});
    table.addRow({QStringLiteral("Kısa")});
    Report report(std::move(layout));
    report.setRowSource(&table);
    const Document doc = report.run();
    ASSERT_EQ(doc.pageCount(), 1);
    const auto items = doc.page(0).findAll(QStringLiteral("FLD_NOT"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_GT(items[0]->rect.height(), 3 * 300);  // several lines
    EXPECT_DOUBLE_EQ(items[1]->rect.top(), items[0]->rect.bottom());
    EXPECT_DOUBLE_EQ(items[1]->rect.height(), 300);  // short text keeps the design height
}

TEST(ReportEngine, NewPageAfterAndSplitBands)
{
    // A detail that is not kept together is split between its controls at the page end.
    Layout layout(QStringLiteral("Bolunen"));
    layout.setMargins({0, 0, 0, 0});
    layout.setPaper({static_cast<int>(PaperCode::Custom), Orientation::Portrait, 5000, 3000});
    layout.detail().setHeight(2000);
    layout.detail().setKeepTogether(false);
    layout.detail().add(ControlKind::Label, QStringLiteral("UST"), QRect(0, 0, 1000, 800)).setText(QStringLiteral("üst"));
    layout.detail().add(ControlKind::Label, QStringLiteral("ALT"), QRect(0, 1000, 1000, 800)).setText(QStringLiteral("alt"));
    MemoryTable table({QStringLiteral("x")});
    table.addRow({1});
    table.addRow({2});
    Report report(layout.clone());
    report.setRowSource(&table);
    Document doc = report.run();
    // Record 1 fills 0..2000; record 2's upper control fits below it, the lower one moves on.
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.page(0).findAll(QStringLiteral("UST")).size(), 2u);
    EXPECT_EQ(doc.page(0).findAll(QStringLiteral("ALT")).size(), 1u);
    ASSERT_EQ(doc.page(1).findAll(QStringLiteral("ALT")).size(), 1u);
    EXPECT_DOUBLE_EQ(doc.page(1).find(QStringLiteral("ALT"))->rect.top(), 0);

    // Kept together, the second record moves whole; with a page break after each detail,
    // every record has a page of its own.
    layout.detail().setKeepTogether(true);
    layout.detail().setNewPageAfter(true);
    Report kept(std::move(layout));
    kept.setRowSource(&table);
    doc = kept.run();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.page(1).findAll(QStringLiteral("UST")).size(), 1u);
    EXPECT_DOUBLE_EQ(doc.page(1).find(QStringLiteral("UST"))->rect.top(), 0);
}

TEST(ReportEngine, CancelStopsAfterTheCurrentRecord)
{
    class Stopper : public ReportHandler {
    public:
        void afterPrint(Report& report, Section& section) override
        {
            if (section.kind() == SectionKind::Detail && report.recordNumber() == 4)
                report.cancel();
        }
    } stopper;
    MemoryTable table({QStringLiteral("Tutar")});
    for (int i = 1; i <= 30; ++i)
        table.addRow({1.0});
    Report report(twelvePerPage(), &stopper);
    report.setRowSource(&table);
    const Document doc = report.run();
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.page(0).findAll(QStringLiteral("FLD_TUTAR")).size(), 4u);
    EXPECT_EQ(textsOf(doc.page(0), QStringLiteral("FLD_GENEL")), QStringList{QStringLiteral("4,00")});
}

namespace {

// Notes the record number each section is formatted with.
class SectionLog : public ReportHandler {
public:
    void format(Report& report, Section& section) override
    {
        formatted << QStringLiteral("%1:%2").arg(section.name()).arg(report.recordNumber());
    }
    QStringList formatted;
};

}  // namespace

TEST(ReportEngine, LayoutThatPrintsWhenEmptyGivesOnePageOfHeadersAndFooters)
{
    QFile file(fixture(QStringLiteral("GrupluListe.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray xml = file.readAll();
    xml.replace("<report name=\"GrupluListe\"", "<report name=\"GrupluListe\" printWhenEmpty=\"true\"");
    const Layout layout = loadLayoutFromXml(xml, fixture(QStringLiteral("GrupluListe.xml")));
    EXPECT_TRUE(layout.printWhenEmpty());

    MemoryTable empty({QStringLiteral("Isletme"), QStringLiteral("Ad"), QStringLiteral("Tutar")});
    SectionLog log;
    Report report(layout.clone(), &log);
    report.setRowSource(&empty);
    const Document doc = report.run();
    ASSERT_EQ(doc.pageCount(), 1);
    const Page& page = doc.page(0);
    EXPECT_EQ(textsOf(page, QStringLiteral("LBL_BASLIK")), QStringList{QStringLiteral("ÖĞRENCİ LİSTESİ")});
    EXPECT_EQ(textsOf(page, QStringLiteral("LBL_SAYFA")), QStringList{QStringLiteral("Sayfa 1 / 1")});
    EXPECT_EQ(textsOf(page, QStringLiteral("FLD_ISLETME")), QStringList{QString()});
    EXPECT_EQ(textsOf(page, QStringLiteral("LBL_GRUP_TOPLAM")), QStringList{QStringLiteral("İşletme Toplamı")});
    EXPECT_EQ(textsOf(page, QStringLiteral("FLD_GRUP_TOPLAM")), QStringList{QStringLiteral("0,00")});
    EXPECT_EQ(textsOf(page, QStringLiteral("FLD_GENEL_TOPLAM")), QStringList{QStringLiteral("0,00")});
    EXPECT_TRUE(page.findAll(QStringLiteral("FLD_AD")).empty());
    // Sections follow one another as on any first page, and the footer keeps its place.
    EXPECT_DOUBLE_EQ(page.find(QStringLiteral("FLD_ISLETME"))->rect.top(), 1000 + 838);
    EXPECT_DOUBLE_EQ(page.find(QStringLiteral("LBL_GRUP_TOPLAM"))->rect.top(), 1000 + 838 + 500);
    EXPECT_DOUBLE_EQ(page.find(QStringLiteral("LBL_GENEL"))->rect.top(), 1000 + 838 + 500 + 500);
    EXPECT_DOUBLE_EQ(page.find(QStringLiteral("FLD_SAYFA_TOPLAM"))->rect.top(), 16838 - 1000 - 1000);
    // Handlers see that no record was read.
    EXPECT_TRUE(log.formatted.contains(QStringLiteral("GroupHeader1:0")));
    EXPECT_FALSE(log.formatted.contains(QStringLiteral("Detail:0")));

    // The same layout with records prints as before; without the setting, no records give no page.
    empty.addRow({QStringLiteral("ABC Ltd"), QStringLiteral("Ayşe"), 10.0});
    EXPECT_EQ(report.run().page(0).findAll(QStringLiteral("FLD_AD")).size(), 1u);
    MemoryTable none({QStringLiteral("Isletme")});
    Layout plain = layout.clone();
    plain.setPrintWhenEmpty(false);
    Report silent(std::move(plain));
    silent.setRowSource(&none);
    EXPECT_TRUE(silent.run().isEmpty());
}

TEST(ReportEngine, DetailInColumnsFillsAcrossThenDown)
{
    // A photo sheet: Letter paper, side margins 500 and 0, a detail of 1890 twips; 15140
    // twips of body take eight rows.
    const Layout layout = loadLayoutFromXml(R"(<report name="Foto" paper="1">
  <margins left="500" top="500" right="0" bottom="200"/>
  <group name="GroupHeader1" field="Sinif">
    <header height="300"><field name="FLD_SINIF" x="0" y="0" width="3000" height="300" field="Sinif"/></header>
  </group>
  <detail height="1890" columns="4" columnSpacing="40">
    <box name="IMG_FOTO" x="0" y="0" width="1559" height="1843"/>
    <field name="FLD_NO" x="0" y="0" width="1000" height="300" field="No"/>
  </detail>
</report>)",
                                                QStringLiteral("Foto.xml"));
    EXPECT_EQ(layout.detail().columnCount(), 4);
    EXPECT_EQ(layout.detail().columnSpacing(), 40);
    const double column = (12240 - 500 - 3 * 40) / 4.0;  // 2905

    MemoryTable table({QStringLiteral("Sinif"), QStringLiteral("No")});
    for (int i = 1; i <= 34; ++i)
        table.addRow({QStringLiteral("10-A"), i});
    for (int i = 1; i <= 3; ++i)
        table.addRow({QStringLiteral("10-B"), 100 + i});
    Report report(layout.clone());
    report.setRowSource(&table);
    Document doc = report.run();
    ASSERT_EQ(doc.pageCount(), 2);

    // Page 1: the class heading, and under it (14840 twips left) seven rows of four.
    const auto first = doc.page(0).findAll(QStringLiteral("FLD_NO"));
    ASSERT_EQ(first.size(), 28u);
    for (size_t k = 0; k < first.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(first[k]->text, QString::number(k + 1));
        EXPECT_DOUBLE_EQ(first[k]->rect.left(), 500 + (k % 4) * (column + 40));
        EXPECT_DOUBLE_EQ(first[k]->rect.top(), 500 + 300 + (k / 4) * 1890);
    }
    // Page 2: the rest of 10-A (numbers 29 to 34 in a row and a half); a new group ends the
    // row, so 10-B starts its own row under its heading, in the first column.
    const Page& second = doc.page(1);
    const auto rest = second.findAll(QStringLiteral("FLD_NO"));
    ASSERT_EQ(rest.size(), 9u);
    EXPECT_EQ(rest[0]->text, QStringLiteral("29"));
    EXPECT_DOUBLE_EQ(rest[0]->rect.top(), 500);
    EXPECT_DOUBLE_EQ(rest[5]->rect.left(), 500 + column + 40);  // 34: second column of row 2
    EXPECT_DOUBLE_EQ(rest[5]->rect.top(), 500 + 1890);
    const auto headings = second.findAll(QStringLiteral("FLD_SINIF"));
    ASSERT_EQ(headings.size(), 1u);
    EXPECT_DOUBLE_EQ(headings[0]->rect.top(), 500 + 2 * 1890);
    EXPECT_EQ(rest[6]->text, QStringLiteral("101"));
    EXPECT_DOUBLE_EQ(rest[6]->rect.left(), 500);
    EXPECT_DOUBLE_EQ(rest[6]->rect.top(), 500 + 2 * 1890 + 300);
    EXPECT_DOUBLE_EQ(rest[8]->rect.left(), 500 + 2 * (column + 40));

    // Eight columns (set at run time) are narrower than the picture: it is narrowed to its
    // column, and eight rows of eight fill a page without a heading.
    Layout eight = layout.clone();
    eight.detail().setColumnCount(8);
    eight.detail().setColumnSpacing(0);
    eight.groups()[0]->header().setHeight(0);
    MemoryTable photos({QStringLiteral("Sinif"), QStringLiteral("No")});
    for (int i = 1; i <= 70; ++i)
        photos.addRow({QStringLiteral("10-A"), i});
    Report sheet(std::move(eight));
    sheet.setRowSource(&photos);
    doc = sheet.run();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.page(0).findAll(QStringLiteral("FLD_NO")).size(), 64u);
    EXPECT_EQ(doc.page(1).findAll(QStringLiteral("FLD_NO")).size(), 6u);
    const auto boxes = doc.page(0).findAll(QStringLiteral("IMG_FOTO"));
    EXPECT_DOUBLE_EQ(boxes[9]->rect.left(), 500 + 11740 / 8.0);
    EXPECT_DOUBLE_EQ(boxes[9]->rect.width(), 11740 / 8.0);
    EXPECT_DOUBLE_EQ(boxes[9]->rect.height(), 1843);
}

TEST(ReportEngine, TitleIsTheLayoutsOwnOrTheHeadingPrintedLargest)
{
    // GrupluListe's page header: "ÖĞRENCİ LİSTESİ" in 12 points bold, "Sayfa 1 / 1" in 10.
    Layout layout = loadLayout(fixture(QStringLiteral("GrupluListe.xml")));
    MemoryTable table({QStringLiteral("Isletme"), QStringLiteral("Ad"), QStringLiteral("Tutar")});
    table.addRow({QStringLiteral("ABC"), QStringLiteral("Ali"), 1.0});
    Report report(layout.clone());
    report.setRowSource(&table);
    EXPECT_EQ(report.run().title(), QStringLiteral("ÖĞRENCİ LİSTESİ"));

    // A heading the handler fills at run time counts as printed.
    class Heading : public ReportHandler {
    public:
        void reportStart(Report& report) override
        {
            report.control(QStringLiteral("LBL_BASLIK"))->setText(QStringLiteral("  İŞLETME\nLİSTESİ "));
        }
    } heading;
    report.setHandler(&heading);
    EXPECT_EQ(report.run().title(), QStringLiteral("İŞLETME LİSTESİ"));

    // The layout's own title wins, from the file or from the handler.
    const Layout titled = loadLayoutFromXml(R"(<report name="act_FotografBasimi" title="Fotoğraf Basımı">
  <detail height="300"><label name="LBL" x="0" y="0" width="1000" height="300" text="x" fontSize="20"/></detail>
</report>)",
                                            QStringLiteral("Foto.xml"));
    EXPECT_EQ(titled.title(), QStringLiteral("Fotoğraf Basımı"));
    Report photos(titled.clone());
    EXPECT_EQ(photos.run().title(), QStringLiteral("Fotoğraf Basımı"));
    // Without a title and without a heading there is none: a detail's plain text is no heading.
    Layout bare = titled.clone();
    bare.setTitle(QString());
    Report plain(std::move(bare));
    EXPECT_TRUE(plain.run().title().isEmpty());
    // A form that prints its heading with each record has it in bold in its detail.
    const Layout form = loadLayoutFromXml(R"(<report name="Act_VeliIzinBelgesi">
  <detail height="900">
    <label name="LBL_YIL" x="0" y="0" width="8000" height="300" text="2024-2025 EĞİTİM ÖĞRETİM YILI" fontSize="11" bold="true"/>
    <label name="LBL_BASLIK" x="0" y="350" width="8000" height="350" text="VELİ İZİN BELGESİ" fontSize="13" bold="true"/>
    <label name="LBL_AD" x="0" y="700" width="8000" height="300" text="Ayşe Işık" fontSize="14"/>
  </detail>
</report>)",
                                          QStringLiteral("Veli.xml"));
    Report veli(form.clone());
    const Document sayfalar = veli.run();
    EXPECT_EQ(sayfalar.title(), QStringLiteral("VELİ İZİN BELGESİ"));
    EXPECT_EQ(sayfalar.displayTitle(), QStringLiteral("VELİ İZİN BELGESİ"));
}

// A bar code whose value its symbology cannot encode leaves its place empty, and the run says
// so with the pages; an empty value asks for no bars and says nothing.
TEST(ReportEngine, ABarcodeItCannotEncodeIsToldWithThePages)
{
    const Layout layout = loadLayoutFromXml(R"(<report name="AR_Barkod">
  <detail height="600">
    <barcode name="fldBarkodNo" x="0" y="0" width="3000" height="500" symbology="code128"/>
  </detail>
</report>)",
                                            QStringLiteral("Barkod.xml"));
    MemoryTable table({QStringLiteral("x")});
    table.addRow({1});
    table.addRow({2});
    table.addRow({3});
    class Values : public ReportHandler {
    public:
        void beforePrint(Report& report, Section&) override
        {
            static const QString values[] = {QStringLiteral("0112345678"), QStringLiteral("ÖĞR-12"), QString()};
            report.control(QStringLiteral("fldBarkodNo"))->setText(values[(report.recordNumber() - 1) % 3]);
        }
    } values;
    Report report(layout.clone(), &values);
    report.setRowSource(&table);
    const Document doc = report.run();
    ASSERT_EQ(doc.pageCount(), 1);
    const std::vector<const PageItem*> codes = doc.page(0).findAll(QStringLiteral("fldBarkodNo"));
    ASSERT_EQ(codes.size(), 3u);
    EXPECT_FALSE(codes[0]->barcodeModules.empty());
    EXPECT_TRUE(codes[1]->barcodeModules.empty());
    EXPECT_EQ(doc.notices(),
              QStringList{QStringLiteral("1. sayfadaki \"ÖĞR-12\" değerli barkod basılamadı (Barkodda kullanılamayan "
                                         "karakter: Ö).")});
    // Pages gathered into one document keep what their runs had to say.
    Document all;
    all.append(doc);
    EXPECT_EQ(all.notices(), doc.notices());
}
