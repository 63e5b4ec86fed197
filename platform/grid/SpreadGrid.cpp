// The spread grid: size, addressing, cell values and types, colours, locking, columns and
// rows. Colours, sorting, files, printing and the spreadsheet export live in their own files.
#include "platform/grid/SpreadGrid.h"

#include "platform/grid/SpreadCell.h"
#include "platform/grid/SpreadDelegate.h"
#include "platform/grid/SpreadRoles.h"
#include "platform/grid/SpreadValues.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QHeaderView>
#include <QImageReader>
#include <QKeyEvent>
#include <QLocale>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace nuvri::grid {

namespace {

// Wraps a QTableWidget in an interface that counts rows and columns from 1, with 0 for the headers
// and, in several setters, -1 for a whole row or column. Type, decimals, lock and combo items are
// looked up first on the cell's item and then in per-column maps, so a cell without an item still
// has its column's settings. Text enters through setText or setNewCell, which bring it into the
// form of the cell's type. User actions arrive from the delegate through userEdit, userToggle and
// userButton, which respect type or lock and send the signals; setText itself sends no
// cellChanged.
QString columnLetters(int col)
{
    QString s;
    // Letters have no zero, hence the n - 1 in both places. Column 28: 27 % 26 = 1 gives B, then n
    // = 27 / 26 = 1 gives A, so the result is AB. Column 0 or less gives an empty string.
    for (int n = col; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

} // namespace

SpreadGrid::SpreadGrid(QWidget* parent) : QWidget(parent), m_table(new QTableWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    // Focus given to the grid lands on the table, where the keys are handled.
    setFocusProxy(m_table);

    // Cells the table makes itself (the user writing into an empty cell) are the grid's cells too.
    m_table->setItemPrototype(new SpreadCell);
    // setItemDelegate does not take ownership, so the table is made the parent and deletes the
    // delegate.
    m_delegate = new SpreadDelegate(this, m_table);
    m_table->setItemDelegate(m_delegate);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_table->installEventFilter(this);
    // Mouse events of a header reach its viewport, not the header itself, so the filter for right
    // clicks sits there.
    m_table->horizontalHeader()->viewport()->installEventFilter(this);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, &SpreadGrid::requestContextMenu);
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int col) { Q_EMIT doubleClicked(row + 1, col + 1); });

    // When the table has no current cell any more, Qt reports -1: m_row and m_col then keep the
    // last cell, while leaveCell reports the new place as 0, 0. Both are updated before leaveCell
    // goes out, so a listener already finds the new cell in them.
    connect(m_table, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int oldRow, int oldCol) {
                if (row >= 0 && col >= 0) {
                    m_row = row + 1;
                    m_col = col + 1;
                }
                if (oldRow >= 0 && oldCol >= 0)
                    Q_EMIT leaveCell(oldRow + 1, oldCol + 1, row + 1, col + 1);
            });
    // Listeners hear of the click before the rows are sorted. Right clicks come through
    // headerMouseRelease.
    connect(m_table->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int logical) {
        Q_EMIT headerClicked(logical + 1);
        if (m_headerClickSorts)
            sortByColumn(logical + 1);
    });
    updateStyle();
}

SpreadGrid::~SpreadGrid() = default;

// --- size ---------------------------------------------------------------------------------

int SpreadGrid::maxRows() const
{
    return m_table->rowCount();
}

void SpreadGrid::setMaxRows(int rows)
{
    m_table->setRowCount(std::max(0, rows));
}

int SpreadGrid::maxCols() const
{
    return m_table->columnCount();
}

void SpreadGrid::setMaxCols(int cols)
{
    // Widths can be set for columns that do not exist yet; setColWidth keeps them in
    // m_colWidthChars. The old count is needed so that they are applied to the added columns
    // alone, leaving the widths of existing ones as they are.
    const int old = m_table->columnCount();
    m_table->setColumnCount(std::max(0, cols));
    ensureColumnHeaders();
    for (int c = old + 1; c <= maxCols(); ++c)
        if (m_colWidthChars.contains(c))
            setColWidth(c, m_colWidthChars.value(c));
}

// Gives each column without a header item its letter. The DefaultHeader mark tells such a letter
// from a heading set by setText: saving writes it as the default, and headingWidth asks no room
// for it.
void SpreadGrid::ensureColumnHeaders()
{
    for (int c = 1; c <= maxCols(); ++c) {
        if (m_table->horizontalHeaderItem(c - 1))
            continue;
        auto* header = new QTableWidgetItem(columnLetters(c));
        header->setData(roles::DefaultHeader, true);
        m_table->setHorizontalHeaderItem(c - 1, header);
    }
}

// --- addressing -----------------------------------------------------------------------------

int SpreadGrid::activeRow() const
{
    // Qt reports -1 without a current cell, so the result is then 0. The same holds for activeCol.
    return m_table->currentRow() + 1;
}

int SpreadGrid::activeCol() const
{
    return m_table->currentColumn() + 1;
}

void SpreadGrid::activateCell()
{
    // m_row and m_col may point outside the grid, as goToCell and selectBlock store them
    // unchecked; nothing moves then.
    if (m_row < 1 || m_row > maxRows() || m_col < 1 || m_col > maxCols())
        return;
    m_table->setCurrentCell(m_row - 1, m_col - 1);
    // Scrolling needs an item, and an empty cell may have none yet.
    m_table->scrollToItem(ensureItem(m_row, m_col));
}

void SpreadGrid::goToCell(int row, int col)
{
    m_row = row;
    m_col = col;
    activateCell();
}

// Marks the block between two corners given in any order, cut to the grid; the corners are stored
// as given. Rows 5 to 2 in a grid of 4 rows mark rows 2 to 4.
void SpreadGrid::selectBlock(int row, int col, int row2, int col2)
{
    m_row = row;
    m_col = col;
    m_row2 = row2;
    m_col2 = col2;
    m_table->clearSelection();
    // The upper limit is at least 1, because std::clamp requires it not to lie below the lower
    // one. An empty grid is left out by the test further down.
    const int r1 = std::clamp(std::min(row, row2), 1, std::max(1, maxRows()));
    const int r2 = std::clamp(std::max(row, row2), 1, std::max(1, maxRows()));
    const int c1 = std::clamp(std::min(col, col2), 1, std::max(1, maxCols()));
    const int c2 = std::clamp(std::max(col, col2), 1, std::max(1, maxCols()));
    if (maxRows() > 0 && maxCols() > 0)
        m_table->setRangeSelected(QTableWidgetSelectionRange(r1 - 1, c1 - 1, r2 - 1, c2 - 1), true);
}

void SpreadGrid::setEditMode(bool edit)
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    if (edit) {
        // An editor that is already open stays, with what has been typed.
        if (!editMode())
            m_table->edit(current);
        return;
    }
    // The value is committed before the editor closes, so leaving edit mode keeps what was typed
    // if userEdit accepts it. Both calls go by name because these slots are protected in the view.
    if (QWidget* editor = m_table->indexWidget(current)) {
        QMetaObject::invokeMethod(m_table, "commitData", Q_ARG(QWidget*, editor));
        QMetaObject::invokeMethod(
            m_table, "closeEditor", Q_ARG(QWidget*, editor),
            Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

bool SpreadGrid::editMode() const
{
    // The view keeps its editors as index widgets.
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() && m_table->indexWidget(current) != nullptr;
}

void SpreadGrid::setRowMode(bool rowMode)
{
    m_table->setSelectionBehavior(rowMode ? QAbstractItemView::SelectRows
                                          : QAbstractItemView::SelectItems);
    // In row mode one row at a time can be marked, otherwise one connected block of cells.
    m_table->setSelectionMode(rowMode ? QAbstractItemView::SingleSelection
                                      : QAbstractItemView::ContiguousSelection);
}

bool SpreadGrid::rowMode() const
{
    return m_table->selectionBehavior() == QAbstractItemView::SelectRows;
}

// --- cell values ------------------------------------------------------------------------------

bool SpreadGrid::inside(int row, int col) const
{
    // Row 0 and column 0 count as inside: they are the headers and the corner.
    return row >= 0 && row <= maxRows() && col >= 0 && col <= maxCols();
}

QTableWidgetItem* SpreadGrid::item(int row, int col) const
{
    // Null for headers, for places outside the table and for cells that were never filled, so
    // callers must test it.
    return row >= 1 && col >= 1 ? m_table->item(row - 1, col - 1) : nullptr;
}

// Makes the item for an empty cell, owned by the table. Headers and places outside the grid still
// give null, and setters that rely on this quietly do nothing there.
QTableWidgetItem* SpreadGrid::ensureItem(int row, int col)
{
    QTableWidgetItem* it = item(row, col);
    if (!it && row >= 1 && row <= maxRows() && col >= 1 && col <= maxCols()) {
        it = new SpreadCell;
        m_table->setItem(row - 1, col - 1, it);
    }
    return it;
}

QString SpreadGrid::text(int row, int col) const
{
    if (!inside(row, col))
        return QString();
    if (row == 0 && col == 0)
        return m_corner;
    if (row == 0) {
        const QTableWidgetItem* header = m_table->horizontalHeaderItem(col - 1);
        return header ? header->text() : columnLetters(col);
    }
    if (col == 0) {
        const QTableWidgetItem* header = m_table->verticalHeaderItem(row - 1);
        return header ? header->text() : QString::number(row);
    }
    const QTableWidgetItem* it = item(row, col);
    const QString value = it ? it->data(Qt::EditRole).toString() : QString();
    // A check cell that was never set reads as "0", the same text an unticked one stores.
    if (value.isEmpty() && cellType(row, col) == CellType::Check)
        return QStringLiteral("0");
    return value;
}

bool SpreadGrid::setText(int row, int col, const QString& text)
{
    if (!inside(row, col))
        return false;
    if (row == 0 && col == 0) {
        m_corner = text;
        return true;
    }
    if (row == 0) {
        // The new item replaces the old header and has no DefaultHeader mark, so from now on the
        // heading counts as set text.
        auto* header = new QTableWidgetItem(text);
        m_table->setHorizontalHeaderItem(col - 1, header);
        // A longer heading may need more room. A column with a requested width is computed again
        // from it; others are widened if too narrow. Hidden columns report width 0 and would look
        // too narrow, so they are left out.
        if (m_colWidthChars.contains(col))
            setColWidth(col, m_colWidthChars.value(col));
        else if (!m_table->isColumnHidden(col - 1) &&
                 m_table->columnWidth(col - 1) < headingWidth(col))
            m_table->setColumnWidth(col - 1, headingWidth(col));
        return true;
    }
    if (col == 0) {
        m_table->setVerticalHeaderItem(row - 1, new QTableWidgetItem(text));
        return true;
    }
    if (QTableWidgetItem* it = item(row, col)) {
        // Stored in the form of the cell's type, so text() later returns that form and not
        // necessarily the text passed in.
        it->setData(Qt::EditRole, normalised(row, col, text));
        return true;
    }
    // A new cell takes its text before it joins the table: the model tells the view of it once,
    // not once for the cell and again for its text (a grid filled cell by cell paid twice).
    auto* it = new SpreadCell(normalised(row, col, text));
    m_table->setItem(row - 1, col - 1, it);
    return true;
}

void SpreadGrid::setNewCell(int row, int col, const QString& text, std::optional<CellType> ownType,
                            const QColor& backColour)
{
    if (row < 1 || row > maxRows() || col < 1 || col > maxCols())
        return;
    // A cell that already has an item goes through the ordinary setters. The type comes first,
    // because setText brings the text into the form of the type then in force.
    if (item(row, col)) {
        if (ownType)
            setCellType(row, col, *ownType);
        setText(row, col, text);
        if (backColour.isValid())
            setCellBackColor(row, col, backColour);
        return;
    }
    // The item is not in the table yet, so cellType could not see ownType; the type is passed
    // along instead. Decimals come from the column. Type and colour are also set before setItem,
    // so the view is told of the cell once.
    auto* it = new SpreadCell(
        normalisedAs(ownType.value_or(m_colTypes.value(col, CellType::Text)), row, col, text));
    if (ownType)
        it->setData(roles::Type, int(*ownType));
    if (backColour.isValid())
        it->setData(Qt::BackgroundRole, backColour);
    m_table->setItem(row - 1, col - 1, it);
}

void SpreadGrid::setPictures(const QList<QPixmap>& pictures)
{
    // Picture cells hold a number that points into this list, so no cell changes; a repaint is
    // enough.
    m_pictures = pictures;
    m_table->viewport()->update();
}

QString SpreadGrid::normalised(int row, int col, const QString& text) const
{
    return normalisedAs(cellType(row, col), row, col, text);
}

// Takes the type as an argument so that setNewCell can use it for a cell not yet in the table.
// Text that cannot be read as the type is returned unchanged, except for Check, where anything
// that isTrue does not accept becomes "0".
QString SpreadGrid::normalisedAs(CellType type, int row, int col, const QString& text) const
{
    switch (type) {
    case CellType::Number:
        if (const auto v = values::parseNumber(text))
            return values::formatNumber(*v, decimals(row, col));
        return text; // kept as typed so that nothing is lost; number() is then empty
    case CellType::Date:
        if (const QDate d = values::parseDate(text); d.isValid())
            return values::formatDate(d);
        return text;
    case CellType::Check:
        return values::isTrue(text) ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return text;
    }
}

std::optional<double> SpreadGrid::number(int row, int col) const
{
    return values::parseNumber(text(row, col));
}

void SpreadGrid::setNumber(int row, int col, double value)
{
    // Only the formatted text is stored; no separate unrounded value is kept beside it.
    setText(row, col, values::formatNumber(value, decimals(row, col)));
}

QDate SpreadGrid::date(int row, int col) const
{
    return values::parseDate(text(row, col));
}

void SpreadGrid::setDate(int row, int col, const QDate& date)
{
    // An invalid date empties the cell.
    setText(row, col, date.isValid() ? values::formatDate(date) : QString());
}

bool SpreadGrid::isChecked(int row, int col) const
{
    return values::isTrue(text(row, col));
}

void SpreadGrid::setChecked(int row, int col, bool checked)
{
    setText(row, col, checked ? QStringLiteral("1") : QStringLiteral("0"));
}

QStringList SpreadGrid::comboItems(int row, int col) const
{
    // Tests whether a list was set, not whether it has entries: an empty list on the cell still
    // overrides the column's list.
    if (const QTableWidgetItem* it = item(row, col); it && it->data(roles::Items).isValid())
        return it->data(roles::Items).toStringList();
    return m_colItems.value(col);
}

void SpreadGrid::setComboItems(int row, int col, const QStringList& items)
{
    if (row == -1) {
        setColumnComboItems(col, items);
        return;
    }
    if (QTableWidgetItem* it = ensureItem(row, col))
        it->setData(roles::Items, items);
}

void SpreadGrid::setColumnComboItems(int col, const QStringList& items)
{
    m_colItems[col] = items;
}

int SpreadGrid::comboIndex(int row, int col) const
{
    // Gives -1 when the cell's text is not among the items.
    return int(comboItems(row, col).indexOf(text(row, col)));
}

void SpreadGrid::setComboIndex(int row, int col, int index)
{
    const QStringList items = comboItems(row, col);
    // An index outside the list, such as -1, clears the cell.
    setText(row, col, index >= 0 && index < items.size() ? items.at(index) : QString());
}

// --- pictures and notes ---------------------------------------------------------------------

void SpreadGrid::setPicture(int row, int col, const QImage& picture)
{
    // A null picture removes the stored one. No item is created just to clear it, so an empty cell
    // stays without one.
    if (QTableWidgetItem* it = picture.isNull() ? item(row, col) : ensureItem(row, col))
        it->setData(roles::Picture, picture.isNull() ? QVariant() : QVariant(picture));
}

QImage SpreadGrid::picture(int row, int col) const
{
    // The text of a Picture cell is a number counted from 1: "3" shows m_pictures.at(2). Text that
    // is no number, or one out of range, shows nothing, and a picture set on the cell itself is
    // not consulted for this type.
    if (cellType(row, col) == CellType::Picture) {
        bool ok = false;
        const int number = text(row, col).trimmed().toInt(&ok);
        return ok && number >= 1 && number <= m_pictures.size()
                   ? m_pictures.at(number - 1).toImage()
                   : QImage();
    }
    const QTableWidgetItem* it = item(row, col);
    return it ? it->data(roles::Picture).value<QImage>() : QImage();
}

bool SpreadGrid::loadPicture(int row, int col, const QString& path)
{
    QImageReader reader(path);
    // Turns the image as the orientation stored in its file asks.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    // A file that cannot be read gives a null image, which removes the picture the cell had.
    setPicture(row, col, image);
    // The item test catches a place outside the grid, where the image was read but could not be
    // kept.
    return !image.isNull() && item(row, col) != nullptr;
}

void SpreadGrid::setCellNote(int row, int col, const QString& note)
{
    // As with pictures, an empty note clears the stored one without making an item for an empty
    // cell.
    if (QTableWidgetItem* it = note.isEmpty() ? item(row, col) : ensureItem(row, col))
        it->setData(roles::Note, note.isEmpty() ? QVariant() : QVariant(note));
}

QString SpreadGrid::cellNote(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->data(roles::Note).toString() : QString();
}

// --- types -------------------------------------------------------------------------------------

CellType SpreadGrid::cellType(int row, int col) const
{
    // Headers count as Text, so setText and text() do not convert them. This also covers -1.
    if (row < 1 || col < 1)
        return CellType::Text;
    // The cell's own type goes before the column's; with neither, the cell is Text.
    if (const QTableWidgetItem* it = item(row, col); it && it->data(roles::Type).isValid())
        return CellType(it->data(roles::Type).toInt());
    return m_colTypes.value(col, CellType::Text);
}

void SpreadGrid::setCellType(int row, int col, CellType type)
{
    // Row -1 means the whole column and is tested before column -1, so -1 for both reaches
    // setColumnType and covers the entire grid.
    if (row == -1) {
        setColumnType(col, type);
        return;
    }
    if (col == -1) {
        for (int c = 1; c <= maxCols(); ++c)
            setCellType(row, c, type);
        return;
    }
    QTableWidgetItem* it = ensureItem(row, col);
    if (!it)
        return;
    // The type must be stored before the text is converted, since normalised asks cellType. Empty
    // cells stay empty except for Check, which gets "0".
    it->setData(roles::Type, int(type));
    if (!it->data(Qt::EditRole).toString().isEmpty() || type == CellType::Check)
        it->setData(Qt::EditRole, normalised(row, col, it->data(Qt::EditRole).toString()));
}

void SpreadGrid::setColumnType(int col, CellType type)
{
    if (col == -1) {
        for (int c = 1; c <= maxCols(); ++c)
            setColumnType(c, type);
        return;
    }
    // Also holds for cells and columns that come later, since cellType falls back to this map.
    m_colTypes[col] = type;
    for (int r = 1; r <= maxRows(); ++r) {
        QTableWidgetItem* it = item(r, col);
        if (!it)
            continue;
        // Removes the cell's own type so that the column's takes effect, and does so before the
        // conversion, which looks the type up again.
        it->setData(roles::Type, QVariant());
        if (!it->data(Qt::EditRole).toString().isEmpty())
            it->setData(Qt::EditRole, normalised(r, col, it->data(Qt::EditRole).toString()));
    }
}

int SpreadGrid::decimals(int row, int col) const
{
    // The cell's own setting, then the column's, then 2.
    if (const QTableWidgetItem* it = item(row, col); it && it->data(roles::Decimals).isValid())
        return it->data(roles::Decimals).toInt();
    return m_colDecimals.value(col, 2);
}

void SpreadGrid::setDecimals(int row, int col, int decimals)
{
    // Kept within 0 to 10. Text already in the cells is not formatted again, so the new setting
    // shows when a value is next written. A cell's own setting stays in force over a column value
    // set later.
    decimals = std::clamp(decimals, 0, 10);
    if (row == -1)
        m_colDecimals[col] = decimals;
    else if (QTableWidgetItem* it = ensureItem(row, col))
        it->setData(roles::Decimals, decimals);
}

// --- locking ---------------------------------------------------------------------------------

void SpreadGrid::setLocked(int row, int col, bool locked)
{
    // Column -1 is tested first and repeats the call for each column, so -1 for both locks or
    // unlocks every column.
    if (col == -1) {
        for (int c = 1; c <= maxCols(); ++c)
            setLocked(row, c, locked);
    } else if (row == -1) {
        // The column's lock replaces earlier ones on single cells: clearing their role lets
        // isLocked fall back to the map. A later call for one cell makes an exception again.
        m_colLocked[col] = locked;
        for (int r = 1; r <= maxRows(); ++r)
            if (QTableWidgetItem* it = item(r, col))
                it->setData(roles::Locked, QVariant());
    } else if (QTableWidgetItem* it = ensureItem(row, col)) {
        it->setData(roles::Locked, locked);
    }
}

bool SpreadGrid::isLocked(int row, int col) const
{
    if (const QTableWidgetItem* it = item(row, col); it && it->data(roles::Locked).isValid())
        return it->data(roles::Locked).toBool();
    return m_colLocked.value(col, false);
}

bool SpreadGrid::isEditable(int row, int col) const
{
    if (row < 1 || col < 1 || isLocked(row, col))
        return false;
    const CellType type = cellType(row, col);
    // Decides whether an editor may open. Check and Button cells are refused here but still answer
    // clicks and keys through userToggle and userButton.
    return type != CellType::Static && type != CellType::Button && type != CellType::Check &&
           type != CellType::Picture;
}

// --- columns and rows ---------------------------------------------------------------------------

void SpreadGrid::setColWidth(int col, double chars)
{
    // Stored before the range test, so a width given for a missing column waits until setMaxCols
    // adds that column.
    m_colWidthChars[col] = chars;
    if (col < 1 || col > maxCols())
        return;
    // With characters 7 pixels wide on average, a width of 10 gives 70 + 8 = 78 pixels. colWidth
    // takes off the same 8 when it converts back, so the two must change together.
    int width = int(std::lround(chars * m_table->fontMetrics().averageCharWidth())) + 8;
    // A column that is shown is never narrower than its heading: a cut heading tells nothing.
    if (chars > 0)
        width = std::max(width, headingWidth(col));
    m_table->setColumnWidth(col - 1, width);
}

int SpreadGrid::headingWidth(int col) const
{
    const QTableWidgetItem* item = m_table->horizontalHeaderItem(col - 1);
    // A default letter asks for no minimum width, so such a column can be as narrow as requested.
    if (!item || item->data(roles::DefaultHeader).toBool())
        return 0;
    const QHeaderView* header = m_table->horizontalHeader();
    // The current column's heading is drawn bold: measure that.
    QFont font = header->font();
    font.setBold(font.bold() || header->highlightSections());
    const QFontMetrics fm(font);
    int text = 0;
    // A heading may have several lines; the widest one counts.
    for (const QString& line : item->text().split(QLatin1Char('\n')))
        text = std::max(text, fm.horizontalAdvance(line));
    // The style keeps this margin on both sides of the text.
    return text + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
}

double SpreadGrid::colWidth(int col) const
{
    // The requested width goes before the one on screen, which may be larger because of the
    // heading. Without a request the pixels are converted back; the lower limit of 1 there
    // prevents a division by zero.
    if (m_colWidthChars.contains(col))
        return m_colWidthChars.value(col);
    if (col < 1 || col > maxCols())
        return 0;
    return double(m_table->columnWidth(col - 1) - 8) /
           std::max(1, m_table->fontMetrics().averageCharWidth());
}

void SpreadGrid::setColHidden(int col, bool hidden)
{
    if (col >= 1 && col <= maxCols())
        m_table->setColumnHidden(col - 1, hidden);
}

bool SpreadGrid::isColHidden(int col) const
{
    // A column outside the grid counts as not hidden.
    return col >= 1 && col <= maxCols() && m_table->isColumnHidden(col - 1);
}

void SpreadGrid::setRowHidden(int row, bool hidden)
{
    if (row >= 1 && row <= maxRows())
        m_table->setRowHidden(row - 1, hidden);
}

bool SpreadGrid::isRowHidden(int row) const
{
    return row >= 1 && row <= maxRows() && m_table->isRowHidden(row - 1);
}

void SpreadGrid::setRowHeight(int row, int pixels)
{
    if (row == -1) {
        // The default size serves rows added later; the loop sets those already there.
        m_table->verticalHeader()->setDefaultSectionSize(pixels);
        for (int r = 1; r <= maxRows(); ++r)
            m_table->setRowHeight(r - 1, pixels);
    } else if (row >= 1 && row <= maxRows()) {
        m_table->setRowHeight(row - 1, pixels);
    }
}

int SpreadGrid::rowHeight(int row) const
{
    return row >= 1 && row <= maxRows() ? m_table->rowHeight(row - 1) : 0;
}

void SpreadGrid::insertRows(int beforeRow, int count)
{
    // A place past the end appends: with 5 rows, 9 becomes 6 and the new row goes in at index 5.
    // Values below 1 insert at the top.
    const int at = std::clamp(beforeRow, 1, maxRows() + 1);
    for (int i = 0; i < count; ++i)
        m_table->insertRow(at - 1);
}

void SpreadGrid::deleteRows(int row, int count)
{
    if (row < 1 || row > maxRows())
        return;
    // Cut to the rows that exist: with 5 rows, deleting 10 from row 4 removes 2.
    count = std::min(count, maxRows() - row + 1);
    // The same index is removed each time, because the rows below move up.
    for (int i = 0; i < count; ++i)
        m_table->removeRow(row - 1);
}

void SpreadGrid::clearCells()
{
    // Deletes the cell items and with them their own types, locks, pictures and notes. Size,
    // headers and the per-column settings stay.
    m_table->clearContents();
}

// Returns the first row whose trimmed text is equal, case included, or 0. Hidden rows are searched
// too. Passing a row as skipRow finds a duplicate of that row; 0 skips none. An empty text finds
// the first empty cell.
int SpreadGrid::findRow(const QString& text, int col, int skipRow) const
{
    const QString wanted = text.trimmed();
    for (int r = 1; r <= maxRows(); ++r)
        if (r != skipRow && this->text(r, col).trimmed() == wanted)
            return r;
    return 0;
}

int SpreadGrid::findRowStartingWith(const QString& prefix, int col, int fromRow) const
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const QString wanted = turkish.toUpper(prefix);
    if (wanted.isEmpty() || maxRows() < 1)
        return 0;
    const int start = std::clamp(fromRow, 1, maxRows());
    for (int i = 0; i < maxRows(); ++i) {
        // Goes round once from the start row: with 5 rows and a start at 4 it visits 4, 5, 1, 2,
        // 3. The start row itself can match, so searching for the next hit means passing the row
        // after it.
        const int r = (start - 1 + i) % maxRows() + 1;
        if (!isRowHidden(r) && turkish.toUpper(text(r, col)).startsWith(wanted))
            return r;
    }
    return 0;
}

void SpreadGrid::fillBlock(int row, int col, int row2, int col2, const QString& text)
{
    // Starts at 1 at the lowest, so headers are not overwritten. Unlike selectBlock it does not
    // swap corners: an end before the start fills nothing.
    for (int r = std::max(1, row); r <= std::min(row2, maxRows()); ++r)
        for (int c = std::max(1, col); c <= std::min(col2, maxCols()); ++c)
            setText(r, c, text);
}

// --- what the user does
// -----------------------------------------------------------------------------

void SpreadGrid::userEdit(int row, int col, const QString& text)
{
    const CellType type = cellType(row, col);
    // Blank text skips the checks, so the user can empty a number or date cell.
    if (!text.trimmed().isEmpty()) {
        QString problem;
        if (type == CellType::Number && !values::parseNumber(text))
            problem = QStringLiteral("Geçerli bir sayı giriniz (örnek: 1.234,50).");
        else if (type == CellType::Date && !values::parseDate(text).isValid())
            problem = QStringLiteral("Geçerli bir tarih giriniz (gg.aa.yyyy).");
        if (!problem.isEmpty()) {
            // An empty cell needs an item before its place on screen can be asked for.
            const QRect cell = m_table->visualItemRect(ensureItem(row, col));
            QToolTip::showText(m_table->viewport()->mapToGlobal(cell.bottomLeft()), problem,
                               m_table);
            return; // the cell keeps its value
        }
    }
    // Closing an editor without a change must not look like an edit to listeners.
    if (text == this->text(row, col))
        return;
    // Stored before the signal, so a listener reading the cell finds the new value in its final
    // form.
    setText(row, col, text);
    Q_EMIT cellChanged(row, col);
}

void SpreadGrid::userToggle(int row, int col)
{
    if (isLocked(row, col))
        return;
    // The new state is stored first; then cellChanged goes out, followed by buttonClicked, so
    // listeners of either signal read the new state.
    setChecked(row, col, !isChecked(row, col));
    Q_EMIT cellChanged(row, col);
    Q_EMIT buttonClicked(row, col);
}

void SpreadGrid::userButton(int row, int col)
{
    // A locked button gives no signal, although the delegate has already used up the click.
    if (!isLocked(row, col))
        Q_EMIT buttonClicked(row, col);
}

void SpreadGrid::showEvent(QShowEvent* event)
{
    if (!m_shown) {
        // Set once, so the pending style is applied at the first showing and not each time the
        // grid is shown again.
        m_shown = true;
        if (!m_pendingSheet.isEmpty())
            updateStyle();
    }
    QWidget::showEvent(event);
}

bool SpreadGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table->horizontalHeader()->viewport()) {
        if (event->type() == QEvent::MouseButtonRelease)
            headerMouseRelease(static_cast<QMouseEvent*>(event));
        // The release is not used up, so the header still handles it in its own way.
        return QWidget::eventFilter(watched, event);
    }
    // During an edit the keys belong to the editor, and the delegate's filter reports Enter
    // instead. Without this test Enter could be reported twice.
    if (watched != m_table || editMode())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        Q_EMIT keyReleased(key->key(), key->modifiers());
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Sent before Enter and typed characters are looked at, so listeners hear of those keys
        // here too.
        Q_EMIT keyPressed(key->key(), key->modifiers());
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Reports 0, 0 when there is no current cell. The key is used up, so the view does not
            // act on it.
            Q_EMIT enterPressed(activeRow(), activeCol());
            return true;
        }
        const QString typed = key->text();
        // Codes up to 32 are control characters and the space, so Tab, Escape and Space do not
        // count as typed text; Space must still reach the delegate to toggle a check box. Ctrl and
        // Alt combinations are left out as shortcuts.
        const bool printable = !typed.isEmpty() && typed.at(0).unicode() > 32 &&
                               !typed.at(0).isSpace() &&
                               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // A window that does its own type-ahead takes the key; otherwise the view's own
        // search goes on with it.
        if (printable && activeRow() >= 1 && !isEditable(activeRow(), activeCol()) &&
            isSignalConnected(QMetaMethod::fromSignal(&SpreadGrid::characterTyped))) {
            Q_EMIT characterTyped(activeRow(), activeCol(), typed);
            // Using up the key keeps the view's own keyboard search from also moving the current
            // cell.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SpreadGrid::headerMouseRelease(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton)
        return;
    // Gives -1 to the right of the last column, where there is no heading to report.
    const int logical = m_table->horizontalHeader()->logicalIndexAt(event->position().toPoint());
    if (logical < 0)
        return;
    Q_EMIT headerRightClicked(logical + 1);
    // The left click calls the same sort without the second argument; as there, listeners are told
    // before the sort.
    if (m_headerClickSorts)
        sortByColumn(logical + 1, false);
}

void SpreadGrid::requestContextMenu(const QPoint& viewportPos)
{
    // A scroll area reports the place in its viewport's coordinates.
    const QModelIndex index = m_table->indexAt(viewportPos);
    // A click on the empty area below or beside the cells asks for no menu.
    if (!index.isValid())
        return;
    // Inside the marked block the block stays, for the menu to act on; elsewhere the cell
    // becomes the only marked one.
    if (m_table->selectionModel()->isSelected(index))
        m_table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    else
        m_table->setCurrentCell(index.row(), index.column());
    // Sent after the current cell has moved, so a listener finds the clicked cell active. The
    // position is turned into screen coordinates, which a popup menu needs.
    Q_EMIT contextMenuRequested(index.row() + 1, index.column() + 1,
                                m_table->viewport()->mapToGlobal(viewportPos));
}

} // namespace nuvri::grid
