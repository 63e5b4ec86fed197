// Table changes the engine cannot make in place: a new table is built with the changed
// definition, every row is copied with its rowid, and the old table is replaced, all inside a
// savepoint. Also the normalising triggers and index creation that a rebuild repeats.
#include "platform/db/SchemaInternal.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace nuvri::db::schema {

using namespace detail;

namespace {

const QString kRebuildTable = QStringLiteral("nuvri_rebuild");
const QString kNormaliserPrefix = QStringLiteral("nuvri_norm_");

QString copiedValue(const RebuildField& f)
{
    const QString q = quoted(f.source);
    if (f.def.type == FieldType::Boolean)
        return QStringLiteral(
                   "CASE WHEN typeof(%1) IN ('integer', 'real') THEN (%1 <> 0) ELSE %1 END")
            .arg(q);
    if (f.def.type == FieldType::Currency)
        return QStringLiteral("CASE WHEN typeof(%1) = 'real' THEN round(%1, 4) ELSE %1 END").arg(q);
    return q;
}

bool isNumeric(FieldType t)
{
    return t != FieldType::Text && t != FieldType::Memo && t != FieldType::Date;
}

bool isText(FieldType t)
{
    return t == FieldType::Text || t == FieldType::Memo;
}

} // namespace

void dropNormalisers(DatabaseImpl& db, const QString& table)
{
    for (const QVariantList& r :
         db.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' "
                                  "AND tbl_name = ?1 COLLATE NOCASE"),
                   {table}))
        if (r[0].toString().startsWith(kNormaliserPrefix))
            db.run(QStringLiteral("DROP TRIGGER ") + quoted(r[0].toString()));
}

void refreshNormalisers(DatabaseImpl& db, const QString& table, const std::vector<FieldDef>& fields)
{
    dropNormalisers(db, table);
    QStringList when;
    QStringList set;
    QStringList columns;
    for (const FieldDef& f : fields) {
        const QString q = quoted(f.name);
        if (f.type == FieldType::Boolean || f.type == FieldType::Currency)
            columns << q;
        if (f.type == FieldType::Boolean) {
            when << QStringLiteral(
                        "(typeof(NEW.%1) IN ('integer', 'real') AND NEW.%1 NOT IN (0, 1))")
                        .arg(q);
            set << QStringLiteral("%1 = CASE WHEN typeof(%1) IN ('integer', 'real') THEN (%1 <> 0) "
                                  "ELSE %1 END")
                       .arg(q);
        } else if (f.type == FieldType::Currency) {
            when << QStringLiteral("(typeof(NEW.%1) = 'real' AND NEW.%1 <> round(NEW.%1, 4))")
                        .arg(q);
            set << QStringLiteral(
                       "%1 = CASE WHEN typeof(%1) = 'real' THEN round(%1, 4) ELSE %1 END")
                       .arg(q);
        }
    }
    if (when.isEmpty())
        return;
    // An update that sets none of these columns leaves them as they were: the update's trigger
    // names them, so that the engine leaves it out of every other update (which then needs
    // neither the trigger's frame nor a list of the rows it changes).
    const QString onUpdate = QStringLiteral("UPDATE OF ") + columns.join(QStringLiteral(", "));
    for (const QString& event : {QStringLiteral("INSERT"), onUpdate}) {
        const QString name = kNormaliserPrefix + event.section(u' ', 0, 0).toLower() + u'_' + table;
        db.run(QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW WHEN %4 BEGIN "
                              "UPDATE %3 SET %5 WHERE _rowid_ = NEW._rowid_; END")
                   .arg(quoted(name), event, quoted(table), when.join(QStringLiteral(" OR ")),
                        set.join(QStringLiteral(", "))));
    }
}

namespace {

QString indexStatement(const QString& physical, const QString& table, const IndexDef& def,
                       const QStringList& columns)
{
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(def.unique || def.primary ? QStringLiteral("UNIQUE ") : QString(), quoted(physical),
             quoted(table), columns.join(QStringLiteral(", ")));
}

} // namespace

void recordIndex(DatabaseImpl& db, const QString& physical, const QString& table,
                 const IndexDef& def)
{
    ensureMeta(db);
    db.runWithParams(
        QStringLiteral("INSERT OR REPLACE INTO %1 (physical, tbl, name, is_primary, "
                       "ignore_nulls) VALUES (?1, ?2, ?3, ?4, ?5)")
            .arg(metaTable()),
        {physical, table, def.name.trimmed(), def.primary ? 1 : 0, def.ignoreNulls ? 1 : 0});
}

QString createIndexIn(DatabaseImpl& db, const QString& table, const IndexDef& def,
                      const std::vector<FieldDef>& fields, const std::vector<IndexDef>& existing)
{
    const QString name = def.name.trimmed();
    if (name.isEmpty())
        raise(ErrorKind::Misuse, QStringLiteral("Dizin adı boş olamaz."));
    if (def.fields.isEmpty())
        raise(ErrorKind::Misuse, QStringLiteral("'%1' dizini için alan verilmedi.").arg(name));
    QStringList columns;
    for (const QString& field : def.fields) {
        const int pos = fieldPosition(fields, field.trimmed());
        if (field.trimmed().isEmpty() || pos < 0)
            raise(ErrorKind::NotFound,
                  QStringLiteral("'%1' alanı '%2' tablosunda yok; '%3' dizini oluşturulamadı.")
                      .arg(field, table, name));
        columns << quoted(fields[pos].name);
    }
    for (const IndexDef& ix : existing) {
        if (ix.name.compare(name, Qt::CaseInsensitive) == 0)
            raise(
                ErrorKind::Other,
                QStringLiteral("'%1' tablosunda '%2' adlı bir dizin zaten var.").arg(table, name));
        if (def.primary && ix.primary)
            raise(ErrorKind::Other,
                  QStringLiteral("'%1' tablosunun zaten bir birincil anahtarı var.").arg(table));
    }
    const QString base = table + u'_' + name;
    QString physical = base;
    for (int n = 2;
         !db.selectValue(
                QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?1 COLLATE NOCASE"),
                {physical})
              .isNull();
         ++n)
        physical = base + u'_' + QString::number(n);
    // Ignore-nulls is kept as a flag, not as a partial index: the engine could use a partial
    // index only for queries that name every one of its fields, so lookups on a key prefix
    // (student, year) would scan the table. A unique index lets Null keys repeat anyway,
    // and seeks on such an index skip rows with a Null key.
    db.run(indexStatement(physical, table, def, columns));
    recordIndex(db, physical, table, def);
    return physical;
}

bool fewRows(DatabaseImpl& db, const QString& table)
{
    // About where copying the rows of the widest tables once more costs what a rename costs.
    constexpr int kFewRows = 1000;
    return db.selectValue(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM %1 LIMIT %2)")
                              .arg(quoted(table))
                              .arg(kFewRows + 1))
               .toLongLong() <= kFewRows;
}

namespace {

// How a large table's new copy takes the old one's place without the engine's rename and without
// building its indexes again. The rename makes the engine parse every statement of the catalogue
// three times over; here the two tables exchange their pages in the catalogue (one reload of it),
// and the old table's indexes stay: they hold the very values and rowids the new rows have.
struct Exchange {
    QStringList physical;    // the indexes kept, in the order of the rebuild's indexes
    bool oldCounter = false; // the old table numbered its rows with AUTOINCREMENT
};

bool isBooleanOrCurrency(FieldType t)
{
    return t == FieldType::Boolean || t == FieldType::Currency;
}

// The exchange, when its result is exactly the rename's and the new indexes': every copied value is
// copied as it is (the rebuild needs no check of them), each index of the rebuild is one of the
// table's own, under the name and with the statement making it again would give it, over columns
// whose values, affinity and collation stay; and nothing the drop of the old table would touch
// besides (statistics, temporary triggers, foreign keys) is there.
std::optional<Exchange> planExchange(DatabaseImpl& db, const QString& table,
                                     const std::vector<RebuildField>& fields,
                                     const std::vector<IndexDef>& indexes)
{
    const CachedTable* current = cachedTable(db, table);
    if (!current || current->def.name != table || current->def.indexes.size() != indexes.size() ||
        current->physicalIndexes.size() != qsizetype(indexes.size()))
        return std::nullopt;
    int foreignKeys = 1;
    if (sqlite3_db_config(db.handle(), SQLITE_DBCONFIG_ENABLE_FKEY, -1, &foreignKeys) !=
            SQLITE_OK ||
        foreignKeys != 0)
        return std::nullopt;

    Exchange exchange;
    QHash<QString, QString> statements; // the table's indexes, by the engine's name
    for (const QVariantList& r :
         db.select(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                                  "tbl_name = ?1 COLLATE NOCASE"),
                   {table}))
        statements.insert(r[0].toString(), r[1].toString());
    QVariantList bases{table};
    QStringList placeholders;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        const IndexDef& ix = indexes[i];
        const QString name = ix.name.trimmed();
        if (name.isEmpty() || ix.fields.isEmpty())
            return std::nullopt;
        for (std::size_t j = 0; j < i; ++j)
            if (indexes[j].name.trimmed().compare(name, Qt::CaseInsensitive) == 0 ||
                (ix.primary && indexes[j].primary))
                return std::nullopt;
        const QString physical = current->physicalIndexes.at(qsizetype(i));
        if (physical != table + u'_' + name)
            return std::nullopt;
        QStringList columns;
        for (const QString& field : ix.fields) {
            const auto f = std::find_if(fields.begin(), fields.end(), [&](const RebuildField& x) {
                return x.def.name.compare(field.trimmed(), Qt::CaseInsensitive) == 0;
            });
            if (field.trimmed().isEmpty() || f == fields.end() ||
                f->source.compare(f->def.name, Qt::CaseInsensitive) != 0)
                return std::nullopt;
            const int from = fieldPosition(current->def.fields, f->source);
            if (from < 0)
                return std::nullopt;
            const FieldDef& was = current->def.fields[std::size_t(from)];
            const bool text = isText(was.type) && isText(f->def.type);
            if (isBooleanOrCurrency(was.type) || isBooleanOrCurrency(f->def.type) ||
                (!text && declaredType(was) != declaredType(f->def)))
                return std::nullopt;
            columns << quoted(f->def.name);
        }
        if (statements.value(physical) != indexStatement(physical, table, ix, columns))
            return std::nullopt;
        exchange.physical << physical;
        bases << physical;
        placeholders << QStringLiteral("?%1").arg(bases.size());
    }
    // Made anew, each index would take the name only if nothing but the old table's own indexes and
    // triggers (gone with it) held it.
    if (!placeholders.isEmpty() &&
        !db.selectValue(
               QStringLiteral(
                   "SELECT 1 FROM sqlite_master WHERE name COLLATE NOCASE IN (%1) "
                   "AND NOT (type IN ('index', 'trigger') AND tbl_name = ?1 COLLATE NOCASE)")
                   .arg(placeholders.join(QStringLiteral(", "))),
               bases)
             .isNull())
        return std::nullopt;
    if (!db.selectValue(
               QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name IN "
                              "('sqlite_stat1', 'sqlite_stat2', 'sqlite_stat3', 'sqlite_stat4') "
                              "UNION ALL SELECT 1 FROM temp.sqlite_master WHERE type = 'trigger' "
                              "AND tbl_name = ?1 COLLATE NOCASE"),
               {table})
             .isNull())
        return std::nullopt;
    for (const FieldDef& f : current->def.fields) {
        if (!f.autoIncrement)
            continue;
        const QByteArray t = table.toUtf8();
        const QByteArray c = f.name.toUtf8();
        int counter = 0;
        if (sqlite3_table_column_metadata(db.handle(), "main", t.constData(), c.constData(),
                                          nullptr, nullptr, nullptr, nullptr,
                                          &counter) != SQLITE_OK)
            return std::nullopt;
        exchange.oldCounter = exchange.oldCounter || counter != 0;
    }
    return exchange;
}

// Puts the copy (made as `kRebuildTable`) in the old table's place, as dropping the old table and
// renaming the copy would, and drops the old rows. The old table's triggers go as they would with
// it. False, with nothing changed, when the copy's statement is not the one the rebuild wrote.
bool exchangeTables(DatabaseImpl& db, const QString& table, const Exchange& exchange,
                    const QStringList& triggers)
{
    const QString copyHead =
        QStringLiteral("CREATE TABLE ") + quoted(kRebuildTable) + QStringLiteral(" (");
    QVariant oldRoot;
    QVariant newRoot;
    QString newSql;
    for (const QVariantList& r :
         db.select(QStringLiteral("SELECT name, rootpage, sql FROM sqlite_master WHERE type = "
                                  "'table' AND name IN (?1, ?2)"),
                   {table, kRebuildTable})) {
        if (r[0].toString() == table) {
            oldRoot = r[1];
        } else {
            newRoot = r[1];
            newSql = r[2].toString();
        }
    }
    if (oldRoot.isNull() || newRoot.isNull() || !newSql.startsWith(copyHead))
        return false;
    // The statement as the rename leaves it: only the name changes.
    newSql.replace(0, copyHead.size(),
                   QStringLiteral("CREATE TABLE ") + quoted(table) + QStringLiteral(" ("));
    for (const QString& trigger : triggers)
        db.run(QStringLiteral("DROP TRIGGER ") + quoted(trigger));
    const qint64 version = db.schemaVersion();
    {
        WritableSchema writable(db);
        const QString swap =
            QStringLiteral("UPDATE sqlite_master SET rootpage = ?2, sql = coalesce(?3, sql) "
                           "WHERE type = 'table' AND name = ?1");
        db.runStatement(db.prepareUncached(swap), {table, newRoot, newSql});
        db.runStatement(db.prepareUncached(swap), {kRebuildTable, oldRoot, QVariant()});
        db.run(QStringLiteral("PRAGMA schema_version = %1").arg(version + 1));
    }
    // sqlite_sequence as the drop and the rename leave it.
    if (exchange.oldCounter)
        db.runWithParams(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = ?1"), {table});
    if (!db
             .selectValue(QStringLiteral(
                 "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'"))
             .isNull())
        db.runWithParams(QStringLiteral("UPDATE sqlite_sequence SET name = ?1 WHERE name = ?2"),
                         {table, kRebuildTable});
    db.run(QStringLiteral("DROP TABLE main.") + quoted(kRebuildTable));
    return true;
}

} // namespace

void rebuildTable(DatabaseImpl& db, const QString& table, const std::vector<RebuildField>& fields,
                  const std::vector<IndexDef>& indexes, const QStringList& convertedFields)
{
    InternalSavepoint sp(db);
    const bool hasCounter = std::any_of(fields.begin(), fields.end(),
                                        [](const RebuildField& f) { return f.def.autoIncrement; });
    QVariant sequence;
    if (!db
             .selectValue(QStringLiteral(
                 "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'sqlite_sequence'"))
             .isNull())
        sequence = db.selectValue(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?1"),
                                  {table});
    QStringList triggers;
    QStringList ownTriggers;
    for (const QVariantList& r :
         db.select(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' "
                                  "AND tbl_name = ?1 COLLATE NOCASE ORDER BY rowid"),
                   {table})) {
        triggers << r[0].toString();
        if (!r[0].toString().startsWith(kNormaliserPrefix))
            ownTriggers << r[1].toString();
    }

    // Values that have passed the very checks the new table makes need not pass them again: for a
    // wide table the checks are most of the copy's cost.
    const bool checksHold = copyKeepsChecks(db, table, fields);
    // A new table renamed into place makes the engine read and rewrite every statement of the
    // catalogue, several times over. The rows of a small table rather wait in a temporary table
    // without types (so no value is converted on the way) while the table is made again under its
    // own name; a large one is copied once and renamed, as the second copy would cost more.
    const QString held = QStringLiteral("temp.") + quoted(kRebuildTable);
    const QString heldRowid = QStringLiteral("nuvri_rebuild_rowid");
    const bool hold = fewRows(db, table) && std::none_of(fields.begin(), fields.end(), [&](const RebuildField& f) {
                          return f.source.compare(heldRowid, Qt::CaseInsensitive) == 0;
                      });
    const std::optional<Exchange> exchange =
        !hold && checksHold ? planExchange(db, table, fields, indexes) : std::nullopt;
    db.run(QStringLiteral("DROP TABLE IF EXISTS main.") + quoted(kRebuildTable));
    db.run(QStringLiteral("DROP TABLE IF EXISTS ") + held);
    if (hold) {
        QStringList heldColumns{quoted(heldRowid)};
        QStringList sourceColumns{QStringLiteral("_rowid_")};
        for (const RebuildField& f : fields) {
            if (f.source.isEmpty() || heldColumns.contains(quoted(f.source), Qt::CaseInsensitive))
                continue;
            heldColumns << quoted(f.source);
            sourceColumns << quoted(f.source);
        }
        db.run(QStringLiteral("CREATE TEMP TABLE %1 (%2)")
                   .arg(quoted(kRebuildTable), heldColumns.join(QStringLiteral(", "))));
        db.run(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY _rowid_")
                   .arg(held, heldColumns.join(QStringLiteral(", ")), sourceColumns.join(QStringLiteral(", ")),
                        quoted(table)));
        db.run(QStringLiteral("DROP TABLE ") + quoted(table));
    }
    const QString target = hold ? quoted(table) : QStringLiteral("main.") + quoted(kRebuildTable);
    const QString source = hold ? held : quoted(table);
    const QString sourceRowid = hold ? quoted(heldRowid) : QStringLiteral("_rowid_");

    QStringList defs;
    std::vector<FieldDef> plain;
    for (const RebuildField& f : fields) {
        defs << columnDefinition(f.def);
        plain.push_back(f.def);
    }
    db.run(QStringLiteral("CREATE TABLE %1 (%2)").arg(target, defs.join(QStringLiteral(", "))));

    QStringList to;
    QStringList from;
    bool counterCopied = false;
    for (const RebuildField& f : fields) {
        if (f.source.isEmpty())
            continue;
        to << quoted(f.def.name);
        from << copiedValue(f);
        counterCopied = counterCopied || f.def.autoIncrement;
    }
    if (!counterCopied) {
        to.prepend(QStringLiteral("_rowid_"));
        from.prepend(sourceRowid);
    }
    const QString copy = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 ORDER BY %5")
                             .arg(target, to.join(QStringLiteral(", ")), from.join(QStringLiteral(", ")), source,
                                  sourceRowid);
    if (checksHold) {
        // The setting counts when a statement is compiled: this one is compiled now and never kept.
        db.run(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
        try {
            db.runStatement(db.prepareUncached(copy), {});
        } catch (...) {
            db.run(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
            throw;
        }
        db.run(QStringLiteral("PRAGMA ignore_check_constraints = OFF"));
    } else {
        db.run(copy);
    }
    if (hold)
        db.run(QStringLiteral("DROP TABLE ") + held);

    for (const QString& convertedField : convertedFields) {
        const int pos = fieldPosition(plain, convertedField);
        if (pos >= 0 && isNumeric(plain[pos].type) &&
            db.selectValue(
                  QStringLiteral(
                      "SELECT count(*) FROM %1 WHERE typeof(%2) NOT IN ('integer', 'real', 'null')")
                      .arg(target, quoted(plain[pos].name)))
                    .toLongLong() > 0)
            raise(ErrorKind::Other,
                  QStringLiteral("'%1' alanındaki bazı değerler yeni türe dönüştürülemiyor. "
                                 "Tablo değiştirilmedi.")
                      .arg(plain[pos].name));
    }

    const bool exchanged = exchange && exchangeTables(db, table, *exchange, triggers);
    if (!hold && !exchanged) {
        db.run(QStringLiteral("DROP TABLE ") + quoted(table));
        // Views and triggers that name the table keep pointing at it under its old name.
        db.run(QStringLiteral("PRAGMA legacy_alter_table = ON"));
        try {
            db.run(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(target, quoted(table)));
        } catch (...) {
            db.run(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
            throw;
        }
        db.run(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
    }
    if (hasCounter && !sequence.isNull()) {
        db.runWithParams(
            QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT ?1, 0 "
                           "WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = ?1)"),
            {table});
        db.runWithParams(
            QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1"),
            {table, sequence});
    }
    if (exchanged) {
        // The indexes are recorded again as if they had been made again.
        pruneMeta(db, table);
        for (std::size_t i = 0; i < indexes.size(); ++i)
            recordIndex(db, exchange->physical.at(qsizetype(i)), table, indexes[i]);
    } else {
        pruneMeta(db);
        std::vector<IndexDef> made;
        for (const IndexDef& ix : indexes) {
            createIndexIn(db, table, ix, plain, made);
            made.push_back(ix);
            made.back().name = ix.name.trimmed();
        }
    }
    refreshNormalisers(db, table, plain);
    for (const QString& sql : ownTriggers)
        db.run(sql);
    sp.release();
}

} // namespace nuvri::db::schema
