// Printing the grid: its pages are laid out into the report engine's page model, so the
// preview, the printer and PDF show the same pages through one painter.
#include "platform/grid/SpreadGrid.h"

#include "platform/report/PagePainter.h"
#include "platform/report/PageModel.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Printing.h"
#include "platform/report/TextMetrics.h"
#include "platform/ui/Dialogs.h"

#include <QAction>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPrinter>
#include <QTableWidget>

#include <vector>

namespace nuvri::grid {

namespace {

using report::FontSpec;
using report::HAlign;
using report::ItemKind;
using report::PageItem;
using report::VAlign;

// Sizes are in points for the two fonts and in twips for the line. At 20 twips to the point, the
// line is half a point thick; the same value insets pictures from the cell edges.
constexpr double kCellPoints = 9;
constexpr double kTitlePoints = 12;
constexpr int kLineTwips = 10;

// Turns Qt's page size into the report engine's paper. Orientation stays a separate field, so a
// custom size is stored as the page size defines it and is not swapped for landscape.
report::PaperSpec paperOf(const QPageSize& size, QPageLayout::Orientation orientation)
{
    report::PaperSpec paper;
    switch (size.id()) {
    case QPageSize::A4: paper.code = int(report::PaperCode::A4); break;
    case QPageSize::A5: paper.code = int(report::PaperCode::A5); break;
    case QPageSize::Letter: paper.code = int(report::PaperCode::Letter); break;
    default: {
        // Any other size travels as its measurements, rounded to whole twips: 300 by 400 points
        // becomes 6000 by 8000.
        const QSizeF points = size.size(QPageSize::Point);
        paper.code = int(report::PaperCode::Custom);
        paper.customWidth = int(std::lround(report::pointsToTwips(points.width())));
        paper.customHeight = int(std::lround(report::pointsToTwips(points.height())));
    }
    }
    paper.orientation = orientation == QPageLayout::Landscape ? report::Orientation::Landscape
                                                              : report::Orientation::Portrait;
    return paper;
}

FontSpec fontSpec(const printing::FontState& state)
{
    FontSpec f;
    // A run that names no face keeps the default family of FontSpec.
    if (!state.face.isEmpty())
        f.family = state.face;
    f.size = state.points;
    f.bold = state.bold;
    f.italic = state.italic;
    f.underline = state.underline;
    return f;
}

// The result goes straight into page rectangles, so the font from toQFont has to measure in the
// page's own unit, twips. The same holds for textWidth.
double lineHeight(const FontSpec& font)
{
    return QFontMetricsF(report::toQFont(font)).height();
}

double textWidth(const QString& text, const FontSpec& font)
{
    return QFontMetricsF(report::toQFont(font)).horizontalAdvance(text);
}

PageItem textItem(const QString& name, const QRectF& rect, const QString& text, const FontSpec& font,
                  HAlign align, VAlign vAlign = VAlign::Middle)
{
    PageItem item;
    item.kind = ItemKind::Text;
    item.controlName = name;
    item.rect = rect;
    item.text = text;
    item.font = font;
    item.hAlign = align;
    item.vAlign = vAlign;
    // Callers have already measured or shortened the text to one line, so it must not wrap.
    item.wordWrap = false;
    return item;
}

PageItem lineItem(const QPointF& from, const QPointF& to, const QColor& colour)
{
    PageItem item;
    item.kind = ItemKind::Line;
    // The rectangle only carries the two end points. A horizontal line has height 0 and a vertical
    // one width 0, so QRectF::isEmpty() is true for them.
    item.rect = QRectF(from, to);
    item.lineWidth = kLineTwips;
    item.foreColor = colour;
    return item;
}

PageItem fillItem(const QRectF& rect, const QColor& colour)
{
    PageItem item;
    item.kind = ItemKind::Box;
    item.rect = rect;
    item.lineWidth = 0;
    item.backColor = colour;
    return item;
}

// `heights` runs parallel to `lines`, and `total` is the sum of the heights.
struct HeaderBlock {
    std::vector<printing::HeaderLine> lines;
    std::vector<double> heights;
    double total = 0;
};

// Parses the text for the given page and makes each line as high as the tallest font among its
// runs. A line without runs gets height 0.
HeaderBlock headerBlock(const QString& text, int page)
{
    HeaderBlock block;
    block.lines = printing::parseHeader(text, page);
    for (const printing::HeaderLine& line : block.lines) {
        double h = 0;
        for (const printing::Run& run : line)
            h = std::max(h, lineHeight(fontSpec(run.font)));
        block.heights.push_back(h);
        block.total += h;
    }
    return block;
}

// Lays the header or footer lines out from `top`, each part of a line beside its margin or
// in the middle.
void placeHeader(report::Page& page, const HeaderBlock& block, const QRectF& usable, double top,
                 const QString& name)
{
    // The caller chooses `top`: the header starts at the upper edge of the usable area, the footer
    // its own height above the lower edge.
    double y = top;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const double h = block.heights[i];
        for (const printing::Part part : {printing::Part::Left, printing::Part::Centre, printing::Part::Right}) {
            // The width of the whole part is needed before its first run can be placed. With a
            // usable area from 1000 to 11000 and a part 2000 wide, the left part starts at 1000,
            // the centre part at 5000 and the right part at 9000. Nothing shortens the parts, so
            // long ones can overlap.
            double width = 0;
            for (const printing::Run& run : block.lines[i])
                if (run.part == part)
                    width += textWidth(run.text, fontSpec(run.font));
            double x = part == printing::Part::Left     ? usable.left()
                       : part == printing::Part::Right ? usable.right() - width
                                                       : usable.center().x() - width / 2;
            for (const printing::Run& run : block.lines[i]) {
                if (run.part != part || run.text.isEmpty())
                    continue;
                const FontSpec font = fontSpec(run.font);
                const double w = textWidth(run.text, font);
                // The box is one twip wider than the measured text, but x advances by the bare
                // width so that runs join without a gap. Bottom alignment puts runs of different
                // sizes on one lower edge.
                page.items.push_back(textItem(name, QRectF(x, y, w + 1, h), run.text, font, HAlign::Left,
                                              VAlign::Bottom));
                x += w;
            }
        }
        y += h;
    }
}

}  // namespace

report::Document SpreadGrid::printDocument(const QString& title) const
{
    return printPages(m_printSetup, title);
}

// Works in two stages: it first fixes columns, widths, row heights and page breaks in twips, then
// fills each page from those lists. It reads cells through the grid's own accessors with explicit
// rows and columns, so neither the addressed nor the active cell moves.
report::Document SpreadGrid::printPages(const PrintSetup& setup, const QString& title) const
{
    const report::PaperSpec paper = paperOf(setup.pageSize, setup.orientation);
    const QSizeF pageSize = report::pageSizeTwips(paper);
    report::Margins margins;
    margins.left = int(std::lround(report::millimetresToTwips(setup.marginsMm.left())));
    margins.top = int(std::lround(report::millimetresToTwips(setup.marginsMm.top())));
    margins.right = int(std::lround(report::millimetresToTwips(setup.marginsMm.right())));
    margins.bottom = int(std::lround(report::millimetresToTwips(setup.marginsMm.bottom())));
    // Margins larger than the paper would give a negative area; the lower bound of 1 keeps width
    // and height positive for the divisions and layout below.
    const QRectF usable(margins.left, margins.top, std::max(1.0, pageSize.width() - margins.left - margins.right),
                        std::max(1.0, pageSize.height() - margins.top - margins.bottom));

    FontSpec cellFont;
    cellFont.size = kCellPoints;
    FontSpec boldFont = cellFont;
    boldFont.bold = true;
    FontSpec titleFont = boldFont;
    titleFont.size = kTitlePoints;
    const QFontMetricsF cellMetrics(report::toQFont(cellFont));
    // An ordinary row is one and a half text heights high, and `pad` is the blank strip left and
    // right of a cell's text.
    const double baseRow = cellMetrics.height() * 1.5;
    const double pad = cellMetrics.averageCharWidth() * 0.5;
    // At 96 dots per inch a screen pixel is 1440 / 96 = 15 twips. The lower bound of 1 prevents a
    // division by zero.
    const double twipsPerPixel = double(report::kTwipsPerInch) / std::max(1, logicalDpiY());

    // Columns: the row numbers first when asked for, then the shown columns at their screen
    // widths, narrowed all alike when the table is wider than the paper.
    std::vector<int> columns;
    // `widths` runs parallel to `columns`. From here on a column is found by its position in these
    // lists, which differs from its grid number when columns are hidden or row numbers are
    // printed.
    std::vector<double> widths;
    if (setup.rowNumbers) {
        // Starts from the highest row number and widens to the longest row heading shown. Four
        // pads are added although the text needs only two, which leaves it some air.
        double w = textWidth(QString::number(maxRows()), boldFont);
        for (int r = 1; r <= maxRows(); ++r)
            if (!isRowHidden(r))
                w = std::max(w, textWidth(text(r, 0), boldFont));
        columns.push_back(0);
        widths.push_back(w + 4 * pad);
    }
    for (int c = 1; c <= maxCols(); ++c) {
        if (isColHidden(c))
            continue;
        columns.push_back(c);
        // Grid columns count from 1 and the table's sections from 0, hence c - 1. A column of 100
        // pixels at 96 dots per inch becomes 1500 twips.
        widths.push_back(m_table->columnWidth(c - 1) * double(report::kTwipsPerInch) / std::max(1, logicalDpiX()));
    }
    double tableWidth = 0;
    for (double w : widths)
        tableWidth += w;
    // Only the widths shrink, not the fonts, so text that no longer fits is cut with an ellipsis
    // later. Widths of 6000 and 9000 on 10000 usable twips become 4000 and 6000. `tableWidth` must
    // keep its old value until the loop has scaled every column.
    if (tableWidth > usable.width()) {
        for (double& w : widths)
            w *= usable.width() / tableWidth;
        tableWidth = usable.width();
    }

    // Rows: the shown ones; a row made taller on screen (a picture row) is taller in print.
    std::vector<int> rows;
    // `heights` runs parallel to `rows`; page breaks are positions in these lists, not grid row
    // numbers.
    std::vector<double> heights;
    const int defaultPixels = m_table->verticalHeader()->defaultSectionSize();
    for (int r = 1; r <= maxRows(); ++r) {
        if (isRowHidden(r))
            continue;
        rows.push_back(r);
        const int pixels = m_table->rowHeight(r - 1);
        // A row still at the default height prints at `baseRow`. Any other height is converted but
        // never goes below `baseRow`, so a row squeezed on screen stays readable: 60 pixels at 96
        // dots per inch ask for 900 twips.
        heights.push_back(pixels != defaultPixels ? std::max(baseRow, pixels * twipsPerPixel) : baseRow);
    }

    // The space is measured once with the text of page 1 and reserved alike on each page, because
    // the page breaks must be known before the page count is. Half a row separates header and
    // footer from the table.
    const HeaderBlock headerShape = headerBlock(setup.header, 1);
    const HeaderBlock footerShape = headerBlock(setup.footer, 1);
    const double headerSpace = headerShape.total > 0 ? headerShape.total + baseRow / 2 : 0;
    const double footerSpace = footerShape.total > 0 ? footerShape.total + baseRow / 2 : 0;
    const double titleSpace = title.isEmpty() ? 0 : lineHeight(titleFont) * 1.8;
    const double headingSpace = setup.columnHeadings ? baseRow : 0;
    const double tableSpace = usable.height() - headerSpace - footerSpace;
    // The first page has less room for rows because of the title; the headings take their space on
    // each page. The result holds the position in `rows` of each page's first row, and its size is
    // the page count.
    const std::vector<int> starts = printing::pageStarts(heights, tableSpace - titleSpace - headingSpace,
                                                         tableSpace - headingSpace);

    // With shadows off the colour stays invalid, which makes `place` skip the fill.
    const QColor shade = setup.shadows ? (m_shadow.isValid() ? m_shadow : QColor(230, 230, 230)) : QColor();
    const QColor lineColour(Qt::gray);
    // Not every font has the tick; without it a checked cell prints as X.
    const bool tickGlyph = cellMetrics.inFontUcs4(0x2713);

    report::Document document;
    for (size_t p = 0; p < starts.size(); ++p) {
        report::Page page;
        page.paper = paper;
        page.margins = margins;
        page.reportName = title;
        page.number = int(p) + 1;
        page.count = int(starts.size());

        // The text is parsed again with the real page number, while the reserved space stays that
        // of page 1.
        placeHeader(page, headerBlock(setup.header, page.number), usable, usable.top(), QStringLiteral("UstBilgi"));
        placeHeader(page, headerBlock(setup.footer, page.number), usable, usable.bottom() - footerShape.total,
                    QStringLiteral("AltBilgi"));

        double y = usable.top() + headerSpace;
        if (p == 0 && !title.isEmpty()) {
            page.items.push_back(textItem(QStringLiteral("Baslik"), QRectF(usable.left(), y, usable.width(), titleSpace),
                                          title, titleFont, HAlign::Left));
            y += titleSpace;
        }
        const double tableTop = y;
        // Takes the position in `columns`, not the grid column: with row numbers printed, position
        // 0 is the row heading and position 1 the first shown column.
        const auto cellRect = [&](size_t i, double top, double height) {
            double x = usable.left();
            for (size_t k = 0; k < i; ++k)
                x += widths[k];
            return QRectF(x, top, widths[i], height);
        };
        // Puts one cell on the page: the fill over the whole rectangle, then the text inside the
        // padding, shortened to fit. An empty cell returns after the fill, so its colour still
        // prints. An invalid `fore` leaves the item's default text colour.
        const auto place = [&](const QRectF& rect, const QString& name, const QString& shown, const FontSpec& font,
                               HAlign align, const QColor& back, const QColor& fore) {
            if (back.isValid())
                page.items.push_back(fillItem(rect, back));
            const QRectF inner = rect.adjusted(pad, 0, -pad, 0);
            const QString fitted =
                QFontMetricsF(report::toQFont(font)).elidedText(shown, Qt::ElideRight, std::max(0.0, inner.width()));
            if (fitted.isEmpty())
                return;
            PageItem item = textItem(name, inner, fitted, font, align);
            if (fore.isValid())
                item.foreColor = fore;
            page.items.push_back(item);
        };

        if (setup.columnHeadings) {
            for (size_t i = 0; i < columns.size(); ++i)
                place(cellRect(i, y, baseRow), QStringLiteral("R0C%1").arg(columns[i]),
                      columns[i] == 0 ? QString() : text(0, columns[i]), boldFont, HAlign::Center, shade, QColor());
            y += baseRow;
        }
        const size_t first = size_t(starts[p]);
        // With starts of 0, 40 and 85, the second page takes positions 40 to 84; the last page
        // runs to the end of `rows`.
        const size_t last = p + 1 < starts.size() ? size_t(starts[p + 1]) : rows.size();
        std::vector<double> rowBottoms;
        for (size_t k = first; k < last; ++k) {
            const int r = rows[k];
            const double h = heights[k];
            for (size_t i = 0; i < columns.size(); ++i) {
                const int c = columns[i];
                const QRectF rect = cellRect(i, y, h);
                const QString name = QStringLiteral("R%1C%2").arg(r).arg(c);
                if (c == 0) {
                    place(rect, name, text(r, 0), boldFont, HAlign::Center, shade, QColor());
                    continue;
                }
                // A picture replaces the cell's text, as on screen, so this test comes before the
                // type is looked at. The background is added first, under the picture.
                if (const QImage pic = picture(r, c); !pic.isNull()) {
                    if (const QColor back = cellBackColor(r, c); back.isValid())
                        page.items.push_back(fillItem(rect, back));
                    PageItem image;
                    image.kind = ItemKind::Image;
                    image.controlName = name;
                    // The inset keeps the picture off the lines around the cell.
                    image.rect = rect.adjusted(kLineTwips, kLineTwips, -kLineTwips, -kLineTwips);
                    image.image = pic;
                    image.imageSizing = report::ImageSizing::Zoom;
                    page.items.push_back(image);
                    continue;
                }
                const CellType type = cellType(r, c);
                QString shown = text(r, c);
                // The stored text of a check cell is not printed; only its state counts, and an
                // unchecked cell shows nothing.
                if (type == CellType::Check)
                    shown = isChecked(r, c) ? (tickGlyph ? QStringLiteral("✓") : QStringLiteral("X")) : QString();
                place(rect, name, shown, cellFont,
                      type == CellType::Number ? HAlign::Right
                      : type == CellType::Check ? HAlign::Center
                                                : HAlign::Left,
                      cellBackColor(r, c), cellForeColor(r, c));
            }
            y += h;
            rowBottoms.push_back(y);
        }

        // Lines between the cells and around the table.
        const double left = usable.left();
        const double right = left + tableWidth;
        if (setup.gridLines) {
            if (setup.columnHeadings && !rowBottoms.empty())
                page.items.push_back(lineItem({left, tableTop + baseRow}, {right, tableTop + baseRow}, lineColour));
            // No line is drawn under the last row, as that edge belongs to the frame: three rows
            // give two lines. The same goes for the right edge of the last column below.
            for (size_t k = 0; k + 1 < rowBottoms.size(); ++k)
                page.items.push_back(lineItem({left, rowBottoms[k]}, {right, rowBottoms[k]}, lineColour));
            double x = left;
            for (size_t i = 0; i + 1 < widths.size(); ++i) {
                x += widths[i];
                // By now y stands at the bottom of the last row, so the line runs through the
                // headings and all rows of this page.
                page.items.push_back(lineItem({x, tableTop}, {x, y}, lineColour));
            }
        }
        // A page with neither headings nor rows has no table height and gets no frame.
        if (setup.border && y > tableTop) {
            PageItem frame;
            frame.kind = ItemKind::Box;
            frame.controlName = QStringLiteral("Cerceve");
            frame.rect = QRectF(left, tableTop, tableWidth, y - tableTop);
            frame.lineWidth = kLineTwips;
            frame.foreColor = Qt::black;
            page.items.push_back(frame);
        }
        document.appendPage(page);
    }
    return document;
}

int SpreadGrid::printPageCount() const
{
    // Lays out the whole document to count its pages, so avoid calling it in a loop. No title is
    // passed, and a title takes room on the first page, so a titled print can need more pages.
    return printDocument().pageCount();
}

report::Document SpreadGrid::printPagesFor(const QPrinter& printer, const QString& title) const
{
    // The printer's own paper and orientation, as its dialog may have changed them.
    PrintSetup setup = m_printSetup;
    setup.pageSize = printer.pageLayout().pageSize();
    setup.orientation = printer.pageLayout().orientation();
    // Only paper and orientation come from the printer. Margins, header, footer and options stay
    // the grid's, and the change lives in a local copy, so m_printSetup is untouched.
    return printPages(setup, title);
}

bool SpreadGrid::printTo(QPrinter& printer, const QString& title, QString* error) const
{
    return report::printDocument(printPagesFor(printer, title), printer, error);
}

bool SpreadGrid::printWithDialog(const QString& title, const QString& dialogTitle)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!m_printSetup.printerName.isEmpty())
        printer.setPrinterName(m_printSetup.printerName);
    // The layout gets zero margins because the pages already carry theirs in their item positions.
    printer.setPageLayout(QPageLayout(m_printSetup.pageSize, m_printSetup.orientation, QMarginsF()));
    report::PrintRequest request;
    request.jobName = title.isEmpty() ? QStringLiteral("Liste") : title;
    request.dialogTitle = dialogTitle;
    // The pages are made on demand for the printer handed in, so paper changed in the dialog is
    // laid out anew. `title` is captured by reference, so the request must not outlive this call.
    request.pages = [this, &title](const QPrinter& p) { return printPagesFor(p, title); };
    return report::printWithDialog(printer, request);
}

bool SpreadGrid::pageSetupWithDialog(const QString& dialogTitle)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!m_printSetup.printerName.isEmpty())
        printer.setPrinterName(m_printSetup.printerName);
    printer.setPageLayout(QPageLayout(m_printSetup.pageSize, m_printSetup.orientation,
                                      m_printSetup.marginsMm, QPageLayout::Millimeter));
    // Cancelling returns before anything is written to m_printSetup.
    if (!ui::dialogs().pageSetup(printer, dialogTitle))
        return false;
    const QPageLayout layout = printer.pageLayout();
    m_printSetup.pageSize = layout.pageSize();
    m_printSetup.orientation = layout.orientation();
    // The unit is named because the layout may come back in another one, while marginsMm holds
    // millimetres.
    m_printSetup.marginsMm = layout.margins(QPageLayout::Millimeter);
    // The name is kept only for a real printer; with PDF output the earlier choice stays.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        m_printSetup.printerName = printer.printerName();
    return true;
}

void SpreadGrid::printPreview(const QString& title)
{
    report::PreviewWindow preview(this);
    preview.setReportName(title.isEmpty() ? QStringLiteral("Baskı Önizleme") : title);
    // The preview shows pages made now from the grid's own set-up; later changes to the grid do
    // not reach it.
    preview.setDocument(printDocument(title));
    for (const auto tool : {report::PreviewWindow::ToolWord, report::PreviewWindow::ToolExcel,
                            report::PreviewWindow::ToolPdf, report::PreviewWindow::ToolQuality,
                            report::PreviewWindow::ToolMargins})
        if (QAction* action = preview.tool(tool))
            action->setVisible(false);
    preview.tool(report::PreviewWindow::ToolPrint)->setEnabled(true);
    preview.setReportFinished();
    // Printing does not reuse the previewed pages but lays them out again for the printer chosen,
    // so page breaks can differ from the preview. `title` is captured by value.
    connect(&preview, &report::PreviewWindow::printRequested, this, [this, title] { printWithDialog(title); });
    // The window lives on the stack, so this has to block until the user closes it.
    preview.exec();
}

}  // namespace nuvri::grid
