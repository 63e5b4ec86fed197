// Recordsets: navigation, fields, editing and index seek, in the program's old manner.
#include "platform/db/Recordset.h"

#include "platform/db/RecordsetImpl.h"

namespace nuvri::db {

using namespace detail;

namespace {

using Cursor = RecordsetImpl::Cursor;
using EditMode = RecordsetImpl::EditMode;

// Gate for the public methods: it hands out the implementation only while that exists and its
// database is open, so a set that was closed or moved from raises Misuse instead of following a
// null pointer. isOpen() and close() test m_impl themselves, because they must work on such a set
// too.
RecordsetImpl& live(const std::unique_ptr<RecordsetImpl>& impl)
{
    if (!impl)
        raise(ErrorKind::Misuse, QStringLiteral("Kayıt kümesi kapalı."));
    impl->ensureOpen();
    return *impl;
}

void stepWrite(DatabaseImpl& db, sqlite3_stmt* st)
{
    ReadPause pause(db);
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        // The error is built before afterError() runs, because a later call on the same connection
        // may replace the engine's message.
        Error e = errorFromEngine(db.handle(), rc);
        db.afterError();
        throw e;
    }
}

} // namespace

Recordset::Recordset(std::unique_ptr<RecordsetImpl> impl) : m_impl(std::move(impl)) {}

// Defined here because destroying the unique_ptr needs the complete RecordsetImpl, which the
// header only forward-declares. The move hands over the pointer and not the object, so the address
// that open() put into db.recordsets stays valid.
Recordset::Recordset(Recordset&&) noexcept = default;

Recordset& Recordset::operator=(Recordset&& other) noexcept
{
    // Without this test a self-assignment would close the very set it should keep.
    if (this != &other) {
        close();
        m_impl = std::move(other.m_impl);
    }
    return *this;
}

Recordset::~Recordset() = default;

bool Recordset::isOpen() const
{
    return m_impl && m_impl->db && m_impl->db->db;
}

void Recordset::close()
{
    // The RecordsetImpl object stays after detach(), so later calls still reach live() and raise
    // Misuse.
    if (m_impl)
        m_impl->detach();
}

// --- position --------------------------------------------------------------------------------

bool Recordset::bof() const
{
    RecordsetImpl& rs = live(m_impl);
    // An empty set stands at both ends at once. Asking is not always cheap: size() may have to
    // read the list of rowids first.
    return rs.cursor == Cursor::Bof || rs.size() == 0;
}

bool Recordset::eof() const
{
    RecordsetImpl& rs = live(m_impl);
    return rs.cursor == Cursor::Eof || rs.size() == 0;
}

void Recordset::moveFirst()
{
    RecordsetImpl& rs = live(m_impl);
    rs.cancelEdit();
    // Must come before size(): it only clears the loaded flag, and size() then reads the list
    // again, so the walk starts on the table's present rows.
    rs.refreshIfStale();
    if (rs.size() == 0)
        rs.cursor = Cursor::Eof;
    else
        rs.setRow(0);
}

void Recordset::moveLast()
{
    RecordsetImpl& rs = live(m_impl);
    rs.cancelEdit();
    rs.refreshIfStale();
    const int n = rs.size();
    if (n == 0)
        rs.cursor = Cursor::Eof;
    else
        rs.setRow(n - 1);
}

// Steps through the list of rows without a check for staleness, so changes made elsewhere do not
// by themselves cause a reread in mid-walk. Passing the last row sets Eof, and one more call from
// there raises Misuse.
void Recordset::moveNext()
{
    RecordsetImpl& rs = live(m_impl);
    rs.cancelEdit();
    int next = 0;
    switch (rs.cursor) {
    case Cursor::Bof:
        next = 0;
        break;
    case Cursor::Row:
        next = rs.currentPosition() + 1;
        break;
    case Cursor::Deleted:
        // remove() leaves pos at the gap, which the following row now fills. With rows A, B, C,
        // removing B keeps pos at 1, where C now stands, so a loop of remove() and moveNext()
        // skips nothing.
        next = rs.pos;
        break;
    case Cursor::Eof:
        raise(ErrorKind::Misuse, noCurrentRecordMessage());
    }
    if (next < rs.size())
        rs.setRow(next);
    else
        rs.cursor = Cursor::Eof;
}

void Recordset::movePrevious()
{
    RecordsetImpl& rs = live(m_impl);
    rs.cancelEdit();
    int previous = 0;
    switch (rs.cursor) {
    case Cursor::Eof:
        // An empty set gives -1 here, which ends at Bof below.
        previous = rs.size() - 1;
        break;
    case Cursor::Row:
        previous = rs.currentPosition() - 1;
        break;
    case Cursor::Deleted:
        previous = rs.pos - 1;
        break;
    case Cursor::Bof:
        raise(ErrorKind::Misuse, noCurrentRecordMessage());
    }
    // The upper bound matters when the list was read again after a remove(): it may now be shorter
    // than pos, and setRow() indexes it without a check.
    if (previous >= 0 && previous < rs.size())
        rs.setRow(previous);
    else
        rs.cursor = Cursor::Bof;
}

int Recordset::recordCount() const
{
    RecordsetImpl& rs = live(m_impl);
    rs.refreshIfStale();
    return rs.size();
}

int Recordset::absolutePosition() const
{
    RecordsetImpl& rs = live(m_impl);
    // The state left by remove() gives -1 as well. For a keyed set the lookup may raise NotFound
    // if the record is gone.
    return rs.cursor == Cursor::Row ? rs.currentPosition() : -1;
}

Recordset::Bookmark Recordset::bookmark() const
{
    RecordsetImpl& rs = live(m_impl);
    if (rs.cursor != Cursor::Row)
        raise(ErrorKind::Misuse, noCurrentRecordMessage());
    // A rowid still finds its record after a change of order or a reread. In a copied set the
    // bookmark is a bare position, which may mean another row after requery().
    return rs.keyed ? rs.rowid : rs.pos;
}

void Recordset::setBookmark(Bookmark b)
{
    RecordsetImpl& rs = live(m_impl);
    rs.cancelEdit();
    if (!rs.keyed) {
        if (b < 0 || b >= rs.size())
            raise(ErrorKind::Misuse, QStringLiteral("Yer imi geçersiz."));
        rs.setRow(int(b));
        return;
    }
    rs.cursor = Cursor::Row;
    rs.rowid = b;
    // No list position equals -1, so currentPosition() must look the rowid up instead of relying
    // on the old place.
    rs.pos = -1;
    rs.rowLoaded = false;
    rs.currentPosition(); // throws (and leaves no current record) when the record is gone
}

Recordset::Bookmark Recordset::lastModified() const
{
    RecordsetImpl& rs = live(m_impl);
    if (!rs.hasLastModified)
        raise(ErrorKind::Misuse,
              QStringLiteral("Bu kayıt kümesinde henüz kayıt eklenmedi ya da değiştirilmedi."));
    return rs.lastModified;
}

// --- fields ----------------------------------------------------------------------------------

int Recordset::fieldCount() const
{
    return int(live(m_impl).names.size());
}

QStringList Recordset::fieldNames() const
{
    return live(m_impl).names;
}

bool Recordset::hasField(const QString& name) const
{
    return live(m_impl).findField(name) >= 0;
}

QVariant Recordset::field(const QString& name) const
{
    RecordsetImpl& rs = live(m_impl);
    return rs.value(rs.fieldIndex(name));
}

QVariant Recordset::field(int index) const
{
    RecordsetImpl& rs = live(m_impl);
    if (index < 0 || index >= rs.names.size())
        raise(ErrorKind::NotFound,
              QStringLiteral("Kayıt kümesinde %1 sıra numaralı alan yok.").arg(index));
    return rs.value(index);
}

// --- changes ---------------------------------------------------------------------------------

void Recordset::addNew()
{
    RecordsetImpl& rs = live(m_impl);
    rs.requireWritable();
    // The cursor is left alone: after update() the current record is still the one from before,
    // and lastModified() leads to the new one. Calling addNew() again starts over with an empty
    // buffer.
    rs.edit = EditMode::Add;
    rs.buffer.assign(rs.names.size(), QVariant());
    // One character per field, turned to '1' by setField(). The same string is the key of the
    // cached INSERT and UPDATE statements.
    rs.assigned.assign(rs.names.size(), '0');
}

void Recordset::edit()
{
    RecordsetImpl& rs = live(m_impl);
    rs.requireWritable();
    if (rs.cursor != Cursor::Row)
        raise(ErrorKind::Misuse, noCurrentRecordMessage());
    rs.edit = EditMode::Change;
    // The buffer starts empty and not as a copy of the row: value() takes unassigned fields from
    // the stored record, and update() writes only the assigned ones.
    rs.buffer.assign(rs.names.size(), QVariant());
    rs.assigned.assign(rs.names.size(), '0');
}

void Recordset::setField(const QString& name, const QVariant& value)
{
    RecordsetImpl& rs = live(m_impl);
    if (rs.edit == EditMode::None)
        raise(ErrorKind::Misuse,
              QStringLiteral("Alan değeri yalnızca addNew() ya da edit() sonrasında yazılabilir."));
    const int i = rs.fieldIndex(name);
    // The buffer holds values in their stored form, and value() turns them back with
    // toPresented(). A field with type code 0 keeps the value as given.
    rs.buffer[i] = rs.types[i] ? toStored(value, FieldType(rs.types[i]), rs.names[i]) : value;
    // Marked last, so a conversion that throws does not make the field count as assigned.
    rs.assigned[i] = '1';
}

void Recordset::update()
{
    RecordsetImpl& rs = live(m_impl);
    if (rs.edit == EditMode::None)
        raise(ErrorKind::Misuse,
              QStringLiteral(
                  "Kaydedilecek bir değişiklik yok; önce addNew() ya da edit() çağrılmalı."));
    DatabaseImpl& db = *rs.db;
    // Taken before the write, since afterwards the set's own change could not be told from one
    // made by another statement.
    const bool inSync = rs.loaded && rs.seenChanges == db.totalChanges();
    const int n = int(rs.names.size());
    if (rs.edit == EditMode::Add) {
        // One statement is kept per combination of assigned fields. With fields A, B, C and only A
        // and C set, the key is "101" and the SQL names A and C with ?1 and ?2. B is left out, so
        // the table's default applies instead of an explicit Null.
        StatementRef& st = rs.inserts[rs.assigned];
        if (!st) {
            QStringList cols;
            QStringList marks;
            for (int i = 0; i < n; ++i) {
                if (rs.assigned[i] != '1')
                    continue;
                // The table's own column name is needed here, because a query may show the field
                // under an alias.
                cols << quoted(rs.columns[i]);
                marks << QStringLiteral("?%1").arg(marks.size() + 1);
            }
            st = db.prepare(
                cols.isEmpty()
                    ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(rs.table))
                    : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(quoted(rs.table), cols.join(QStringLiteral(", ")),
                               marks.join(QStringLiteral(", "))));
        }
        {
            StatementUse use(st);
            // Sized before the loop, so the slots passed to bindValue() do not move between one
            // field and the next.
            rs.textScratch.resize(n);
            int k = 1;
            for (int i = 0; i < n; ++i)
                if (rs.assigned[i] == '1')
                    bindValue(use.get(), k++, rs.buffer[i], rs.textScratch[i]);
            stepWrite(db, use.get());
        }
        const qint64 id = sqlite3_last_insert_rowid(db.handle());
        if (rs.loaded) {
            // The new record goes to the end whatever the order of the set, and takes its sorted
            // place at the next reread. A list not yet loaded needs nothing, as load() will read
            // the record from the table.
            rs.rowids.push_back(id);
            if (rs.positionsValid)
                rs.positions.emplace(id, int(rs.rowids.size()) - 1);
        }
        rs.lastModified = id;
    } else {
        // edit() followed by no setField() ends quietly: an UPDATE with an empty SET list would be
        // invalid SQL. lastModified() stays as it was.
        if (rs.assigned.find('1') == std::string::npos) {
            rs.edit = EditMode::None;
            return;
        }
        StatementRef& st = rs.updates[rs.assigned];
        if (!st) {
            QStringList sets;
            for (int i = 0; i < n; ++i)
                if (rs.assigned[i] == '1')
                    sets << QStringLiteral("%1 = ?%2")
                                .arg(quoted(rs.columns[i]))
                                .arg(sets.size() + 1);
            // The rowid takes the number after the last assigned field: two fields use ?1 and ?2,
            // the rowid ?3. The binding loop below leaves k at that same number.
            st = db.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?%3")
                                .arg(quoted(rs.table), sets.join(QStringLiteral(", ")))
                                .arg(sets.size() + 1));
        }
        {
            StatementUse use(st);
            rs.textScratch.resize(n);
            int k = 1;
            for (int i = 0; i < n; ++i)
                if (rs.assigned[i] == '1')
                    bindValue(use.get(), k++, rs.buffer[i], rs.textScratch[i]);
            sqlite3_bind_int64(use.get(), k, rs.rowid);
            stepWrite(db, use.get());
        }
        // An UPDATE that meets no row is no error to SQLite, so the count of changed rows is what
        // shows that the record is gone. Raising here leaves the edit mode and the buffer as they
        // were.
        if (sqlite3_changes(db.handle()) == 0)
            raise(ErrorKind::NotFound, QStringLiteral("Kayıt silinmiş; değişiklik yazılamadı."));
        // The next read fetches the record again and so shows what the table holds after the
        // write.
        rs.rowLoaded = false;
        rs.lastModified = rs.rowid;
    }
    rs.hasLastModified = true;
    rs.edit = EditMode::None;
    rs.markOwnChange(inSync);
}

void Recordset::cancelUpdate()
{
    live(m_impl).cancelEdit();
}

void Recordset::remove()
{
    RecordsetImpl& rs = live(m_impl);
    rs.requireWritable();
    if (rs.cursor != Cursor::Row)
        raise(ErrorKind::Misuse, noCurrentRecordMessage());
    rs.cancelEdit();
    DatabaseImpl& db = *rs.db;
    // Found before the DELETE, because afterwards a reread list would no longer contain the rowid
    // and the lookup would throw. The call also makes sure the list is loaded, which the erase
    // below depends on.
    const int position = rs.currentPosition();
    const bool inSync = rs.loaded && rs.seenChanges == db.totalChanges();
    if (!rs.remover)
        rs.remover =
            db.prepare(QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?1").arg(quoted(rs.table)));
    {
        StatementUse use(rs.remover);
        sqlite3_bind_int64(use.get(), 1, rs.rowid);
        stepWrite(db, use.get());
    }
    rs.rowids.erase(rs.rowids.begin() + position);
    // The rows after the gap have each moved down by one, so the map is rebuilt when a lookup next
    // needs it.
    rs.positionsValid = false;
    rs.cursor = Cursor::Deleted;
    rs.pos = position;
    rs.rowLoaded = false;
    rs.markOwnChange(inSync);
}

bool Recordset::isUpdatable() const
{
    return live(m_impl).updatable;
}

// --- index seek ------------------------------------------------------------------------------

void Recordset::setIndex(const QString& indexName)
{
    RecordsetImpl& rs = live(m_impl);
    if (rs.type != RecordsetType::Table)
        raise(ErrorKind::Misuse,
              QStringLiteral("Dizin yalnızca tablo türü kayıt kümesinde seçilebilir."));
    rs.cancelEdit();
    if (indexName.trimmed().isEmpty()) {
        rs.indexName.clear();
        rs.indexFields.clear();
        rs.indexTypes.clear();
        rs.indexIgnoresNulls = false;
        rs.order = rs.defaultOrder;
    } else {
        const auto def = readTable(*rs.db, rs.table);
        const IndexDef* found = nullptr;
        if (def)
            for (const IndexDef& ix : def->indexes)
                if (ix.name.compare(indexName.trimmed(), Qt::CaseInsensitive) == 0)
                    found = &ix;
        if (!found)
            raise(ErrorKind::NotFound,
                  QStringLiteral("'%1' dizini '%2' tablosunda yok.").arg(indexName, rs.table));
        rs.indexName = found->name;
        rs.indexFields = found->fields;
        rs.indexIgnoresNulls = found->ignoreNulls;
        rs.indexTypes.clear();
        QStringList terms;
        for (const QString& f : found->fields) {
            // Kept in step with indexFields, so that seek() can convert key j by the type of index
            // field j.
            rs.indexTypes.push_back(rs.types[rs.fieldIndex(f)]);
            terms << quoted(f);
        }
        // The rowid at the end settles the order of records with equal keys, so each reread puts
        // them in the same sequence.
        rs.order = terms.join(QStringLiteral(", ")) + QStringLiteral(", _rowid_");
    }
    // The cached statements name the fields of the former index, but their key holds just the
    // operator and the number of keys. Without this, a seek could run against the wrong columns.
    rs.seeks.clear();
    rs.loaded = false; // read again in the new order when a position is needed
    rs.positionsValid = false;
    // pos marks a gap in the old order and means nothing in the new one. A cursor on a row can
    // stay, since its rowid is looked up again.
    if (rs.cursor == Cursor::Deleted)
        rs.cursor = Cursor::Bof;
}

QString Recordset::currentIndex() const
{
    return live(m_impl).indexName;
}

bool Recordset::seek(SeekOp op, const QVariantList& keys)
{
    RecordsetImpl& rs = live(m_impl);
    if (rs.type != RecordsetType::Table || rs.indexFields.isEmpty())
        raise(ErrorKind::Misuse,
              QStringLiteral("Arama için önce setIndex() ile bir dizin seçilmeli."));
    const int k = int(keys.size());
    if (k == 0 || k > rs.indexFields.size())
        raise(ErrorKind::Misuse, QStringLiteral("'%1' dizininde %2 alan var; %3 anahtar verildi.")
                                     .arg(rs.indexName)
                                     .arg(rs.indexFields.size())
                                     .arg(k));
    rs.cancelEdit();
    // The operator and the key count make one number: LessOrEqual (2) with one key gives 129. The
    // numbers stay distinct while k is below 64.
    StatementRef& st = rs.seeks[int(op) * 64 + k];
    if (!st) {
        QStringList keyCols;
        QStringList marks;
        for (int j = 0; j < k; ++j) {
            keyCols << quoted(rs.indexFields[j]);
            marks << QStringLiteral("?%1").arg(j + 1);
        }
        QString cond;
        if (op == SeekOp::Equal) {
            QStringList terms;
            for (int j = 0; j < k; ++j)
                terms << keyCols[j] + QStringLiteral(" = ") + marks[j];
            cond = terms.join(QStringLiteral(" AND "));
        } else {
            const QString opText = op == SeekOp::GreaterOrEqual ? QStringLiteral(">=")
                                   : op == SeekOp::LessOrEqual  ? QStringLiteral("<=")
                                   : op == SeekOp::Greater      ? QStringLiteral(">")
                                                                : QStringLiteral("<");
            // Several keys are compared as one row value, from left to right: for keys (5, 2), >=
            // accepts (5, 3) and (6, 1) but not (5, 1). Separate conditions per column would
            // wrongly refuse (6, 1).
            cond = k == 1 ? keyCols[0] + u' ' + opText + u' ' + marks[0]
                          : QStringLiteral("(%1) %2 (%3)")
                                .arg(keyCols.join(QStringLiteral(", ")), opText,
                                     marks.join(QStringLiteral(", ")));
        }
        if (rs.indexIgnoresNulls)
            for (const QString& f : rs.indexFields)
                cond += QStringLiteral(" AND ") + quoted(f) + QStringLiteral(" IS NOT NULL");
        // For < and <= each order term is reversed, the rowid included, so that LIMIT 1 yields the
        // nearest record below the keys and not the first in the table.
        const QString dir =
            op == SeekOp::Less || op == SeekOp::LessOrEqual ? QStringLiteral(" DESC") : QString();
        QStringList orderTerms;
        for (const QString& f : rs.indexFields)
            orderTerms << quoted(f) + dir;
        orderTerms << QStringLiteral("_rowid_") + dir;
        QStringList cols;
        for (const QString& c : rs.columns)
            cols << quoted(c);
        st =
            rs.db->prepare(QStringLiteral("SELECT _rowid_, %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT 1")
                               .arg(cols.join(QStringLiteral(", ")), quoted(rs.table), cond,
                                    orderTerms.join(QStringLiteral(", "))));
    }
    StatementUse use(st);
    if (int(rs.textScratch.size()) < k)
        rs.textScratch.resize(k);
    for (int j = 0; j < k; ++j) {
        const TypeCode t = rs.indexTypes[j];
        bindValue(use.get(), j + 1,
                  t ? toStored(keys[j], FieldType(t), rs.indexFields[j]) : keys[j],
                  rs.textScratch[j]);
    }
    const int rc = sqlite3_step(use.get());
    if (rc == SQLITE_ROW) {
        rs.rowid = sqlite3_column_int64(use.get(), 0);
        // Column 0 is the rowid, so the fields start at 1. The whole record arrives with the seek,
        // and reading its fields needs no further fetch.
        rs.takeRow(use.get(), 1);
        rs.cursor = Cursor::Row;
        // The position is left unknown, so a seek never forces the list of rowids to be read.
        // currentPosition() works it out if a move asks for it.
        rs.pos = -1;
        rs.noMatch = false;
        return true;
    }
    if (rc != SQLITE_DONE)
        throw errorFromEngine(rs.db->handle(), rc);
    rs.noMatch = true;
    // A failed seek leaves no current record, whereas a failed find keeps the cursor where it was.
    rs.cursor = Cursor::Eof;
    rs.rowLoaded = false;
    return false;
}

bool Recordset::noMatch() const
{
    return live(m_impl).noMatch;
}

// --- find ------------------------------------------------------------------------------------

bool Recordset::findFirst(const QString& criteria, const QVariantList& params)
{
    RecordsetImpl& rs = live(m_impl);
    rs.cancelEdit();
    return rs.findFrom(0, criteria, params);
}

bool Recordset::findNext(const QString& criteria, const QVariantList& params)
{
    RecordsetImpl& rs = live(m_impl);
    rs.cancelEdit();
    int start = 0;
    switch (rs.cursor) {
    case Cursor::Bof:
        start = 0;
        break;
    case Cursor::Row:
        start = rs.currentPosition() + 1;
        break;
    case Cursor::Deleted:
        // The row that followed the deleted one now stands at pos and has not been searched yet,
        // so the search starts there and not one further.
        start = rs.pos;
        break;
    case Cursor::Eof:
        // Starting past the last row finds nothing, so findNext() at the end returns false where
        // moveNext() would raise.
        start = rs.size();
        break;
    }
    return rs.findFrom(start, criteria, params);
}

void Recordset::requery()
{
    RecordsetImpl& rs = live(m_impl);
    rs.cancelEdit();
    // Reads again unconditionally, with the parameters given at opening. Outside table sets this
    // is how changes made elsewhere reach the list.
    rs.load();
    rs.noMatch = false;
    if (rs.size() > 0)
        rs.setRow(0);
    else
        rs.cursor = Cursor::Eof;
}

} // namespace nuvri::db
