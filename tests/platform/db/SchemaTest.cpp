// Table, field and index definitions: what is created reads back exactly, and the changes that
// rebuild a table keep values, positions and indexes or change nothing at all.
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/platform/db/ErrorOf.h"

#include "tests/support/TestSupport.h"

#include <QDateTime>

#include <functional>

#include <gtest/gtest.h>

using namespace nuvri::db;
using nuvri::db::test::errorOf;

namespace {

// Leaves the other members at FieldDef's own defaults, so a test changes only what it is about.
// The name goes through fromLatin1, so it has to be plain Latin-1: a Turkish letter such as ş
// would not come through.
FieldDef field(const char* name, FieldType type, int size = 0)
{
    FieldDef f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    f.size = size;
    return f;
}

// Compares attribute by attribute, so a failure says which one differs. The tests use it both for
// a definition read back from the database and for one that should have survived a change.
void expectSameField(const FieldDef& got, const FieldDef& want)
{
    // The helper is called in loops over many fields; the trace puts the field's name into the
    // failure text.
    SCOPED_TRACE(qPrintable(want.name));
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.type, want.type);
    EXPECT_EQ(got.size, want.size);
    EXPECT_EQ(got.allowZeroLength, want.allowZeroLength);
    EXPECT_EQ(got.required, want.required);
    EXPECT_EQ(got.autoIncrement, want.autoIncrement);
    EXPECT_EQ(got.defaultValue, want.defaultValue);
    // QVariant equality converts between number types, so an int 3 equals a double 3.0. Comparing
    // the type ids as well catches a default that comes back with the right value in the wrong
    // type.
    EXPECT_EQ(got.defaultValue.typeId(), want.defaultValue.typeId());
}

// The field names are compared as an ordered list, so an index on (Yil, OgrNo) that came back as
// (OgrNo, Yil) fails.
void expectSameIndex(const IndexDef& got, const IndexDef& want)
{
    SCOPED_TRACE(qPrintable(want.name));
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.fields, want.fields);
    EXPECT_EQ(got.primary, want.primary);
    EXPECT_EQ(got.unique, want.unique);
    EXPECT_EQ(got.ignoreNulls, want.ignoreNulls);
}

// The table most tests here start from. Positions and counts matter to them: Adi is expected at
// index 2 and Katsayi at index 8, and the four indexes are compared in this order. A field put in
// before those two, or a change of size or flag, has to be followed through the tests.
TableDef everyKind()
{
    TableDef t;
    t.name = QStringLiteral("Koord_GorevGiris_Cizelgesi");
    // The counter is not the primary key of the definition. That is the pair Yil and OgrNo, while
    // Sira has a unique index of its own, so both kinds of key have to live side by side in one
    // table.
    FieldDef id = field("Sira", FieldType::Long);
    id.autoIncrement = true;
    // Required and without a default, so inserts into this table have to give OgrNo. Its size of
    // 10 is the limit the rename test runs into with 11 digits.
    FieldDef no = field("OgrNo", FieldType::Text, 10);
    no.allowZeroLength = false;
    no.required = true;
    FieldDef name = field("Adi", FieldType::Text, 50);
    // The apostrophe checks quoting: the default must read back with it and also arrive whole in a
    // row added without a name.
    name.defaultValue = QStringLiteral("Ahmet'in Yeri");
    FieldDef flag = field("Aktif", FieldType::Boolean);
    flag.defaultValue = true;
    FieldDef small = field("Kod", FieldType::Byte);
    small.defaultValue = 3;
    FieldDef days = field("Gun", FieldType::Integer);
    days.required = true;
    days.defaultValue = -2;
    FieldDef money = field("Ucret", FieldType::Currency);
    // Three decimals, fewer than the four a Currency value keeps, so the normalising leaves
    // 767.277 as it is and it can be compared exactly.
    money.defaultValue = 767.277;
    FieldDef rate = field("Oran", FieldType::Single);
    // 0.5 is exact in binary, in single as in double precision, so the comparison needs no
    // tolerance.
    rate.defaultValue = 0.5;
    FieldDef dbl = field("Katsayi", FieldType::Double);
    FieldDef date = field("Tarih", FieldType::Date);
    date.defaultValue = QDateTime(QDate(2024, 9, 1), QTime(0, 0));
    FieldDef today = field("Kayit", FieldType::Date);
    // A text default on a Date field. It must read back as this text, but a row added without the
    // field gets the current day instead of the words.
    today.defaultValue = QStringLiteral("Date()");
    FieldDef memo = field("Notlar", FieldType::Memo);
    memo.allowZeroLength = false;
    FieldDef year = field("Yil", FieldType::Long);
    t.fields = {id, no, name, flag, small, days, money, rate, dbl, date, today, memo, year};
    // The three flags are primary, unique and ignoreNulls, in that order. An index called "index"
    // is an SQL keyword, so its name works only when quoted, and indTarih is the one that ignores
    // Nulls.
    t.indexes = {{QStringLiteral("PrimaryKey"),
                  {QStringLiteral("Yil"), QStringLiteral("OgrNo")},
                  true,
                  true,
                  false},
                 {QStringLiteral("index"), {QStringLiteral("Adi")}, false, false, false},
                 {QStringLiteral("indTarih"),
                  {QStringLiteral("Tarih"), QStringLiteral("Kod")},
                  false,
                  false,
                  true},
                 {QStringLiteral("indSira"), {QStringLiteral("Sira")}, false, true, false}};
    return t;
}

// Each call makes a new database in memory, so tests and loop passes do not see each other's rows
// or changes.
Database withEveryKind()
{
    Database db = Database::memory();
    db.createTable(everyKind());
    return db;
}

// Ordered by _rowid_ so that two snapshots can be compared with ==. Values are matched by position
// and column names are not part of the result: a moved column shows up as a difference, a renamed
// one does not.
std::vector<QVariantList> contents(Database& db, const QString& table)
{
    return db.rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY _rowid_").arg(table));
}

} // namespace

TEST(Schema, DefinitionsReadBackExactly)
{
    Database db = withEveryKind();
    const TableDef want = everyKind();
    // Asked for in lower case while the table was made in mixed case. The lookup ignores case, and
    // the name that comes back below is the spelling used at creation.
    const auto got = db.table(QStringLiteral("koord_gorevgiris_cizelgesi"));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->name, want.name);
    // The sizes are asserted, not just expected, because the loop indexes got with positions taken
    // from want.
    ASSERT_EQ(got->fields.size(), want.fields.size());
    for (size_t i = 0; i < want.fields.size(); ++i)
        expectSameField(got->fields[i], want.fields[i]);
    ASSERT_EQ(got->indexes.size(), want.indexes.size());
    for (size_t i = 0; i < want.indexes.size(); ++i)
        expectSameIndex(got->indexes[i], want.indexes[i]);

    // The layer's own nuvri_index_meta table is in the same database, yet the list holds just the
    // user's table; asking for that table by name also finds nothing.
    EXPECT_EQ(db.tableNames(), QStringList{want.name});
    EXPECT_TRUE(db.tableExists(QStringLiteral("KOORD_GOREVGIRIS_CIZELGESI")));
    EXPECT_TRUE(db.fieldExists(want.name, QStringLiteral("ogrno")));
    EXPECT_FALSE(db.fieldExists(want.name, QStringLiteral("Yok")));
    // An unknown table gives false, the same as an unknown field in a known table, so a caller
    // need not test for the table first.
    EXPECT_FALSE(db.fieldExists(QStringLiteral("YokTablo"), QStringLiteral("OgrNo")));
    EXPECT_TRUE(db.indexExists(want.name, QStringLiteral("INDEX")));
    EXPECT_FALSE(db.table(QStringLiteral("nuvri_index_meta")).has_value());

    // Defaults and the counter apply to rows added without them.
    db.execute(
        QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Notlar) VALUES ('1', 'x')"));
    // Sira and the columns with defaults were left out of the insert, so what is read here comes
    // from the counter and the defaults. Yil was left out too, although it is part of the primary
    // key: the row is accepted with a Null there.
    const auto row = db.rows(QStringLiteral(
        "SELECT Sira, Adi, Aktif, Kod, Gun, Ucret, Tarih, Kayit FROM Koord_GorevGiris_Cizelgesi"));
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0][0], QVariant(1));
    EXPECT_EQ(row[0][1], QVariant(QStringLiteral("Ahmet'in Yeri")));
    // The value must come back as a Boolean equal to true, not merely as the number the table
    // holds.
    EXPECT_EQ(row[0][2], QVariant(true));
    EXPECT_EQ(row[0][3], QVariant(3));
    EXPECT_EQ(row[0][4], QVariant(-2));
    EXPECT_EQ(row[0][5].toDouble(), 767.277);
    EXPECT_EQ(row[0][6], QVariant(QDateTime(QDate(2024, 9, 1), QTime(0, 0))));
    // The text default Date() has become a real date. Only the day is compared.
    EXPECT_EQ(row[0][7].toDateTime().date(), QDate::currentDate());
}

// The normalising triggers keep Yes/No and Currency values in their stored form: an update that
// sets one of those columns runs them, one that sets only other columns leaves them out (the
// engine then updates each row in one pass), and an added normalised field joins them.
TEST(Schema, OnlyUpdatesOfNormalisedColumnsRunTheirTrigger)
{
    Database db = withEveryKind();
    const QString t = everyKind().name;
    // EXPLAIN returns the engine's program for the statement, one instruction a row, without
    // running the update, so the table may still be empty. Column 1 is the instruction's name, and
    // Program is the one that calls a trigger's subprogram.
    const auto runsTrigger = [&db, &t](const QString& set) {
        for (const QVariantList& op :
             db.rows(QStringLiteral("EXPLAIN UPDATE \"%1\" SET %2 WHERE Sira = 1").arg(t, set)))
            if (op.at(1).toString() == u"Program")
                return true;
        return false;
    };
    EXPECT_FALSE(runsTrigger(QStringLiteral("Adi = 'x', Gun = 4")));
    EXPECT_TRUE(runsTrigger(QStringLiteral("Ucret = 1.5")));
    // One normalised column in the list is enough, even beside a column that needs no trigger.
    EXPECT_TRUE(runsTrigger(QStringLiteral("Adi = 'x', Aktif = 3")));
    db.execute(QStringLiteral("INSERT INTO \"%1\" (OgrNo, Gun, Yil) VALUES ('1', 1, 2024)").arg(t));
    db.execute(
        QStringLiteral("UPDATE \"%1\" SET Adi = 'Ayşe', Ucret = 1.234567, Aktif = 7").arg(t));
    // The stored forms: 1.234567 is rounded to four decimals as 1.2346, and 7 becomes true. Adi,
    // set in the same statement, keeps its text.
    EXPECT_EQ(db.rows(QStringLiteral("SELECT Adi, Ucret, Aktif FROM \"%1\"").arg(t)).front(),
              (QVariantList{QStringLiteral("Ayşe"), 1.2346, true}));

    // Adding a Currency field must extend the normalising to it. The checks after this line show
    // both sides: an update of Prim runs a trigger, an update of Adi still does not.
    db.addField(t, field("Prim", FieldType::Currency));
    EXPECT_TRUE(runsTrigger(QStringLiteral("Prim = 2")));
    EXPECT_FALSE(runsTrigger(QStringLiteral("Adi = 'y'")));
    db.execute(QStringLiteral("UPDATE \"%1\" SET Prim = 2.345678").arg(t));
    // 2.345678 rounded to four decimals is 2.3457.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Prim FROM \"%1\"").arg(t)).toDouble(), 2.3457);
}

// In SQLite an index name is unique in the whole database, so two tables could not both have a
// PrimaryKey under that plain name. The test checks that the layer's names belong to a table
// instead, through lookup, drop, rename and reuse.
TEST(Schema, IndexNamesBelongToTheirTable)
{
    Database db = Database::memory();
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b")}) {
        TableDef t;
        t.name = name;
        t.fields = {field("No", FieldType::Text, 10)};
        t.indexes = {{QStringLiteral("PrimaryKey"), {QStringLiteral("No")}, true, true, false}};
        db.createTable(t);
    }
    EXPECT_TRUE(db.index(QStringLiteral("a"), QStringLiteral("PrimaryKey"))->primary);
    // Index names are found without regard to case, as table and field names are.
    EXPECT_TRUE(db.index(QStringLiteral("b"), QStringLiteral("primarykey"))->primary);
    // The same name a second time on one table is refused, while table b has it without trouble.
    EXPECT_THROW(
        db.createIndex(QStringLiteral("a"), {QStringLiteral("PrimaryKey"), {QStringLiteral("No")}}),
        Error);
    // The name is new, but the table already has a primary index and may have just one.
    EXPECT_THROW(db.createIndex(QStringLiteral("a"),
                                {QStringLiteral("ikinci"), {QStringLiteral("No")}, true, true}),
                 Error);
    EXPECT_THROW(
        db.createIndex(QStringLiteral("a"), {QStringLiteral("x"), {QStringLiteral("Yok")}}), Error);
    // The drop must reach the index of table a alone; the next two lines look at both tables.
    db.dropIndex(QStringLiteral("a"), QStringLiteral("PrimaryKey"));
    EXPECT_FALSE(db.indexExists(QStringLiteral("a"), QStringLiteral("PrimaryKey")));
    EXPECT_TRUE(db.indexExists(QStringLiteral("b"), QStringLiteral("PrimaryKey")));
    // The index has to follow the table to its new name. Making a new b with a PrimaryKey
    // afterwards shows that the old name holds nothing back.
    db.renameTable(QStringLiteral("b"), QStringLiteral("c"));
    EXPECT_TRUE(db.index(QStringLiteral("c"), QStringLiteral("PrimaryKey"))->primary);
    db.createTable({QStringLiteral("b"),
                    {field("No", FieldType::Text, 10)},
                    {{QStringLiteral("PrimaryKey"), {QStringLiteral("No")}, true, true, false}}});
    // In order of name, not of creation: c was made, as b, before the present b.
    EXPECT_EQ(db.tableNames(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

// Indexes made by plain SQL or by older files of this layer read back in the order of the
// catalogue: a UNIQUE constraint's own index counts, the primary key of the statement does not, and
// a partial index is one that ignores Nulls.
TEST(Schema, IndexesOfOlderFilesReadBack)
{
    Database db = Database::memory();
    // Plain SQL, so the layer has no record of its own for these indexes. The engine makes an
    // automatic index for each of the two constraints: number 1 for the primary key, number 2 for
    // UNIQUE.
    db.execute(QStringLiteral(
        "CREATE TABLE Eski (No VARCHAR(10) COLLATE TR, Ad TEXT COLLATE TR, Yil INTEGER, "
        "PRIMARY KEY (No, Yil), UNIQUE (Ad, Yil))"));
    db.execute(
        QStringLiteral("CREATE INDEX Eski_Yil ON Eski (Yil DESC, No) WHERE Yil IS NOT NULL"));
    // A second table with an index on a column of the same name, made between the two indexes of
    // Eski. It must not turn up among them.
    db.execute(QStringLiteral("CREATE TABLE Baska (Yil INTEGER)"));
    db.execute(QStringLiteral("CREATE INDEX Baska_Yil ON Baska (Yil)"));
    db.execute(QStringLiteral("CREATE UNIQUE INDEX Eski_Ad ON Eski (Ad)"));
    const auto t = db.table(QStringLiteral("eski"));
    ASSERT_TRUE(t.has_value());
    // Three of the four indexes on Eski: the engine's own index for PRIMARY KEY is left out.
    ASSERT_EQ(t->indexes.size(), 3u);
    expectSameIndex(t->indexes[0], {QStringLiteral("sqlite_autoindex_Eski_2"),
                                    {QStringLiteral("Ad"), QStringLiteral("Yil")},
                                    false,
                                    true,
                                    false});
    // The condition Yil IS NOT NULL reads back as ignoreNulls. DESC leaves no mark on the field
    // list, which holds the bare names in index order.
    expectSameIndex(t->indexes[1], {QStringLiteral("Eski_Yil"),
                                    {QStringLiteral("Yil"), QStringLiteral("No")},
                                    false,
                                    false,
                                    true});
    expectSameIndex(t->indexes[2],
                    {QStringLiteral("Eski_Ad"), {QStringLiteral("Ad")}, false, true, false});
    EXPECT_TRUE(db.table(QStringLiteral("Yok")) == std::nullopt);
}

// A row is put in first, because adding a field to a table with rows is the harder case: the
// existing row needs a value too.
TEST(Schema, AddFieldAppendsAtTheEnd)
{
    Database db = withEveryKind();
    const QString t = everyKind().name;
    db.execute(
        QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Notlar) VALUES ('1', 'x')"));
    FieldDef added = field("Sube", FieldType::Text, 5);
    added.defaultValue = QStringLiteral("A");
    db.addField(t, added);
    FieldDef required = field("Donem", FieldType::Integer);
    required.required = true;
    EXPECT_THROW(db.addField(t, required), Error); // the existing row would have no value
    // The same definition now succeeds: the default gives the existing row a value, so the
    // required field can be added.
    required.defaultValue = 1;
    db.addField(t, required);
    // sube differs from the Sube added above only in case, which makes it the same field.
    EXPECT_THROW(db.addField(t, field("sube", FieldType::Long)), Error);
    // A default the column's own checks refuse: no row could hold it.
    FieldDef tooLong = field("Harf", FieldType::Text, 1);
    tooLong.defaultValue = QStringLiteral("AB");
    EXPECT_THROW(db.addField(t, tooLong), Error);
    EXPECT_FALSE(db.fieldExists(t, QStringLiteral("Harf")));
    const auto def = db.table(t);
    // Two of the attempts succeeded, Sube and Donem. The refused ones must not have left a field
    // behind.
    ASSERT_EQ(def->fields.size(), everyKind().fields.size() + 2);
    expectSameField(def->fields[def->fields.size() - 2], added);
    expectSameField(def->fields.back(), required);
    // Reads the row that was there before both fields: the default A followed by the default 1
    // gives A1.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Sube || Donem FROM Koord_GorevGiris_Cizelgesi"))
                  .toString(),
              QStringLiteral("A1"));
}

TEST(Schema, AlterFieldKeepsValuesPositionAndIndexes)
{
    Database db = withEveryKind();
    const QString t = everyKind().name;
    const QString longName = QStringLiteral("Otuz karakterlik bir ad soyad.");
    // The length matters to the steps below: 30 characters fit the present size of 50 but not the
    // 20 tried first.
    ASSERT_EQ(longName.size(), 30);
    for (int i = 1; i <= 3; ++i)
        db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Adi, Notlar, "
                                  "Yil) VALUES (?, ?, 'n', 2024)"),
                   {QString::number(i), i == 2 ? longName : QStringLiteral("Ayşe")});
    // Removes the row with the highest counter value, 3. Without this the last check could not
    // tell a kept counter from one worked out from the rows that are left.
    db.execute(QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi WHERE OgrNo = '3'"));
    // Both snapshots are taken after the delete and serve as the reference for each attempt below,
    // failed or successful.
    const auto before = contents(db, t);
    const auto defBefore = db.table(t);

    // Shrinking below the data fails and leaves everything as it was.
    FieldDef shorter = field("Adi", FieldType::Text, 20);
    // Caught by hand because both the kind and the message are checked; the message has to name
    // the field that did not fit.
    try {
        db.alterField(t, QStringLiteral("adi"), shorter);
        ADD_FAILURE() << "shrinking succeeded";
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::TooLong);
        EXPECT_TRUE(e.message().contains(QStringLiteral("Adi")));
    }
    // The failed change must leave rows, size and indexes alone, not just report an error.
    EXPECT_EQ(contents(db, t), before);
    EXPECT_EQ(db.field(t, QStringLiteral("Adi"))->size, 50);
    EXPECT_EQ(db.table(t)->indexes.size(), defBefore->indexes.size());

    // A number column cannot take text that is not a number.
    EXPECT_THROW(db.alterField(t, QStringLiteral("Adi"), field("Adi", FieldType::Long)), Error);
    EXPECT_EQ(contents(db, t), before);

    // Growing works, in place.
    FieldDef wider = field("Adi", FieldType::Text, 100);
    // Changes a rule together with the size. The stored names are not empty, so they pass the
    // stricter rule, and an empty name is refused further down.
    wider.allowZeroLength = false;
    db.alterField(t, QStringLiteral("Adi"), wider);
    EXPECT_EQ(contents(db, t), before);
    const auto defAfter = db.table(t);
    // Adi must still be the third field: a change made by dropping and adding it again would move
    // it to the end.
    EXPECT_EQ(defAfter->fields[2].name, QStringLiteral("Adi"));
    expectSameField(defAfter->fields[2], wider);
    ASSERT_EQ(defAfter->indexes.size(), defBefore->indexes.size());
    for (size_t i = 0; i < defBefore->indexes.size(); ++i)
        expectSameIndex(defAfter->indexes[i], defBefore->indexes[i]);
    // Year 2024 with OgrNo 7 is a free key and Notlar is given, so the empty Adi is what gets this
    // row refused.
    EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Adi, "
                                           "Notlar, Yil) VALUES ('7', '', 'n', 2024)")),
                 Error);
    // The counter goes on after the highest number it ever gave, not after the highest left.
    db.execute(
        QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Notlar) VALUES ('9', 'n')"));
    // The numbers 1 to 3 were given and 3 was deleted, so the next one is 4. The insert refused
    // just above has used up no number.
    EXPECT_EQ(db.lastInsertId(), 4);
}

// Appending fields, widening a text field and dropping a field leave the rows where they are;
// what the table then accepts and gives back is what a rebuilt table would, and a table whose
// statement the layer did not write gets the same through a rebuild.
TEST(Schema, ChangesMadeInPlaceBehaveAsARebuild)
{
    Database db = withEveryKind();
    const QString t = everyKind().name;
    // The table written by plain SQL. It goes through the same steps as the layer's own table and
    // must end with the same behaviour.
    db.execute(QStringLiteral("CREATE TABLE Eski (No VARCHAR(5) COLLATE TR, Tutar REAL)"));
    for (const QString& table : {t, QStringLiteral("Eski")}) {
        SCOPED_TRACE(qPrintable(table));
        // True for the table made through createTable. The two tables differ in columns and
        // indexes, so only the first insert and the last check depend on it.
        const bool layers = table == t;
        if (layers)
            db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Notlar, Adi) "
                                      "VALUES ('1', 'n', 'Ali')"));
        else
            db.execute(QStringLiteral("INSERT INTO Eski VALUES ('1', 2)"));
        // Each table holds a single row. Its rowid is read before the changes and again after
        // them, to show that the row kept its number.
        const QString rowid = QStringLiteral("SELECT _rowid_ FROM \"%1\"").arg(table);
        const qint64 before = db.scalar(rowid).toLongLong();

        FieldDef aktif = field("Onay", FieldType::Boolean);
        FieldDef kod = field("Kod2", FieldType::Text, 3);
        kod.allowZeroLength = false;
        FieldDef para = field("Para", FieldType::Currency);
        db.addFields(table, {aktif, kod, para});
        const auto def = db.table(table);
        ASSERT_GE(def->fields.size(), 3u);
        expectSameField(def->fields[def->fields.size() - 3], aktif);
        expectSameField(def->fields[def->fields.size() - 2], kod);
        expectSameField(def->fields.back(), para);
        // The new field has no default, so the existing row holds Null, not false, even for a
        // Yes/No field.
        EXPECT_TRUE(db.scalar(QStringLiteral("SELECT Onay FROM \"%1\"").arg(table)).isNull());
        db.execute(QStringLiteral("UPDATE \"%1\" SET Onay = 5, Para = 1.234567").arg(table));
        // 5 is stored as 1. Read with toInt, because a conversion to bool would accept 5 as well.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT Onay FROM \"%1\"").arg(table)).toInt(), 1);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT Para FROM \"%1\"").arg(table)).toDouble(), 1.2346);
        EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE \"%1\" SET Kod2 = 'ABCD'").arg(table)); }).kind(),
                  ErrorKind::TooLong);
        // An empty text in a field that does not allow one is reported as Required, the same kind
        // as a missing value.
        EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE \"%1\" SET Kod2 = ''").arg(table)); }).kind(),
                  ErrorKind::Required);
        // The first field is fine and the second repeats Kod2. The call fails as a whole, so Yeni
        // must not stay behind.
        EXPECT_THROW(db.addFields(table, {field("Yeni", FieldType::Long), field("Kod2", FieldType::Long)}), Error);
        EXPECT_FALSE(db.fieldExists(table, QStringLiteral("Yeni"))) << "all or none";

        // The new definition replaces the old one completely. It comes fresh from field(), so
        // besides the size going from 3 to 6 the ban on empty text is lifted, which the empty
        // update below relies on.
        db.alterField(table, QStringLiteral("Kod2"), field("Kod2", FieldType::Text, 6));
        db.execute(QStringLiteral("UPDATE \"%1\" SET Kod2 = 'ABCDEF'").arg(table));
        // The whole message is compared, so it has to give the new limit of 6 and not the 3 the
        // field was made with.
        EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE \"%1\" SET Kod2 = 'ABCDEFG'").arg(table)); })
                      .message(),
                  QStringLiteral("'Kod2' alanına en fazla 6 karakter yazılabilir; girilen metin daha uzun. "
                                 "Değişiklik yapılmadı."));
        db.execute(QStringLiteral("UPDATE \"%1\" SET Kod2 = ''").arg(table)); // now allowed
        EXPECT_EQ(db.field(table, QStringLiteral("Kod2"))->size, 6);

        // Onay is itself a normalised field, so its drop touches the same machinery that serves
        // Para; the update after it checks that Para is still rounded.
        db.dropField(table, QStringLiteral("Onay"));
        EXPECT_FALSE(db.fieldExists(table, QStringLiteral("Onay")));
        db.execute(QStringLiteral("UPDATE \"%1\" SET Para = 2.345678").arg(table));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT Para FROM \"%1\"").arg(table)).toDouble(), 2.3457)
            << "the other Currency field is still kept at 4 decimals";
        EXPECT_EQ(db.scalar(rowid).toLongLong(), before);
        if (layers) {
            EXPECT_EQ(db.table(table)->indexes.size(), everyKind().indexes.size());
        }
    }
    EXPECT_TRUE(db.integrityOk());
}

// Several tables changed at once (fields made longer, fields appended) end as when each table
// had its own changes: the same statements in the catalogue (in place or, for a table the layer
// did not make, by the engine), definitions and statements prepared before see them, and a
// refused field leaves every table as it was.
TEST(Schema, SeveralTablesChangeAsOneChange)
{
    const QString t = everyKind().name;
    const QString ikinci = QStringLiteral("Ikinci");
    // Builds the same starting point on each call, so the two ways of changing it can be compared
    // from equal databases. Each of the three tables gets one row.
    const auto hazirla = [&] {
        Database db = withEveryKind();
        db.createTable({ikinci, {field("No", FieldType::Text, 5)}, {}});
        db.execute(QStringLiteral("CREATE TABLE Eski (No VARCHAR(5) COLLATE TR, Tutar REAL)"));
        db.execute(QStringLiteral("INSERT INTO Ikinci (No) VALUES ('1')"));
        db.execute(QStringLiteral("INSERT INTO Eski (No) VALUES ('1')"));
        db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Notlar, Adi) VALUES ('1', 'n', 'Ali')"));
        return db;
    };
    // Sorted by type and name, so the order in which things were made does not count, but the text
    // of each statement does. A std::string lets a failure print it readably.
    const auto katalog = [](Database& db) {
        QStringList satirlar;
        for (const QVariantList& r : db.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name")))
            satirlar << r[0].toString() + u' ' + r[1].toString() + u' ' + r[2].toString();
        return satirlar.join(u'\n').toStdString();
    };
    FieldDef onay = field("Onay", FieldType::Boolean);
    FieldDef para = field("Para", FieldType::Currency);
    FieldDef kod = field("Kod2", FieldType::Text, 3);
    kod.allowZeroLength = false;
    FieldDef sayi = field("Sayi", FieldType::Integer);
    // The default lets the row that is already there show a value: it must read 0, not Null.
    sayi.defaultValue = 0;
    FieldDef no = field("No", FieldType::Text, 8);
    // The second table is once one the layer made and once one from plain SQL, covering both ways
    // of changing a table.
    for (const QString& diger : {ikinci, QStringLiteral("Eski")}) {
        SCOPED_TRACE(qPrintable(diger));
        // Each entry names a table, then the fields to alter, then the fields to append. The first
        // table only gains fields; the second has No widened from 5 to 8 and gains two.
        const std::vector<Database::TableFieldChanges> degisiklikler{{t, {}, {onay, para}}, {diger, {no}, {kod, sayi}}};
        // The reference database, where the same changes are made one call at a time and in the
        // same order.
        Database tekTek = hazirla();
        tekTek.addFields(t, {onay, para});
        tekTek.alterFields(diger, {no});
        tekTek.addFields(diger, {kod, sayi});
        Database birden = hazirla();
        // Running the query before the change is the point here: the same SQL text is run again
        // afterwards, and a statement kept from this call would still have the old columns. Ikinci
        // gives 1, Eski 2.
        const std::size_t once = birden.rows(QStringLiteral("SELECT * FROM \"%1\"").arg(diger)).front().size();
        birden.changeTables(degisiklikler);
        EXPECT_EQ(katalog(birden), katalog(tekTek));
        expectSameField(birden.table(t)->fields.back(), para);
        expectSameField(birden.table(diger)->fields.back(), sayi);
        EXPECT_EQ(birden.field(diger, QStringLiteral("No"))->size, 8);
        const std::vector<QVariantList> satirlar = birden.rows(QStringLiteral("SELECT * FROM \"%1\"").arg(diger));
        // Kod2 and Sayi make two more columns than before, so the repeated query has noticed the
        // change.
        ASSERT_EQ(satirlar.front().size(), once + 2);
        EXPECT_EQ(satirlar.front().back().toInt(), 0) << "a stored row reads the default";
        // Eight characters, exactly the new size; the old limit was 5.
        birden.execute(QStringLiteral("UPDATE \"%1\" SET No = '12345678'").arg(diger));
        birden.execute(QStringLiteral("UPDATE \"%1\" SET Onay = 5, Para = 1.234567").arg(t));
        EXPECT_EQ(birden.scalar(QStringLiteral("SELECT Onay FROM \"%1\"").arg(t)).toInt(), 1) << "kept at 0/1";
        EXPECT_EQ(errorOf([&] { birden.execute(QStringLiteral("UPDATE \"%1\" SET Kod2 = 'ABCD'").arg(diger)); }).kind(),
                  ErrorKind::TooLong);

        // The fault lies in the second table, where Kod2 already exists. The first table's field
        // is valid on its own, so finding no Yeni there shows that the call is undone across
        // tables.
        EXPECT_THROW(birden.changeTables({{t, {}, {field("Yeni", FieldType::Long)}}, {diger, {}, {field("Kod2", FieldType::Long)}}}),
                     Error);
        EXPECT_FALSE(birden.fieldExists(t, QStringLiteral("Yeni"))) << "all or none";
        EXPECT_TRUE(birden.integrityOk());
    }
}

TEST(Schema, SeveralFieldsDropAsOneChange)
{
    Database db = withEveryKind();
    const QString t = everyKind().name;
    db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Adi, Notlar, Katsayi, Oran) "
                              "VALUES ('1', 'Ali', 'n', 1.5, 0.25)"));
    const auto before = db.table(t);
    // Katsayi could be dropped and comes first in the list; Adi could not. The field count checked
    // below shows that neither call dropped Katsayi on the way to its error.
    EXPECT_EQ(errorOf([&] { db.dropFields(t, {QStringLiteral("Katsayi"), QStringLiteral("Adi")}); }).kind(),
              ErrorKind::Misuse)
        << "Adi is in an index";
    EXPECT_EQ(errorOf([&] { db.dropFields(t, {QStringLiteral("Katsayi"), QStringLiteral("Yok")}); }).kind(),
              ErrorKind::NotFound);
    EXPECT_EQ(db.table(t)->fields.size(), before->fields.size()) << "all or none";

    // Names in any case are accepted. Aktif is a normalised field, so this drop also has to leave
    // the rounding of Ucret working, which the last lines check.
    db.dropFields(t, {QStringLiteral("katsayi"), QStringLiteral("Oran"), QStringLiteral("Aktif")});
    const auto after = db.table(t);
    ASSERT_EQ(after->fields.size(), before->fields.size() - 3);
    for (const char* gone : {"Katsayi", "Oran", "Aktif"})
        EXPECT_FALSE(db.fieldExists(t, QString::fromLatin1(gone))) << gone;
    ASSERT_EQ(after->indexes.size(), before->indexes.size());
    for (size_t i = 0; i < before->indexes.size(); ++i)
        expectSameIndex(after->indexes[i], before->indexes[i]);
    // Ali and n joined: the values stayed in their own columns although columns on both sides of
    // them went.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Adi || Notlar FROM Koord_GorevGiris_Cizelgesi")).toString(),
              QStringLiteral("Alin"));
    db.execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET Ucret = 1.234567"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Ucret FROM Koord_GorevGiris_Cizelgesi")).toDouble(), 1.2346);
}

// A small table waits in a temporary table while it is made again under its own name; a large
// one is copied into a new table renamed into place. Either way the rows keep their rowids and
// values, the counter its high-water mark, the table its indexes and triggers, and a view that
// names it still works.
TEST(Schema, RebuildKeepsTheTableWhateverItsSize)
{
    // One size for each way of rebuilding. The numbers below follow from rows: with 3, four rows
    // go in, two are deleted and two remain.
    for (const int rows : {3, 1200}) {
        SCOPED_TRACE(rows);
        Database db = withEveryKind();
        const QString t = everyKind().name;
        db.execute(QStringLiteral("CREATE TABLE Iz (Olay TEXT)"));
        // A trigger of the user's own, which the layer did not write. It logs each new OgrNo in
        // Iz, so a later insert can show whether it outlived the rebuilds.
        db.execute(QStringLiteral("CREATE TRIGGER iz_ekle AFTER INSERT ON Koord_GorevGiris_Cizelgesi "
                                  "BEGIN INSERT INTO Iz VALUES (NEW.OgrNo); END"));
        db.execute(QStringLiteral("CREATE VIEW Adlar AS SELECT OgrNo, Adi FROM Koord_GorevGiris_Cizelgesi"));
        {
            // The block ends the transaction before the changes start. Without the commit the rows
            // would be rolled back on leaving it.
            Transaction tx(db);
            for (int i = 1; i <= rows + 1; ++i)
                db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Adi, Notlar, Yil, "
                                          "Katsayi) VALUES (?, ?, 'n', 2024, ?)"),
                           {QString::number(i), QStringLiteral("Öğrenci %1").arg(i), i * 0.5});
            tx.commit();
        }
        // The highest number given goes, and one in the middle: the numbers have gaps.
        db.execute(QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi WHERE Sira IN (2, ?)"), {rows + 1});
        const auto before = contents(db, t);
        const auto defBefore = db.table(t);

        db.renameField(t, QStringLiteral("Katsayi"), QStringLiteral("Carpan"));
        // The snapshot compares values by position, so the rename itself does not show and any
        // other difference would.
        EXPECT_EQ(contents(db, t), before);
        const auto defAfter = db.table(t);
        ASSERT_EQ(defAfter->fields.size(), defBefore->fields.size());
        EXPECT_EQ(defAfter->fields[8].name, QStringLiteral("Carpan"));
        ASSERT_EQ(defAfter->indexes.size(), defBefore->indexes.size());
        for (size_t i = 0; i < defBefore->indexes.size(); ++i)
            expectSameIndex(defAfter->indexes[i], defBefore->indexes[i]);

        // Dropped under its new name, as a second change on a table that has already been changed
        // once.
        db.dropField(t, QStringLiteral("Carpan"));
        EXPECT_FALSE(db.fieldExists(t, QStringLiteral("Carpan")));
        // Read through the view, which must still find its table: rows + 1 inserted less 2 deleted
        // leaves rows - 1.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Adlar")).toInt(), rows - 1);
        // Row 2 is gone, so a copy that numbered the rows afresh would have another student at 3.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT Adi FROM Koord_GorevGiris_Cizelgesi WHERE _rowid_ = 3")).toString(),
                  QStringLiteral("Öğrenci 3"));

        db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Notlar) VALUES ('yeni', 'n')"));
        // With rows at 3 the highest number given was 4, since deleted. The next is 5, where
        // counting on from the remaining rows would give 4 again.
        EXPECT_EQ(db.lastInsertId(), rows + 2) << "the counter goes on after the highest number it gave";
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Iz WHERE Olay = 'yeni'")).toInt(), 1)
            << "the table's own trigger is still there";
        // Neither the temporary database nor the main one may keep a helper table once the change
        // is done.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_temp_master")).toInt(), 0);
        EXPECT_FALSE(db.tableExists(QStringLiteral("nuvri_rebuild")));
        EXPECT_TRUE(db.integrityOk());
    }
}

// What a change of the table leaves: the catalogue, the layer's records of the indexes, the
// counters and the statistics, each in the order the engine keeps them, and every row with its
// rowid and the storage type of each value.
std::vector<std::string> traces(Database& db, const QString& table)
{
    // The rowids are selected along with the contents, so records that are equal but stand in
    // another order count as a difference.
    QStringList queries{
        QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name"),
        QStringLiteral("SELECT rowid, * FROM nuvri_index_meta ORDER BY rowid"),
        QStringLiteral("SELECT rowid, name, seq FROM sqlite_sequence ORDER BY rowid")};
    // The statistics table exists only after ANALYZE, and a query naming it would fail without it.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_stat1'"))
            .toInt() > 0)
        queries << QStringLiteral("SELECT rowid, * FROM sqlite_stat1 ORDER BY rowid");
    QStringList columns;
    const TableDef def = db.table(table).value();
    // Each column is read twice, as value and as typeof. The rows are turned into text below,
    // where the number 1 and the text 1 would otherwise look the same.
    for (const FieldDef& f : def.fields)
        columns << QStringLiteral("\"%1\", typeof(\"%1\")").arg(f.name);
    queries << QStringLiteral("SELECT _rowid_, %1 FROM \"%2\" ORDER BY _rowid_")
                   .arg(columns.join(QStringLiteral(", ")), table);
    std::vector<std::string> all;
    for (const QString& sql : queries)
        for (const QVariantList& r : db.rows(sql)) {
            // One line of text for each row, so two databases compare as plain lists and a failure
            // prints what differs.
            QStringList row;
            for (const QVariant& v : r)
                row << v.toString();
            all.push_back(row.join(u'|').toStdString());
        }
    return all;
}

// A large table is copied and put in the old one's place, keeping the indexes that still hold,
// unless the old table has something such a swap would not carry over as a drop and a rename of the
// copy do: a temporary trigger makes the rebuild take that way. Both ways leave the same catalogue,
// index records, counters, statistics and rows, and indexes that hold every row.
TEST(Schema, LargeRebuildsLeaveWhatARenameLeaves)
{
    const QString t = everyKind().name;
    const struct {
        const char* what;
        std::function<void(Database&)> change;
    } cases[] = {
        {"fields dropped",
         [&](Database& db) {
             db.dropFields(t, {QStringLiteral("Katsayi"), QStringLiteral("Oran")});
         }},
        {"field moved", [&](Database& db) { db.moveField(t, QStringLiteral("Notlar"), 1); }},
        {"indexed field renamed",
         [&](Database& db) { db.renameField(t, QStringLiteral("Adi"), QStringLiteral("Ad")); }},
        {"index on a Yes/No field",
         [&](Database& db) {
             // Adds an index on a normalised field before the rebuild, so the index has to match
             // the stored form of the values in the new table too.
             db.createIndex(t, {QStringLiteral("indAktif"), {QStringLiteral("Aktif")}});
             db.dropFields(t, {QStringLiteral("Katsayi"), QStringLiteral("Oran")});
         }},
        {"statistics kept",
         [&](Database& db) {
             // Fills sqlite_stat1 first, so that traces has statistics to compare in this case.
             db.execute(QStringLiteral("ANALYZE"));
             db.dropFields(t, {QStringLiteral("Katsayi"), QStringLiteral("Oran")});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Holds two results: at 0 the one without the temporary trigger, at 1 the one with it.
        std::vector<std::vector<std::string>> left;
        for (const bool tempTrigger : {false, true}) {
            SCOPED_TRACE(tempTrigger);
            // A table made before it, with a counter and an index of its own, that numbers its rows
            // after it: the order of the counters and of the index records shows.
            Database db = Database::memory();
            db.createTable(
                {QStringLiteral("Once"),
                 {[] {
                      // A lambda, because the counter flag has to be set on a FieldDef in the
                      // middle of an initializer list.
                      FieldDef id = field("Id", FieldType::Long);
                      id.autoIncrement = true;
                      return id;
                  }(),
                  field("Ad", FieldType::Text, 20)},
                 {{QStringLiteral("indAd"), {QStringLiteral("Ad")}, false, false, false}}});
            db.createTable(everyKind());
            {
                Transaction tx(db);
                // The data is varied on purpose: each third name is the same, so the index on Adi
                // has duplicates, other names begin with a dotless ı, and Kod runs from 0 to 6.
                for (int i = 1; i <= 1200; ++i)
                    db.execute(
                        QStringLiteral(
                            "INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Adi, Notlar, Yil, "
                            "Katsayi, Aktif, Tarih, Kod) VALUES (?, ?, 'n', 2024, ?, ?, ?, ?)"),
                        {QString::number(i),
                         i % 3 ? QStringLiteral("ılgın %1").arg(i) : QStringLiteral("Işık"),
                         i * 0.5, i % 2 == 0, QDateTime(QDate(2024, 1 + i % 12, 1), QTime(0, 0)),
                         i % 7});
                tx.commit();
            }
            // Two rows in reverse alphabetical order, so the order in the index on Ad differs from
            // the order of the rows.
            db.execute(QStringLiteral("INSERT INTO Once (Ad) VALUES ('b'), ('A')"));
            db.execute(
                QStringLiteral("DELETE FROM Koord_GorevGiris_Cizelgesi WHERE Sira IN (2, 1200)"));
            // Made after the delete, so it has not fired by then. It belongs to the temporary
            // catalogue, which traces does not read, so it causes no difference of its own between
            // the two results.
            if (tempTrigger)
                db.execute(QStringLiteral(
                    "CREATE TEMP TRIGGER izle AFTER DELETE ON Koord_GorevGiris_Cizelgesi "
                    "BEGIN SELECT 1; END"));
            c.change(db);
            EXPECT_TRUE(db.integrityOk());
            left.push_back(traces(db, t));
        }
        EXPECT_EQ(left[0], left[1]);
    }
}

TEST(Schema, SeveralFieldsAlterAsOneChange)
{
    Database db = withEveryKind();
    const QString t = everyKind().name;
    db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Adi, Notlar) VALUES ('1', 'Ali', 'n')"));
    // SQLite raises this number when the schema changes. It is read before the refused call, so
    // the later comparison also shows that the refusal left no change behind.
    const qint64 once = db.scalar(QStringLiteral("PRAGMA schema_version")).toLongLong();
    // Adi is valid and comes first, Yok does not exist. Adi must not be widened before the missing
    // field is noticed.
    EXPECT_EQ(errorOf([&] {
                  db.alterFields(t, {field("Adi", FieldType::Text, 80), field("Yok", FieldType::Text, 5)});
              }).kind(),
              ErrorKind::NotFound);
    EXPECT_EQ(db.field(t, QStringLiteral("Adi"))->size, 50) << "all or none";

    // Starts from the definition in the database and changes only the size, so the default of Adi
    // and the flags of OgrNo stay as they were.
    FieldDef adi = db.field(t, QStringLiteral("Adi")).value();
    adi.size = 80;
    FieldDef no = db.field(t, QStringLiteral("ogrno")).value();
    no.size = 12;
    db.alterFields(t, {adi, no});
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA schema_version")).toLongLong(), once + 1) << "one change";
    expectSameField(*db.field(t, QStringLiteral("Adi")), adi);
    expectSameField(*db.field(t, QStringLiteral("OgrNo")), no);
    // Both values fill their field exactly: 12 digits in OgrNo and 80 characters in Adi.
    db.execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET OgrNo = '123456789012', Adi = ?"), {QString(80, u'x')});
    // 13 digits, one more than the new size, so the limit has moved to 12 and has not gone away.
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET OgrNo = '1234567890123'")); })
                  .kind(),
              ErrorKind::TooLong);
    EXPECT_TRUE(db.integrityOk());
}

// A rebuild copies the rows without testing them again only when they have passed the very
// checks of the new table; rows of a table the layer did not write are tested as before.
TEST(Schema, RebuildTestsRowsTheLayerHasNotChecked)
{
    Database db = withEveryKind();
    const QString t = everyKind().name;
    db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Adi, Notlar, Katsayi, Oran) "
                              "VALUES ('1', 'Ali', 'n', 1.5, 0.25)"));
    db.dropFields(t, {QStringLiteral("Katsayi"), QStringLiteral("Oran")});
    // Adi holds 50 characters and this is 51. The rows may be copied untested, but the new table
    // must still carry its checks.
    EXPECT_EQ(errorOf([&] {
                  db.execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET Adi = ?"), {QString(51, u'x')});
              }).kind(),
              ErrorKind::TooLong)
        << "the rebuilt table checks what is written to it";
    // OgrNo does not allow empty text, and this rule has to survive the rebuild as well as the
    // size does.
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo) VALUES ('')")); })
                  .kind(),
              ErrorKind::Required);

    // SQLite does not enforce the length in VARCHAR(3), so the six characters go in. The layer
    // does read the 3 as the field's size, which makes the row one its own checks would refuse.
    db.execute(QStringLiteral("CREATE TABLE Duz (Kod VARCHAR(3) COLLATE TR, Ek INTEGER, Fazla INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO Duz VALUES ('ABCDEF', 1, 2)"));
    ASSERT_EQ(db.field(QStringLiteral("Duz"), QStringLiteral("Kod"))->size, 3);
    // Neither dropped field is at fault. The rebuild puts the size check on Kod, and the stored
    // ABCDEF does not pass it.
    EXPECT_EQ(errorOf([&] { db.dropFields(QStringLiteral("Duz"), {QStringLiteral("Ek"), QStringLiteral("Fazla")}); })
                  .kind(),
              ErrorKind::TooLong);
    EXPECT_EQ(db.table(QStringLiteral("Duz"))->fields.size(), 3u) << "the table stays as it was";
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Kod FROM Duz")).toString(), QStringLiteral("ABCDEF"));
    EXPECT_TRUE(db.integrityOk());
}

TEST(Schema, DropRenameAndMoveFields)
{
    Database db = withEveryKind();
    const QString t = everyKind().name;
    db.execute(QStringLiteral("INSERT INTO Koord_GorevGiris_Cizelgesi (OgrNo, Adi, Notlar, "
                              "Katsayi) VALUES ('1', 'Ali', 'n', 1.5)"));

    // OgrNo is part of the primary index, so it cannot go, and the message has to name the index
    // that stands in the way.
    try {
        db.dropField(t, QStringLiteral("OgrNo"));
        ADD_FAILURE() << "an indexed field was dropped";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("PrimaryKey")));
    }
    EXPECT_TRUE(db.fieldExists(t, QStringLiteral("OgrNo")));

    db.dropField(t, QStringLiteral("Katsayi"));
    EXPECT_FALSE(db.fieldExists(t, QStringLiteral("Katsayi")));
    EXPECT_EQ(db.table(t)->fields.size(), everyKind().fields.size() - 1);

    // Adi would take the name of an existing field, which differs only in case.
    EXPECT_THROW(db.renameField(t, QStringLiteral("Adi"), QStringLiteral("ogrno")), Error);
    db.renameField(t, QStringLiteral("Adi"), QStringLiteral("Ad_Soyad"));
    EXPECT_EQ(db.table(t)->fields[2].name, QStringLiteral("Ad_Soyad"));
    // The index lists its fields by name, so its definition has to follow the rename.
    EXPECT_EQ(db.index(t, QStringLiteral("index"))->fields,
              QStringList{QStringLiteral("Ad_Soyad")});
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT Ad_Soyad FROM Koord_GorevGiris_Cizelgesi")).toString(),
        QStringLiteral("Ali"));

    // A renamed text field keeps its size check, and its message names the new name.
    try {
        // 11 digits against a size of 10, first under the old name and then, after the rename,
        // under the new one.
        db.execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET OgrNo = '12345678901'"));
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::TooLong);
    }
    db.renameField(t, QStringLiteral("OgrNo"), QStringLiteral("No"));
    try {
        db.execute(QStringLiteral("UPDATE Koord_GorevGiris_Cizelgesi SET No = '12345678901'"));
        ADD_FAILURE();
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("'No'")));
    }

    // Yil was the last field. At position 0 it pushes Sira to position 1, where Sira must still be
    // the counter.
    db.moveField(t, QStringLiteral("Yil"), 0);
    const auto def = db.table(t);
    EXPECT_EQ(def->fields[0].name, QStringLiteral("Yil"));
    EXPECT_EQ(def->fields[1].name, QStringLiteral("Sira"));
    EXPECT_TRUE(def->fields[1].autoIncrement);
    // The order inside the index is its own: moving a column in the table does not change it, and
    // the rename to No shows here too.
    EXPECT_EQ(db.index(t, QStringLiteral("PrimaryKey"))->fields,
              (QStringList{QStringLiteral("Yil"), QStringLiteral("No")}));
    // 99 is beyond the last field and is refused, not taken as the end.
    EXPECT_THROW(db.moveField(t, QStringLiteral("Yil"), 99), Error);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT No || Ad_Soyad FROM Koord_GorevGiris_Cizelgesi"))
                  .toString(),
              QStringLiteral("1Ali"));

    db.dropTable(t);
    EXPECT_TRUE(db.tableNames().isEmpty());
    // Dropping the table must also clear the layer's records of its indexes.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM nuvri_index_meta")).toInt(), 0);
}

TEST(Schema, StatementsPreparedBeforeAChangeSeeTheNewColumns)
{
    Database db = Database::memory();
    db.execute(QStringLiteral("CREATE TABLE Ucret (Sira INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO Ucret VALUES (1)"));
    // The same text is used for each recordset below, so a statement kept from the first one would
    // be found again after the columns have changed.
    const QString sql = QStringLiteral("SELECT * FROM Ucret ORDER BY Sira");
    {
        Recordset rs = db.openRecordset(sql, RecordsetType::Dynaset);
        EXPECT_EQ(rs.fieldNames(), QStringList{QStringLiteral("Sira")});
    }

    FieldDef net;
    net.name = QStringLiteral("Net");
    net.type = FieldType::Currency;
    db.addField(QStringLiteral("Ucret"), net);
    {
        Recordset rs = db.openRecordset(sql, RecordsetType::Dynaset);
        ASSERT_TRUE(rs.hasField(QStringLiteral("Net")));
        // A value is set between edit and update, and update stores it. The recordset stands on
        // the table's only row without being moved there.
        rs.edit();
        rs.setField(QStringLiteral("Net"), 767.277);
        rs.update();
    }
    // A change made by plain SQL counts too.
    db.execute(QStringLiteral("ALTER TABLE Ucret ADD COLUMN Brut REAL"));
    Recordset rs = db.openRecordset(sql, RecordsetType::Dynaset);
    EXPECT_TRUE(rs.hasField(QStringLiteral("Brut")));
    // Read through a new recordset, so the value comes from the table. 767.277 has fewer than four
    // decimals and passes the Currency rounding unchanged.
    EXPECT_EQ(rs.field(QStringLiteral("Net")).toDouble(), 767.277);
}

// What the layer knows of a table follows every change, whoever makes it: its own, plain SQL
// (whatever it starts with), another connection, and a change that is rolled back.
TEST(Schema, DefinitionsFollowEveryChange)
{
    // A file instead of a database in memory, because the test opens further connections to the
    // same data.
    nuvri::test::TempFolder dir;
    const QString path = dir.file(QStringLiteral("OG12024.MDB"));
    Database db = Database::open(path, OpenMode::Create);
    db.createTable(everyKind());
    const QString t = QStringLiteral("Koord_GorevGiris_Cizelgesi");
    // Asks for a definition before the changes, so that anything the connection remembers of the
    // table dates from before them.
    ASSERT_TRUE(db.fieldExists(t, QStringLiteral("Yil")));
    // What this connection knows after each of its own changes is what a fresh reading finds.
    auto asRead = [&](const char* change,
                      const QString& table = QStringLiteral("Koord_GorevGiris_Cizelgesi")) {
        SCOPED_TRACE(change);
        // A new connection has nothing remembered and reads the definition from the file. An
        // ASSERT that fails in here leaves the lambda only, and the test goes on.
        Database fresh = Database::open(path);
        const auto known = db.table(table);
        const auto read = fresh.table(table);
        ASSERT_EQ(known->fields.size(), read->fields.size());
        for (size_t i = 0; i < read->fields.size(); ++i)
            expectSameField(known->fields[i], read->fields[i]);
        ASSERT_EQ(known->indexes.size(), read->indexes.size());
        for (size_t i = 0; i < read->indexes.size(); ++i)
            expectSameIndex(known->indexes[i], read->indexes[i]);
    };

    db.addField(t, field("Ay", FieldType::Byte));
    EXPECT_TRUE(db.fieldExists(t, QStringLiteral("ay")));
    asRead("added");
    db.addFields(t, {field("Aciklama", FieldType::Text, 30), field("Onay", FieldType::Boolean)});
    asRead("added together");
    db.alterField(t, QStringLiteral("aciklama"), field("Aciklama", FieldType::Text, 60));
    asRead("widened");
    // The index name has blanks around it and the fields are written in another case than in the
    // table. What the connection then knows must still agree with what a fresh reading of the file
    // gives.
    db.createIndex(t, {QStringLiteral(" indAy "), {QStringLiteral("ay"), QStringLiteral("yil")}, false, true, true});
    asRead("index made");
    db.dropIndex(t, QStringLiteral("indTarih"));
    asRead("index dropped");
    db.dropField(t, QStringLiteral("Onay"));
    asRead("dropped");

    // It starts with a comment and is in lower case, so looking at the first word would not show
    // that it changes a table.
    db.execute(QStringLiteral("/* plain SQL */ alter table Koord_GorevGiris_Cizelgesi add column Gun2 INTEGER"));
    EXPECT_TRUE(db.fieldExists(t, QStringLiteral("Gun2")));
    db.execute(QStringLiteral("CREATE TABLE Ek (a INTEGER)"));
    EXPECT_TRUE(db.tableExists(QStringLiteral("ek")));

    {
        // Both changes bypass db, which is given no hint of them. It has to notice by itself that
        // Ek is gone and Not2 is there.
        Database other = Database::open(path);
        other.execute(QStringLiteral("DROP TABLE Ek"));
        FieldDef f = field("Not2", FieldType::Text, 20);
        other.addField(t, f);
    }
    EXPECT_FALSE(db.tableExists(QStringLiteral("Ek")));
    ASSERT_TRUE(db.field(t, QStringLiteral("Not2")).has_value());
    EXPECT_EQ(db.field(t, QStringLiteral("Not2"))->size, 20);

    {
        // No commit follows, so leaving the block undoes the three changes. Inside it the
        // connection sees the new field; afterwards it must have forgotten it, with Not2 back at
        // 20 and the index present again.
        Transaction tx(db);
        db.addField(t, field("Gecici", FieldType::Long));
        db.alterField(t, QStringLiteral("Not2"), field("Not2", FieldType::Text, 40));
        db.dropIndex(t, QStringLiteral("index"));
        EXPECT_TRUE(db.fieldExists(t, QStringLiteral("Gecici")));
    }
    EXPECT_FALSE(db.fieldExists(t, QStringLiteral("Gecici")));
    EXPECT_EQ(db.field(t, QStringLiteral("Not2"))->size, 20);
    EXPECT_TRUE(db.indexExists(t, QStringLiteral("index")));
    // 13 fields to begin with and 4 that stayed make 17. Onay was added and dropped again, and
    // Gecici was rolled back.
    EXPECT_EQ(db.table(t)->fields.size(), everyKind().fields.size() + 4); // Ay, Aciklama, Gun2, Not2

    db.createTable({QStringLiteral("Yan"),
                    {field("No", FieldType::Text, 5)},
                    {{QStringLiteral("indNo"), {QStringLiteral("No")}, false, true, false}}});
    // Takes no part in the change below. It is looked up beforehand so the last check can show
    // that a change of other tables does not spoil what is known of this one.
    db.createTable({QStringLiteral("Sabit"), {field("No", FieldType::Text, 5)}, {}});
    ASSERT_TRUE(db.fieldExists(QStringLiteral("Sabit"), QStringLiteral("No")));
    // Aciklama goes from 60 to 80 and Tutar is appended in the same entry, while Yan only gains a
    // field. Each table is then compared with a fresh reading.
    db.changeTables(
        {{t, {field("Aciklama", FieldType::Text, 80)}, {field("Tutar", FieldType::Currency)}},
         {QStringLiteral("Yan"), {}, {field("Ad", FieldType::Text, 10)}}});
    asRead("several tables changed together");
    asRead("several tables changed together", QStringLiteral("Yan"));
    asRead("another table beside them", QStringLiteral("Sabit"));
}
