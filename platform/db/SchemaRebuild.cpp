// Table changes the engine cannot make in place: a new table is built with the changed
// definition, every row is copied with its rowid, and the old table is replaced, all inside a
// savepoint. Also the normalising triggers and index creation that a rebuild repeats.
#include "platform/db/SchemaInternal.h"

#include <algorithm>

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
    for (const FieldDef& f : fields) {
        const QString q = quoted(f.name);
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
    for (const QString& event : {QStringLiteral("INSERT"), QStringLiteral("UPDATE")}) {
        const QString name = kNormaliserPrefix + event.toLower() + u'_' + table;
        db.run(QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW WHEN %4 BEGIN "
                              "UPDATE %3 SET %5 WHERE _rowid_ = NEW._rowid_; END")
                   .arg(quoted(name), event, quoted(table), when.join(QStringLiteral(" OR ")),
                        set.join(QStringLiteral(", "))));
    }
}

QString createIndexIn(DatabaseImpl& db, const QString& table, const IndexDef& def,
                      const std::vector<FieldDef>& fields)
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
    for (const PhysicalIndex& ix : readIndexes(db, table)) {
        if (ix.def.name.compare(name, Qt::CaseInsensitive) == 0)
            raise(
                ErrorKind::Other,
                QStringLiteral("'%1' tablosunda '%2' adlı bir dizin zaten var.").arg(table, name));
        if (def.primary && ix.def.primary)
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
    QString sql = QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                      .arg(def.unique || def.primary ? QStringLiteral("UNIQUE ") : QString(),
                           quoted(physical), quoted(table), columns.join(QStringLiteral(", ")));
    // Ignore-nulls is kept as a flag, not as a partial index: the engine could use a partial
    // index only for queries that name every one of its fields, so lookups on a key prefix
    // (student, year) would scan the table. A unique index lets Null keys repeat anyway,
    // and seeks on such an index skip rows with a Null key.
    db.run(sql);
    ensureMeta(db);
    db.runWithParams(QStringLiteral("INSERT OR REPLACE INTO %1 (physical, tbl, name, is_primary, "
                                    "ignore_nulls) VALUES (?1, ?2, ?3, ?4, ?5)")
                         .arg(metaTable()),
                     {physical, table, name, def.primary ? 1 : 0, def.ignoreNulls ? 1 : 0});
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
    QStringList ownTriggers;
    for (const QVariantList& r :
         db.select(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'trigger' "
                                  "AND tbl_name = ?1 COLLATE NOCASE ORDER BY rowid"),
                   {table}))
        if (!r[0].toString().startsWith(kNormaliserPrefix))
            ownTriggers << r[1].toString();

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

    if (!hold) {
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
    pruneMeta(db);
    for (const IndexDef& ix : indexes)
        createIndexIn(db, table, ix, plain);
    refreshNormalisers(db, table, plain);
    for (const QString& sql : ownTriggers)
        db.run(sql);
    sp.release();
}

} // namespace nuvri::db::schema
