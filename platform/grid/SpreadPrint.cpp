// Printing the grid as a table, for the preview, the printer and PDF alike.
#include "platform/grid/SpreadGrid.h"

#include <QHeaderView>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableWidget>

#include <vector>

namespace nuvri::grid {

int SpreadGrid::print(QPagedPaintDevice* device, const QString& title) const
{
    if (!device)
        return 0;
    QPainter painter;
    if (!painter.begin(device))
        return 0;

    const QRectF page(0, 0, device->width(), device->height());
    QFont font = m_table->font();
    font.setPointSizeF(9);
    QFont bold = font;
    bold.setBold(true);
    QFont titleFont = bold;
    titleFont.setPointSizeF(12);
    const QFontMetricsF fm(font, device);
    const double rowHeight = fm.height() * 1.5;
    const double pad = fm.averageCharWidth() * 0.5;
    const double titleHeight = title.isEmpty() ? 0 : QFontMetricsF(titleFont, device).height() * 1.8;
    const double footerHeight = fm.height() * 1.5;

    // Screen widths in device units, then narrowed to the page when the table is wider.
    std::vector<int> columns;
    std::vector<double> widths;
    const double screenToDevice = device->logicalDpiX() / double(std::max(1, logicalDpiX()));
    for (int c = 1; c <= maxCols(); ++c) {
        if (isColHidden(c))
            continue;
        columns.push_back(c);
        widths.push_back(m_table->columnWidth(c - 1) * screenToDevice);
    }
    double total = 0;
    for (double w : widths)
        total += w;
    if (total > page.width())
        for (double& w : widths)
            w *= page.width() / total;

    const int firstPageRows =
        std::max(1, int((page.height() - titleHeight - footerHeight) / rowHeight) - 1);
    const int otherPageRows = std::max(1, int((page.height() - footerHeight) / rowHeight) - 1);
    const int pages = maxRows() <= firstPageRows
                          ? 1
                          : 1 + (maxRows() - firstPageRows + otherPageRows - 1) / otherPageRows;
    const QColor headerBack = m_shadow.isValid() ? m_shadow : QColor(230, 230, 230);

    const auto drawCell = [&](const QRectF& rect, const QString& text, const QColor& back,
                              const QColor& fore, Qt::Alignment align) {
        if (back.isValid())
            painter.fillRect(rect, back);
        painter.setPen(QPen(Qt::gray, 0));
        painter.drawRect(rect);
        painter.setPen(fore.isValid() ? fore : QColor(Qt::black));
        const QRectF inner = rect.adjusted(pad, 0, -pad, 0);
        painter.drawText(inner, int(align | Qt::AlignVCenter),
                         fm.elidedText(text, Qt::ElideRight, inner.width()));
    };

    int row = 1;
    for (int p = 1; p <= pages; ++p) {
        if (p > 1)
            device->newPage();
        double y = 0;
        if (p == 1 && !title.isEmpty()) {
            painter.setFont(titleFont);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, 0, page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, title);
            y = titleHeight;
        }
        painter.setFont(bold);
        double x = 0;
        for (size_t i = 0; i < columns.size(); ++i) {
            drawCell(QRectF(x, y, widths[i], rowHeight), text(0, columns[i]), headerBack, QColor(),
                     Qt::AlignHCenter);
            x += widths[i];
        }
        y += rowHeight;
        painter.setFont(font);
        const int last = std::min(maxRows(), row + (p == 1 ? firstPageRows : otherPageRows) - 1);
        for (; row <= last; ++row, y += rowHeight) {
            x = 0;
            for (size_t i = 0; i < columns.size(); ++i) {
                const int c = columns[i];
                const CellType type = cellType(row, c);
                QString shown = text(row, c);
                if (type == CellType::Check)
                    shown = isChecked(row, c) ? QStringLiteral("✓") : QString();
                drawCell(QRectF(x, y, widths[i], rowHeight), shown, cellBackColor(row, c),
                         cellForeColor(row, c),
                         type == CellType::Number ? Qt::AlignRight
                         : type == CellType::Check ? Qt::AlignHCenter
                                                   : Qt::AlignLeft);
                x += widths[i];
            }
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, page.height() - footerHeight, page.width(), footerHeight),
                         Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Sayfa %1 / %2").arg(p).arg(pages));
    }
    painter.end();
    return pages;
}

void SpreadGrid::printPreview(const QString& title)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog dialog(&printer, this);
    dialog.setWindowTitle(title.isEmpty() ? QStringLiteral("Baskı Önizleme") : title);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
            [this, title](QPrinter* p) { print(p, title); });
    dialog.exec();
}

}  // namespace nuvri::grid
