// Cell painting and editing by cell type.
#include "platform/grid/SpreadDelegate.h"

#include "platform/grid/SpreadGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

namespace nuvri::grid {

// Draws and edits grid cells by asking the grid for each cell's type, colours, picture and note
// rather than reading the model. Qt's indexes count from 0 and the grid from 1, so row and column
// are raised by 1 before the grid is asked. An edit passes through createEditor, setEditorData and
// setModelData, which hands the text to the grid's userEdit. Check boxes and buttons have no
// editor; editorEvent serves them directly. createEditor keeps the edited cell in m_editing, which
// eventFilter needs to tell where Enter was pressed.
SpreadDelegate::SpreadDelegate(SpreadGrid* grid, QObject* parent)
    : QStyledItemDelegate(parent), m_grid(grid)
{
}

QWidget* SpreadDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const int row = index.row() + 1, col = index.column() + 1;
    // Locked cells and the types Static, Button, Check and Picture are refused here; with a null
    // editor the view does not start an edit.
    if (!m_grid->isEditable(row, col))
        return nullptr;
    // Mutable, because Qt declares this method const. The index is persistent: it follows the cell
    // when rows are inserted above it and turns invalid when its row is removed, which eventFilter
    // tests.
    m_editing = index;
    if (m_grid->cellType(row, col) == CellType::Combo) {
        auto* combo = new QComboBox(parent);
        combo->addItems(m_grid->comboItems(row, col));
        return combo;
    }
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    if (m_grid->cellType(row, col) == CellType::Number)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    else if (m_grid->cellType(row, col) == CellType::Date)
        edit->setToolTip(QStringLiteral("gg.aa.yyyy"));
    return edit;
}

void SpreadDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = m_grid->text(index.row() + 1, index.column() + 1);
    // A stored text that is not in the list gives index -1, and the combo then shows no choice.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        combo->setCurrentIndex(combo->findText(text));
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(text);
}

void SpreadDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        text = combo->currentText();
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        text = edit->text();
    // Goes through the grid, not the model, so that numbers and dates are checked and cellChanged
    // is sent when the text differs.
    m_grid->userEdit(index.row() + 1, index.column() + 1, text);
}

void SpreadDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const int row = index.row() + 1, col = index.column() + 1;
    // An invalid colour means none was set, so the brush filled in by the base class stays.
    if (const QColor back = m_grid->cellBackColor(row, col); back.isValid())
        option->backgroundBrush = back;
    if (const QColor fore = m_grid->cellForeColor(row, col); fore.isValid())
        option->palette.setColor(QPalette::Text, fore);
    if (m_grid->cellType(row, col) == CellType::Number) {
        option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    } else if (m_grid->cellType(row, col) == CellType::Check
               || m_grid->cellType(row, col) == CellType::Picture) {
        // The stored text is a code here, "1" for a ticked box or the number of a picture, and
        // must not show as text.
        option->text.clear();
    }
    // A cell of another type may carry its own picture, which then takes the place of its text.
    if (!m_grid->picture(row, col).isNull())
        option->text.clear();
}

void SpreadDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                           const QModelIndex& index) const
{
    const int row = index.row() + 1, col = index.column() + 1;
    // The cell comes first, so that the note mark lies on top of whatever the cell draws.
    paintCell(painter, option, index);
    if (!m_grid->cellNote(row, col).isEmpty()) {
        // A small red corner, as spreadsheets mark a cell that has a note.
        const QRect r = option.rect;
        // A quarter of the shorter side, but at least 4 pixels: an 80 by 20 cell gives 20 / 4 = 5,
        // so the triangle reaches 4 pixels left of and below the corner pixel.
        const int size = std::max(4, std::min(r.height(), r.width()) / 4);
        const QPoint corner[] = {r.topRight() + QPoint(1 - size, 0), r.topRight(), r.topRight() + QPoint(0, size - 1)};
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(Qt::red));
        painter->drawPolygon(corner, 3);
        painter->restore();
    }
}

// Plain cells go to the base class. For the rest the style draws background and selection, and the
// content goes on top. A picture is tested first, so a check or button cell with its own picture
// shows that picture.
void SpreadDelegate::paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const int row = index.row() + 1, col = index.column() + 1;
    const CellType type = m_grid->cellType(row, col);
    const QImage picture = m_grid->picture(row, col);
    if (type != CellType::Check && type != CellType::Button && picture.isNull()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    // The option handed in lacks this cell's colours and is const, so a copy is filled. The base
    // class does this itself in its own paint.
    initStyleOption(&opt, index);
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    // A button's caption is drawn with the push button below; left in, it would also appear behind
    // it.
    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    if (!picture.isNull()) {
        const QRect box = opt.rect.adjusted(1, 1, -1, -1);
        QSize size = picture.size();
        // Fits the picture without distortion, then centres it: 200 by 100 in a box of 58 by 28
        // becomes 56 by 28, with 1 pixel free on the left.
        size.scale(box.size(), Qt::KeepAspectRatio);
        const QRect target(box.left() + (box.width() - size.width()) / 2,
                           box.top() + (box.height() - size.height()) / 2, size.width(), size.height());
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, picture);
        painter->restore();
    } else if (type == CellType::Check) {
        QStyleOptionButton box;
        const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth),
                         style->pixelMetric(QStyle::PM_IndicatorHeight));
        box.rect = QRect(opt.rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
        box.state = QStyle::State_Enabled
                    | (m_grid->isChecked(row, col) ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, opt.widget);
    } else {
        QStyleOptionButton button;
        button.rect = opt.rect.adjusted(1, 1, -1, -1);
        button.text = m_grid->text(row, col);
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        style->drawControl(QStyle::CE_PushButton, &button, painter, opt.widget);
    }
}

bool SpreadDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                 const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const int row = index.row() + 1, col = index.column() + 1;
    const CellType type = m_grid->cellType(row, col);
    // These types are refused by createEditor, so a click or key must act on the cell itself.
    // Locking is tested later, in userToggle and userButton.
    if (type == CellType::Check || type == CellType::Button) {
        bool activated = false;
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // The button must be let go inside the cell; dragging out of it before the release
            // cancels the click.
            activated = mouse->button() == Qt::LeftButton
                        && option.rect.contains(mouse->position().toPoint());
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            activated = key == Qt::Key_Space || key == Qt::Key_Select;
        }
        if (activated) {
            if (type == CellType::Check)
                m_grid->userToggle(row, col);
            else
                m_grid->userButton(row, col);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// Enter in an editor stores the value and closes the editor at once (the base class would
// do it later, from the event queue), then tells the window, as Enter on a cell does; the
// window then reads the stored value.
bool SpreadDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress && m_editing.isValid()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Read before the commit: storing the value can send cellChanged, and a listener that
            // inserts or removes rows would move m_editing.
            const int row = m_editing.row() + 1, col = m_editing.column() + 1;
            Q_EMIT commitData(editor);
            // NoHint keeps the view from opening an editor in a neighbouring cell.
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
            Q_EMIT m_grid->enterPressed(row, col);
            // Stops the key here, so that the base class does not commit the same editor a second
            // time.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace nuvri::grid
