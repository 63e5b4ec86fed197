// Table changes that need no new copy of the rows: columns appended, text columns widened,
// columns dropped. Appending and widening rewrite the table's CREATE statement in the catalogue
// (the procedure the engine documents for changes that leave the stored rows as they are: rows
// written before simply lack the appended columns, which read as Null, and a wider length check
// holds for every value that passed the narrower one); dropping uses the engine's own
// DROP COLUMN. Each is done only when the layer can do it exactly, and is one savepoint; when
// it cannot, the caller rebuilds the table as before.
#include "platform/db/SchemaInternal.h"

#include <algorithm>
#include <optional>

namespace nuvri::db::schema {

using namespace detail;

namespace {

const QString kCheckTable = QStringLiteral("nuvri_edit_check");

bool sameField(const FieldDef& a, const FieldDef& b)
{
    return a.name == b.name && a.type == b.type && a.size == b.size &&
           a.allowZeroLength == b.allowZeroLength && a.required == b.required &&
           a.autoIncrement == b.autoIncrement && a.defaultValue == b.defaultValue &&
           a.defaultValue.typeId() == b.defaultValue.typeId();
}

bool isText(FieldType t)
{
    return t == FieldType::Text || t == FieldType::Memo;
}

// Whether `to` only loosens `from`: the same text column, as long or longer, accepting what it
// accepted (the empty text, Null), with the same default.
bool onlyLoosens(const FieldDef& from, const FieldDef& to)
{
    if (from.name != to.name || !isText(from.type) || !isText(to.type) || from.autoIncrement ||
        to.autoIncrement || from.defaultValue != to.defaultValue ||
        from.defaultValue.typeId() != to.defaultValue.typeId())
        return false;
    if (to.type == FieldType::Text && (from.type != FieldType::Text || to.size < from.size))
        return false;
    return (to.allowZeroLength || !from.allowZeroLength) && (!to.required || from.required);
}

// A column that can be appended to the stored rows as they are: every row reads it as Null.
bool appendable(const FieldDef& f)
{
    return !f.autoIncrement && !f.required && isNullValue(f.defaultValue);
}

// A column with a constant default can be appended the same way: every stored row reads the
// default, as after the engine's own ADD COLUMN, which writes this very definition into the
// statement. The engine would then test every row of the table against all its checks; the
// stored values have passed them, so only the default is tested against the column's own.
bool appendableWithDefault(DatabaseImpl& db, const FieldDef& f)
{
    if (f.autoIncrement || f.required)
        return false;
    const QString literal = defaultLiteral(f);
    if (literal.isEmpty())
        return true;
    if (literal.startsWith(u'('))
        return false; // worked out when a row is written: not for the stored rows
    QStringList checks;
    if (f.type == FieldType::Text)
        checks << QStringLiteral("coalesce(length(%1) <= %2, 1)").arg(literal).arg(f.size);
    if (!f.allowZeroLength)
        checks << QStringLiteral("coalesce(length(%1) > 0, 1)").arg(literal);
    return checks.isEmpty() ||
           db.selectValue(QStringLiteral("SELECT ") + checks.join(QStringLiteral(" AND "))).toLongLong() != 0;
}

// The same definition as the layer writes it.
bool sameDefinition(const FieldDef& a, const FieldDef& b)
{
    return sameField(a, b) || columnDefinition(a) == columnDefinition(b);
}

// Where the column's definition stands in the statement, as a whole item of the column list;
// -1 when it is not there exactly once.
qsizetype definitionAt(const QString& sql, const QString& definition)
{
    qsizetype found = -1;
    for (qsizetype at = sql.indexOf(definition); at >= 0; at = sql.indexOf(definition, at + 1)) {
        const qsizetype end = at + definition.size();
        const bool starts = sql.mid(at - 2, 2) == u", " || sql.mid(at - 1, 1) == u"(";
        const bool ends = end < sql.size() && (sql[end] == u',' || sql[end] == u')');
        if (!starts || !ends)
            continue;
        if (found >= 0)
            return -1;
        found = at;
    }
    return found;
}

} // namespace

namespace {

// A table's new statement, worked out and accepted by the engine, not yet written.
struct InPlaceEdit {
    QString name;
    QString sql;
    std::vector<FieldDef> fields;
    std::size_t kept = 0; // the table's own fields, first in `fields`
};

std::optional<InPlaceEdit> planInPlace(DatabaseImpl& db, const TableDef& current, const std::vector<FieldDef>& fields)
{
    const std::size_t kept = current.fields.size();
    if (fields.size() < kept)
        return std::nullopt;
    for (std::size_t i = 0; i < kept; ++i)
        if (!sameField(current.fields[i], fields[i]) && !onlyLoosens(current.fields[i], fields[i]))
            return std::nullopt;
    for (std::size_t i = kept; i < fields.size(); ++i)
        if (!appendableWithDefault(db, fields[i]))
            return std::nullopt;

    const QString name = current.name;
    QString sql =
        db.selectValue(
              QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1"),
              {name})
            .toString();
    const QString head = QStringLiteral("CREATE TABLE ") + quoted(name) + QStringLiteral(" (");
    if (!sql.startsWith(head) || !sql.endsWith(u')'))
        return std::nullopt;

    QStringList yeni; // the definitions written now
    for (std::size_t i = 0; i < kept; ++i) {
        if (sameField(current.fields[i], fields[i]))
            continue;
        const QString was = columnDefinition(current.fields[i]);
        const qsizetype at = definitionAt(sql, was);
        if (at < 0)
            return std::nullopt;
        yeni << columnDefinition(fields[i]);
        sql.replace(at, was.size(), yeni.back());
    }
    QStringList added;
    for (std::size_t i = kept; i < fields.size(); ++i)
        added << columnDefinition(fields[i]);
    yeni << added;
    if (!added.isEmpty())
        sql.insert(sql.size() - 1, QStringLiteral(", ") + added.join(QStringLiteral(", ")));

    // The engine must accept every definition written (the rest of the statement it has
    // accepted before, and each definition replaces or follows a whole item of the list).
    {
        const QByteArray probe = (QStringLiteral("CREATE TABLE ") + quoted(kCheckTable) + QStringLiteral(" (") +
                                  yeni.join(QStringLiteral(", ")) + u')')
                                     .toUtf8();
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(db.handle(), probe.constData(), int(probe.size()), &raw,
                                          nullptr);
        StatementPtr st(raw);
        if (rc != SQLITE_OK)
            return std::nullopt;
    }
    return InPlaceEdit{name, sql, fields, kept};
}

// Writes the statements into the catalogue as one change (the engine reads its catalogue again
// once), then reads each table back: it must have exactly the fields asked for. The fields read,
// per table.
std::vector<std::vector<FieldDef>> applyInPlace(DatabaseImpl& db, const std::vector<InPlaceEdit>& edits)
{
    InternalSavepoint sp(db);
    const qint64 version = db.schemaVersion();
    {
        WritableSchema writable(db);
        const StatementRef st = db.prepareUncached(
            QStringLiteral("UPDATE sqlite_master SET sql = ?1 WHERE type = 'table' AND name = ?2"));
        for (const InPlaceEdit& e : edits) {
            StatementUse use(st);
            bindAll(db.handle(), use.get(), {e.sql, e.name});
            const int rc = sqlite3_step(use.get());
            if (rc != SQLITE_DONE)
                throw errorFromEngine(db.handle(), rc);
        }
        db.run(QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
    }
    std::vector<std::vector<FieldDef>> read;
    for (const InPlaceEdit& e : edits) {
        std::vector<FieldDef> now = readFields(db, e.name);
        const bool exact = now.size() == e.fields.size() &&
                           std::equal(now.begin(), now.end(), e.fields.begin(), sameDefinition);
        if (!exact)
            raise(ErrorKind::Other,
                  QStringLiteral("'%1' tablosunun tanımı değiştirilemedi; tablo değiştirilmedi.")
                      .arg(e.name));
        read.push_back(std::move(now));
    }
    for (const InPlaceEdit& e : edits) {
        const bool normalised = std::any_of(e.fields.begin() + qsizetype(e.kept), e.fields.end(), [](const FieldDef& f) {
            return f.type == FieldType::Boolean || f.type == FieldType::Currency;
        });
        if (normalised)
            refreshNormalisers(db, e.name, e.fields);
    }
    sp.release();
    return read;
}

} // namespace

namespace {

// The definition an in-place change leaves, known without reading the table again: its indexes are
// as they were. Null when the definition read before the change does not know them.
std::shared_ptr<CachedTable> definitionAfter(const CachedTable* before, const TableDef& current,
                                             std::vector<FieldDef> now)
{
    if (!before || before->physicalIndexes.size() != qsizetype(current.indexes.size()))
        return nullptr;
    auto entry = std::make_shared<CachedTable>();
    entry->def = current;
    entry->def.fields = std::move(now);
    entry->physicalIndexes = before->physicalIndexes;
    return entry;
}

} // namespace

bool editTableInPlace(DatabaseImpl& db, const TableDef& current, const std::vector<FieldDef>& fields)
{
    const CachedTable* cached = cachedTable(db, current.name);
    const std::optional<CachedTable> before =
        cached ? std::optional<CachedTable>(*cached) : std::nullopt;
    const std::optional<InPlaceEdit> edit = planInPlace(db, current, fields);
    if (!edit)
        return false;
    std::vector<FieldDef> now = std::move(applyInPlace(db, {*edit}).front());
    db.replacement = definitionAfter(before ? &*before : nullptr, current, std::move(now));
    return true;
}

bool editTablesInPlace(DatabaseImpl& db,
                       const std::vector<std::pair<TableDef, std::vector<FieldDef>>>& changes,
                       std::vector<std::shared_ptr<const CachedTable>>* after)
{
    std::vector<InPlaceEdit> edits;
    std::vector<std::optional<CachedTable>> before;
    for (const auto& [current, fields] : changes) {
        std::optional<InPlaceEdit> edit = planInPlace(db, current, fields);
        if (!edit)
            return false;
        edits.push_back(std::move(*edit));
        const CachedTable* cached = cachedTable(db, current.name);
        before.push_back(cached ? std::optional<CachedTable>(*cached) : std::nullopt);
    }
    if (edits.empty())
        return true;
    std::vector<std::vector<FieldDef>> now = applyInPlace(db, edits);
    if (after) {
        after->clear();
        for (std::size_t i = 0; i < changes.size(); ++i)
            after->push_back(definitionAfter(before[i] ? &*before[i] : nullptr, changes[i].first,
                                             std::move(now[i])));
    }
    return true;
}

bool copyKeepsChecks(DatabaseImpl& db, const QString& table, const std::vector<RebuildField>& fields)
{
    const CachedTable* current = cachedTable(db, table);
    if (!current)
        return false;
    QString sql;
    for (const RebuildField& f : fields) {
        if (f.source.isEmpty()) {
            if (!appendable(f.def))
                return false;
            continue;
        }
        const int pos = fieldPosition(current->def.fields, f.source);
        if (pos < 0)
            return false;
        const FieldDef& from = current->def.fields[std::size_t(pos)];
        if (from.name != f.def.name || (!sameField(from, f.def) && !onlyLoosens(from, f.def)))
            return false;
        if (sql.isNull())
            sql = db.selectValue(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1"),
                                 {current->def.name})
                      .toString();
        // The column's checks are those the layer writes: every stored value has passed them.
        if (definitionAt(sql, columnDefinition(from)) < 0)
            return false;
    }
    return true;
}

bool dropFieldInPlace(DatabaseImpl& db, const TableDef& current, int position)
{
    const CachedTable* before = cachedTable(db, current.name);
    std::shared_ptr<CachedTable> entry = before ? std::make_shared<CachedTable>(*before) : nullptr;
    std::vector<FieldDef> remaining = current.fields;
    const QString field = remaining[position].name;
    remaining.erase(remaining.begin() + position);
    InternalSavepoint sp(db);
    // The normalising triggers name the table's Yes/No and Currency columns; they are made again
    // without the dropped one.
    dropNormalisers(db, current.name);
    try {
        db.run(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2").arg(quoted(current.name), quoted(field)));
    } catch (const Error&) {
        return false; // something else still names the column: the savepoint undoes the rest
    }
    refreshNormalisers(db, current.name, remaining);
    sp.release();
    if (entry && entry->def.fields.size() == current.fields.size()) {
        entry->def.fields.erase(entry->def.fields.begin() + position);
        db.replacement = std::move(entry);
    }
    return true;
}

} // namespace nuvri::db::schema
