// The inside of recordsets: opening over a table or a query, reading rows, positions and find.
#include "platform/db/RecordsetImpl.h"
#include "platform/db/TurkishCollation.h"

#include <unordered_set>

namespace nuvri::db {

using namespace detail;

namespace {

// The words of an SQL text outside quotes and comments, upper-cased.
QStringList sqlWords(const QString& sql)
{
    QStringList words;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            for (++i; i < n; ++i) {
                if (sql[i] == close) {
                    // A doubled quote stands for one quote inside the text, so 'it''s' is skipped
                    // as a single string. Square brackets have no such form and end at the first
                    // closing one.
                    if (close != u']' && i + 1 < n && sql[i + 1] == close) {
                        ++i;
                        continue;
                    }
                    break;
                }
            }
            ++i;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            // A comment that is never closed swallows the rest of the text.
            i = end < 0 ? n : end + 2;
        } else if (c.isLetter() || c == u'_') {
            const qsizetype start = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == u'_' || sql[i] == u'$'))
                ++i;
            words << sql.mid(start, i - start).toUpper();
        } else {
            ++i;
        }
    }
    return words;
}

// Needs a word boundary after the match: "SELECT*" begins with SELECT, while a table called
// "Selected" or "select_x" does not and can still be opened by name.
bool startsWithWord(const QString& sql, const QString& word)
{
    return sql.startsWith(word, Qt::CaseInsensitive) &&
           (sql.size() == word.size() ||
            !(sql[word.size()].isLetterOrNumber() || sql[word.size()] == u'_'));
}

[[noreturn]] void recordDeleted()
{
    raise(ErrorKind::NotFound,
          QStringLiteral("Kayıt silinmiş; başka bir işlem tarafından silinmiş olabilir."));
}

void openTable(RecordsetImpl& rs, const QString& name)
{
    const auto def = readTable(*rs.db, name);
    if (!def)
        raise(ErrorKind::NotFound, QStringLiteral("'%1' tablosu bulunamadı.").arg(name));
    rs.table = def->name;
    rs.keyed = true;
    rs.updatable = !rs.db->readOnly;
    // In a table set the shown names and the real columns are the same. In a keyed query they may
    // differ, which is why there are two lists.
    for (const FieldDef& f : def->fields) {
        rs.names << f.name;
        rs.columns << f.name;
        rs.types.push_back(int(f.type));
    }
    // Without a primary index the rows come in rowid order. With one, its fields lead and the
    // rowid follows as the last term.
    rs.defaultOrder = QStringLiteral("_rowid_");
    for (const IndexDef& ix : def->indexes) {
        if (!ix.primary)
            continue;
        QStringList terms;
        for (const QString& f : ix.fields)
            terms << quoted(f);
        rs.defaultOrder = terms.join(QStringLiteral(", ")) + QStringLiteral(", _rowid_");
    }
    rs.order = rs.defaultOrder;
}

// A dynaset is updatable when each of its columns is a column of one table and the rowid of
// that table can be selected beside them.
bool openKeyedQuery(RecordsetImpl& rs, const QString& sql)
{
    // Later code cuts off the first six characters as the word SELECT, so a text that begins with
    // WITH or VALUES must not get past this point.
    if (!startsWithWord(sql, QStringLiteral("SELECT")))
        return false;
    // With these words a result row may no longer stand for exactly one table row. They are looked
    // for anywhere in the text, subqueries included, so a harmless use also turns the set into a
    // read-only copy.
    static const QStringList blocking = {QStringLiteral("DISTINCT"), QStringLiteral("GROUP"),
                                         QStringLiteral("UNION"),    QStringLiteral("INTERSECT"),
                                         QStringLiteral("EXCEPT"),   QStringLiteral("HAVING"),
                                         QStringLiteral("WINDOW"),   QStringLiteral("OVER")};
    const QStringList words = sqlWords(sql);
    for (const QString& w : blocking)
        if (words.contains(w))
            return false;
    const StatementRef st = rs.db->prepare(sql);
    const int n = sqlite3_column_count(st->get());
    if (n == 0)
        return false;
    QString table;
    QStringList names;
    QStringList columns;
    std::vector<TypeCode> types;
    for (int i = 0; i < n; ++i) {
        const char* t = sqlite3_column_table_name(st->get(), i);
        const char* origin = sqlite3_column_origin_name(st->get(), i);
        const char* database = sqlite3_column_database_name(st->get(), i);
        // SQLite gives no table or origin name for a computed column such as a sum, and there is
        // nothing to write such a value back to. Tables of temporary or attached databases are
        // refused as well.
        if (!t || !origin || !database || qstrcmp(database, "main") != 0)
            return false;
        const QString tableName = QString::fromUtf8(t);
        if (table.isEmpty())
            table = tableName;
        else if (table.compare(tableName, Qt::CaseInsensitive) != 0)
            return false;
        names << QString::fromUtf8(sqlite3_column_name(st->get(), i));
        columns << QString::fromUtf8(origin);
        types.push_back(typeFromDeclaration(sqlite3_column_decltype(st->get(), i)));
    }
    // "SELECT K_Adi FROM T" becomes "SELECT _rowid_ AS nuvri_rowid_, K_Adi FROM T". load() relies
    // on the rowid being column 0, and findFrom() on its alias.
    const QString rewritten =
        QStringLiteral("SELECT _rowid_ AS nuvri_rowid_, ") + sql.mid(6).trimmed();
    StatementRef keyedSt;
    try {
        keyedSt = rs.db->prepare(rewritten);
    } catch (const Error&) {
        return false; // e.g. the rowid is ambiguous in a join
    }
    const char* rowidTable = sqlite3_column_table_name(keyedSt->get(), 0);
    // The rowid has to belong to the table that supplies the fields, or edits and deletes would
    // hit records of another table.
    if (!rowidTable || table.compare(QString::fromUtf8(rowidTable), Qt::CaseInsensitive) != 0)
        return false;
    // The set is filled in only after the last test. A false return therefore leaves it untouched
    // for openCopy(), which appends to the same lists.
    rs.keyed = true;
    rs.updatable = !rs.db->readOnly;
    rs.table = table;
    rs.query = rewritten;
    rs.names = names;
    rs.columns = columns;
    rs.types = types;
    return true;
}

// Fallback for results that cannot be tied to table rows. The columns list stays empty and load()
// keeps the values themselves.
void openCopy(RecordsetImpl& rs, const QString& sql)
{
    const StatementRef st = rs.db->prepare(sql);
    const int n = sqlite3_column_count(st->get());
    for (int i = 0; i < n; ++i) {
        rs.names << QString::fromUtf8(sqlite3_column_name(st->get(), i));
        rs.types.push_back(typeFromDeclaration(sqlite3_column_decltype(st->get(), i)));
    }
    rs.query = sql;
}

} // namespace

// --- RecordsetImpl ---------------------------------------------------------------------------

std::unique_ptr<RecordsetImpl> RecordsetImpl::open(DatabaseImpl& db, const QString& source,
                                                   RecordsetType type, const QVariantList& params)
{
    auto rs = std::make_unique<RecordsetImpl>();
    rs->db = &db;
    rs->type = type;
    rs->params = params;
    const QString text = source.trimmed();
    const bool isQuery = startsWithWord(text, QStringLiteral("SELECT")) ||
                         startsWithWord(text, QStringLiteral("WITH")) ||
                         startsWithWord(text, QStringLiteral("VALUES"));
    if (type == RecordsetType::Table) {
        if (isQuery)
            raise(ErrorKind::Misuse,
                  QStringLiteral("Tablo türü kayıt kümesi yalnızca bir tablo adıyla açılabilir."));
        openTable(*rs, text);
    } else {
        QString sql = text;
        if (!isQuery) {
            const QString canon = canonicalTable(db, text);
            if (canon.isEmpty())
                raise(ErrorKind::NotFound, QStringLiteral("'%1' tablosu bulunamadı.").arg(text));
            sql = QStringLiteral("SELECT * FROM ") + quoted(canon);
        }
        // A snapshot is copied even when it could be keyed, so its rows stay as they were read.
        // Other types are copied only if openKeyedQuery() refuses the query.
        if (type == RecordsetType::Snapshot || !openKeyedQuery(*rs, sql))
            openCopy(*rs, sql);
    }
    // Reads one record by rowid, with the columns in the order of names, so field i of the set is
    // column i of the result.
    if (rs->keyed)
        rs->fetch = db.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_ = ?1")
                                   .arg(QStringList([&] {
                                            QStringList q;
                                            for (const QString& c : rs->columns)
                                                q << quoted(c);
                                            return q;
                                        }())
                                            .join(QStringLiteral(", ")),
                                        quoted(rs->table)));
    // Has to follow the opening step, which fills names; findField() depends on the table built
    // here.
    rs->indexNames();
    if (rs->type == RecordsetType::Table) {
        // A table set stands on its first record at once; the list of its rows is read only
        // when a move or a count needs it (a large table costs nothing until then).
        rs->openAtFirst();
    } else {
        rs->load();
        if (rs->size() > 0)
            rs->setRow(0);
        else
            rs->cursor = Cursor::Eof;
    }
    // Entered last, so a set whose opening throws is never listed. detach() takes the entry out
    // again.
    db.recordsets.insert(rs.get());
    return rs;
}

RecordsetImpl::~RecordsetImpl()
{
    detach();
}

// Lets go of the cached statements while the database pointer is still set, then leaves the
// database's list. It runs on close() and again on destruction; the second time db is null and the
// list is not touched.
void RecordsetImpl::detach() noexcept
{
    fetch.reset();
    remover.reset();
    seeks.clear();
    inserts.clear();
    updates.clear();
    if (db)
        db->recordsets.erase(this);
    db = nullptr;
}

void RecordsetImpl::ensureOpen() const
{
    if (!db || !db->db)
        raise(ErrorKind::Misuse, QStringLiteral("Kayıt kümesi kapalı."));
}

void RecordsetImpl::requireWritable() const
{
    if (!updatable)
        raise(ErrorKind::Misuse,
              QStringLiteral("Bu kayıt kümesi salt okunurdur; kayıt eklenemez, değiştirilemez "
                             "ve silinemez."));
}

// Not const, because a keyed set may have to read its list of rowids to answer. A copied set
// counts the rows it already holds.
int RecordsetImpl::size()
{
    if (!keyed)
        return int(data.size());
    ensureLoaded();
    return int(rowids.size());
}

void RecordsetImpl::ensureLoaded()
{
    if (keyed && !loaded)
        load();
}

// Reads the set anew. A keyed set keeps one rowid per row and fetches field values later through
// loadRow(), while a copied set decodes and stores each value now. The current cursor is not
// adjusted; callers place it themselves.
void RecordsetImpl::load()
{
    const bool tableOrder = type == RecordsetType::Table;
    const QString sql =
        tableOrder ? QStringLiteral("SELECT _rowid_ FROM %1 ORDER BY %2").arg(quoted(table), order)
                   : query;
    StatementUse use(db->prepare(sql));
    // The parameters belong to the text of a query. The statement of a table set has no
    // placeholders.
    bindAll(db->handle(), use.get(), tableOrder ? QVariantList() : params);
    int rc;
    if (keyed) {
        rowids.clear();
        while ((rc = sqlite3_step(use.get())) == SQLITE_ROW)
            rowids.push_back(sqlite3_column_int64(use.get(), 0));
    } else {
        data.clear();
        const int n = int(types.size());
        while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
            std::vector<QVariant> values(n);
            for (int i = 0; i < n; ++i)
                values[i] = readColumn(use.get(), i, types[i]);
            data.push_back(std::move(values));
        }
    }
    if (rc != SQLITE_DONE)
        throw errorFromEngine(db->handle(), rc);
    loaded = true;
    // The map describes the former list, so the next lookup has to build it again.
    positionsValid = false;
    seenChanges = db->totalChanges();
}

void RecordsetImpl::openAtFirst()
{
    // Uses the same order as load(), so this record is the one that will stand at position 0 of
    // the full list.
    StatementUse use(db->prepare(
        QStringLiteral("SELECT _rowid_ FROM %1 ORDER BY %2 LIMIT 1").arg(quoted(table), order)));
    const int rc = sqlite3_step(use.get());
    if (rc == SQLITE_ROW) {
        cursor = Cursor::Row;
        pos = 0; // a hint: the position is checked against the list once it is read
        rowid = sqlite3_column_int64(use.get(), 0);
        rowLoaded = false;
    } else if (rc == SQLITE_DONE) {
        cursor = Cursor::Eof;
    } else {
        throw errorFromEngine(db->handle(), rc);
    }
    loaded = false;
    positionsValid = false;
    seenChanges = db->totalChanges();
}

// A table recordset shows the table as it is: changes made through other statements since the
// rows were read are picked up when a walk over the rows starts.
void RecordsetImpl::refreshIfStale()
{
    // Only clears the flag; the reading waits for the next size() or position. Sets of other types
    // keep their rows until requery().
    if (type == RecordsetType::Table && loaded && db->totalChanges() != seenChanges)
        loaded = false;
}

void RecordsetImpl::markOwnChange(bool wasInSync)
{
    // Suppose the counter stood at 10 when the list was read and the set's own write raises it to
    // 11: storing 11 avoids a needless reread. If another statement had already moved it to 11
    // before the write, the old 10 stays and the set still counts as stale.
    if (wasInSync)
        seenChanges = db->totalChanges();
}

int RecordsetImpl::currentPosition()
{
    if (!keyed)
        return pos;
    // The usual quick answer, and needed for more than speed: a join may give the same rowid
    // twice. With rowids 7, 7, 9 and pos 1, this returns 1, where the map would give 0 and
    // moveNext() would never get past the second row.
    if (loaded && pos >= 0 && pos < int(rowids.size()) && rowids[pos] == rowid)
        return pos;
    ensureLoaded();
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!positionsValid) {
            positions.clear();
            positions.reserve(rowids.size());
            // emplace() keeps an existing entry, so a repeated rowid maps to its first position.
            for (int i = 0; i < int(rowids.size()); ++i)
                positions.emplace(rowids[i], i);
            positionsValid = true;
        }
        const auto it = positions.find(rowid);
        if (it != positions.end()) {
            pos = it->second;
            return pos;
        }
        if (attempt == 0)
            load(); // the record may have come in through another statement
    }
    // The cursor is moved off the missing record before the throw, so a caller that catches the
    // error is not left on a row that does not exist.
    cursor = Cursor::Eof;
    recordDeleted();
}

// The position must lie within the list, which must already be loaded, as nothing is checked here.
// The record itself is not read until a field is asked for.
void RecordsetImpl::setRow(int position)
{
    cursor = Cursor::Row;
    pos = position;
    rowid = keyed ? rowids[position] : 0;
    rowLoaded = false;
}

void RecordsetImpl::loadRow()
{
    if (rowLoaded)
        return;
    StatementUse use(fetch);
    sqlite3_bind_int64(use.get(), 1, rowid);
    const int rc = sqlite3_step(use.get());
    // The list can outlive a record: its rowid is still there although another statement has
    // deleted the row.
    if (rc == SQLITE_DONE)
        recordDeleted();
    if (rc != SQLITE_ROW)
        throw errorFromEngine(db->handle(), rc);
    takeRow(use.get(), 0);
}

// Takes over the record a statement stands on, from column first onward: 1 for seek(), which
// selects the rowid ahead of the fields, and 0 for loadRow(). Fields are decoded one by one when
// value() first asks for them.
void RecordsetImpl::takeRow(sqlite3_stmt* st, int first)
{
    const int n = int(types.size());
    rawRow.capture(st, first, n);
    row.resize(n);
    rowDecoded.assign(n, 0);
    rowLoaded = true;
}

// Looks first at values assigned in a pending edit, then at the stored record. The reference may
// point to scratch, which the next call can overwrite, or to the current row, so it should be
// copied before the set is used again; Recordset::field() returns a copy.
const QVariant& RecordsetImpl::value(int field)
{
    // The edit mode is tested first because assigned has one entry per field only once addNew() or
    // edit() has run.
    if (edit != EditMode::None && assigned[field] == '1') {
        scratch =
            types[field] ? toPresented(buffer[field], FieldType(types[field])) : buffer[field];
        return scratch;
    }
    // Without this, reading an unassigned field of a new record would show the value of the
    // current one.
    if (edit == EditMode::Add)
        raise(ErrorKind::Misuse,
              QStringLiteral("Yeni kayıt henüz kaydedilmedi; '%1' alanına değer verilmedi.")
                  .arg(names[field]));
    if (cursor != Cursor::Row)
        raise(ErrorKind::Misuse, noCurrentRecordMessage());
    if (!keyed)
        return data[pos][field];
    loadRow();
    if (!rowDecoded[field]) {
        row[field] = rawRow.value(field, types[field]);
        rowDecoded[field] = 1;
    }
    return row[field];
}

namespace {

// The hash of a name with its ASCII letters folded to lower case; false for a name with any
// other character (its match without regard to case is left to QString::compare).
bool asciiFoldedHash(const QString& name, size_t& hash)
{
    size_t h = 14695981039346656037ULL;
    for (const QChar c : name) {
        char16_t u = c.unicode();
        // Leaves hash unchanged, so the caller must go by the return value and not by the number.
        if (u >= 0x80)
            return false;
        // Folding before hashing gives "K_Adi" and "k_adi" the same hash, hence the same first
        // slot.
        if (u >= u'A' && u <= u'Z')
            u += u'a' - u'A';
        h = (h ^ u) * 1099511628211ULL;
    }
    hash = h;
    return true;
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Two plain ASCII names alike but for the case of their letters.
bool sameAsciiName(const QString& a, const QString& b)
{
    if (a.size() != b.size())
        return false;
    const QChar* p = a.constData();
    const QChar* q = b.constData();
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = p[i].unicode();
        const char16_t y = q[i].unicode();
        if (x == y)
            continue;
        // Setting bit 0x20 turns 'A' (0x41) into 'a' (0x61), but also '[' (0x5B) into '{' (0x7B).
        // The range test below refuses such pairs, which are different characters and not two
        // cases of one letter.
        const char16_t lower = x | 0x20;
        if (lower != (y | 0x20) || lower < u'a' || lower > u'z')
            return false;
    }
    return true;
}

} // namespace

void RecordsetImpl::indexNames()
{
    NameTable& t = nameTable;
    const int n = int(names.size());
    size_t capacity = 8;
    // The size is a power of two and at least twice the number of names: 5 names need 10 and get
    // 16. The mask capacity - 1 works only with such a size, and the free slots make sure that
    // each probe ends.
    while (capacity < size_t(2 * n))
        capacity *= 2;
    t.slots.assign(capacity, 0);
    t.hashes.assign(n, 0);
    t.others.clear();
    for (int i = 0; i < n; ++i) {
        if (!asciiFoldedHash(names[i], t.hashes[i])) {
            // Names with other characters go into a list of their own, in rising field order,
            // which findField() relies on.
            t.others.push_back(i);
            continue;
        }
        // A name met again in another case keeps its first place, as a search from the
        // first field would find.
        for (size_t s = t.hashes[i] & (capacity - 1);; s = (s + 1) & (capacity - 1)) {
            const int held = t.slots[s] - 1;
            if (held < 0) {
                // Slots hold the field number plus one, so that 0 can mean empty.
                t.slots[s] = i + 1;
                break;
            }
            // A second field of the same name gets no slot; it can still be read by its index.
            if (t.hashes[held] == t.hashes[i] && sameAsciiName(names[held], names[i]))
                break;
        }
    }
}

int RecordsetImpl::findField(const QString& name) const
{
    const NameTable& t = nameTable;
    size_t hash = 0;
    // Such a name has no usable hash, so each field is compared in turn. The same path serves
    // while the table has not been built.
    if (t.slots.empty() || !asciiFoldedHash(name, hash)) {
        for (int i = 0; i < names.size(); ++i)
            if (sameName(names[i], name))
                return i;
        return -1;
    }
    int found = -1;
    const size_t mask = t.slots.size() - 1;
    for (size_t s = hash & mask;; s = (s + 1) & mask) {
        const int held = t.slots[s] - 1;
        if (held < 0)
            break;
        // Different names can share a hash, so the text is compared as well before the slot counts
        // as a match.
        if (t.hashes[held] == hash && sameAsciiName(names[held], name)) {
            found = held;
            break;
        }
    }
    // A name with other letters can still match without regard to case (the Kelvin sign
    // folds to 'k'); the first matching field wins.
    for (const int i : t.others) {
        // The list is in rising order, so later entries cannot come before the field already
        // found. With found at 2 and others 1 and 4, field 1 is compared and field 4 ends the
        // loop.
        if (found >= 0 && i > found)
            break;
        if (sameName(names[i], name))
            return i;
    }
    return found;
}

int RecordsetImpl::fieldIndex(const QString& name) const
{
    const int i = findField(name);
    if (i < 0)
        raise(ErrorKind::NotFound, QStringLiteral("'%1' alanı bu kayıt kümesinde yok.").arg(name));
    return i;
}

// Sets the cursor on the first match at or after start, in the order of the set. Without a match
// only noMatch changes and the current record stays.
bool RecordsetImpl::findFrom(int start, const QString& criteria, const QVariantList& criteriaParams)
{
    if (keyed) {
        QString sql;
        QVariantList all = criteriaParams;
        if (type == RecordsetType::Table) {
            sql = QStringLiteral("SELECT _rowid_ FROM %1 WHERE (%2)").arg(quoted(table), criteria);
        } else {
            sql = QStringLiteral("SELECT nuvri_rowid_ FROM (%1) WHERE (%2)").arg(query, criteria);
            // Plain ? marks are numbered from left to right and the query stands before the
            // criteria in the text, so its parameters have to come first.
            all = params + criteriaParams;
        }
        // The condition runs once over the whole source, and the matches are then looked up in the
        // set's own order. A match that is not in the list, such as a record added elsewhere since
        // the last read, is passed over.
        std::unordered_set<qint64> hits;
        {
            StatementUse use(db->prepare(sql));
            bindAll(db->handle(), use.get(), all);
            int rc;
            while ((rc = sqlite3_step(use.get())) == SQLITE_ROW)
                hits.insert(sqlite3_column_int64(use.get(), 0));
            if (rc != SQLITE_DONE)
                throw errorFromEngine(db->handle(), rc);
        }
        ensureLoaded();
        for (int i = std::max(start, 0); i < int(rowids.size()); ++i) {
            if (hits.count(rowids[i])) {
                setRow(i);
                noMatch = false;
                return true;
            }
        }
    } else {
        // A copied set is searched row by row with its values bound in place of the fields.
        QStringList columns;
        // Each field becomes a numbered parameter under its own name, so the criteria can use
        // field names although no table is behind them. A bare parameter carries no collation, so
        // the Turkish one is attached for comparing text.
        for (int i = 0; i < names.size(); ++i)
            columns << QStringLiteral("?%1 COLLATE %2 AS %3")
                           .arg(i + 1)
                           .arg(QString::fromLatin1(kTurkishCollation), quoted(names[i]));
        const QString sql = QStringLiteral("SELECT 1 FROM (SELECT %1) WHERE (%2)")
                                .arg(columns.join(QStringLiteral(", ")), criteria);
        StatementUse use(db->prepare(sql));
        const int n = int(names.size());
        // The fields take ?1 to ?n and a plain ? in the criteria goes on from there: with 3
        // fields, "A = ?" uses number 4. The total therefore shows whether the caller gave the
        // right number of values.
        if (sqlite3_bind_parameter_count(use.get()) != n + criteriaParams.size())
            raise(ErrorKind::Misuse,
                  QStringLiteral("Arama koşulu %1 parametre bekliyor, %2 değer verildi.")
                      .arg(sqlite3_bind_parameter_count(use.get()) - n)
                      .arg(criteriaParams.size()));
        for (int r = std::max(start, 0); r < int(data.size()); ++r) {
            // SQLite refuses new bindings on a statement that has been stepped until it is reset,
            // so this must come before the binds for each row.
            sqlite3_reset(use.get());
            for (int i = 0; i < n; ++i)
                bindValue(use.get(), i + 1, data[r][i]);
            for (int i = 0; i < criteriaParams.size(); ++i)
                bindValue(use.get(), n + i + 1, criteriaParams[i]);
            const int rc = sqlite3_step(use.get());
            if (rc == SQLITE_ROW) {
                setRow(r);
                noMatch = false;
                return true;
            }
            if (rc != SQLITE_DONE)
                throw errorFromEngine(db->handle(), rc);
        }
    }
    noMatch = true;
    return false;
}

} // namespace nuvri::db
