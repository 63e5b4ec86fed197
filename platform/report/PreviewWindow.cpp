// The report preview window.
#include "platform/report/PreviewWindow.h"

#include "platform/report/PagePainter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QToolBar>
#include <QVBoxLayout>

namespace nuvri::report {

// Draws one page, or several side by side, at the window's zoom.
class PageView : public QWidget {
public:
    // paintEvent fills the whole widget itself, so Qt need not clear it first.
    explicit PageView(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }

    // Takes what to draw and resizes the widget to hold it, which is what gives the scroll area
    // its range. Only the pointer is kept, so the document must outlive the view or be replaced by
    // another call. `scale` is pixels per twip: an A4 page of 11906 x 16838 twips at 1/15 becomes
    // 794 x 1123 pixels, and with the gaps around it the widget is 818 x 1147.
    void show(const Document* doc, int first, int count, double scale)
    {
        m_doc = doc;
        m_first = first;
        m_count = count;
        m_scale = scale;
        QSize size(kGap, kGap);
        // Without a document the loop does not run, and a count reaching past the last page shows
        // only the pages there are.
        for (int i = first; doc && i < first + count && i < doc->pageCount(); ++i) {
            const QSizeF twips = doc->sizeTwipsOf(i);
            size.rwidth() += qRound(twips.width() * scale) + kGap;
            // Pages may differ in size; the tallest one sets the height.
            size.setHeight(std::max(size.height(), qRound(twips.height() * scale) + 2 * kGap));
        }
        resize(size);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(128, 128, 128));
        if (!m_doc)
            return;
        double x = kGap;
        for (int i = m_first; i < m_first + m_count && i < m_doc->pageCount(); ++i) {
            const Page& page = m_doc->page(i);
            const QSizeF twips = page.sizeTwips();
            // The paper's place in widget pixels, computed before the painter is scaled. The pages
            // must advance here by the same widths and gaps as show() added up.
            const QRectF paper(x, kGap, twips.width() * m_scale, twips.height() * m_scale);
            p.fillRect(paper, Qt::white);
            p.save();
            p.translate(paper.topLeft());
            // From here on the painter works in twips from the page's own corner, so the page is
            // painted alike at any zoom.
            p.scale(m_scale, m_scale);
            // Keeps whatever reaches over the paper's edge off the grey surround and the
            // neighbouring page.
            p.setClipRect(QRectF(QPointF(0, 0), twips));
            p.setRenderHint(QPainter::TextAntialiasing, true);
            paintPage(page, p);
            // Undoes the shift, scale and clip, which would otherwise add up from page to page.
            p.restore();
            x += paper.width() + kGap;
        }
    }

private:
    static constexpr int kGap = 12;
    const Document* m_doc = nullptr;
    int m_first = 0;
    int m_count = 1;
    double m_scale = 0.05;
};

// The toolbar has to exist before buildToolbar() fills it. The caption is set while the document
// is still empty, so the window starts with the default one.
PreviewWindow::PreviewWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PreviewWindow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolbar = new QToolBar(this);
    m_toolbar->setFont(QFont(QStringLiteral("Tahoma"), 8));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(m_toolbar);
    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_view = new PageView(m_scroll);
    // The scroll area takes ownership of the view. It is left not resizable by the area, so the
    // view keeps the size that show() gives it.
    m_scroll->setWidget(m_view);
    layout->addWidget(m_scroll, 1);
    buildToolbar();
    updateCaption();
    setWindowState(windowState() | Qt::WindowMaximized);
}

// Appends the action to the toolbar and files it under its position. The position is only a key
// for tool() and the object name; the place on screen follows from the order of the calls.
QAction* PreviewWindow::addTool(Tool position, const QString& caption, const QString& toolTip)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(QStringLiteral("Tool%1").arg(int(position)));
    action->setToolTip(toolTip);
    m_toolbar->addAction(action);
    m_tools.insert(int(position), action);
    return action;
}

void PreviewWindow::buildToolbar()
{
    QAction* print = addTool(ToolPrint, QStringLiteral("&Yazdır"), QStringLiteral("Yazıcı'ya Gönder"));
    // Stays off until setReportFinished() finds pages in the document.
    print->setEnabled(false);
    connect(print, &QAction::triggered, this, &PreviewWindow::printRequested);
    m_toolbar->addSeparator();
    connect(addTool(ToolCopy, QStringLiteral("Kopyala"), QStringLiteral("Kopyala")), &QAction::triggered, this, [this] {
        // With no pages the current index is still 0, so it has to be checked before the page is
        // fetched.
        if (m_current < m_document.pageCount())
            QApplication::clipboard()->setText(m_document.page(m_current).texts().join(QLatin1Char('\n')));
    });
    m_toolbar->addSeparator();
    m_findBox = new QLineEdit(this);
    m_findBox->setObjectName(QStringLiteral("txtBul"));
    m_findBox->setMaximumWidth(160);
    QAction* find = addTool(ToolFind, QStringLiteral("Bul"), QStringLiteral("Bul"));
    // Inserted before the action, so the box stands to the left of its button.
    m_toolbar->insertWidget(find, m_findBox);
    connect(find, &QAction::triggered, this, [this] { findText(m_findBox->text()); });
    connect(m_findBox, &QLineEdit::returnPressed, this, [this] { findText(m_findBox->text()); });
    m_toolbar->addSeparator();
    connect(addTool(ToolOnePage, QStringLiteral("Tek Sayfa"), QStringLiteral("Tek Sayfa")), &QAction::triggered, this,
            [this] { setSeveralPages(false); });
    connect(addTool(ToolSeveralPages, QStringLiteral("Çoklu Sayfa"), QStringLiteral("Çoklu Sayfa")),
            &QAction::triggered, this, [this] { setSeveralPages(true); });
    m_toolbar->addSeparator();
    // A zoom of 0 means fit and cannot be divided, so stepping out of fit starts from the real
    // size: 1.0 / 1.25 = 0.8. The floor is a tenth of the real size.
    connect(addTool(ToolZoomOut, QStringLiteral("Uzaklaştır"), QStringLiteral("Uzaklaştır")),
            &QAction::triggered, this,
            [this] { setZoom(std::max(0.1, (m_zoom > 0 ? m_zoom : 1.0) / kZoomStep)); });
    // From fit the first step gives 1.25; the buttons stop at eight times the real size.
    connect(addTool(ToolZoomIn, QStringLiteral("Yakınlaştır"), QStringLiteral("Yakınlaştır")),
            &QAction::triggered, this,
            [this] { setZoom(std::min(8.0, (m_zoom > 0 ? m_zoom : 1.0) * kZoomStep)); });
    connect(addTool(ToolZoom, QStringLiteral("Sığdır"), QStringLiteral("Yakınlaştırma")), &QAction::triggered, this,
            [this] { setZoom(0); });
    m_toolbar->addSeparator();
    // With two pages shown, a step moves by two. setCurrentPage() limits the result, so going back
    // from the second page lands on the first.
    connect(addTool(ToolPreviousPage, QStringLiteral("<"), QStringLiteral("Sayfa Geri")), &QAction::triggered, this,
            [this] { setCurrentPage(m_current - (m_several ? 2 : 1)); });
    connect(addTool(ToolNextPage, QStringLiteral(">"), QStringLiteral("Sayfa İleri")), &QAction::triggered, this,
            [this] { setCurrentPage(m_current + (m_several ? 2 : 1)); });
    m_pageBox = new QLineEdit(this);
    m_pageBox->setObjectName(QStringLiteral("txtSayfaNo"));
    m_pageBox->setMaximumWidth(80);
    m_pageBox->setToolTip(QStringLiteral("Sayfa No"));
    QAction* pageNumber = addTool(ToolPageNumber, QStringLiteral("Git"), QStringLiteral("Sayfa No"));
    m_toolbar->insertWidget(pageNumber, m_pageBox);
    // Accepts a bare number as well as the "3 / 12" that showPage() writes: the part before the
    // slash, 3, becomes index 2. Text that is no number leaves the page alone, and showPage() puts
    // the current number back in the box.
    auto goToTyped = [this] {
        bool ok = false;
        const int number = m_pageBox->text().section(QLatin1Char('/'), 0, 0).trimmed().toInt(&ok);
        if (ok)
            setCurrentPage(number - 1);
        else
            showPage();
    };
    connect(pageNumber, &QAction::triggered, this, goToTyped);
    connect(m_pageBox, &QLineEdit::returnPressed, this, goToTyped);
    m_toolbar->addSeparator();
    addTool(ToolBack, QStringLiteral("Geri"), QString())->setVisible(false);
    addTool(ToolForward, QStringLiteral("İleri"), QString())->setVisible(false);
    connect(addTool(ToolStop, QStringLiteral("&Durdur"), QStringLiteral("İşlemi Durdur")), &QAction::triggered, this,
            &PreviewWindow::onStopOrClose);
    for (const auto& [tool, caption, tip] :
         {std::tuple{ToolWord, QStringLiteral("&Word"), QStringLiteral("Word'e aktar")},
          std::tuple{ToolExcel, QStringLiteral("&Excel"), QStringLiteral("Excel'e aktar")},
          std::tuple{ToolPdf, QStringLiteral("&Pdf"), QStringLiteral("PDF'e Aktar")}}) {
        QAction* action = addTool(tool, caption, tip);
        // The action is captured by value because the loop's names end with each pass. Its text is
        // read at the click and tells the receiver which export is meant.
        connect(action, &QAction::triggered, this, [this, action] { Q_EMIT exportRequested(action->text()); });
    }
    QAction* quality = addTool(ToolQuality, QStringLiteral("NORMAL"), QStringLiteral("YAZICI KALİTESİ: Normal"));
    quality->setCheckable(true);
    connect(quality, &QAction::triggered, this, &PreviewWindow::onQuality);
    connect(addTool(ToolMargins, QStringLiteral("Sayfa Boşluk Ayarları"), QString()), &QAction::triggered, this,
            &PreviewWindow::marginsRequested);
}

// Null for a position that has no tool.
QAction* PreviewWindow::tool(Tool position) const
{
    return m_tools.value(int(position));
}

QAction* PreviewWindow::addCustomTool(const QString& caption, const QString& toolTip)
{
    // Counts up from the position after the last built-in tool. The click handler captures this
    // copy, since the member moves on with the next tool.
    const int position = m_nextCustomTool++;
    QAction* action = addTool(Tool(position), caption, toolTip);
    connect(action, &QAction::triggered, this, [this, position] { Q_EMIT customToolTriggered(position); });
    return action;
}

// The tool's caption is its state: setReportFinished() writes "&Kapat", and from then on a click
// closes the window. Before that, a click asks the run to stop and turns the tool into the close
// tool at once, without waiting for the run to end.
void PreviewWindow::onStopOrClose()
{
    QAction* stop = tool(ToolStop);
    if (stop->text() == QLatin1String("&Kapat")) {
        close();
        return;
    }
    Q_EMIT stopRequested();
    setReportFinished();
}

// Looks at the document as it is now, so the pages have to be set before this call for printing to
// be enabled; setDocument() does not touch the print tool. Calling it again is harmless, as when a
// stopped run also reports its end.
void PreviewWindow::setReportFinished()
{
    QAction* stop = tool(ToolStop);
    stop->setText(QStringLiteral("&Kapat"));
    stop->setToolTip(QStringLiteral("Active Reports'tan çık"));
    stop->setEnabled(true);
    if (QAction* print = tool(ToolPrint))
        print->setEnabled(!m_document.isEmpty());
}

// Switches between the two captions and sets the check mark to match, whatever the click itself
// did to it. The first click goes from "NORMAL" to "KOYU" and gives -4, the next gives -2; the
// initial -3 does not come back.
void PreviewWindow::onQuality()
{
    QAction* quality = tool(ToolQuality);
    // The caption tells the state the tool is in before the click.
    if (quality->text().toUpper() == QLatin1String("KOYU")) {
        quality->setText(QStringLiteral("NORMAL"));
        quality->setChecked(false);
        quality->setToolTip(QStringLiteral("YAZICI KALİTESİ: Normal"));
        m_quality = -2;
    } else {
        quality->setText(QStringLiteral("KOYU"));
        quality->setChecked(true);
        quality->setToolTip(QStringLiteral("YAZICI KALİTESİ: Koyu"));
        m_quality = -4;
    }
    Q_EMIT printQualityChanged(m_quality);
}

// Keeps its own copy of the document. The view points at that member, so its address stays the
// same, but showPage() must still run to give the view its new size. The page index is reset first
// because the old one may lie past the new end.
void PreviewWindow::setDocument(const Document& document)
{
    m_document = document;
    m_current = 0;
    updateCaption();
    showPage();
}

void PreviewWindow::setReportName(const QString& name)
{
    m_reportName = name.trimmed();
    updateCaption();
}

void PreviewWindow::setCaption(const QString& caption)
{
    m_caption = caption.trimmed();
    updateCaption();
}

// Chooses the title in order: the report's caption, one set on the window from outside, the
// document's title, the report's name, the default.
void PreviewWindow::updateCaption()
{
    if (!m_caption.isEmpty()) {
        setWindowTitle(m_caption);
        return;
    }
    // A caption someone set on the window directly stays.
    if (!windowTitle().isEmpty() && windowTitle() != m_autoCaption)
        return;
    if (!m_document.title().isEmpty())
        m_autoCaption = m_document.title();
    else if (!m_reportName.isEmpty())
        m_autoCaption = m_reportName;
    else
        m_autoCaption = QStringLiteral("Baskı Önizleme");
    // Comparing the window's title with the remembered text is how the next call tells its own
    // title from one set by someone else.
    setWindowTitle(m_autoCaption);
}

// Takes any index and moves it into range: with 12 pages, 12 becomes 11 and -1 becomes 0. With no
// pages the index is 0, which is not a valid page, so users of m_current check the page count.
void PreviewWindow::setCurrentPage(int index)
{
    m_current = std::clamp(index, 0, std::max(0, m_document.pageCount() - 1));
    showPage();
}

// A negative factor becomes 0 and so means fit. The limits of 0.1 and 8 belong to the buttons; a
// caller may go beyond them.
void PreviewWindow::setZoom(double factor)
{
    m_zoom = std::max(0.0, factor);
    showPage();
}

void PreviewWindow::setSeveralPages(bool on)
{
    m_several = on;
    showPage();
}

bool PreviewWindow::findText(const QString& text)
{
    if (text.trimmed().isEmpty() || m_document.isEmpty())
        return false;
    // The search starts after the current page, so that repeating it moves on to the next match.
    // The second search, from the start, can come back to the current page when it holds the only
    // match.
    int found = m_document.findText(text, m_current + 1);
    if (found < 0)
        found = m_document.findText(text, 0);
    if (found < 0)
        return false;
    setCurrentPage(found);
    return true;
}

// Only a fitted page depends on the window's size; at a fixed zoom the scroll area copes by
// itself. The exact comparison holds because fit is stored as exactly 0.
void PreviewWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_zoom == 0)
        showPage();
}

// Brings the page box, the view and the navigation buttons in line with the document, page, zoom
// and page mode. The setters change their member first and then call this.
void PreviewWindow::showPage()
{
    const int shown = m_several ? 2 : 1;
    const int total = m_document.pageCount();
    m_pageBox->setText(total ? QStringLiteral("%1 / %2").arg(m_current + 1).arg(total) : QString());
    double scale = 0;
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    // An empty document also goes this way, since there is no page whose size could be fitted.
    if (m_zoom > 0 || total == 0) {
        // Pixels per twip: at 96 dots per inch and zoom 1 this is 96 / 1440, one pixel for 15
        // twips.
        scale = (m_zoom > 0 ? m_zoom : 1.0) * dpi / kTwipsPerInch;
    } else {
        // Fit: the shown pages fill the window's width or height, whichever is smaller.
        const QSizeF page = m_document.sizeTwipsOf(m_current);
        // Leaves room for the gaps the view draws around its pages, so that a fitted page needs no
        // scroll bars. A 1200 x 800 viewport leaves 1164 x 776 for one page; for A4 the width
        // would allow 0.098 and the height 0.046, so the height decides. With two pages, both are
        // taken to be as large as the current one.
        const QSize room = m_scroll->viewport()->size() - QSize(24 * shown + 12, 24);
        scale = std::min(room.width() / (page.width() * shown), room.height() / page.height());
        // A very small window can make the room zero or negative; the scale must stay above zero
        // for the painter.
        scale = std::max(scale, 0.01);
    }
    m_view->show(&m_document, m_current, shown, scale);
    if (QAction* previous = tool(ToolPreviousPage))
        previous->setEnabled(m_current > 0);
    // Off once the last page is in view: with 5 pages and two shown from index 3, 3 + 2 is not
    // below 5.
    if (QAction* next = tool(ToolNextPage))
        next->setEnabled(m_current + shown < total);
}

}  // namespace nuvri::report
