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

#include "platform/grid/SpreadTypes.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QWidget>

#include <optional>

class QPagedPaintDevice;
class QTableWidget;
class QTableWidgetItem;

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

    int activeRow() const;  // 0 when there is no active cell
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
    bool isChecked(int row, int col) const;
    void setChecked(int row, int col, bool checked);
    // A combo cell's items come from the cell, else from its column.
    QStringList comboItems(int row, int col) const;
    void setComboItems(int row, int col, const QStringList& items);
    void setColumnComboItems(int col, const QStringList& items);
    int comboIndex(int row, int col) const;  // -1 when the text is no item
    void setComboIndex(int row, int col, int index);

    // --- cell types -----------------------------------------------------------------------
    // A cell without a type of its own has its column's type (Text unless set). A cell's
    // existing text is converted into the new type's form where it can be.
    CellType cellType(int row, int col) const;
    void setCellType(int row, int col, CellType type);
    void setColumnType(int col, CellType type);
    // Decimals of a number cell (default 2); row -1 sets the column's.
    int decimals(int row, int col) const;
    void setDecimals(int row, int col, int decimals);

    // --- colours (row -1: the whole column; col -1: the whole row) ---------------------------
    void setCellBackColor(int row, int col, const QColor& colour);
    void setCellBackColor(int row, int col, long winColour) { setCellBackColor(row, col, colorFromWin(winColour)); }
    void setCellForeColor(int row, int col, const QColor& colour);
    void setCellForeColor(int row, int col, long winColour) { setCellForeColor(row, col, colorFromWin(winColour)); }
    QColor cellBackColor(int row, int col) const;  // invalid: the grid's own
    QColor cellForeColor(int row, int col) const;

    QColor shadowColor() const { return m_shadow; }  // headers and the corner cell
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
    // A click on a column heading sorts ascending by that column.
    void setHeaderClickSorts(bool on) { m_headerClickSorts = on; }
    bool headerClickSorts() const { return m_headerClickSorts; }
    // The first row from 1 to MaxRows, other than skipRow, whose cell in `col`, trimmed,
    // equals `text`, trimmed; 0 when there is none.
    int findRow(const QString& text, int col, int skipRow = 0) const;
    // Writes the text into every cell of the block (a first column below 1 means 1).
    void fillBlock(int row, int col, int row2, int col2, const QString& text);

    // --- files, printing, export ---------------------------------------------------------------
    bool saveToFile(const QString& path, QString* error = nullptr) const;
    // A file that is not a saved grid leaves the grid as it was.
    bool loadFromFile(const QString& path, QString* error = nullptr);
    // Paints the grid as a table onto a printer or PDF writer: the title on the first page,
    // the column headers on every page, columns narrowed to the page width when wider.
    // Returns the number of pages, 0 when the device cannot be painted on.
    int print(QPagedPaintDevice* device, const QString& title = QString()) const;
    // The print preview window with its print button.
    void printPreview(const QString& title = QString());
    // The grid as a .xls spreadsheet; with the header flag the first row is a copy of the
    // column headers in the given colours. The grid itself is not changed.
    bool exportToSpreadsheet(const QString& path, const QString& sheetName = QStringLiteral("Sayfa1"),
                             bool includeHeaderRow = false, const QColor& headerBack = QColor(),
                             const QColor& headerFore = QColor(), QString* error = nullptr) const;

Q_SIGNALS:
    void enterPressed(int row, int col);
    // The user changed a cell (programmatic writes do not signal).
    void cellChanged(int row, int col);
    // A button cell was clicked, or a check cell toggled by the user.
    void buttonClicked(int row, int col);
    void headerClicked(int col);
    void leaveCell(int oldRow, int oldCol, int newRow, int newCol);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Pixels the column's own heading needs to show whole; 0 for a default letter heading.
    int headingWidth(int col) const;
    friend class SpreadDelegate;

    bool inside(int row, int col) const;
    QTableWidgetItem* item(int row, int col) const;
    QTableWidgetItem* ensureItem(int row, int col);
    QString normalised(int row, int col, const QString& text) const;
    void userEdit(int row, int col, const QString& text);
    void userToggle(int row, int col);
    void userButton(int row, int col);
    void ensureColumnHeaders();
    void updateStyle();
    bool isEditable(int row, int col) const;

    QTableWidget* m_table = nullptr;
    SpreadDelegate* m_delegate = nullptr;
    int m_row = 1, m_col = 1, m_row2 = 1, m_col2 = 1;
    bool m_headerClickSorts = false;
    QString m_corner;
    QColor m_shadow, m_selBack, m_selFore;
    QMap<int, CellType> m_colTypes;
    QMap<int, QStringList> m_colItems;
    QMap<int, int> m_colDecimals;
    QMap<int, QColor> m_colBack, m_colFore;
    QMap<int, bool> m_colLocked;
    QMap<int, double> m_colWidthChars;
};

}  // namespace nuvri::grid
