// Cell colours and the grid's colour presets (header, selection).
#include "platform/grid/SpreadCell.h"
#include "platform/grid/SpreadGrid.h"

#include <QTableWidget>

namespace nuvri::grid {

void SpreadGrid::cellRole(int row, int col, int role, const QColor& colour)
{
    if (QTableWidgetItem* it = item(row, col)) {
        it->setData(role, colour);
    } else if (row >= 1 && row <= maxRows() && col >= 1 && col <= maxCols()) {
        // A new cell takes its colour before it joins the table, as a new cell takes its text:
        // the table's model hears of it once (a day grid colours most of its cells).
        auto* it = new SpreadCell;
        it->setData(role, colour);
        m_table->setItem(row - 1, col - 1, it);
    }
}

void SpreadGrid::setCellBackColor(int row, int col, const QColor& colour)
{
    if (col == -1) {
        for (int c = 1; c <= maxCols(); ++c)
            setCellBackColor(row, c, colour);
    } else if (row == -1) {
        m_colBack[col] = colour;
        for (int r = 1; r <= maxRows(); ++r)
            if (QTableWidgetItem* it = item(r, col))
                it->setData(Qt::BackgroundRole, QVariant());
    } else {
        cellRole(row, col, Qt::BackgroundRole, colour);
    }
}

void SpreadGrid::setCellForeColor(int row, int col, const QColor& colour)
{
    if (col == -1) {
        for (int c = 1; c <= maxCols(); ++c)
            setCellForeColor(row, c, colour);
    } else if (row == -1) {
        m_colFore[col] = colour;
        for (int r = 1; r <= maxRows(); ++r)
            if (QTableWidgetItem* it = item(r, col))
                it->setData(Qt::ForegroundRole, QVariant());
    } else {
        cellRole(row, col, Qt::ForegroundRole, colour);
    }
}

QColor SpreadGrid::cellBackColor(int row, int col) const
{
    if (const QTableWidgetItem* it = item(row, col); it && it->data(Qt::BackgroundRole).isValid())
        return it->data(Qt::BackgroundRole).value<QColor>();
    return m_colBack.value(col);
}

QColor SpreadGrid::cellForeColor(int row, int col) const
{
    if (const QTableWidgetItem* it = item(row, col); it && it->data(Qt::ForegroundRole).isValid())
        return it->data(Qt::ForegroundRole).value<QColor>();
    return m_colFore.value(col);
}

void SpreadGrid::setShadowColor(const QColor& c)
{
    m_shadow = c;
    updateStyle();
}

void SpreadGrid::setSelBackColor(const QColor& c)
{
    m_selBack = c;
    updateStyle();
}

void SpreadGrid::setSelForeColor(const QColor& c)
{
    m_selFore = c;
    updateStyle();
}

void SpreadGrid::applyLightColours(long selBack)
{
    m_shadow = colorFromWin(colours::LightHeader);
    m_selBack = colorFromWin(selBack);
    m_selFore = colorFromWin(colours::Black);
    updateStyle();
}

void SpreadGrid::applyDarkColours()
{
    m_shadow = colorFromWin(colours::DarkHeader);
    m_selBack = colorFromWin(colours::Black);
    m_selFore = colorFromWin(colours::White);
    updateStyle();
}

// One style sheet carries the header (shadow) colour, which also paints the corner cell,
// and the selection colours.
void SpreadGrid::updateStyle()
{
    QString sheet;
    if (m_shadow.isValid())
        sheet += QStringLiteral("QHeaderView::section, QTableCornerButton::section {"
                                " background-color: %1; border: 1px solid #a0a0a0; padding: 1px; }")
                     .arg(m_shadow.name());
    QString selection;
    if (m_selBack.isValid())
        selection += QStringLiteral(" selection-background-color: %1;").arg(m_selBack.name());
    if (m_selFore.isValid())
        selection += QStringLiteral(" selection-color: %1;").arg(m_selFore.name());
    if (!selection.isEmpty())
        sheet += QStringLiteral(" QTableView {%1 }").arg(selection);
    // Cell notes show as tips, black on light yellow.
    sheet += QStringLiteral(
        " QToolTip { color: black; background-color: #ffffc0; border: 1px solid black; }");
    // A grid inside a window takes its sheet when it is first shown: one on a page or panel
    // that is not on screen costs nothing to style until then.
    if (parentWidget() && !m_shown) {
        m_pendingSheet = sheet;
        return;
    }
    m_pendingSheet.clear();
    m_table->setStyleSheet(sheet);
}

} // namespace nuvri::grid
