// The spread grid's cell addressing, typed cells, colours, locking and what the user does.
#include "platform/grid/SpreadGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableWidget>

#include <memory>
#include <optional>

using namespace nuvri::grid;

namespace {

// A shown grid of rows x cols with "r,c" in every cell.
struct Filled {
    // No parent is given, so this is a window of its own and goes away with the fixture.
    SpreadGrid grid;
    // The counts are set before the texts, since writes outside the grid are dropped. The size and
    // show() give the cells real places on screen, which the mouse tests need to aim their clicks.
    Filled(int rows, int cols)
    {
        grid.setMaxCols(cols);
        grid.setMaxRows(rows);
        for (int r = 1; r <= rows; ++r)
            for (int c = 1; c <= cols; ++c)
                grid.setText(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
        grid.resize(600, 400);
        grid.show();
    }
};

// Records each emission of a grid signal as its argument list.
struct Spy {
    // One entry per emission, in the order they came.
    QList<QVariantList> calls;
    // Declared after calls and so destroyed before it: the connection is cut while the list still
    // exists.
    QObject context;  // disconnects when the spy goes
    qsizetype count() const { return calls.size(); }
    // The index counts from 0 and is not checked here, so the tests assert the count before they
    // read an entry.
    const QVariantList& operator[](qsizetype i) const { return calls[i]; }
};

// Deduces the argument types from the signal, so one helper serves signals of different shapes.
// The spy lives on the heap because the connected lambda keeps a plain pointer to it, and that
// address must stay the same when the unique_ptr is returned. The caller has to keep the result
// for as long as it wants to record.
template <typename... Args>
std::unique_ptr<Spy> spy(SpreadGrid& g, void (SpreadGrid::*signal)(Args...))
{
    auto s = std::make_unique<Spy>();
    QObject::connect(&g, signal, &s->context, [p = s.get()](Args... a) {
        // The pack expands to one QVariant per argument: a leaveCell emission from (2, 3) to (4,
        // 2) becomes the list {2, 3, 4, 2}. The decay removes references and const, so a value is
        // stored.
        p->calls.append(QVariantList{QVariant::fromValue(std::decay_t<Args>(a))...});
    });
    return s;
}

// Delivers the key straight to the widget and returns after it was handled, so the test needs
// neither keyboard focus nor an event loop. The text matters for typed letters; keys such as
// Return go without it.
void sendKey(QWidget* to, int key, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
}

void releaseKey(QWidget* to, int key)
{
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(to, &release);
}

// Translates the grid's numbering from 1 into the table's numbering from 0. The point is in
// viewport coordinates, so mouse events built from it must go to the viewport, not to the table.
QPoint cellCentre(SpreadGrid& grid, int row, int col)
{
    QTableWidget* t = grid.table();
    return t->visualRect(t->model()->index(row - 1, col - 1)).center();
}

// Sends a press and a release at the middle of the cell. The buttons argument gives the state
// after the event: left is held after the press, none after the release. The cell must be laid out
// and visible, or the rectangle is empty.
void clickCell(SpreadGrid& grid, int row, int col)
{
    QTableWidget* t = grid.table();
    const QPoint at = t->visualRect(t->model()->index(row - 1, col - 1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, t->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, t->viewport()->mapToGlobal(at),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(t->viewport(), &press);
    QApplication::sendEvent(t->viewport(), &release);
}

}  // namespace

TEST(SpreadGrid, ReadsAndWritesCellsWithoutMovingTheCurrentCell)
{
    Filled f(5, 4);
    SpreadGrid& g = f.grid;
    // Done before the spy is connected, so this move is not among the recorded leaveCell calls.
    g.goToCell(2, 3);
    const auto leaveSpy = spy(g, &SpreadGrid::leaveCell);
    Spy& leave = *leaveSpy;

    EXPECT_EQ(g.text(4, 1), QStringLiteral("4,1"));
    EXPECT_TRUE(g.setText(5, 4, QStringLiteral("son")));
    // Row 0 addresses the column headings and column 0 the row labels, through the same call as
    // ordinary cells.
    EXPECT_TRUE(g.setText(0, 2, QStringLiteral("Adı")));
    EXPECT_TRUE(g.setText(3, 0, QStringLiteral("üç")));
    EXPECT_EQ(g.text(5, 4), QStringLiteral("son"));
    EXPECT_EQ(g.text(0, 2), QStringLiteral("Adı"));
    EXPECT_EQ(g.text(0, 1), QStringLiteral("A"));  // default column label
    EXPECT_EQ(g.text(3, 0), QStringLiteral("üç"));
    EXPECT_EQ(g.text(2, 0), QStringLiteral("2"));  // default row label
    // Outside the grid: nothing read, nothing written.
    EXPECT_EQ(g.text(6, 1), QString());
    EXPECT_EQ(g.text(1, 5), QString());
    EXPECT_FALSE(g.setText(6, 1, QStringLiteral("x")));
    EXPECT_EQ(g.maxRows(), 5);

    EXPECT_EQ(g.activeRow(), 2);
    EXPECT_EQ(g.activeCol(), 3);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.col(), 3);
    EXPECT_EQ(leave.count(), 0);

    // The old way: address, then read or write Text; the active cell stays.
    g.setRow(4);
    g.setCol(2);
    EXPECT_EQ(g.text(), QStringLiteral("4,2"));
    g.setText(QStringLiteral("yeni"));
    EXPECT_EQ(g.text(4, 2), QStringLiteral("yeni"));
    EXPECT_EQ(g.activeRow(), 2);

    g.activateCell();
    EXPECT_EQ(g.activeRow(), 4);
    EXPECT_EQ(g.activeCol(), 2);
    ASSERT_EQ(leave.count(), 1);
    // The cell that was left comes first, then the one that was entered: (2, 3) to (4, 2).
    EXPECT_EQ(leave[0], (QVariantList{2, 3, 4, 2}));

    // The arguments are first row, first column, last row, last column: 3 rows by 2 columns.
    // selectedItems counts existing items, and as the fixture filled every cell it gives 6.
    g.selectBlock(1, 1, 3, 2);
    EXPECT_EQ(g.row2(), 3);
    EXPECT_EQ(g.col2(), 2);
    EXPECT_EQ(g.table()->selectedItems().size(), 6);
}

TEST(SpreadGrid, TypedCellsKeepTheirTextForms)
{
    SpreadGrid g;
    g.setMaxCols(5);
    g.setMaxRows(3);
    g.setColumnType(1, CellType::Number);
    g.setColumnType(2, CellType::Date);
    g.setColumnType(3, CellType::Check);
    g.setColumnType(4, CellType::Combo);
    g.setColumnComboItems(4, {QStringLiteral("Evet"), QStringLiteral("Hayır")});

    // All cases write to row 1, so a later one replaces an earlier one in the same column. For
    // numbers a comma marks the decimals and a dot the thousands, yet "1234.5" is read with the
    // dot as decimal mark. "-0,125" is an exact tie at two decimals and rounds away from zero. The
    // 31st of February is no date and keeps its text. In a check column an empty text reads as
    // "0", and "-1" and "True" read as "1".
    const struct {
        int col;
        QString written, shown;
    } cases[] = {
        {1, QStringLiteral("1234,5"), QStringLiteral("1.234,50")},
        {1, QStringLiteral("1.234,50"), QStringLiteral("1.234,50")},
        {1, QStringLiteral("1234.5"), QStringLiteral("1.234,50")},
        {1, QStringLiteral("-0,125"), QStringLiteral("-0,13")},
        {1, QStringLiteral("abc"), QStringLiteral("abc")},  // kept, not lost
        {1, QString(), QString()},
        {2, QStringLiteral("5.3.2024"), QStringLiteral("05.03.2024")},
        {2, QStringLiteral("2024-02-29"), QStringLiteral("29.02.2024")},
        {2, QStringLiteral("31.02.2024"), QStringLiteral("31.02.2024")},
        {3, QStringLiteral("1"), QStringLiteral("1")},
        {3, QStringLiteral("-1"), QStringLiteral("1")},
        {3, QStringLiteral("True"), QStringLiteral("1")},
        {3, QStringLiteral("0"), QStringLiteral("0")},
        {3, QString(), QStringLiteral("0")},
        {4, QStringLiteral("Hayır"), QStringLiteral("Hayır")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.written + u'→' + c.shown).toStdString());
        g.setText(1, c.col, c.written);
        EXPECT_EQ(g.text(1, c.col), c.shown);
    }

    g.setText(2, 1, QStringLiteral("99,00"));
    EXPECT_EQ(g.number(2, 1), 99.0);
    g.setText(2, 1, QStringLiteral("yok"));
    // number() gives an optional: text that is no number yields no value, which keeps it apart
    // from a real 0.
    EXPECT_FALSE(g.number(2, 1).has_value());
    // Row -1 addresses the whole column. With no decimals, 1234567.6 rounds up to 1.234.568.
    g.setDecimals(-1, 1, 0);
    g.setNumber(3, 1, 1234567.6);
    EXPECT_EQ(g.text(3, 1), QStringLiteral("1.234.568"));

    g.setDate(2, 2, QDate(2024, 12, 1));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("01.12.2024"));
    EXPECT_EQ(g.date(2, 2), QDate(2024, 12, 1));
    EXPECT_EQ(g.text(3, 3), QStringLiteral("0"));  // never written
    g.setChecked(3, 3, true);
    EXPECT_TRUE(g.isChecked(3, 3));

    // Combo positions count from 0. The loop above left "Hayır", the second item, in this cell,
    // hence 1.
    EXPECT_EQ(g.comboIndex(1, 4), 1);
    g.setComboIndex(2, 4, 0);
    EXPECT_EQ(g.text(2, 4), QStringLiteral("Evet"));
    // This list belongs to cell (3, 4) alone; row 2 still offers the two items of the column.
    g.setComboItems(3, 4, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    g.setComboIndex(3, 4, 2);
    EXPECT_EQ(g.text(3, 4), QStringLiteral("C"));
    EXPECT_EQ(g.comboItems(2, 4).size(), 2);  // the column's list
    g.setText(2, 4, QStringLiteral("başka"));
    // A text outside the list is kept in the cell, and its index is -1.
    EXPECT_EQ(g.comboIndex(2, 4), -1);

    // A cell's own type wins over its column's, and its text is converted.
    g.setText(2, 5, QStringLiteral("1500"));
    g.setCellType(2, 5, CellType::Number);
    EXPECT_EQ(g.text(2, 5), QStringLiteral("1.500,00"));
    EXPECT_EQ(g.cellType(2, 5), CellType::Number);
    EXPECT_EQ(g.cellType(3, 5), CellType::Text);
}

// A cell written whole into its place (a list filled cell by cell) holds what the steps one by
// one give it: the text in the form of its own type or its column's, its own type, the same item
// data; the view hears of it once; a place that has a cell, or none in the grid, is treated as
// the steps treat it.
TEST(SpreadGrid, ACellWrittenWholeEqualsTheStepsOneByOne)
{
    // Builds a fresh grid per call, so both ways of writing start from the same state: column 1
    // numbers without decimals, column 2 dates, column 3 plain text and locked.
    const auto grid = [] {
        auto g = std::make_unique<SpreadGrid>();
        g->setMaxCols(3);
        g->setMaxRows(2);
        g->setColumnType(1, CellType::Number);
        g->setColumnType(2, CellType::Date);
        g->setDecimals(-1, 1, 0);
        g->setLocked(-1, 3, true);
        return g;
    };
    // Without a type the cell follows its column, so "1234,6" is rounded to whole numbers. With
    // CellType::Text the cell's own type wins: "12" in the number column and "05092024" in the
    // date column are left as typed.
    const struct {
        int col;
        QString text;
        std::optional<CellType> type;
    } cases[] = {
        {1, QStringLiteral("1234,6"), std::nullopt},
        {1, QStringLiteral("yok"), std::nullopt},
        {1, QStringLiteral("12"), CellType::Text},
        {2, QStringLiteral("5.3.2024"), std::nullopt},
        {2, QString(), std::nullopt},
        {2, QStringLiteral("05092024"), CellType::Text},
        {3, QStringLiteral("Ayşe Şahin"), std::nullopt},
        {3, QStringLiteral("7"), CellType::Number},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        for (const bool hasCell : {false, true}) {
            const auto whole = grid();
            const auto steps = grid();
            // The second round puts an old text into both grids first, so the write meets a cell
            // that is already there.
            if (hasCell) {
                whole->setText(1, c.col, QStringLiteral("eski"));
                steps->setText(1, c.col, QStringLiteral("eski"));
            }
            int told = 0;
            // Connected after the old text was written, so that write is not counted. Here the
            // count is checked just for a place that had no cell.
            QObject::connect(whole->table()->model(), &QAbstractItemModel::dataChanged,
                             [&told] { ++told; });
            whole->setNewCell(1, c.col, c.text, c.type);
            // The type is set before the text, so the text is taken in under the type it will
            // keep.
            if (c.type)
                steps->setCellType(1, c.col, *c.type);
            steps->setText(1, c.col, c.text);
            if (!hasCell)
                EXPECT_EQ(told, 1);
            EXPECT_EQ(whole->text(1, c.col), steps->text(1, c.col));
            EXPECT_EQ(whole->cellType(1, c.col), steps->cellType(1, c.col));
            EXPECT_EQ(whole->isLocked(1, c.col), c.col == 3);
            // The table's items count from 0, so grid row 1 is item row 0.
            const QTableWidgetItem* a = whole->table()->item(0, c.col - 1);
            const QTableWidgetItem* b = steps->table()->item(0, c.col - 1);
            ASSERT_TRUE(a && b);
            // Compares the stored data as well as the visible text: two cells can read alike and
            // still differ in a role that sorting, editing or painting may use later.
            for (const int role : {int(Qt::DisplayRole), int(Qt::EditRole), Qt::UserRole + 1,
                                   Qt::UserRole + 2, Qt::UserRole + 3, Qt::UserRole + 4})
                EXPECT_EQ(a->data(role), b->data(role)) << role;
        }
    }
    // A cell written with its paint joins painted, still told once; a cell that is there takes
    // the paint as setCellBackColor gives it.
    for (const bool hasCell : {false, true}) {
        const auto g = grid();
        if (hasCell)
            g->setText(2, 3, QStringLiteral("eski"));
        int told = 0;
        QObject::connect(g->table()->model(), &QAbstractItemModel::dataChanged,
                         [&told] { ++told; });
        g->setNewCell(2, 3, QStringLiteral("Işık"), std::nullopt, QColor(0, 255, 255));
        // Written without a colour right after a painted cell, to show that the paint does not
        // carry over: its back colour stays invalid.
        g->setNewCell(2, 2, QStringLiteral("x"), std::nullopt);
        EXPECT_EQ(g->text(2, 3), QStringLiteral("Işık"));
        EXPECT_EQ(g->cellBackColor(2, 3), QColor(0, 255, 255));
        EXPECT_FALSE(g->cellBackColor(2, 2).isValid());
        if (!hasCell)
            EXPECT_EQ(told, 2);
    }
    const auto g = grid();
    // The grid has 2 rows and 3 columns, so row 3 and column 4 lie outside. Row 0 is the heading,
    // which this call leaves alone although setText can write it.
    g->setNewCell(3, 1, QStringLiteral("1"), std::nullopt);
    g->setNewCell(1, 4, QStringLiteral("1"), std::nullopt);
    g->setNewCell(0, 1, QStringLiteral("1"), std::nullopt);
    // Item (0, 0) is grid cell (1, 1). No stray cell was created there by the writes that missed.
    EXPECT_EQ(g->table()->item(0, 0), nullptr);
    EXPECT_EQ(g->text(0, 1), QStringLiteral("A"));
}

TEST(SpreadGrid, ColoursAndPresets)
{
    SpreadGrid g;
    g.setMaxCols(3);
    g.setMaxRows(3);
    // A Windows colour number keeps red in its lowest byte, so 255 is pure red. Blue is in the
    // third byte, which is why blue reads back as 255 * 65536 = 16711680 below, and 65280 = 255 *
    // 256 is green.
    g.setCellBackColor(2, 2, 255L);  // red as a Windows colour number
    EXPECT_EQ(g.cellBackColor(2, 2), QColor(255, 0, 0));
    g.setCellForeColor(2, 2, QColor(0, 0, 255));
    EXPECT_EQ(winFromColor(g.cellForeColor(2, 2)), 16711680L);
    g.setCellBackColor(-1, 3, 65280L);  // the whole column
    EXPECT_EQ(g.cellBackColor(1, 3), QColor(0, 255, 0));
    EXPECT_EQ(g.cellBackColor(3, 3), QColor(0, 255, 0));
    // The later paint wins where row and column cross: cell (1, 3) was green a moment ago and is
    // yellow now.
    g.setCellBackColor(1, -1, QColor(Qt::yellow));  // the whole row
    for (int c = 1; c <= 3; ++c)
        EXPECT_EQ(g.cellBackColor(1, c), QColor(Qt::yellow));
    // An invalid colour means the cell was not painted; it is not the same as white.
    EXPECT_FALSE(g.cellBackColor(3, 1).isValid());

    g.applyLightColours();
    EXPECT_EQ(winFromColor(g.shadowColor()), 9881855L);
    // The same colour in three notations: 9881855, the parts 255, 200 and 150, and #ffc896 in the
    // style sheet, where red is written first.
    EXPECT_EQ(g.shadowColor(), QColor(255, 200, 150));
    EXPECT_EQ(winFromColor(g.selBackColor()), 13172735L);
    EXPECT_EQ(winFromColor(g.selForeColor()), 0L);
    EXPECT_TRUE(g.table()->styleSheet().contains(QStringLiteral("#ffc896")));
    // The optional argument replaces the back colour of the selection; without it the preset used
    // 13172735, which is red 255, green 255, blue 200.
    g.applyLightColours(16768420L);
    EXPECT_EQ(winFromColor(g.selBackColor()), 16768420L);
    g.applyDarkColours();
    EXPECT_EQ(winFromColor(g.shadowColor()), 12632256L);
    EXPECT_EQ(winFromColor(g.selBackColor()), 0L);
    EXPECT_EQ(winFromColor(g.selForeColor()), 16777215L);
}

// A grid inside a window that is not on screen takes its colours when it is first shown, and
// a later change applies at once.
TEST(SpreadGrid, ColoursOfAGridInAWindowApplyWhenItIsShown)
{
    QWidget pencere;
    // The window owns the grid and deletes it, so there is no delete here.
    auto* g = new SpreadGrid(&pencere);
    g->applyLightColours();
    // The colour can be read back at once, before the window is shown; the style sheet is checked
    // after show().
    EXPECT_EQ(g->shadowColor(), QColor(255, 200, 150));
    pencere.show();
    EXPECT_TRUE(g->table()->styleSheet().contains(QStringLiteral("#ffc896")));
    EXPECT_TRUE(g->table()->styleSheet().contains(QStringLiteral("QToolTip")));
    // The grid is on screen now, so the sheet has to change within this call: #c0c0c0 is 192 for
    // each part.
    g->applyDarkColours();
    EXPECT_TRUE(g->table()->styleSheet().contains(QStringLiteral("#c0c0c0")));
}

TEST(SpreadGrid, RowsInsertDeleteFindAndFill)
{
    Filled f(4, 3);
    SpreadGrid& g = f.grid;
    // The new row goes in before row 2, so it is empty and the old row 2 moves to 3.
    g.insertRows(2);
    EXPECT_EQ(g.maxRows(), 5);
    EXPECT_EQ(g.text(2, 1), QString());
    EXPECT_EQ(g.text(3, 1), QStringLiteral("2,1"));
    g.deleteRows(2);
    EXPECT_EQ(g.maxRows(), 4);
    EXPECT_EQ(g.text(2, 1), QStringLiteral("2,1"));
    // Asks for ten rows from row 4 although just one is left; the count is cut at the end of the
    // grid.
    g.deleteRows(4, 10);
    EXPECT_EQ(g.maxRows(), 3);

    // Blanks at the ends do not matter in a search, neither in the cell nor in the text looked
    // for. Row 1 is found first; with row 1 skipped, " Işık" matches the padded text in row 3.
    g.setText(3, 2, QStringLiteral("  Işık "));
    g.setText(1, 2, QStringLiteral("Işık"));
    EXPECT_EQ(g.findRow(QStringLiteral("Işık"), 2), 1);
    EXPECT_EQ(g.findRow(QStringLiteral(" Işık"), 2, 1), 3);  // the skipped row is never found
    EXPECT_EQ(g.findRow(QStringLiteral("ışık"), 2), 0);     // exact comparison
    // Row 3 is the one row holding "3,1", and it is skipped, so the answer is 0, which means not
    // found.
    EXPECT_EQ(g.findRow(QStringLiteral("3,1"), 1, 3), 0);

    g.fillBlock(2, 0, 3, 2, QStringLiteral("x"));  // first column 0 means 1
    EXPECT_EQ(g.text(2, 1), QStringLiteral("x"));
    EXPECT_EQ(g.text(3, 2), QStringLiteral("x"));
    EXPECT_EQ(g.text(3, 3), QStringLiteral("3,3"));
    EXPECT_EQ(g.text(1, 1), QStringLiteral("1,1"));

    SpreadGrid empty;
    empty.setMaxCols(2);
    // With no rows there is nothing to match, so even an empty search text gives 0 and not a row
    // number.
    EXPECT_EQ(empty.findRow(QString(), 1), 0);
}

TEST(SpreadGrid, EnterEditsChecksButtonsAndLocks)
{
    Filled f(3, 4);
    SpreadGrid& g = f.grid;
    g.setColumnType(1, CellType::Number);
    g.setColumnType(2, CellType::Check);
    g.setColumnType(3, CellType::Button);
    // The column became a check column after its texts were written, so the old text is read by
    // the rules of the new type.
    EXPECT_TRUE(g.isChecked(1, 2));  // "1,2" read as a number is not zero
    // Clears the check column before the spies are connected, so the counts below start at zero
    // and a click turns a cell on.
    g.fillBlock(1, 2, 3, 2, QStringLiteral("0"));
    const auto enterSpy = spy(g, &SpreadGrid::enterPressed);
    Spy& enter = *enterSpy;
    const auto changedSpy = spy(g, &SpreadGrid::cellChanged);
    Spy& changed = *changedSpy;
    const auto buttonSpy = spy(g, &SpreadGrid::buttonClicked);
    Spy& button = *buttonSpy;

    // Column 4 is an ordinary text column. Enter on the table, with no editor open, reports the
    // active cell.
    g.goToCell(2, 4);
    sendKey(g.table(), Qt::Key_Return);
    ASSERT_EQ(enter.count(), 1);
    EXPECT_EQ(enter[0], (QVariantList{2, 4}));

    // Editing a number cell: stored in Turkish form, Enter reported after the edit.
    g.goToCell(1, 1);
    g.setEditMode(true);
    ASSERT_TRUE(g.editMode());
    // indexWidget returns the open editor of the current cell. Both the cast and the pointer check
    // are needed, since a null editor would crash the next line.
    auto* editor = qobject_cast<QLineEdit*>(g.table()->indexWidget(g.table()->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("12,5"));
    // The key goes to the editor, not to the table. It has to close the editor, store the value
    // and then be reported, so enter.count() rises to 2.
    sendKey(editor, Qt::Key_Return);
    EXPECT_FALSE(g.editMode());
    EXPECT_EQ(g.text(1, 1), QStringLiteral("12,50"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0], (QVariantList{1, 1}));
    EXPECT_EQ(enter.count(), 2);

    // Not a number: the cell keeps its value and nothing is reported as changed.
    g.setEditMode(true);
    editor = qobject_cast<QLineEdit*>(g.table()->indexWidget(g.table()->currentIndex()));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("on iki"));
    // Ends the edit without Enter. "on iki" is no number, so "12,50" stays and the changed count
    // remains 1. This is stricter than setText, which keeps such a text in a number cell.
    g.setEditMode(false);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("12,50"));
    EXPECT_EQ(changed.count(), 1);

    // One click on a check cell toggles it and raises two signals, cellChanged and buttonClicked.
    // That is why the button spy holds two entries after the next click and the real button is
    // entry 1.
    clickCell(g, 2, 2);
    EXPECT_TRUE(g.isChecked(2, 2));
    EXPECT_EQ(changed.count(), 2);
    clickCell(g, 2, 3);
    ASSERT_EQ(button.count(), 2);  // the check box, then the button
    EXPECT_EQ(button[1], (QVariantList{2, 3}));

    // Locked cells and columns: no editor, no toggle.
    g.setLocked(3, 2, true);
    clickCell(g, 3, 2);
    EXPECT_FALSE(g.isChecked(3, 2));
    g.setLocked(-1, 4, true);
    EXPECT_TRUE(g.isLocked(1, 4));
    g.goToCell(1, 4);
    g.setEditMode(true);
    EXPECT_FALSE(g.editMode());
    // Unlocks one cell in a locked column; the edit mode refused two lines earlier now opens.
    g.setLocked(1, 4, false);  // a cell's own setting wins over its column's
    g.setEditMode(true);
    EXPECT_TRUE(g.editMode());
    g.setEditMode(false);
}

TEST(SpreadGrid, ColumnsHeadersAndRowMode)
{
    Filled f(3, 3);
    SpreadGrid& g = f.grid;
    g.setColWidth(2, 30);
    EXPECT_DOUBLE_EQ(g.colWidth(2), 30);
    // Table columns 1 and 0 are grid columns 2 and 1; the widened one must be wider than its
    // untouched neighbour.
    EXPECT_GT(g.table()->columnWidth(1), g.table()->columnWidth(0));
    g.setColHidden(3, true);
    EXPECT_TRUE(g.isColHidden(3));
    // A column added later gets the default letter of its position, the fifth being E.
    g.setMaxCols(5);
    EXPECT_EQ(g.text(0, 5), QStringLiteral("E"));

    g.setRowMode(true);
    EXPECT_TRUE(g.rowMode());
    g.goToCell(2, 1);
    g.selectBlock(2, 1, 2, 1);
    g.setRowMode(false);
    EXPECT_FALSE(g.rowMode());

    const auto headerSpy = spy(g, &SpreadGrid::headerClicked);
    Spy& header = *headerSpy;
    g.setText(1, 1, QStringLiteral("b"));
    g.setText(2, 1, QStringLiteral("c"));
    g.setText(3, 1, QStringLiteral("a"));
    // Raises the header's own signal in place of a mouse click. Its section 0 is grid column 1,
    // which the recorded argument shows.
    Q_EMIT g.table()->horizontalHeader()->sectionClicked(0);
    ASSERT_EQ(header.count(), 1);
    EXPECT_EQ(header[0], QVariantList{1});
    EXPECT_EQ(g.text(1, 1), QStringLiteral("b"));  // no sorting unless asked
    // From here the same click also sorts upwards: b, c, a becomes a, b, c.
    g.setHeaderClickSorts(true);
    Q_EMIT g.table()->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("a"));
    EXPECT_EQ(g.text(3, 1), QStringLiteral("c"));
}

namespace {

// Picture cells show one of the grid's pictures by the number in their text, are never
// edited, and sort with their rows like any text.
TEST(SpreadGrid, PictureCellsShowThePictureTheirNumberNames)
{
    SpreadGrid grid;
    grid.setMaxCols(2);
    grid.setMaxRows(4);
    grid.setColumnType(1, CellType::Picture);
    QPixmap kirmizi(8, 8), yesil(8, 8);
    kirmizi.fill(Qt::red);
    yesil.fill(Qt::green);
    // The number in the cell counts from 1, so "2" is the second picture, the green one. An empty
    // text, "7" and "x" name none of the two and give a null image.
    grid.setPictures({kirmizi, yesil});
    const char* metinler[] = {"2", "", "7", "x"};
    for (int r = 1; r <= 4; ++r) {
        grid.setText(r, 1, QString::fromLatin1(metinler[r - 1]));
        // Column 2 runs 4, 3, 2, 1, so sorting by it turns the rows upside down.
        grid.setText(r, 2, QString::number(5 - r));
    }
    EXPECT_EQ(grid.picture(1, 1), yesil.toImage());
    EXPECT_TRUE(grid.picture(2, 1).isNull());
    EXPECT_TRUE(grid.picture(3, 1).isNull());
    EXPECT_TRUE(grid.picture(4, 1).isNull());
    EXPECT_TRUE(grid.picture(1, 2).isNull());  // not a picture column
    grid.setText(2, 1, QStringLiteral("1"));
    EXPECT_EQ(grid.picture(2, 1), kirmizi.toImage());

    grid.sortByColumn(2);
    // The old row 2, now holding "1", is in row 3, and the old row 1 with the green picture is in
    // row 4: number and picture moved together.
    EXPECT_EQ(grid.text(3, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.picture(4, 1), yesil.toImage());

    // Shown and made current first, so that the refused edit is due to the cell's type and not to
    // a hidden grid.
    grid.show();
    grid.goToCell(4, 1);
    grid.setEditMode(true);
    EXPECT_FALSE(grid.editMode());
}

}  // namespace

TEST(SpreadGrid, HiddenRowsKeepTheirCellsAndPlace)
{
    Filled f(4, 2);
    SpreadGrid& g = f.grid;
    g.setRowHidden(2, true);
    g.setRowHidden(9, true);  // outside: ignored
    EXPECT_TRUE(g.isRowHidden(2));
    // The table's row 1 is grid row 2; the hiding has to reach the widget, not just the grid's own
    // answer.
    EXPECT_TRUE(g.table()->isRowHidden(1));
    EXPECT_FALSE(g.isRowHidden(1));
    EXPECT_FALSE(g.isRowHidden(0));
    EXPECT_EQ(g.text(2, 1), QStringLiteral("2,1"));
    EXPECT_EQ(g.maxRows(), 4);
    g.setRowHidden(2, false);
    EXPECT_FALSE(g.table()->isRowHidden(1));

    // Sorting whole rows takes the hiding and the height along; a block sort leaves them.
    g.setRowHidden(1, true);
    // Row 1 is already hidden when it gets its height. The value must be remembered and travel
    // with the row, which the last checks prove.
    g.setRowHeight(1, 55);
    g.sortByColumn(1, false);  // rows 4, 3, 2, 1
    EXPECT_EQ(g.text(4, 1), QStringLiteral("1,1"));
    EXPECT_TRUE(g.isRowHidden(4));
    EXPECT_FALSE(g.isRowHidden(1));
    // Sorts column 1 of rows 1 to 4 upwards again. The texts move within the block, but the hidden
    // state stays at row 4, where the whole-row sort had left it.
    g.sortBlock(1, 1, 4, 1, {{1, true}});
    EXPECT_EQ(g.text(1, 1), QStringLiteral("1,1"));
    EXPECT_TRUE(g.isRowHidden(4));
    EXPECT_EQ(g.rowHeight(4), 0);  // a hidden row has no height on screen ...
    g.setRowHidden(4, false);
    EXPECT_EQ(g.rowHeight(4), 55);  // ... and gets its own back when shown
    EXPECT_NE(g.rowHeight(1), 55);
}

TEST(SpreadGrid, PicturesAndNotesShowInTheirCellsAndMoveWithTheirRows)
{
    Filled f(3, 2);
    SpreadGrid& g = f.grid;
    // Row -1 sets the height of all rows. Together with the wider column this leaves room to tell
    // the middle of a cell from its corner.
    g.setRowHeight(-1, 40);
    g.setColWidth(2, 20);
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    g.setPicture(2, 2, red);
    g.setCellNote(3, 1, QStringLiteral("İşletme bilgisi olmayan öğrenciler var!"));
    EXPECT_EQ(g.picture(2, 2).size(), QSize(40, 40));
    EXPECT_EQ(g.text(2, 2), QStringLiteral("2,2"));  // the text stays and is read as before
    EXPECT_EQ(g.cellNote(3, 1), QStringLiteral("İşletme bilgisi olmayan öğrenciler var!"));
    EXPECT_TRUE(g.picture(1, 2).isNull());
    EXPECT_TRUE(g.cellNote(1, 1).isEmpty());

    // On screen: the picture fills the middle of its cell, the note marks the cell's corner.
    QApplication::processEvents();
    const QImage shot = g.table()->viewport()->grab().toImage();
    const QRect picCell = g.table()->visualRect(g.table()->model()->index(1, 1));
    EXPECT_EQ(QColor(shot.pixel(picCell.center())), QColor(Qt::red));
    const QRect noteCell = g.table()->visualRect(g.table()->model()->index(2, 0));
    // topRight() is the last pixel inside the cell, so this looks one pixel in and one down,
    // within the corner mark. The centre check that follows makes sure the whole cell did not turn
    // red.
    EXPECT_EQ(QColor(shot.pixel(noteCell.topRight() + QPoint(-1, 1))), QColor(Qt::red));
    EXPECT_NE(QColor(shot.pixel(noteCell.center())), QColor(Qt::red));
    EXPECT_EQ(g.table()->item(2, 0)->toolTip(), g.cellNote(3, 1));

    // Downwards, row 3 with the note goes to row 1, while row 2 with the picture is the middle one
    // and keeps its place.
    g.sortByColumn(1, false);  // rows 3, 2, 1
    EXPECT_EQ(g.picture(2, 2).size(), QSize(40, 40));
    EXPECT_EQ(g.cellNote(1, 1), QStringLiteral("İşletme bilgisi olmayan öğrenciler var!"));

    // A null image takes the picture away and an empty text takes the note away; the item's tool
    // tip must go with the note.
    g.setPicture(2, 2, QImage());
    g.setCellNote(1, 1, QString());
    EXPECT_TRUE(g.picture(2, 2).isNull());
    EXPECT_TRUE(g.cellNote(1, 1).isEmpty());
    EXPECT_TRUE(g.table()->item(0, 0)->toolTip().isEmpty());
}

TEST(SpreadGrid, PictureFilesThatDoNotLoadLeaveTheCellEmpty)
{
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("12345678901.jpg"));
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(photo));
    const QString notPicture = dir.filePath(QStringLiteral("bozuk.jpg"));
    {
        // The inner block closes the file before it is loaded. It has a picture's name but holds
        // plain text, so the load fails on the content and not on the name.
        QFile bad(notPicture);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("bu bir resim değil");
    }

    SpreadGrid g;
    g.setMaxCols(7);
    g.setMaxRows(2);
    EXPECT_TRUE(g.loadPicture(1, 7, photo));
    EXPECT_EQ(g.picture(1, 7).size(), QSize(30, 40));
    // A later failed load does not leave the earlier picture behind.
    EXPECT_FALSE(g.loadPicture(1, 7, notPicture));
    EXPECT_TRUE(g.picture(1, 7).isNull());
    EXPECT_FALSE(g.loadPicture(2, 7, dir.filePath(QStringLiteral("yok.jpg"))));
    EXPECT_TRUE(g.picture(2, 7).isNull());
    // The photo itself is good, as row 1 showed; the refusal comes from row 3 in a grid of two
    // rows.
    EXPECT_FALSE(g.loadPicture(3, 7, photo));  // outside the grid
}

TEST(SpreadGrid, MouseAndKeysReachTheWindowAsSignals)
{
    Filled f(4, 3);
    SpreadGrid& g = f.grid;
    // A read-only column is needed for the type-ahead part at the end; column 2 stays editable for
    // the comparison.
    g.setColumnType(1, CellType::Static);
    const auto doubleSpy = spy(g, &SpreadGrid::doubleClicked);
    const auto menuSpy = spy(g, &SpreadGrid::contextMenuRequested);
    const auto pressSpy = spy(g, &SpreadGrid::keyPressed);
    const auto releaseSpy = spy(g, &SpreadGrid::keyReleased);
    const auto typedSpy = spy(g, &SpreadGrid::characterTyped);
    QWidget* viewport = g.table()->viewport();

    // A double click comes after the first click's press and release.
    clickCell(g, 2, 3);
    const QPoint at = cellCentre(g, 2, 3);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(viewport, &dbl);
    ASSERT_EQ(doubleSpy->count(), 1);
    EXPECT_EQ((*doubleSpy)[0], (QVariantList{2, 3}));

    // A right click makes the cell active first, then asks for the menu at the click.
    g.goToCell(1, 1);
    const QPoint menuAt = cellCentre(g, 3, 2);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, menuAt, viewport->mapToGlobal(menuAt));
    QApplication::sendEvent(viewport, &menu);
    ASSERT_EQ(menuSpy->count(), 1);
    // The signal carries the row, the column and the click position. The position is in screen
    // coordinates, ready for placing a menu.
    EXPECT_EQ((*menuSpy)[0].mid(0, 2), (QVariantList{3, 2}));
    EXPECT_EQ((*menuSpy)[0][2].toPoint(), viewport->mapToGlobal(menuAt));
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.activeCol(), 2);

    // Keys: pressed and released with their codes, the cursor still moves.
    sendKey(g.table(), Qt::Key_Down);
    releaseKey(g.table(), Qt::Key_Down);
    EXPECT_EQ(g.activeRow(), 4);
    ASSERT_EQ(pressSpy->count(), 1);
    EXPECT_EQ((*pressSpy)[0][0].toInt(), int(Qt::Key_Down));
    ASSERT_EQ(releaseSpy->count(), 1);
    EXPECT_EQ((*releaseSpy)[0][0].toInt(), int(Qt::Key_Down));

    // A letter on a read-only cell is type-ahead; on an editable cell it starts the editor.
    g.goToCell(2, 1);
    sendKey(g.table(), Qt::Key_K, QStringLiteral("k"));
    ASSERT_EQ(typedSpy->count(), 1);
    EXPECT_EQ((*typedSpy)[0], (QVariantList{2, 1, QStringLiteral("k")}));
    EXPECT_FALSE(g.editMode());
    g.goToCell(2, 2);
    sendKey(g.table(), Qt::Key_K, QStringLiteral("k"));
    // Still 1: the letter opened the editor in place of being reported as type-ahead.
    EXPECT_EQ(typedSpy->count(), 1);
    EXPECT_TRUE(g.editMode());
    g.setEditMode(false);
    // A blank is no type-ahead.
    g.goToCell(2, 1);
    sendKey(g.table(), Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(typedSpy->count(), 1);
}

TEST(SpreadGrid, RightClickInsideTheMarkedBlockKeepsTheBlock)
{
    Filled f(6, 4);
    SpreadGrid& g = f.grid;
    QWidget* viewport = g.table()->viewport();
    // Sends just the context menu event, without a mouse press, so what happens to the selection
    // comes from the grid's handling of that event.
    const auto rightClick = [&](int row, int col) {
        const QPoint at = cellCentre(g, row, col);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &menu);
    };
    // Adds up the cells of all selected ranges, so the result does not depend on how the table
    // splits a selection into ranges.
    const auto marked = [&g] {
        int cells = 0;
        for (const QTableWidgetSelectionRange& r : g.table()->selectedRanges())
            cells += r.rowCount() * r.columnCount();
        return cells;
    };
    // Rows 2 to 4 by columns 2 to 3 make 6 cells.
    g.selectBlock(2, 2, 4, 3);
    ASSERT_EQ(marked(), 6);
    rightClick(3, 3);
    EXPECT_EQ(marked(), 6);
    // The active cell moves to the click although the block stays marked.
    EXPECT_EQ(g.activeRow(), 3);
    EXPECT_EQ(g.activeCol(), 3);
    // (6, 1) lies outside the block, so the block is dropped and just the clicked cell is marked.
    rightClick(6, 1);
    EXPECT_EQ(marked(), 1);
    EXPECT_EQ(g.activeRow(), 6);
}

TEST(SpreadGrid, TypeAheadFindsTheRowByItsFirstLettersInTurkish)
{
    SpreadGrid g;
    g.setMaxCols(1);
    const QStringList names = {QStringLiteral("çiçek"), QStringLiteral("Işık"), QStringLiteral("ismail"),
                               QStringLiteral("İnci"), QStringLiteral("Kaya"), QStringLiteral("Kemal")};
    g.setMaxRows(int(names.size()));
    for (int r = 1; r <= names.size(); ++r)
        g.setText(r, 1, names[r - 1]);
    g.setRowHidden(5, true);
    // Each case gives the typed letters, the row to start from and the row expected. Starting at
    // 4, "İ" finds "İnci"; from row 1 it would stop at "ismail", since case is ignored. 0 means no
    // row, both for "z" and for an empty prefix.
    const struct {
        const char* prefix;
        int from;
        int row;
    } cases[] = {
        {"Ç", 1, 1}, {"ı", 1, 2}, {"I", 1, 2}, {"i", 1, 3}, {"İ", 4, 4},
        {"k", 1, 6},  // row 5 is hidden
        {"i", 5, 3},  // from row 5 on, wrapping to the top
        {"ke", 1, 6}, {"z", 1, 0}, {"", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(g.findRowStartingWith(QString::fromUtf8(c.prefix), 1, c.from), c.row);
    }
}

TEST(SpreadGrid, RightClickOnAHeadingSortsDescending)
{
    Filled f(3, 2);
    SpreadGrid& g = f.grid;
    g.setText(1, 1, QStringLiteral("b"));
    g.setText(2, 1, QStringLiteral("c"));
    g.setText(3, 1, QStringLiteral("a"));
    const auto rightSpy = spy(g, &SpreadGrid::headerRightClicked);
    QHeaderView* header = g.table()->horizontalHeader();
    // The middle of the first heading, in coordinates of the header's viewport, to which both
    // events are sent.
    const QPoint at(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2);
    const auto rightClick = [&] {
        QMouseEvent press(QEvent::MouseButtonPress, at, header->viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, header->viewport()->mapToGlobal(at), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &press);
        QApplication::sendEvent(header->viewport(), &release);
    };
    rightClick();
    ASSERT_EQ(rightSpy->count(), 1);
    EXPECT_EQ((*rightSpy)[0], QVariantList{1});
    EXPECT_EQ(g.text(1, 1), QStringLiteral("b"));  // no sorting unless asked
    // The same right click now sorts as well, and downwards: b, c, a becomes c, b, a.
    g.setHeaderClickSorts(true);
    rightClick();
    EXPECT_EQ(g.text(1, 1), QStringLiteral("c"));
    EXPECT_EQ(g.text(3, 1), QStringLiteral("a"));
}
