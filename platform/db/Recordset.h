// A recordset: rows of a table or a query with a current record, in the manner the program
// has always used (moveFirst/moveNext/eof, fields by name, addNew/edit/update, seek on a
// named index, findFirst, bookmarks).
#pragma once

#include "platform/db/Error.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

namespace nuvri::db {

struct RecordsetImpl;

enum class SeekOp { Equal, GreaterOrEqual, LessOrEqual, Greater, Less };

class Recordset {
public:
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;
    ~Recordset();

    bool isOpen() const;
    void close();

    // --- position ---------------------------------------------------------------------------
    bool bof() const;
    bool eof() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    // Rows in the set (all of them: no need to move to the last row first).
    int recordCount() const;
    // 0-based position of the current record, -1 at bof/eof.
    int absolutePosition() const;

    using Bookmark = qint64;
    Bookmark bookmark() const;  // throws Misuse without a current record
    void setBookmark(Bookmark b);
    // The record last added or changed through this set (setBookmark(lastModified()) moves
    // to a record just added); throws Misuse when there is none.
    Bookmark lastModified() const;

    // --- fields -----------------------------------------------------------------------------
    int fieldCount() const;
    QStringList fieldNames() const;
    bool hasField(const QString& name) const;
    // By name without regard to case. A database Null is a null QVariant. Dates come back
    // as QDateTime, Yes/No as bool, Currency rounded to 4 decimals. Throws NotFound for an
    // unknown name and Misuse without a current record (or while adding).
    QVariant field(const QString& name) const;
    QVariant field(int index) const;
    QVariant operator[](const QString& name) const { return field(name); }

    // --- changes ----------------------------------------------------------------------------
    void addNew();
    void edit();
    void setField(const QString& name, const QVariant& value);
    // Stores the new or edited record; a failure throws and leaves the table unchanged (the
    // edit buffer stays, so the caller may correct it or cancelUpdate()).
    void update();
    void cancelUpdate();
    // Deletes the current record; the position then has no current record until a move.
    void remove();
    bool isUpdatable() const;

    // --- index seek (Table recordsets) -----------------------------------------------------
    void setIndex(const QString& indexName);
    QString currentIndex() const;
    // Positions on the first record whose index key compares with `keys` by `op` (for < and
    // <= the last such record in index order). Fewer keys than index fields compare a prefix.
    // Returns whether a record was found; when not, there is no current record (noMatch()).
    bool seek(SeekOp op, const QVariantList& keys);
    bool noMatch() const;

    // --- find (any recordset) ---------------------------------------------------------------
    // `criteria` is an SQL condition over the set's fields with bound parameters, e.g.
    // findFirst("K_Adi = ?", {name}). Searches from the first record / after the current one.
    bool findFirst(const QString& criteria, const QVariantList& params = {});
    bool findNext(const QString& criteria, const QVariantList& params = {});

    // Re-reads the set from the database.
    void requery();

private:
    friend class Database;
    explicit Recordset(std::unique_ptr<RecordsetImpl> impl);
    std::unique_ptr<RecordsetImpl> m_impl;
};

}  // namespace nuvri::db
