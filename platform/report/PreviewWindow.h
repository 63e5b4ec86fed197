// The preview window of every report: the pages, zoom, one or several pages, page
// navigation, the page number box, find, and the toolbar with the program's own tools
// (stop/close, exports, print quality, page margins). The tools that the program's core
// handles (exports, margins, quality) are signals; the window does the rest itself.
#pragma once

#include "platform/report/PageModel.h"

#include <QDialog>
#include <QHash>

class QAction;
class QLineEdit;
class QScrollArea;
class QToolBar;

namespace nuvri::report {

// One step of a preview's zoom buttons: the zoom times or over it.
inline constexpr double kZoomStep = 1.25;

class PageView;

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    // Tool positions of the toolbar; each action's objectName is "Tool" and its number.
    enum Tool {
        ToolPrint = 2,
        ToolCopy = 4,
        ToolFind = 6,
        ToolOnePage = 8,
        ToolSeveralPages = 9,
        ToolZoomOut = 11,
        ToolZoomIn = 12,
        ToolZoom = 13,
        ToolPreviousPage = 15,
        ToolNextPage = 16,
        ToolPageNumber = 17,
        ToolBack = 19,
        ToolForward = 20,
        ToolStop = 21,
        ToolWord = 22,
        ToolExcel = 23,
        ToolPdf = 24,
        ToolQuality = 25,
        ToolMargins = 26,
    };

    explicit PreviewWindow(QWidget* parent = nullptr);

    // Shows the pages; the caption follows their title unless a caption was set.
    void setDocument(const Document& document);
    const Document& document() const { return m_document; }
    // The report's name as people read it ("Öğrenci Listesi"): the caption when the pages
    // carry no title of their own. Never a layout's or a class's name.
    void setReportName(const QString& name);
    const QString& reportName() const { return m_reportName; }
    // A caption of the report's own, kept over every document shown. Without one, the
    // window shows the document's title, else the report's name, else "Baskı Önizleme".
    void setCaption(const QString& caption);

    QAction* tool(Tool position) const;
    QAction* tool(int position) const { return m_tools.value(position); }
    // A tool of the report's own ("Mail"), after the program's tools: positions 27, 28, ...
    // in the order added. A click emits customToolTriggered with its position.
    QAction* addCustomTool(const QString& caption, const QString& toolTip = QString());

    int currentPage() const { return m_current; }  // 0-based
    void setCurrentPage(int index);
    // Zoom as a factor of the real size; 0 fits the page to the window.
    double zoom() const { return m_zoom; }
    void setZoom(double factor);
    void setSeveralPages(bool on);
    bool severalPages() const { return m_several; }
    // Finds the text from the page after the current one on (wrapping to the start);
    // returns false when no page holds it.
    bool findText(const QString& text);

    // The data run has ended: the stop tool becomes the close tool, and the print tool is
    // enabled when there are pages to print.
    void setReportFinished();
    // Print quality of the printer set by the quality tool: -3 at first, then -4 or -2.
    int printQuality() const { return m_quality; }

Q_SIGNALS:
    void stopRequested();
    // "&Word", "&Excel" or "&Pdf".
    void exportRequested(const QString& caption);
    void marginsRequested();
    void printQualityChanged(int quality);
    void printRequested();
    void customToolTriggered(int position);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolbar();
    QAction* addTool(Tool position, const QString& caption, const QString& toolTip);
    void onStopOrClose();
    void onQuality();
    void showPage();
    void updateCaption();

    Document m_document;
    QString m_reportName;
    QString m_caption;      // set by the report: wins over the document's title
    QString m_autoCaption;  // the caption taken from the document last shown
    int m_nextCustomTool = ToolMargins + 1;
    QToolBar* m_toolbar = nullptr;
    QScrollArea* m_scroll = nullptr;
    PageView* m_view = nullptr;
    QLineEdit* m_pageBox = nullptr;
    QLineEdit* m_findBox = nullptr;
    QHash<int, QAction*> m_tools;
    int m_current = 0;
    double m_zoom = 0;
    bool m_several = false;
    int m_quality = -3;
};

}  // namespace nuvri::report
