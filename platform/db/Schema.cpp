// Table, field and index definitions: reading them back from the catalogue and changing them.
//
// The catalogue itself holds nearly everything: declared types give type and size, NOT NULL
// gives Required, DEFAULT the default, and the layer's named CHECK constraints ("uzun:<n>:<f>",
// "bos:<f>") enforce the size and AllowZeroLength. What the engine cannot express is kept in
// nuvri_index_meta: an index's own name within its table (index names are per database in the
// engine, per table in the program) and its primary flag. Changes the engine cannot make in
// place (type, size, flags, position, renaming or dropping a field) rebuild the table in a
// savepoint, keeping rowids, indexes and values.
#include "platform/db/Database.h"

#include "platform/db/SchemaInternal.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace nuvri::db {

using namespace detail;

namespace schema {

namespace {
// Used only by isHiddenTable, which keeps this name out of the table lists and refuses it as the
// name of a user's table.
const QString kRebuildTable = QStringLiteral("nuvri_rebuild");
} // namespace

QString metaTable()
{
    return QString::fromLatin1(kIndexMetaTable);
}

// Serves two purposes: canonicalTable leaves these names out of the list, so every lookup reports
// them as missing, and createTable and renameTable refuse them as new names. The engine reserves
// the sqlite_ prefix for itself, so "SQLITE_x" is hidden too, whatever its case.
bool isHiddenTable(const QString& name)
{
    return name.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive) ||
           name.compare(metaTable(), Qt::CaseInsensitive) == 0 ||
           name.compare(kRebuildTable, Qt::CaseInsensitive) == 0;
}

// Readers ask this first, because the metadata table is made only on demand: a file without it is
// still readable, and reading it writes nothing.
bool metaExists(DatabaseImpl& db)
{
    return !db.selectValue(
                  QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1"),
                  {metaTable()})
                .isNull();
}

// physical is the index's name in the engine and the key, so an index has at most one row here;
// name is what the program calls it within its table. Every name column is NOCASE, so SQL
// comparisons on them ignore the case of ASCII letters. Does nothing when the table exists
// already.
void ensureMeta(DatabaseImpl& db)
{
    db.run(
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (physical TEXT PRIMARY KEY COLLATE NOCASE, "
                       "tbl TEXT COLLATE NOCASE, name TEXT COLLATE NOCASE, "
                       "is_primary INTEGER NOT NULL DEFAULT 0, "
                       "ignore_nulls INTEGER NOT NULL DEFAULT 0)")
            .arg(metaTable()));
}

// Forgets indexes that no longer exist (dropped with their table, or by plain SQL).
void pruneMeta(DatabaseImpl& db, const QString& droppedTable)
{
    // Without the metadata table there is nothing to forget, and the DELETE would fail on a
    // missing table.
    if (!metaExists(db))
        return;
    // With no table given, a row survives when its index is still in the catalogue. With one
    // given, the indexes of that table count as gone although the catalogue still lists them, so
    // the rows can be cleared before the table itself is dropped.
    if (droppedTable.isEmpty())
        db.run(QStringLiteral("DELETE FROM %1 WHERE physical NOT IN "
                              "(SELECT name FROM sqlite_master WHERE type = 'index')")
                   .arg(metaTable()));
    else
        db.runWithParams(QStringLiteral("DELETE FROM %1 WHERE physical NOT IN "
                                        "(SELECT name FROM sqlite_master WHERE type = 'index' "
                                        "AND NOT tbl_name = ?1 COLLATE NOCASE)")
                             .arg(metaTable()),
                         {droppedTable});
}

// Builds each index from three sources: the engine's index list (unique, partial), the metadata
// table (the program's name, primary, ignoreNulls) and the catalogue, whose rowid order decides
// the order of the result. An index without a metadata row, such as one made by plain SQL, goes by
// its engine name and is not primary.
std::vector<PhysicalIndex> readIndexes(DatabaseImpl& db, const QString& table)
{
    // The engine's list of the table's indexes, put in the order of the catalogue below. Joined to
    // the catalogue in SQL, the list would be built again for every statement of the catalogue.
    struct Listed {
        bool unique = false;
        bool partial = false;
    };
    QHash<QString, Listed> listed;
    // Origin 'pk' marks the index the engine makes by itself for a PRIMARY KEY clause. It is left
    // out here, and the loop over the catalogue then skips it because it is not in `listed`.
    for (const QVariantList& r :
         db.select(QStringLiteral("SELECT name, \"unique\", partial FROM pragma_index_list(?1) "
                                  "WHERE origin <> 'pk'"),
                   {table}))
        listed.insert(r[0].toString(), {r[1].toInt() != 0, r[2].toInt() != 0});
    std::vector<PhysicalIndex> result;
    if (listed.isEmpty())
        return result;
    struct Meta {
        QString name;
        bool primary = false;
        bool ignoreNulls = false;
    };
    QHash<QString, Meta> meta;
    if (metaExists(db)) {
        // Keys are put in lower case because the metadata compares names without case, while the
        // spelling stored there may differ from the catalogue's; the lookup below lowers its key
        // in the same way.
        for (const QVariantList& r : db.select(
                 QStringLiteral("SELECT physical, name, is_primary, ignore_nulls FROM %1 "
                                "WHERE physical IN (SELECT name FROM pragma_index_list(?1))")
                     .arg(metaTable()),
                 {table}))
            meta.insert(r[0].toString().toLower(),
                        {r[1].toString(), r[2].toInt() != 0, r[3].toInt() != 0});
    }
    const auto list = db.select(
        QStringLiteral(
            "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1 COLLATE NOCASE "
            "ORDER BY rowid"),
        {table});
    for (const QVariantList& r : list) {
        const auto l = listed.constFind(r[0].toString());
        if (l == listed.cend())
            continue;
        PhysicalIndex ix;
        ix.physical = r[0].toString();
        const auto m = meta.constFind(ix.physical.toLower());
        ix.def.name = m != meta.cend() ? m->name : ix.physical;
        ix.def.primary = m != meta.cend() && m->primary;
        ix.def.unique = l->unique;
        // Older files of this layer kept the flag as a partial index.
        ix.def.ignoreNulls = (m != meta.cend() && m->ignoreNulls) || l->partial;
        // seqno is the column's place within the index. The order matters, since an index on (a,
        // b) serves other searches than one on (b, a).
        for (const QVariantList& f :
             db.select(QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno"),
                       {ix.physical}))
            ix.def.fields << f[0].toString();
        result.push_back(std::move(ix));
    }
    return result;
}

namespace {

// The names of the layer's "empty text not allowed" checks in a table's CREATE statement, in
// lower case: one pass over the text, whatever the number of columns.
QSet<QString> emptyConstraintFields(const QString& tableSql)
{
    QSet<QString> fields;
    // The constraint name for an empty field name is the common beginning of all these names, so
    // whatever follows the marker up to the closing quote is the field.
    const QString marker = QStringLiteral("CONSTRAINT \"") + emptyConstraintName(QString());
    for (qsizetype at = tableSql.indexOf(marker, 0, Qt::CaseInsensitive); at >= 0;
         at = tableSql.indexOf(marker, at, Qt::CaseInsensitive)) {
        at += marker.size();
        QString name;
        // The name is a quoted identifier: a doubled quote stands for one.
        while (at < tableSql.size()) {
            // For example, the text A""b" after the marker gives the name A"b: the doubled quote
            // adds one quote and moves two characters on, and the single quote ends the name. The
            // outer search then goes on from that closing quote.
            if (tableSql[at] == u'"') {
                if (at + 1 < tableSql.size() && tableSql[at + 1] == u'"') {
                    name += u'"';
                    at += 2;
                    continue;
                }
                break;
            }
            name += tableSql[at++];
        }
        fields.insert(name.toLower());
    }
    return fields;
}

} // namespace

// `table` must be spelled as in the catalogue: the CREATE text is looked up by exact name, and
// with another case no text would be found and every field would seem to allow empty text.
// cachedTable passes the canonical name for this reason.
std::vector<FieldDef> readFields(DatabaseImpl& db, const QString& table)
{
    const QString tableSql =
        db.selectValue(
              QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1"),
              {table})
            .toString();
    const QSet<QString> refuseEmpty = emptyConstraintFields(tableSql);
    const auto rows = db.select(QStringLiteral("SELECT name, type, \"notnull\", dflt_value, pk "
                                               "FROM pragma_table_info(?1) ORDER BY cid"),
                                {table});
    // pk is 0 for a column outside the primary key and its place, from 1, for one inside. PRIMARY
    // KEY (a, b) therefore counts two key columns, and neither is taken for a counter.
    int keyColumns = 0;
    for (const QVariantList& r : rows)
        keyColumns += r[4].toInt() > 0 ? 1 : 0;
    std::vector<FieldDef> fields;
    fields.reserve(rows.size());
    for (const QVariantList& r : rows) {
        FieldDef f;
        f.name = r[0].toString();
        const QString declared = r[1].toString();
        int size = 0;
        const TypeCode code = typeFromDeclaration(declared, &size);
        // In the engine a lone key column declared exactly INTEGER is another name for the rowid
        // and is numbered by the engine when no value is given, hence a counter. A key declared
        // INT does not have that property and falls through to the ordinary types.
        if (r[4].toInt() > 0 && keyColumns == 1 &&
            declared.compare(u"INTEGER", Qt::CaseInsensitive) == 0) {
            f.type = FieldType::Long;
            f.autoIncrement = true;
        } else if (code != 0) {
            f.type = FieldType(code);
            f.size = f.type == FieldType::Text ? size : 0;
        } else {
            // A declaration the layer does not know, in a table made by another tool, is judged by
            // parts of its name, INT first as in the engine's own affinity rules. So "FLOATING
            // POINT" becomes Long because of the INT in POINT, "DOUBLE PRECISION" becomes Double,
            // and an empty declaration becomes Memo.
            const QString d = declared.toUpper();
            f.type = d.contains(u"INT") ? FieldType::Long
                     : d.contains(u"REAL") || d.contains(u"FLOA") || d.contains(u"DOUB")
                         ? FieldType::Double
                         : FieldType::Memo;
        }
        f.required = r[2].toInt() != 0;
        f.allowZeroLength = !refuseEmpty.contains(f.name.toLower());
        // dflt_value is the SQL text of the default, not its value, so it has to be parsed for the
        // field's type. A null there means the column has no DEFAULT clause, which is kept as an
        // invalid QVariant.
        f.defaultValue = r[3].isNull() ? QVariant() : defaultFromLiteral(r[3].toString(), f.type);
        fields.push_back(std::move(f));
    }
    return fields;
}

// Returns the index of the first field with this name, or -1. Case is ignored by Qt's rules, which
// cover letters beyond ASCII, whereas the engine's NOCASE folds only A to Z.
int fieldPosition(const std::vector<FieldDef>& fields, const QString& name)
{
    for (int i = 0; i < int(fields.size()); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace schema

using namespace schema;

namespace {

// Returns the definition in the form the rest of the layer expects, so callers must go on with the
// result and not with their argument. A Text size of 0 or less becomes 255, 50 stays 50 and 300 is
// refused; other types carry size 0. The name is trimmed, so " Ad" and "Ad" meet as duplicates in
// the checks that follow.
FieldDef validated(FieldDef f)
{
    f.name = f.name.trimmed();
    if (f.name.isEmpty())
        raise(ErrorKind::Misuse, QStringLiteral("Alan adı boş olamaz."));
    if (f.type == FieldType::Text) {
        if (f.size <= 0)
            f.size = 255;
        if (f.size > 255)
            raise(ErrorKind::Misuse,
                  QStringLiteral("'%1' metin alanının boyu 1 ile 255 arasında olmalıdır.")
                      .arg(f.name));
    } else {
        f.size = 0;
    }
    if (f.autoIncrement)
        f.type = FieldType::Long;
    declaredType(f); // refuses an unknown type code
    return f;
}

// Turns any spelling of the name into the catalogue's own, or throws NotFound. Hidden tables are
// not in the list, so they cannot be dropped or renamed by this way either.
QString requireTable(DatabaseImpl& db, const QString& table)
{
    const QString canon = canonicalTable(db, table);
    if (canon.isEmpty())
        raise(ErrorKind::NotFound, QStringLiteral("'%1' tablosu bulunamadı.").arg(table));
    return canon;
}

// Starts a rebuild in which nothing changes; callers then edit the list. The second member names
// the column the values come from: renameField alters only the definition and leaves it at the old
// name, and addFields gives an empty one for a field that has no old values.
std::vector<RebuildField> keepAll(const TableDef& def)
{
    std::vector<RebuildField> fields;
    for (const FieldDef& f : def.fields)
        fields.push_back({f, f.name});
    return fields;
}

} // namespace

namespace detail {

namespace {

// Starts afresh when the schema is no longer the one the definitions were read from.
void validate(DatabaseImpl& db)
{
    // The comparison is made on every lookup through canonicalTable, so a change made by plain SQL
    // or by another connection is noticed as soon as the version differs. Clearing the cache
    // invalidates the pointers cachedTable gave out earlier.
    const qint64 version = db.schemaVersion();
    if (version != db.schema.version) {
        db.schema.clear();
        db.schema.version = version;
    }
}

} // namespace

// Returns the catalogue's spelling of the name, or an empty string when there is no such table.
// Views are not listed. The names are read once and kept until the cache is cleared.
QString canonicalTable(DatabaseImpl& db, const QString& table)
{
    validate(db);
    SchemaCache& c = db.schema;
    if (!c.namesKnown) {
        c.names.clear();
        for (const QVariantList& r :
             db.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
            const QString name = r[0].toString();
            if (!isHiddenTable(name))
                c.names.insert(name.toLower(), name);
        }
        c.namesKnown = true;
    }
    return c.names.value(table.toLower());
}

// Reads a table's definition on first use and serves it from the cache afterwards; null when the
// table does not exist. The pointer belongs to the cache, so it must not be kept across a change
// of the schema: copy the entry first, as readTable, createIndex and dropIndex do.
const CachedTable* cachedTable(DatabaseImpl& db, const QString& table)
{
    const QString canon = canonicalTable(db, table); // validates the cache
    if (canon.isEmpty())
        return nullptr;
    const QString key = canon.toLower();
    auto it = db.schema.tables.constFind(key);
    if (it == db.schema.tables.cend()) {
        auto entry = std::make_shared<CachedTable>();
        entry->def.name = canon;
        entry->def.fields = readFields(db, canon);
        // The two lists are filled side by side and must stay parallel: physicalIndexes[i] is the
        // engine name of def.indexes[i], and dropIndex relies on it to find what to drop.
        for (PhysicalIndex& ix : readIndexes(db, canon)) {
            entry->physicalIndexes << ix.physical;
            entry->def.indexes.push_back(std::move(ix.def));
        }
        it = db.schema.tables.insert(key, std::move(entry));
    }
    return it->get();
}

std::optional<TableDef> readTable(DatabaseImpl& db, const QString& table)
{
    const CachedTable* t = cachedTable(db, table);
    if (!t)
        return std::nullopt;
    return t->def;
}

} // namespace detail

QStringList Database::tableNames() const
{
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    // The empty name matches no table; the call is made for its side effect of validating the
    // cache and filling the list.
    canonicalTable(*m_impl, QString()); // reads the list when it is not known
    QStringList names = m_impl->schema.names.values();
    // Plain QString order goes by character code, so names beginning with a capital A to Z come
    // before those beginning with a small letter.
    std::sort(names.begin(), names.end());
    return names;
}

bool Database::tableExists(const QString& table) const
{
    // A closed database answers false here without touching m_impl, while tableNames and table
    // throw for a null one.
    return isOpen() && !canonicalTable(*m_impl, table).isEmpty();
}

std::optional<TableDef> Database::table(const QString& table) const
{
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    return readTable(*m_impl, table);
}

namespace {

const FieldDef* findField(DatabaseImpl* db, const QString& table, const QString& field)
{
    // With a closed database the result is null rather than an error, so fieldExists and
    // indexExists answer false and field and index give nullopt. The pointer returned leads into
    // the cache, and the callers in Database copy what it points to at once.
    const CachedTable* t = db && db->db ? cachedTable(*db, table) : nullptr;
    if (!t)
        return nullptr;
    const int pos = fieldPosition(t->def.fields, field);
    return pos < 0 ? nullptr : &t->def.fields[pos];
}

const IndexDef* findIndex(DatabaseImpl* db, const QString& table, const QString& index)
{
    const CachedTable* t = db && db->db ? cachedTable(*db, table) : nullptr;
    if (!t)
        return nullptr;
    for (const IndexDef& ix : t->def.indexes)
        if (ix.name.compare(index, Qt::CaseInsensitive) == 0)
            return &ix;
    return nullptr;
}

} // namespace

bool Database::fieldExists(const QString& table, const QString& field) const
{
    return findField(m_impl.get(), table, field) != nullptr;
}

std::optional<FieldDef> Database::field(const QString& table, const QString& field) const
{
    if (const FieldDef* f = findField(m_impl.get(), table, field))
        return *f;
    return std::nullopt;
}

bool Database::indexExists(const QString& table, const QString& index) const
{
    return findIndex(m_impl.get(), table, index) != nullptr;
}

std::optional<IndexDef> Database::index(const QString& table, const QString& index) const
{
    if (const IndexDef* ix = findIndex(m_impl.get(), table, index))
        return *ix;
    return std::nullopt;
}

namespace {

// The table's definition and the position of one of its fields; throws when the database
// is closed or either is missing.
struct ExistingField {
    // A copy, not a pointer into the cache: the callers change the table while still reading this
    // definition.
    std::optional<TableDef> def;
    int pos = -1;
};

ExistingField existingField(DatabaseImpl* db, const QString& table, const QString& field)
{
    if (!db)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    ExistingField found;
    found.def = readTable(*db, table);
    if (!found.def)
        raise(ErrorKind::NotFound, QStringLiteral("'%1' tablosu bulunamadı.").arg(table));
    found.pos = fieldPosition(found.def->fields, field);
    if (found.pos < 0)
        raise(ErrorKind::NotFound,
              QStringLiteral("'%1' alanı '%2' tablosunda yok.").arg(field, found.def->name));
    return found;
}

} // namespace

void Database::createTable(const TableDef& def)
{
    // The last argument is true in createTable, dropTable and renameTable, the three changes that
    // alter the list of table names; changes within one table leave it out.
    detail::SchemaChange schemaChange(m_impl.get(), def.name, true);
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    DatabaseImpl& db = *m_impl;
    const QString name = def.name.trimmed();
    if (name.isEmpty())
        raise(ErrorKind::Misuse, QStringLiteral("Tablo adı boş olamaz."));
    if (isHiddenTable(name))
        raise(ErrorKind::Misuse,
              QStringLiteral("'%1' adı veri tabanının kendi tablolarına ayrılmıştır.").arg(name));
    // Tables and views share one set of names in the engine, so a view of this name is in the way
    // as well.
    if (!db.selectValue(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?1 COLLATE NOCASE "
                                       "AND type IN ('table', 'view')"),
                        {name})
             .isNull())
        raise(ErrorKind::Other, QStringLiteral("'%1' tablosu zaten var.").arg(name));
    if (def.fields.empty())
        raise(ErrorKind::Misuse, QStringLiteral("'%1' tablosu için alan verilmedi.").arg(name));
    std::vector<FieldDef> fields;
    int counters = 0;
    QStringList defs;
    for (const FieldDef& raw : def.fields) {
        FieldDef f = validated(raw);
        // Each field is compared with those accepted before it, after trimming and without case:
        // "Ad" followed by " AD" is refused as given twice.
        if (fieldPosition(fields, f.name) >= 0)
            raise(ErrorKind::Misuse,
                  QStringLiteral("'%1' alanı '%2' tablosunda iki kez verildi.").arg(f.name, name));
        counters += f.autoIncrement ? 1 : 0;
        defs << columnDefinition(f);
        fields.push_back(std::move(f));
    }
    if (counters > 1)
        raise(ErrorKind::Misuse, QStringLiteral("Bir tabloda yalnızca bir sayaç alanı olabilir."));
    InternalSavepoint sp(db);
    db.run(
        QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(name), defs.join(QStringLiteral(", "))));
    // Rows left by indexes that have vanished are cleared before the new ones are made, since the
    // metadata table holds one row per physical name.
    pruneMeta(db);
    std::vector<IndexDef> made;
    for (const IndexDef& ix : def.indexes) {
        // `made` holds the indexes created so far, so each call sees only its predecessors and the
        // first one sees an empty list.
        createIndexIn(db, name, ix, fields, made);
        made.push_back(ix);
        made.back().name = ix.name.trimmed();
    }
    refreshNormalisers(db, name, fields);
    sp.release();
}

void Database::dropTable(const QString& table)
{
    detail::SchemaChange schemaChange(m_impl.get(), table, true);
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    const QString canon = requireTable(*m_impl, table);
    InternalSavepoint sp(*m_impl);
    m_impl->run(QStringLiteral("DROP TABLE ") + quoted(canon));
    // Dropping the table takes its indexes with it. Pruning must come after, because it compares
    // with the catalogue: done earlier, it would still find these indexes and keep their rows.
    pruneMeta(*m_impl);
    sp.release();
}

void Database::renameTable(const QString& table, const QString& newName)
{
    detail::SchemaChange schemaChange(m_impl.get(), table, true);
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    DatabaseImpl& db = *m_impl;
    const QString canon = requireTable(db, table);
    const QString target = newName.trimmed();
    if (target.isEmpty() || isHiddenTable(target))
        raise(ErrorKind::Misuse,
              QStringLiteral("'%1' tablo adı olarak kullanılamaz.").arg(newName));
    if (target.compare(canon, Qt::CaseInsensitive) != 0 &&
        !db.selectValue(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?1 COLLATE NOCASE "
                                       "AND type IN ('table', 'view')"),
                        {target})
             .isNull())
        raise(ErrorKind::Other, QStringLiteral("'%1' tablosu zaten var.").arg(target));
    InternalSavepoint sp(db);
    db.run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(canon), quoted(target)));
    // The indexes keep their engine names when the table is renamed, so their metadata rows stay
    // valid and only the table they name has to follow.
    if (metaExists(db))
        db.runWithParams(QStringLiteral("UPDATE %1 SET tbl = ?2 WHERE tbl = ?1").arg(metaTable()),
                         {canon, target});
    // The fields are read again under `target`, which is now the spelling in the catalogue that
    // readFields needs.
    refreshNormalisers(db, target, readFields(db, target));
    sp.release();
}

void Database::addField(const QString& table, const FieldDef& field)
{
    addFields(table, {field});
}

namespace {

// The table's definition and its fields with `fields` appended, each checked.
std::pair<TableDef, std::vector<FieldDef>> withAppended(DatabaseImpl& db, const QString& table,
                                                        const std::vector<FieldDef>& fields)
{
    const auto def = readTable(db, table);
    if (!def)
        raise(ErrorKind::NotFound, QStringLiteral("'%1' tablosu bulunamadı.").arg(table));
    // The new fields go after the old ones, so callers tell them apart by position: those from
    // def.fields.size() on are new. Checking against the growing list also catches a name given
    // twice among the new fields, and `counter` does the same for a second counter.
    std::vector<FieldDef> all = def->fields;
    bool counter = std::any_of(all.begin(), all.end(), [](const FieldDef& x) { return x.autoIncrement; });
    for (const FieldDef& field : fields) {
        const FieldDef f = validated(field);
        if (fieldPosition(all, f.name) >= 0)
            raise(ErrorKind::Other,
                  QStringLiteral("'%1' alanı '%2' tablosunda zaten var.").arg(f.name, def->name));
        if (f.autoIncrement && counter)
            raise(ErrorKind::Misuse, QStringLiteral("Bir tabloda yalnızca bir sayaç alanı olabilir."));
        counter = counter || f.autoIncrement;
        all.push_back(f);
    }
    return {*def, std::move(all)};
}

// Forgets the prepared statements and every definition however the change ends, unless the change
// has told the layer exactly what it left.
class ForgetSchema {
public:
    explicit ForgetSchema(DatabaseImpl& db) : m_db(db) {}
    // Runs on a normal return and on an exception alike; only dismiss() prevents it.
    ~ForgetSchema()
    {
        if (m_forget)
            m_db.forgetSchema();
    }
    void dismiss() { m_forget = false; }
    ForgetSchema(const ForgetSchema&) = delete;
    ForgetSchema& operator=(const ForgetSchema&) = delete;

private:
    DatabaseImpl& m_db;
    bool m_forget = true;
};

} // namespace

// Collects and checks the changes of all tables first, so a bad definition throws before anything
// is written. The tables are then edited together in place or, when that is not possible, one by
// one through alterFields and addFields inside one savepoint.
void Database::changeTables(const std::vector<TableFieldChanges>& changes)
{
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    DatabaseImpl& db = *m_impl;
    // Declared before the savepoint and so destroyed after it: the definitions are forgotten once
    // the savepoint has ended, not while it is open.
    ForgetSchema forget(db);
    std::vector<std::pair<TableDef, std::vector<FieldDef>>> edits;
    for (const TableFieldChanges& c : changes) {
        auto [def, all] = withAppended(db, c.table, c.appended);
        for (const FieldDef& a : c.altered) {
            // The position is looked up among the old fields but used in `all`, which works
            // because appended fields come after the old ones. The table's own spelling of the
            // name is kept, so an alteration never renames a field.
            const int pos = fieldPosition(def.fields, a.name);
            if (pos < 0)
                raise(ErrorKind::NotFound, QStringLiteral("'%1' alanı '%2' tablosunda yok.").arg(a.name, def.name));
            FieldDef changed = a;
            changed.name = def.fields[std::size_t(pos)].name;
            all[std::size_t(pos)] = validated(changed);
        }
        if (all.size() > def.fields.size() || !c.altered.empty())
            edits.push_back({std::move(def), std::move(all)});
    }
    if (edits.empty())
        return;
    InternalSavepoint sp(db);
    std::vector<std::shared_ptr<const CachedTable>> after;
    if (!editTablesInPlace(db, edits, &after)) {
        // The `forget` guard stays armed on this path, so everything is read afresh afterwards.
        // The outer savepoint is released only when all the tables have been changed.
        for (const TableFieldChanges& c : changes) {
            if (!c.altered.empty())
                alterFields(c.table, c.altered);
            if (!c.appended.empty())
                addFields(c.table, c.appended);
        }
        sp.release();
        return;
    }
    sp.release();
    // Only the statements of the changed tables changed: the definitions of the others stay, and
    // those of the changed tables are known (reading a wide table again costs what changing it did).
    forget.dismiss();
    // `after` runs parallel to `edits`. `replacement` holds one definition at a time, so it is set
    // anew just before each tableChanged call; setting them all first would leave only the last.
    for (std::size_t i = 0; i < edits.size(); ++i) {
        db.replacement = after.at(i);
        db.tableChanged(edits[i].first.name, false);
    }
}

void Database::addFields(const QString& table, const std::vector<FieldDef>& fields)
{
    detail::SchemaChange schemaChange(m_impl.get(), table);
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    DatabaseImpl& db = *m_impl;
    const auto [found, all] = withAppended(db, table, fields);
    const TableDef* const def = &found;
    if (all.size() == def->fields.size())
        return;
    // Three ways are tried, in this order: editing the definition in place, adding columns with
    // ALTER TABLE, and copying the table. Only the last has to write every row again.
    if (editTableInPlace(db, *def, all))
        return;
    // The engine adds a column in place only when it needs no per-row value of its own.
    const bool inPlace = std::all_of(all.begin() + qsizetype(def->fields.size()), all.end(), [](const FieldDef& f) {
        // A counter needs its own number in each row; a required field without a default would
        // leave the existing rows null; and a default in parentheses is an expression, which the
        // engine does not accept for a column added to a table with rows. A required field with
        // default 0 passes, since its literal is a plain constant.
        const QString literal = defaultLiteral(f);
        return !f.autoIncrement && !(f.required && literal.isEmpty()) && !literal.startsWith(u'(');
    });
    if (!inPlace) {
        std::vector<RebuildField> rebuilt = keepAll(*def);
        for (std::size_t i = def->fields.size(); i < all.size(); ++i)
            rebuilt.push_back({all[i], QString()});
        rebuildTable(db, def->name, rebuilt, def->indexes);
        return;
    }
    InternalSavepoint sp(db);
    for (std::size_t i = def->fields.size(); i < all.size(); ++i)
        db.run(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(def->name), columnDefinition(all[i])));
    const bool normalised = std::any_of(all.begin() + qsizetype(def->fields.size()), all.end(), [](const FieldDef& f) {
        return f.type == FieldType::Boolean || f.type == FieldType::Currency;
    });
    if (normalised)
        refreshNormalisers(db, def->name, all);
    sp.release();
}

void Database::renameField(const QString& table, const QString& field, const QString& newName)
{
    detail::SchemaChange schemaChange(m_impl.get(), table);
    const auto [def, pos] = existingField(m_impl.get(), table, field);
    const QString target = newName.trimmed();
    if (target.isEmpty())
        raise(ErrorKind::Misuse, QStringLiteral("Alan adı boş olamaz."));
    const int clash = fieldPosition(def->fields, target);
    // A match at the field's own position is no clash, so a rename that changes only the case,
    // such as "ad" to "AD", goes through.
    if (clash >= 0 && clash != pos)
        raise(ErrorKind::Other,
              QStringLiteral("'%1' alanı '%2' tablosunda zaten var.").arg(target, def->name));
    const QString old = def->fields[pos].name;
    std::vector<RebuildField> fields = keepAll(*def);
    fields[pos].def.name = target;
    std::vector<IndexDef> indexes = def->indexes;
    // The indexes handed to rebuildTable name their fields, so they must use the new name; the old
    // column is not in the new table.
    for (IndexDef& ix : indexes)
        for (QString& f : ix.fields)
            if (f.compare(old, Qt::CaseInsensitive) == 0)
                f = target;
    rebuildTable(*m_impl, def->name, fields, indexes);
}

void Database::dropField(const QString& table, const QString& field)
{
    dropFields(table, {field});
}

void Database::dropFields(const QString& table, const QStringList& fields)
{
    detail::SchemaChange schemaChange(m_impl.get(), table);
    // An empty list returns before existingField is reached, so it does nothing, even on a closed
    // database.
    if (fields.isEmpty())
        return;
    const auto [def, first] = existingField(m_impl.get(), table, fields.front());
    std::vector<RebuildField> kept = keepAll(*def);
    for (const QString& field : fields) {
        const int pos = fieldPosition(def->fields, field);
        if (pos < 0)
            raise(ErrorKind::NotFound,
                  QStringLiteral("'%1' alanı '%2' tablosunda yok.").arg(field, def->name));
        const QString name = def->fields[pos].name;
        // An index over the field blocks the drop, even one that covers other fields too; the
        // caller has to drop the index first.
        for (const IndexDef& ix : def->indexes)
            for (const QString& f : ix.fields)
                if (f.compare(name, Qt::CaseInsensitive) == 0)
                    raise(ErrorKind::Misuse,
                          QStringLiteral("'%1' alanı '%2' dizininde kullanıldığı için silinemez.")
                              .arg(name, ix.name));
        // Removal goes by name because positions in `kept` shift after each removal, while `pos`
        // refers to the full definition. A field listed twice is removed once and does no harm the
        // second time.
        kept.erase(std::remove_if(kept.begin(), kept.end(),
                                  [&](const RebuildField& f) { return f.def.name == name; }),
                   kept.end());
    }
    if (kept.empty())
        raise(ErrorKind::Misuse, QStringLiteral("Tablonun son alanı silinemez."));
    // One field of a large table: the engine drops it in place. Several, or a small table: one copy
    // of the rows serves them all (the engine's DROP COLUMN reads the whole catalogue three times).
    if (fields.size() == 1 && !fewRows(*m_impl, def->name) && dropFieldInPlace(*m_impl, *def, first))
        return;
    // The index list is passed unchanged, since the loop above made sure that none of the indexes
    // uses a dropped field.
    rebuildTable(*m_impl, def->name, kept, def->indexes);
}

void Database::alterField(const QString& table, const QString& field, const FieldDef& newDef)
{
    // existingField also checks that the database is open and the field exists. The name in newDef
    // is ignored and replaced by the stored one, because alterFields finds fields by name;
    // renaming is left to renameField.
    const auto [def, pos] = existingField(m_impl.get(), table, field);
    FieldDef changed = newDef;
    changed.name = def->fields[pos].name;
    alterFields(table, {changed});
}

void Database::alterFields(const QString& table, const std::vector<FieldDef>& newDefs)
{
    detail::SchemaChange schemaChange(m_impl.get(), table);
    if (newDefs.empty())
        return;
    const auto [def, first] = existingField(m_impl.get(), table, newDefs.front().name);
    std::vector<FieldDef> now = def->fields;
    QStringList converted;
    for (const FieldDef& newDef : newDefs) {
        const int pos = fieldPosition(def->fields, newDef.name);
        if (pos < 0)
            raise(ErrorKind::NotFound,
                  QStringLiteral("'%1' alanı '%2' tablosunda yok.").arg(newDef.name, def->name));
        FieldDef changed = newDef;
        changed.name = def->fields[pos].name;
        now[pos] = validated(changed);
        converted << changed.name;
    }
    // Counted after all the new definitions are in place, so one call can move the counter: with A
    // no longer a counter and B made one, the total is still 1, although B alone would have given
    // 2.
    const auto counters = std::count_if(now.begin(), now.end(), [](const FieldDef& f) { return f.autoIncrement; });
    if (counters > 1)
        raise(ErrorKind::Misuse, QStringLiteral("Bir tabloda yalnızca bir sayaç alanı olabilir."));
    if (editTableInPlace(*m_impl, *def, now))
        return;
    std::vector<RebuildField> fields = keepAll(*def);
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i].def = now[i];
    // `converted` tells rebuildTable which columns got a new definition; the other rebuilds here
    // pass no such list because their columns keep their types.
    rebuildTable(*m_impl, def->name, fields, def->indexes, converted);
}

void Database::moveField(const QString& table, const QString& field, int position)
{
    detail::SchemaChange schemaChange(m_impl.get(), table);
    const auto [def, pos] = existingField(m_impl.get(), table, field);
    if (position < 0 || position >= int(def->fields.size()))
        raise(ErrorKind::Misuse,
              QStringLiteral("'%1' alanı için sıra %2 geçersiz (0 ile %3 arası olmalı).")
                  .arg(def->fields[pos].name)
                  .arg(position)
                  .arg(def->fields.size() - 1));
    if (position == pos)
        return;
    // `position` is the field's final place. Moving A from 0 to 2 in A, B, C, D first leaves B, C,
    // D, and inserting at 2 gives B, C, A, D. The last place works too, as it is then the end of
    // the shortened list.
    std::vector<RebuildField> fields = keepAll(*def);
    RebuildField moved = fields[pos];
    fields.erase(fields.begin() + pos);
    fields.insert(fields.begin() + position, moved);
    rebuildTable(*m_impl, def->name, fields, def->indexes);
}

void Database::createIndex(const QString& table, const IndexDef& index)
{
    detail::SchemaChange schemaChange(m_impl.get(), table);
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    const auto def = readTable(*m_impl, table);
    if (!def)
        raise(ErrorKind::NotFound, QStringLiteral("'%1' tablosu bulunamadı.").arg(table));
    // The cached entry is copied before the index is made, so that the new index can be added to
    // the copy and handed back instead of reading the whole table definition again.
    const CachedTable* before = cachedTable(*m_impl, def->name);
    auto entry = before ? std::make_shared<CachedTable>(*before) : nullptr;
    InternalSavepoint sp(*m_impl);
    const QString physical = createIndexIn(*m_impl, def->name, index, def->fields, def->indexes);
    sp.release();
    if (entry) {
        // The index as reading it back gives it: the table's own spelling of its fields.
        IndexDef made = index;
        made.name = index.name.trimmed();
        // A primary index is unique even if the caller did not say so, and the cached definition
        // has to say what readIndexes would.
        made.unique = index.unique || index.primary;
        // fieldPosition gives -1 for an unknown name, which must not be used as a subscript; this
        // step therefore comes after createIndexIn has taken the same list of fields.
        for (QString& f : made.fields)
            f = def->fields[fieldPosition(def->fields, f.trimmed())].name;
        entry->def.indexes.push_back(made);
        entry->physicalIndexes << physical;
        // Set only after the savepoint is released: a failure before this point leaves no
        // definition with an index that was never made.
        m_impl->replacement = std::move(entry);
    }
}

void Database::dropIndex(const QString& table, const QString& index)
{
    detail::SchemaChange schemaChange(m_impl.get(), table);
    if (!m_impl)
        raise(ErrorKind::Misuse, QStringLiteral("Veri tabanı kapalı."));
    const QString canon = requireTable(*m_impl, table);
    const CachedTable* t = cachedTable(*m_impl, canon);
    for (std::size_t i = 0; t && i < t->def.indexes.size(); ++i) {
        if (t->def.indexes[i].name.compare(index, Qt::CaseInsensitive) != 0)
            continue;
        // The program's name is unique only within its table, so the DROP needs the engine's name
        // from the parallel list. It is copied out, as is the whole entry below, before the schema
        // changes under `t`.
        const QString physical = t->physicalIndexes.at(qsizetype(i));
        auto entry = std::make_shared<CachedTable>(*t);
        // Both lists lose the same position, which keeps them parallel for the next call.
        entry->def.indexes.erase(entry->def.indexes.begin() + qsizetype(i));
        entry->physicalIndexes.removeAt(qsizetype(i));
        InternalSavepoint sp(*m_impl);
        m_impl->run(QStringLiteral("DROP INDEX ") + quoted(physical));
        pruneMeta(*m_impl);
        sp.release();
        m_impl->replacement = std::move(entry);
        return;
    }
    raise(ErrorKind::NotFound,
          QStringLiteral("'%1' dizini '%2' tablosunda yok.").arg(index, canon));
}

} // namespace nuvri::db
