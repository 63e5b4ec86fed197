// The spread grid of every list and entry window: a table addressed by 1-based rows and
// columns, where row 0 is the column header row and column 0 the row header column.
//
// Two cells matter, as in the windows' established code:
// - the addressed cell (`row()`, `col()`), whose `text()` the old code read and wrote after
//   setting Row and Col; it follows the user's cursor;
// - the active cell the user sees (`activeRow()`, `activeCol()`); `activateCell()` and
//   `goToCell()` move it.
// `text(row, col)` and `setText(row, col, text)` touch neither, and repaint only that cell.
#pragma once

#include "platform/grid/SpreadPrint.h"
#include "platform/grid/SpreadTypes.h"

#include <QColor>
#include <QDate>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QSet>
#include <QStringList>
#include <QWidget>

#include <optional>

class QMouseEvent;
class QPrinter;
class QTableWidget;
class QTableWidgetItem;

namespace nuvri::report {
class Document;
}

namespace nuvri::grid {

class SpreadDelegate;

class SpreadGrid : public QWidget {
    Q_OBJECT
public:
    explicit SpreadGrid(QWidget* parent = nullptr);
    ~SpreadGrid() override;

    // The table inside, for layout and focus; address cells through this class only.
    QTableWidget* table() const { return m_table; }

    // --- size ---------------------------------------------------------------------------
    int maxRows() const;
    void setMaxRows(int rows);
    int maxCols() const;
    void setMaxCols(int cols);

    // --- addressed cell, block corner and active cell --------------------------------------
    int row() const { return m_row; }
    void setRow(int row) { m_row = row; }
    int col() const { return m_col; }
    void setCol(int col) { m_col = col; }
    int row2() const { return m_row2; }
    void setRow2(int row) { m_row2 = row; }
    int col2() const { return m_col2; }
    void setCol2(int col) { m_col2 = col; }
    QString text() const { return text(m_row, m_col); }
    void setText(const QString& text) { setText(m_row, m_col, text); }

    int activeRow() const; // 0 when there is no active cell
    int activeCol() const;
    // The addressed cell becomes the active cell and is scrolled into view.
    void activateCell();
    // Addresses (row, col) and makes it active.
    void goToCell(int row, int col);
    // Selects the block (row, col)–(row2, col2) and keeps its corners.
    void selectBlock(int row, int col, int row2, int col2);
    // True opens the active cell's editor, false commits and closes it.
    void setEditMode(bool edit);
    bool editMode() const;
    // Row mode: the whole row is selected and the cursor moves by rows.
    void setRowMode(bool rowMode);
    bool rowMode() const;

    // --- cell values ----------------------------------------------------------------------
    // Outside the grid: empty text, and writes are ignored (returning false).
    QString text(int row, int col) const;
    bool setText(int row, int col, const QString& text);
    std::optional<double> number(int row, int col) const;
    void setNumber(int row, int col, double value);
    QDate date(int row, int col) const;
    void setDate(int row, int col, const QDate& date);
    // A list of many cells written into places that have no cell yet: the cell is made whole
    // first (the text as setText writes it, in the form of `ownType` when given, else of its
    // column's type; its own type) and then joins the table, so the view is told of it once, not
    // once a value. A valid `backColour` is its paint (setCellBackColor), made with it. A place
    // that has a cell takes the same values one by one (setCellType, setText, setCellBackColor).
    void setNewCell(int row, int col, const QString& text, std::optional<CellType> ownType,
                    const QColor& backColour = QColor());
    bool isChecked(int row, int col) const;
    void setChecked(int row, int col, bool checked);
    // A combo cell's items come from the cell, else from its column.
    QStringList comboItems(int row, int col) const;
    void setComboItems(int row, int col, const QStringList& items);
    void setColumnComboItems(int col, const QStringList& items);
    int comboIndex(int row, int col) const; // -1 when the text is no item
    void setComboIndex(int row, int col, int index);

    // --- pictures and notes ------------------------------------------------------------------
    // A cell with a picture shows it, scaled to the cell with its proportions kept, in place
    // of its text (the text stays and is read as before). A null image removes the picture.
    void setPicture(int row, int col, const QImage& picture);
    // The picture a cell shows: its own, or for a Picture cell the numbered one of the grid's
    // pictures (setPictures); a null image when none.
    QImage picture(int row, int col) const;
    // Loads the picture file into the cell. A file that is missing or no picture leaves the
    // cell without a picture and returns false.
    bool loadPicture(int row, int col, const QString& path);
    // A cell's note: shown as the cell's tip (black on light yellow) and marked by a small red
    // corner; the empty text removes it.
    void setCellNote(int row, int col, const QString& note);
    QString cellNote(int row, int col) const;

    // --- cell types -----------------------------------------------------------------------
    // A cell without a type of its own has its column's type (Text unless set). A cell's
    // existing text is converted into the new type's form where it can be.
    CellType cellType(int row, int col) const;
    void setCellType(int row, int col, CellType type);
    void setColumnType(int col, CellType type);
    // The pictures that Picture cells show, numbered from 1 (the old image list).
    void setPictures(const QList<QPixmap>& pictures);
    const QList<QPixmap>& pictures() const { return m_pictures; }
    // Decimals of a number cell (default 2); row -1 sets the column's.
    int decimals(int row, int col) const;
    void setDecimals(int row, int col, int decimals);

    // --- colours (row -1: the whole column; col -1: the whole row) ---------------------------
    void setCellBackColor(int row, int col, const QColor& colour);
    void setCellBackColor(int row, int col, long winColour)
    {
        setCellBackColor(row, col, colorFromWin(winColour));
    }
    void setCellForeColor(int row, int col, const QColor& colour);
    void setCellForeColor(int row, int col, long winColour)
    {
        setCellForeColor(row, col, colorFromWin(winColour));
    }
    QColor cellBackColor(int row, int col) const; // invalid: the grid's own
    QColor cellForeColor(int row, int col) const;

    QColor shadowColor() const { return m_shadow; } // headers and the corner cell
    void setShadowColor(const QColor& c);
    QColor selBackColor() const { return m_selBack; }
    void setSelBackColor(const QColor& c);
    QColor selForeColor() const { return m_selFore; }
    void setSelForeColor(const QColor& c);
    // Light orange headers, light yellow (or the given) selection, black text.
    void applyLightColours(long selBack = colours::LightSelection);
    // Grey headers, black selection, white text.
    void applyDarkColours();

    // --- locking (row -1: the whole column; col -1: the whole row) ----------------------------
    void setLocked(int row, int col, bool locked);
    bool isLocked(int row, int col) const;

    // --- columns ----------------------------------------------------------------------------
    // Width in characters of the grid's font; a column shown is never narrower than its heading.
    void setColWidth(int col, double chars);
    double colWidth(int col) const;
    void setColHidden(int col, bool hidden);
    bool isColHidden(int col) const;

    // --- rows ---------------------------------------------------------------------------------
    // A hidden row keeps its cells; it is not shown, not printed and not reached by the
    // type-ahead search. Sorting whole rows takes a row's hiding and height along.
    void setRowHidden(int row, bool hidden);
    bool isRowHidden(int row) const;
    // Height of a row in pixels of the screen (row -1: every row); pictures need taller rows.
    // A hidden row has no height until it is shown again.
    void setRowHeight(int row, int pixels);
    int rowHeight(int row) const;
    // Inserting grows and deleting shrinks MaxRows.
    void insertRows(int beforeRow, int count = 1);
    void deleteRows(int row, int count = 1);
    // Empties every cell (headers stay).
    void clearCells();

    // --- sorting and searching ----------------------------------------------------------------
    // Rows 1..MaxRows over all columns by one column.
    void sortByColumn(int col, bool ascending = true);
    // Rows 1..MaxRows by up to 8 keys; ties keep their order.
    void sortRows(const QList<SortKey>& keys);
    // Only the cells of the block move; header rows and columns never do.
    void sortBlock(int row, int col, int row2, int col2, const QList<SortKey>& keys);
    // A click on a column heading sorts by that column: ascending with the left mouse button,
    // descending with the right one.
    void setHeaderClickSorts(bool on) { m_headerClickSorts = on; }
    bool headerClickSorts() const { return m_headerClickSorts; }
    // A column whose cells hold numbers as text (student and identity numbers kept as they
    // were read, " 0042", "12345678901") sorts by their value; texts that are no number come
    // after the numbers. Number, date and check columns sort by value anyway.
    void setColumnSortsAsNumber(int col, bool asNumber);
    bool columnSortsAsNumber(int col) const;
    // The first row from 1 to MaxRows, other than skipRow, whose cell in `col`, trimmed,
    // equals `text`, trimmed; 0 when there is none.
    int findRow(const QString& text, int col, int skipRow = 0) const;
    // The first shown row, searching from `fromRow` to MaxRows and then from 1 on, whose cell
    // in `col` begins with `prefix` (Turkish letters, case ignored); 0 when there is none.
    // Windows use it for their type-ahead (see characterTyped).
    int findRowStartingWith(const QString& prefix, int col, int fromRow = 1) const;
    // Writes the text into every cell of the block (a first column below 1 means 1).
    void fillBlock(int row, int col, int row2, int col2, const QString& text);

    // --- files, printing, export ---------------------------------------------------------------
    bool saveToFile(const QString& path, QString* error = nullptr) const;
    // A file that is not a saved grid leaves the grid as it was.
    bool loadFromFile(const QString& path, QString* error = nullptr);
    // How the grid prints (see SpreadPrint.h): header and footer, margins, paper, which parts
    // of the table print.
    const PrintSetup& printSetup() const { return m_printSetup; }
    void setPrintSetup(const PrintSetup& setup) { m_printSetup = setup; }
    // The printed pages as a page model: the title (when given) above the table on the first
    // page, the column headings on every page, the shown rows and columns, the columns
    // narrowed to the paper's width when the table is wider. The same pages go to the
    // preview, the printer and PDF.
    report::Document printDocument(const QString& title = QString()) const;
    int printPageCount() const;
    // The pages laid out for the printer's paper and orientation.
    report::Document printPagesFor(const QPrinter& printer, const QString& title = QString()) const;
    // Prints on a printer that is set up already; only the printer's page range when it has
    // one. False with a Turkish message when nothing could be printed.
    bool printTo(QPrinter& printer, const QString& title = QString(),
                 QString* error = nullptr) const;
    // The printer dialog (through the program's dialogs; it offers the pages 1 to the page
    // count), then the print (report::printWithDialog). The job is named after the title
    // ("Liste" without one). False when the machine has no printer (the user is told), the
    // dialog was cancelled, printing failed or the print system did not take the job.
    bool printWithDialog(const QString& title = QString(),
                         const QString& dialogTitle = QStringLiteral("Yazıcı Ayarları"));
    // The page set-up dialog; on OK its paper, orientation, margins and printer become the
    // grid's print set-up. False when cancelled.
    bool pageSetupWithDialog(const QString& dialogTitle = QStringLiteral("Yazıcı Ayarları"));
    // The print preview window; its print tool prints through printWithDialog.
    void printPreview(const QString& title = QString());
    // The grid as a .xls spreadsheet; with the header flag the first row is a copy of the
    // column headers in the given colours. The grid itself is not changed.
    bool exportToSpreadsheet(const QString& path,
                             const QString& sheetName = QStringLiteral("Sayfa1"),
                             bool includeHeaderRow = false, const QColor& headerBack = QColor(),
                             const QColor& headerFore = QColor(), QString* error = nullptr) const;

Q_SIGNALS:
    void enterPressed(int row, int col);
    // The user changed a cell (programmatic writes do not signal).
    void cellChanged(int row, int col);
    // A button cell was clicked, or a check cell toggled by the user.
    void buttonClicked(int row, int col);
    // A left click on a column heading; a right click on one.
    void headerClicked(int col);
    void headerRightClicked(int col);
    void leaveCell(int oldRow, int oldCol, int newRow, int newCol);
    // A double click on a cell.
    void doubleClicked(int row, int col);
    // A right click on a cell, which has become the active cell (a marked block it lies in
    // stays marked), or the menu key on the active cell; `globalPos` is where a pop-up menu
    // belongs.
    void contextMenuRequested(int row, int col, const QPoint& globalPos);
    // Keys pressed and released in the grid while no cell editor is open (Qt key codes), for
    // windows that act on keys; the grid goes on to handle the key as usual.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    // A printable character typed on a cell it does not edit (a locked or read-only cell):
    // the type-ahead of list windows (see findRowStartingWith). While a window listens, the
    // view's own search by typed letters is off.
    void characterTyped(int row, int col, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Pixels the column's own heading needs to show whole; 0 for a default letter heading.
    int headingWidth(int col) const;
    friend class SpreadDelegate;

    bool inside(int row, int col) const;
    QTableWidgetItem* item(int row, int col) const;
    QTableWidgetItem* ensureItem(int row, int col);
    // Sets a colour role of the cell; a new cell gets it before it joins the table.
    void cellRole(int row, int col, int role, const QColor& colour);
    QString normalised(int row, int col, const QString& text) const;
    QString normalisedAs(CellType type, int row, int col, const QString& text) const;
    void userEdit(int row, int col, const QString& text);
    void userToggle(int row, int col);
    void userButton(int row, int col);
    void ensureColumnHeaders();
    void updateStyle();
    bool isEditable(int row, int col) const;
    CellType sortType(int row, int col) const;
    report::Document printPages(const PrintSetup& setup, const QString& title) const;
    void headerMouseRelease(QMouseEvent* event);
    void requestContextMenu(const QPoint& viewportPos);

    QTableWidget* m_table = nullptr;
    SpreadDelegate* m_delegate = nullptr;
    int m_row = 1, m_col = 1, m_row2 = 1, m_col2 = 1;
    bool m_headerClickSorts = false;
    QString m_corner;
    QColor m_shadow, m_selBack, m_selFore;
    bool m_shown = false;
    QString m_pendingSheet; // the table's style sheet until the grid is first shown
    QMap<int, CellType> m_colTypes;
    QMap<int, QStringList> m_colItems;
    QMap<int, int> m_colDecimals;
    QMap<int, QColor> m_colBack, m_colFore;
    QMap<int, bool> m_colLocked;
    QMap<int, double> m_colWidthChars;
    QList<QPixmap> m_pictures;
    QSet<int> m_colSortsAsNumber;
    PrintSetup m_printSetup;
};

} // namespace nuvri::grid
