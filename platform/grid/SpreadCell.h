// The item behind every cell of a spread grid: a QTableWidgetItem that keeps its text in a word
// of its own instead of the item's list of role values.
//
// A listed school fills grids of ten thousand rows by sixteen cells. A plain item keeps its
// text as one entry of a list it allocates (a QVariant and a role, 64 bytes with the list's
// header) beside the string (16 bytes of header and two a letter); the cell keeps the text in
// eight bytes that fit in the item's own allocation: up to seven letters there, a longer text
// in one block of one byte a letter (Latin-1 with the six Turkish letters in place of Ð Ý Þ ð ý
// þ) or, where a letter has no such byte, two. Every other role stays in the item's list, and
// only once it is set.
//
// It answers every role, through the virtual data()/setData(), exactly as a QTableWidgetItem
// that was given the same values does, and tells the table of a change the same way (once, not
// when a value is set to what it is). A display value that is no string (a number, a date) is
// kept by the item itself, as before. clone() copies the cell, read() and write() stream the
// same values as a plain item. Grids make these cells, and the table makes them too (its item
// prototype) when the user writes into a cell that had none.
#pragma once

#include <QTableWidgetItem>

namespace nuvri::grid {

class SpreadCell final : public QTableWidgetItem {
public:
    SpreadCell() = default;
    explicit SpreadCell(const QString& text);
    SpreadCell(const SpreadCell& other);
    SpreadCell& operator=(const SpreadCell&) = delete;
    ~SpreadCell() override;

    QTableWidgetItem* clone() const override;
    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;
#ifndef QT_NO_DATASTREAM
    void read(QDataStream& in) override;
    void write(QDataStream& out) const override;
#endif

private:
    // Whether the text is held in m_text (and not absent or kept by the item's list).
    bool holdsText() const;
    QString heldText() const;
    // False when the text is too long for a block; m_text is then empty.
    bool hold(const QString& text);
    void release();
    // Tells the table of a change of the role.
    void changed(int role);

    // 0: no text of its own. Low bit set: a tag in the low byte (length, or no string, or the
    // text kept by the item's list) and up to seven one-byte letters above it. Otherwise the
    // address of the block.
    quintptr m_text = 0;
};

// The cell adds a word to the item, which stays within the allocation a plain item takes.
static_assert(sizeof(SpreadCell) == sizeof(QTableWidgetItem) + sizeof(quintptr));

} // namespace nuvri::grid
