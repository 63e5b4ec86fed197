// Recordsets: order, navigation, bookmarks, editing with the old semantics, seek on a composite
// index with a padded student number, find, and the kinds of recordset.
#include "platform/db/Recordset.h"
#include "platform/db/Database.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace nuvri::db;

namespace {

// Fields the helper leaves alone keep the defaults of FieldDef, so a caller that needs more, such
// as a required key field, sets it on the result. A size of 0 goes with the types that are given
// no length here.
FieldDef makeField(const QString& name, FieldType type, int size = 0)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

// The key field is text, so numbers sort correctly only at equal width. With ten characters, 5, 12
// and 100 compare in that order because a space sorts before a digit; unpadded, "100" would come
// before "12" and "12" before "5".
QString padded(int number)
{
    return QString::number(number).rightJustified(10, u' ');
}

// Six pupils in two branches, chosen so that insertion order, key order and name order all differ.
// The tests count on exact rows and positions, so a change to the data here moves the expected
// values in nearly all of them.
class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TableDef t;
        t.name = QStringLiteral("ogrencibilgisi");
        FieldDef no = makeField(QStringLiteral("OgrNo"), FieldType::Text, 10);
        // FailedUpdateChangesNothing needs this: clearing the number there must give
        // ErrorKind::Required.
        no.required = true;
        t.fields = {makeField(QStringLiteral("Sube"), FieldType::Text, 5),
                    no,
                    makeField(QStringLiteral("Adi"), FieldType::Text, 20),
                    makeField(QStringLiteral("Tutar"), FieldType::Currency),
                    makeField(QStringLiteral("Aktif"), FieldType::Boolean),
                    makeField(QStringLiteral("Tarih"), FieldType::Date)};
        // The key has two fields, Sube first, so a seek may give the branch alone or the branch
        // and the number. The second index, on the name, gives the same rows another order for the
        // tests that switch with setIndex.
        t.indexes = {{QStringLiteral("PrimaryKey"),
                      {QStringLiteral("Sube"), QStringLiteral("OgrNo")},
                      true,
                      true,
                      false},
                     {QStringLiteral("indAdi"), {QStringLiteral("Adi")}, false, false, false}};
        db.createTable(t);
        // Inserted out of key order; the table recordset walks them in primary-key order.
        const struct {
            const char* sube;
            int no;
            const char16_t* ad;
        } rows[] = {{"B", 7, u"Zeynep"}, {"A", 100, u"ışık"}, {"A", 5, u"Çağla"},
                    {"A", 12, u"İlker"}, {"B", 3, u"Ömer"},   {"a", 40, u"Cem"}};
        // The other columns follow from the number. For 5: Tutar is 7.5, Aktif is true as 5 is
        // odd, and Tarih is 6 January 2024 (5 % 28 + 1). For 40: 60.0, false and 13 January. The
        // branch of 40 is a small "a", which must still sort and match with "A".
        for (const auto& r : rows)
            db.execute(QStringLiteral("INSERT INTO ogrencibilgisi (Sube, OgrNo, Adi, Tutar, Aktif, "
                                      "Tarih) VALUES (?, ?, ?, ?, ?, ?)"),
                       {QString::fromLatin1(r.sube), padded(r.no), QString::fromUtf16(r.ad),
                        r.no * 1.5, r.no % 2 == 1, QDate(2024, 1, r.no % 28 + 1)});
    }

    // Collects the names in the current order of the recordset and leaves it at eof, so a caller
    // must move before it reads a field again.
    QStringList names(Recordset& rs)
    {
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.field(QStringLiteral("Adi")).toString();
        return out;
    }

    // GoogleTest makes a new fixture object for each test, so each starts with its own database in
    // memory and the rows one test changes are not seen by the next.
    Database db = Database::memory();
};

} // namespace

// In key order the rows are A 5, A 12, a 40, A 100, B 3, B 7, at positions 0 to 5. The positions
// used below and in the other table tests come from this order.
TEST_F(RecordsetTest, TableWalksInPrimaryKeyOrderAndReadsTypes)
{
    Recordset rs = db.openRecordset(QStringLiteral("ogrencibilgisi"), RecordsetType::Table);
    EXPECT_EQ(rs.recordCount(), 6); // without moving to the last record
    EXPECT_TRUE(rs.isUpdatable());
    EXPECT_EQ(names(rs), (QStringList{QStringLiteral("Çağla"), QStringLiteral("İlker"),
                                      QStringLiteral("Cem"), QStringLiteral("ışık"),
                                      QStringLiteral("Ömer"), QStringLiteral("Zeynep")}));
    rs.moveFirst();
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.absolutePosition(), 0);
    // Field names are found without regard to case, and the key comes back with its leading
    // spaces.
    EXPECT_EQ(rs.field(QStringLiteral("ogrno")), QVariant(padded(5)));
    EXPECT_EQ(rs.field(QStringLiteral("TUTAR")), QVariant(7.5));
    EXPECT_EQ(rs.field(QStringLiteral("Aktif")), QVariant(true));
    // The date was stored from a QDate but is read as a QDateTime at midnight, so code that wants
    // the day alone has to take date() from it.
    EXPECT_EQ(rs.field(QStringLiteral("Tarih")),
              QVariant(QDateTime(QDate(2024, 1, 6), QTime(0, 0))));
    // Field numbers start at 0 in the order of the table definition: Sube 0, OgrNo 1, Adi 2, Tutar
    // 3.
    EXPECT_EQ(rs.field(3), rs.field(QStringLiteral("Tutar")));
    EXPECT_EQ(rs.fieldNames().size(), 6);
    EXPECT_THROW(rs.field(QStringLiteral("Yok")), Error);
    // One step before the first record is allowed and sets bof, but there is no current record
    // there, so reading a field throws.
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_THROW(rs.field(QStringLiteral("Adi")), Error);
    rs.moveLast();
    EXPECT_EQ(rs.absolutePosition(), 5);
    // Stepping off the last record is allowed once and gives eof; a further step from eof is an
    // error. A loop must therefore test eof before each moveNext.
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.moveNext(), Error);

    // Both changes go past the open recordset. Cem, third in key order, loses its name, and the
    // new row in branch C sorts after all the others, so two steps from the first record still
    // reach the row of 40.
    db.execute(QStringLiteral("UPDATE ogrencibilgisi SET Adi = NULL WHERE Adi = 'Cem'"));
    db.execute(QStringLiteral("INSERT INTO ogrencibilgisi (Sube, OgrNo) VALUES ('C', '1')"));
    EXPECT_EQ(rs.recordCount(), 7); // a table recordset sees the table as it is
    rs.moveFirst();
    rs.moveNext();
    rs.moveNext();
    EXPECT_TRUE(rs.field(QStringLiteral("Adi")).isNull());

    // The condition 0 holds for no row. An empty set is at bof and eof together, which is how a
    // caller can tell it from a set that has merely been walked to one end.
    Recordset empty = db.openRecordset(QStringLiteral("SELECT * FROM ogrencibilgisi WHERE 0"));
    EXPECT_TRUE(empty.bof());
    EXPECT_TRUE(empty.eof());
    EXPECT_EQ(empty.recordCount(), 0);
}

TEST_F(RecordsetTest, SeekOnCompositeIndexWithPaddedKey)
{
    Recordset rs = db.openRecordset(QStringLiteral("ogrencibilgisi"), RecordsetType::Table);
    // The walk already follows the primary key, yet seek refuses until setIndex has named an
    // index.
    EXPECT_THROW(rs.seek(SeekOp::Equal, {QStringLiteral("A")}), Error); // no index chosen yet
    // The index name is matched without regard to case, and currentIndex gives back the spelling
    // of the definition.
    rs.setIndex(QStringLiteral("primarykey"));
    EXPECT_EQ(rs.currentIndex(), QStringLiteral("PrimaryKey"));
    struct Case {
        SeekOp op;
        QVariantList keys;
        const char16_t* found; // nullptr: no match
    };
    // Keys compare as stored, field by field. A 13 does not exist: GreaterOrEqual goes on to 40
    // (Cem) and LessOrEqual back to 12 (İlker). A bare "12" lacks the padding and matches nothing.
    // With the branch alone, Equal and GreaterOrEqual take the first record of the branch (B gives
    // 3, Ömer) and LessOrEqual takes the last (A gives 100, ışık). Less than A 5 and Greater than
    // B 7 run off the ends.
    const Case cases[] = {
        {SeekOp::Equal, {QStringLiteral("A"), padded(12)}, u"İlker"},
        {SeekOp::Equal, {QStringLiteral("a"), padded(12)}, u"İlker"},
        {SeekOp::Equal, {QStringLiteral("A"), padded(13)}, nullptr},
        {SeekOp::Equal, {QStringLiteral("A"), QStringLiteral("12")}, nullptr},
        {SeekOp::Equal, {QStringLiteral("B")}, u"Ömer"},
        {SeekOp::GreaterOrEqual, {QStringLiteral("A"), padded(13)}, u"Cem"},
        {SeekOp::GreaterOrEqual, {QStringLiteral("A"), padded(12)}, u"İlker"},
        {SeekOp::Greater, {QStringLiteral("A"), padded(12)}, u"Cem"},
        {SeekOp::Greater, {QStringLiteral("A"), padded(100)}, u"Ömer"},
        {SeekOp::Greater, {QStringLiteral("B"), padded(7)}, nullptr},
        {SeekOp::LessOrEqual, {QStringLiteral("A"), padded(13)}, u"İlker"},
        {SeekOp::LessOrEqual, {QStringLiteral("A"), padded(12)}, u"İlker"},
        {SeekOp::Less, {QStringLiteral("A"), padded(12)}, u"Çağla"},
        {SeekOp::Less, {QStringLiteral("A"), padded(5)}, nullptr},
        {SeekOp::LessOrEqual, {QStringLiteral("A")}, u"ışık"},
        {SeekOp::GreaterOrEqual, {QStringLiteral("b")}, u"Ömer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.op));
        // value(1) gives an invalid QVariant, printed as empty text, where a case has only one
        // key; at(1) would fail there.
        SCOPED_TRACE(qPrintable(c.keys.value(0).toString() + u'|' + c.keys.value(1).toString()));
        EXPECT_EQ(rs.seek(c.op, c.keys), c.found != nullptr);
        EXPECT_EQ(rs.noMatch(), c.found == nullptr);
        if (c.found) {
            EXPECT_EQ(rs.field(QStringLiteral("Adi")).toString(), QString::fromUtf16(c.found));
        } else {
            // A failed seek loses the current record, unlike a failed find, which stays where it
            // was (see FindWalksInSetOrder).
            EXPECT_TRUE(rs.eof());
        }
    }
    // After a seek the walk goes on in index order from the record found.
    ASSERT_TRUE(rs.seek(SeekOp::Equal, {QStringLiteral("A"), padded(12)}));
    EXPECT_EQ(rs.absolutePosition(), 1);
    rs.moveNext();
    EXPECT_EQ(rs.field(QStringLiteral("Adi")).toString(), QStringLiteral("Cem"));

    rs.setIndex(QStringLiteral("indAdi"));
    ASSERT_TRUE(rs.seek(SeekOp::Equal, {QStringLiteral("ILKER")}) == false);
    ASSERT_TRUE(rs.seek(SeekOp::Equal, {QStringLiteral("ilker")}));
    ASSERT_TRUE(rs.seek(SeekOp::Equal, {QStringLiteral("IŞIK")}));
    EXPECT_EQ(rs.field(QStringLiteral("OgrNo")).toString(), padded(100));
    // The walk now follows the chosen index: ç comes after c, and ı before i, as in the Turkish
    // alphabet.
    EXPECT_EQ(names(rs), (QStringList{QStringLiteral("Cem"), QStringLiteral("Çağla"),
                                      QStringLiteral("ışık"), QStringLiteral("İlker"),
                                      QStringLiteral("Ömer"), QStringLiteral("Zeynep")}));
    EXPECT_THROW(rs.setIndex(QStringLiteral("yok")), Error);
}

// A bookmark must survive inserts and a change of index, so it has to stand for the record and not
// for a place in the walk.
TEST_F(RecordsetTest, BookmarksReturnToTheSameRecord)
{
    Recordset rs = db.openRecordset(QStringLiteral("ogrencibilgisi"), RecordsetType::Table);
    rs.moveFirst();
    rs.moveNext();
    rs.moveNext();
    // The mark is on the third record, Cem (branch a, number 40), at position 2.
    const auto mark = rs.bookmark();
    const QString name = rs.field(QStringLiteral("Adi")).toString();
    rs.moveLast();
    rs.addNew();
    rs.setField(QStringLiteral("Sube"), QStringLiteral("A"));
    // A 1 sorts ahead of all the other keys, so the insert shifts the key order in front of the
    // marked record.
    rs.setField(QStringLiteral("OgrNo"), padded(1));
    rs.update();
    rs.setBookmark(mark);
    EXPECT_EQ(rs.field(QStringLiteral("Adi")).toString(), name);
    // The position is still the one from before the insert, although Cem is now fourth in key
    // order. It should not be used as a fresh count of the records ahead.
    EXPECT_EQ(rs.absolutePosition(), 2);
    // The mark was taken under the primary key and is used under the name index, where Cem has
    // another place.
    rs.setIndex(QStringLiteral("indAdi"));
    rs.setBookmark(mark);
    EXPECT_EQ(rs.field(QStringLiteral("Adi")).toString(), name);

    Recordset snap = db.openRecordset(QStringLiteral("SELECT Adi FROM ogrencibilgisi ORDER BY Adi"),
                                      RecordsetType::Snapshot);
    snap.moveLast();
    const auto last = snap.bookmark();
    snap.moveFirst();
    snap.setBookmark(last);
    EXPECT_EQ(snap.field(QStringLiteral("Adi")).toString(), QStringLiteral("Zeynep"));
}

TEST_F(RecordsetTest, AddNewEditRemoveKeepTheOldSemantics)
{
    Recordset rs = db.openRecordset(QStringLiteral("ogrencibilgisi"), RecordsetType::Table);
    rs.moveFirst();
    rs.moveNext(); // İlker
    // From here to update or cancelUpdate, field reads the buffer of the new record and not İlker,
    // on which the recordset still stands.
    rs.addNew();
    EXPECT_THROW(rs.field(QStringLiteral("Adi")), Error); // nothing set yet on the new record
    rs.setField(QStringLiteral("sube"), QStringLiteral("C"));
    rs.setField(QStringLiteral("OgrNo"), padded(9));
    rs.setField(QStringLiteral("Adi"), QStringLiteral("Ahmet'in Yeri"));
    rs.setField(QStringLiteral("Tutar"), 767.277);
    // A number given to a Boolean field counts as true when it is not zero; the 5 is read back as
    // true below.
    rs.setField(QStringLiteral("Aktif"), 5);
    rs.setField(QStringLiteral("Tarih"), QDate(2024, 2, 29));
    EXPECT_EQ(rs.field(QStringLiteral("Adi")).toString(), QStringLiteral("Ahmet'in Yeri"));
    rs.update();
    EXPECT_EQ(rs.field(QStringLiteral("Adi")).toString(),
              QStringLiteral("İlker")); // still where it was
    EXPECT_EQ(rs.recordCount(), 7);
    // Since update returns to the record that was current before addNew, lastModified is the way
    // to reach the one just added.
    rs.setBookmark(rs.lastModified());
    EXPECT_EQ(rs.field(QStringLiteral("Tutar")).toDouble(), 767.277);
    EXPECT_EQ(rs.field(QStringLiteral("Aktif")), QVariant(true));
    EXPECT_EQ(rs.field(QStringLiteral("Tarih")).toDateTime().date(), QDate(2024, 2, 29));
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT Adi FROM ogrencibilgisi WHERE Sube = 'C'")).toString(),
        QStringLiteral("Ahmet'in Yeri"));

    // Edit writes through; moving away from a pending edit drops it.
    rs.moveFirst();
    // This edit is on Çağla, and moveNext discards it without an error. The second edit is
    // therefore on İlker, which becomes Çağrı.
    rs.edit();
    rs.setField(QStringLiteral("Adi"), QStringLiteral("Çağrı"));
    rs.moveNext();
    // The name column compares without regard to case, so 'ÇAĞRI' would find Çağrı if it had been
    // written. The same query gives 1 after the real update, which shows that the 0 is not a
    // matter of spelling.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ogrencibilgisi WHERE Adi = 'ÇAĞRI'"))
                  .toInt(),
              0);
    rs.edit();
    rs.setField(QStringLiteral("Adi"), QStringLiteral("Çağrı"));
    rs.update();
    EXPECT_EQ(rs.field(QStringLiteral("Adi")).toString(), QStringLiteral("Çağrı"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ogrencibilgisi WHERE Adi = 'ÇAĞRI'"))
                  .toInt(),
              1);

    // After remove there is no current record until a move; the next move lands on the follower.
    const QString follower = [&] {
        // The look ahead must step back again, otherwise remove would delete the follower (Cem)
        // instead of Çağrı.
        rs.moveNext();
        const QString n = rs.field(QStringLiteral("Adi")).toString();
        rs.movePrevious();
        return n;
    }();
    rs.remove();
    EXPECT_THROW(rs.field(QStringLiteral("Adi")), Error);
    EXPECT_THROW(rs.edit(), Error);
    // Seven records after the addNew above, less the removed one.
    EXPECT_EQ(rs.recordCount(), 6);
    // The gap left by remove counts as the place before the follower, so one moveNext lands on Cem
    // and does not skip it. A loop that deletes can thus call moveNext after each record, deleted
    // or not.
    rs.moveNext();
    EXPECT_EQ(rs.field(QStringLiteral("Adi")).toString(), follower);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ogrencibilgisi WHERE Adi = 'Çağrı'"))
                  .toInt(),
              0);

    EXPECT_THROW(rs.setField(QStringLiteral("Adi"), QStringLiteral("x")), Error); // not editing
    EXPECT_THROW(rs.update(), Error);
    rs.addNew();
    // A value that cannot be converted to the type of its field is refused by setField itself.
    // Length, required and duplicate-key errors come later, from update.
    EXPECT_THROW(rs.setField(QStringLiteral("Tutar"), QStringLiteral("abc")), Error);
    // Cancelling an addNew brings back the record that was current before it.
    rs.cancelUpdate();
    EXPECT_EQ(rs.field(QStringLiteral("Adi")).toString(), follower);
}

TEST_F(RecordsetTest, FailedUpdateChangesNothing)
{
    // The order by _rowid_ makes the two readings comparable row by row, so the later check covers
    // the values of the whole table and not just its row count.
    const auto before = db.rows(QStringLiteral("SELECT * FROM ogrencibilgisi ORDER BY _rowid_"));
    Recordset rs = db.openRecordset(QStringLiteral("ogrencibilgisi"), RecordsetType::Table);
    struct Case {
        const char* name;
        bool adding;
        QString field;
        QVariant value;
        ErrorKind kind;
    };
    // The edits start from the first record, A 5. The long name has 29 characters for a field of
    // 20 and the long number 11 for a field of 10. Changing 5 to 12 collides with İlker, and
    // adding A 5 collides with Çağla.
    const Case cases[] = {
        {"edit too long", false, QStringLiteral("Adi"),
         QStringLiteral("yirmi karakterden uzun bir ad"), ErrorKind::TooLong},
        {"edit duplicate key", false, QStringLiteral("OgrNo"), padded(12), ErrorKind::DuplicateKey},
        {"edit required", false, QStringLiteral("OgrNo"), QVariant(), ErrorKind::Required},
        {"add duplicate key", true, QStringLiteral("OgrNo"), padded(5), ErrorKind::DuplicateKey},
        {"add too long", true, QStringLiteral("OgrNo"), QStringLiteral("12345678901"),
         ErrorKind::TooLong},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rs.moveFirst();
        if (c.adding) {
            rs.addNew();
            rs.setField(QStringLiteral("Sube"), QStringLiteral("A"));
        } else {
            rs.edit();
        }
        // The value is accepted here even when it breaks a rule of the table; the check under test
        // happens in update.
        rs.setField(c.field, c.value);
        try {
            rs.update();
            ADD_FAILURE() << "update succeeded";
        } catch (const Error& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_FALSE(e.message().isEmpty());
        }
        EXPECT_EQ(rs.field(c.field), c.value); // the buffer stays for the caller to correct
        // The failed update leaves the edit or addNew pending. It is dropped here so that the
        // checks below and the next case start from a recordset that is not editing.
        rs.cancelUpdate();
        EXPECT_EQ(db.rows(QStringLiteral("SELECT * FROM ogrencibilgisi ORDER BY _rowid_")), before);
        EXPECT_EQ(rs.recordCount(), 6);
    }
}

// A dynaset over one table writes back to that table, also through column aliases. A query whose
// rows do not stand for single records of one table can be read but not changed.
TEST_F(RecordsetTest, DynasetWritesThroughAndJoinsAreReadOnly)
{
    // The parameter "A" also takes in the row stored under "a", hence four records: 40, 5, 100 and
    // 12 in name order.
    Recordset dyn = db.openRecordset(
        QStringLiteral("SELECT OgrNo, Adi AS Ad FROM ogrencibilgisi WHERE Sube = ? ORDER BY Adi"),
        RecordsetType::Dynaset, {QStringLiteral("A")});
    ASSERT_TRUE(dyn.isUpdatable());
    EXPECT_EQ(dyn.recordCount(), 4);
    EXPECT_EQ(dyn.fieldNames(), (QStringList{QStringLiteral("OgrNo"), QStringLiteral("Ad")}));
    EXPECT_EQ(dyn.field(QStringLiteral("ad")).toString(), QStringLiteral("Cem"));
    dyn.edit();
    // Ad is the name in the result; the write has to reach the column Adi, which the query below
    // reads directly.
    dyn.setField(QStringLiteral("Ad"), QStringLiteral("Cemil"));
    dyn.update();
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT Adi FROM ogrencibilgisi WHERE OgrNo = ?"), {padded(40)})
            .toString(),
        QStringLiteral("Cemil"));
    // No Sube is given, so the new row would not meet the WHERE of the query. It still belongs to
    // the open set, and moveLast reaches it.
    dyn.addNew();
    dyn.setField(QStringLiteral("OgrNo"), padded(77));
    dyn.setField(QStringLiteral("Ad"), QStringLiteral("Yeni"));
    dyn.update();
    dyn.moveLast();
    EXPECT_EQ(dyn.field(QStringLiteral("Ad")).toString(), QStringLiteral("Yeni"));
    // The condition names result columns, here the alias Ad. LIKE follows the Turkish pairs too:
    // "iş%" misses ışık because i is not ı, while "IŞ%" matches it.
    EXPECT_TRUE(dyn.findFirst(QStringLiteral("Ad LIKE ?"), {QStringLiteral("iş%")}) == false);
    EXPECT_TRUE(dyn.findFirst(QStringLiteral("Ad LIKE ?"), {QStringLiteral("IŞ%")}));
    EXPECT_EQ(dyn.field(QStringLiteral("OgrNo")).toString(), padded(100));

    Recordset byName = db.openRecordset(QStringLiteral("ogrencibilgisi"), RecordsetType::Dynaset);
    EXPECT_TRUE(byName.isUpdatable());

    // Kod has the TR collation so that the join below matches branch "a" with "A" and all four
    // pupils of that branch get a row.
    db.execute(QStringLiteral("CREATE TABLE sube (Kod VARCHAR(5) COLLATE TR, Ad VARCHAR(20))"));
    db.execute(QStringLiteral("INSERT INTO sube VALUES ('A', 'Bilişim'), ('B', 'Muhasebe')"));
    // Each query breaks the tie between a result row and a stored record in its own way: two
    // tables, a group of rows, rows merged by DISTINCT, or a computed column that has no field to
    // write to.
    const QString readOnlyQueries[] = {
        QStringLiteral("SELECT o.Adi, s.Ad FROM ogrencibilgisi o JOIN sube s ON s.Kod = o.Sube"),
        QStringLiteral("SELECT Sube, count(*) AS n FROM ogrencibilgisi GROUP BY Sube"),
        QStringLiteral("SELECT DISTINCT Sube FROM ogrencibilgisi"),
        QStringLiteral("SELECT Adi || '!' AS x FROM ogrencibilgisi"),
    };
    for (const QString& sql : readOnlyQueries) {
        SCOPED_TRACE(qPrintable(sql));
        Recordset rs = db.openRecordset(sql);
        EXPECT_FALSE(rs.isUpdatable());
        // The set has records, so the errors below come from its being read-only and not from a
        // missing current record.
        EXPECT_FALSE(rs.eof());
        EXPECT_THROW(rs.edit(), Error);
        EXPECT_THROW(rs.addNew(), Error);
        EXPECT_THROW(rs.remove(), Error);
    }
    Recordset join = db.openRecordset(readOnlyQueries[0]);
    // Ad is the branch name here. It is found as "BİLİŞİM" and as "bilişim", although the column
    // was declared without a collation.
    ASSERT_TRUE(join.findFirst(QStringLiteral("Ad = ?"), {QStringLiteral("BİLİŞİM")}));
    int found = 1;
    // findNext starts after the current record, so the count begins at 1 for the hit of findFirst.
    // Three more hits make the four pupils of branch A, and the failing fifth search ends the loop
    // and sets noMatch.
    while (join.findNext(QStringLiteral("Ad = ?"), {QStringLiteral("bilişim")}))
        ++found;
    EXPECT_EQ(found, 4);
    EXPECT_TRUE(join.noMatch());
}

TEST_F(RecordsetTest, SnapshotIsAReadOnlyCopy)
{
    Recordset snap = db.openRecordset(QStringLiteral("SELECT * FROM ogrencibilgisi ORDER BY Adi"),
                                      RecordsetType::Snapshot);
    EXPECT_FALSE(snap.isUpdatable());
    EXPECT_THROW(snap.edit(), Error);
    EXPECT_THROW(snap.addNew(), Error);
    // All names in the table change after the snapshot was opened; what it still shows must be its
    // own copy, starting with Cem (40: 60.0, even so false).
    db.execute(QStringLiteral("UPDATE ogrencibilgisi SET Adi = 'Değişti'"));
    EXPECT_EQ(snap.field(QStringLiteral("Adi")).toString(), QStringLiteral("Cem"));
    EXPECT_EQ(snap.field(QStringLiteral("Tutar")), QVariant(60.0));
    EXPECT_EQ(snap.field(QStringLiteral("Aktif")), QVariant(false));
    // The find also works on the copied values, for the table no longer holds an Ömer. In name
    // order Ömer comes after Cem, Çağla, ışık and İlker, so its position is 4.
    ASSERT_TRUE(
        snap.findFirst(QStringLiteral("Adi = ? AND Tutar > ?"), {QStringLiteral("ÖMER"), 1}));
    EXPECT_EQ(snap.field(QStringLiteral("OgrNo")).toString(), padded(3));
    EXPECT_EQ(snap.absolutePosition(), 4);
    // requery runs the query again, and only then do the changes appear. The names are all equal
    // by now, so the check does not depend on which record is current.
    snap.requery();
    EXPECT_EQ(snap.field(QStringLiteral("Adi")).toString(), QStringLiteral("Değişti"));
}

TEST_F(RecordsetTest, FindWalksInSetOrder)
{
    Recordset rs = db.openRecordset(QStringLiteral("ogrencibilgisi"), RecordsetType::Table);
    QStringList hits;
    // In key order the amounts are 7.5, 18, 60, 150, 4.5 and 10.5. Those above 10 give İlker, Cem,
    // ışık and Zeynep; findNext has to pass over Ömer (4.5) without stopping.
    for (bool ok = rs.findFirst(QStringLiteral("Tutar > ?"), {10}); ok;
         ok = rs.findNext(QStringLiteral("Tutar > ?"), {10}))
        hits << rs.field(QStringLiteral("Adi")).toString();
    EXPECT_EQ(hits, (QStringList{QStringLiteral("İlker"), QStringLiteral("Cem"),
                                 QStringLiteral("ışık"), QStringLiteral("Zeynep")}));
    EXPECT_TRUE(rs.noMatch());
    EXPECT_EQ(rs.field(QStringLiteral("Adi")).toString(),
              QStringLiteral("Zeynep")); // a failed find keeps the record
    EXPECT_FALSE(rs.findFirst(QStringLiteral("Adi = ?"), {QStringLiteral("Yok")}));
}

TEST_F(RecordsetTest, FieldsByNameIgnoreCaseAndTheFirstOfTwinsWins)
{
    // Enough columns that names share buckets; two names differ only in case, two are not
    // plain ASCII (one of them the Kelvin sign, which matches 'k' without regard to case).
    QStringList columns;
    // arg replaces both %1 marks, so 17 gives "17 AS Alan17": each column holds its own number,
    // and a lookup that lands on a wrong column shows in the value.
    for (int i = 0; i < 40; ++i)
        columns << QStringLiteral("%1 AS Alan%1").arg(i);
    // The order matters, because the first of two matching names wins: Ad before AD, and the
    // Kelvin sign before k. That is why even an exact "AD" gives "ilk" and an exact "k" gives
    // "kelvin".
    columns << QStringLiteral("'ilk' AS Ad") << QStringLiteral("'ikinci' AS AD")
            << QStringLiteral("'öğe' AS \"Öğrenci_Adı\"")
            << QStringLiteral("'kelvin' AS \"\u212A\"") << QStringLiteral("'ascii' AS k");
    Recordset rs = db.openRecordset(QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")),
                                    RecordsetType::Snapshot);
    // A null value means that there is no such field. "Öğrenci_Ad" is such a case: it is the
    // beginning of a real name, and a partial match must not count.
    const struct {
        const char16_t* name;
        const char* value;
    } cases[] = {{u"alan0", "0"},         {u"ALAN39", "39"},       {u"aLaN17", "17"},
                 {u"ad", "ilk"},          {u"AD", "ilk"},          {u"Öğrenci_Ad", nullptr},
                 {u"Öğrenci_Adı", "öğe"}, {u"ÖĞRENCi_ADı", "öğe"}, {u"K", "kelvin"},
                 {u"k", "kelvin"},        {u"\u212A", "kelvin"}};
    for (const auto& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        SCOPED_TRACE(name.toStdString());
        // hasField and field have to agree: where the first says no, the second throws.
        EXPECT_EQ(rs.hasField(name), c.value != nullptr);
        if (c.value)
            EXPECT_EQ(rs.field(name).toString(), QString::fromUtf8(c.value));
        else
            EXPECT_THROW(rs.field(name), Error);
    }
    // The numbered columns end at Alan39.
    EXPECT_FALSE(rs.hasField(QStringLiteral("Alan40")));
    EXPECT_THROW(rs.field(QStringLiteral("Alan40")), Error);
}

// A found record's fields are turned into values only when asked for: each must be the value the
// engine's rows give for that column, whatever its type or what is stored in it.
TEST(RecordsetFields, ASeekOrAWalkReadsEveryFieldAsTheRowsGiveIt)
{
    Database db = Database::memory();
    TableDef t;
    t.name = QStringLiteral("karisik");
    t.fields = {makeField(QStringLiteral("No"), FieldType::Text, 10),
                makeField(QStringLiteral("Ad"), FieldType::Text, 30),
                makeField(QStringLiteral("Aciklama"), FieldType::Memo),
                makeField(QStringLiteral("Bayt"), FieldType::Byte),
                makeField(QStringLiteral("Kisa"), FieldType::Integer),
                makeField(QStringLiteral("Uzun"), FieldType::Long),
                makeField(QStringLiteral("Para"), FieldType::Currency),
                makeField(QStringLiteral("Tek"), FieldType::Single),
                makeField(QStringLiteral("Cift"), FieldType::Double),
                makeField(QStringLiteral("Evet"), FieldType::Boolean),
                makeField(QStringLiteral("Gun"), FieldType::Date)};
    t.indexes = {{QStringLiteral("PrimaryKey"), {QStringLiteral("No")}, true, true, false}};
    db.createTable(t);
    // The rows go in by SQL and not through a recordset, so setField does not convert the values
    // first. 3000000000 is beyond a signed 32-bit integer and must not be cut on reading.
    db.execute(
        QStringLiteral("INSERT INTO karisik VALUES ('1', 'İŞÇİ Ağaçlı', 'Çok satırlı\nnot', 7, -3, "
                       "3000000000, 12.34567, 1.5, 2.25, 1, '2024-02-29')"));
    // Empty text here and NULL in the next row are different contents, and both must be read as
    // the rows give them.
    db.execute(QStringLiteral("INSERT INTO karisik (No, Ad, Aciklama) VALUES ('2', '', '')"));
    db.execute(QStringLiteral("INSERT INTO karisik (No) VALUES ('3')"));
    // What other programs leave: numbers as text in numeric columns, a number in a text column,
    // a date that is no date, bytes in a text column.
    db.execute(
        QStringLiteral("INSERT INTO karisik (No, Ad, Bayt, Para, Evet, Gun, Aciklama) VALUES "
                       "('4', 42, '12', ' 3,5 ', 'yes', '31.12.2024', x'00ff41')"));
    // A whole number written as a real, a number as text with an exponent, and a date that carries
    // a time.
    db.execute(QStringLiteral(
        "INSERT INTO karisik (No, Ad, Uzun, Cift, Gun) VALUES ('5', 2.5, 7.0, '1e3', "
        "'2024-01-02 10:20:30')"));

    // The expected values are what db.rows returns, so the test demands that the two ways of
    // reading agree and does not fix the values themselves. The order by No is also the key order
    // that the walk at the end relies on.
    const std::vector<QVariantList> satirlar =
        db.rows(QStringLiteral("SELECT * FROM karisik ORDER BY No"));
    ASSERT_EQ(satirlar.size(), 5u);
    Recordset rs = db.openRecordset(QStringLiteral("karisik"), RecordsetType::Table);
    rs.setIndex(QStringLiteral("PrimaryKey"));
    for (const QVariantList& satir : satirlar) {
        SCOPED_TRACE(satir.at(0).toString().toStdString());
        // The seek makes the record current without a walk, so its fields are read here for the
        // first time.
        ASSERT_TRUE(rs.seek(SeekOp::Equal, {satir.at(0)}));
        // Backwards, and each field twice: the order and the second reading change nothing.
        for (int i = rs.fieldCount() - 1; i >= 0; --i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rs.field(i), satir.at(i));
            // QVariant can call values of different numeric types equal, such as the integer 7 and
            // the double 7.0, so the type is compared as well.
            EXPECT_EQ(rs.field(i).typeId(), satir.at(i).typeId());
            EXPECT_EQ(rs.field(i), satir.at(i));
        }
    }
    int k = 0;
    // k moves on together with the recordset and picks the row to compare with, which works
    // because both are in the order of No.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext(), ++k)
        for (int i = 0; i < rs.fieldCount(); ++i)
            EXPECT_EQ(rs.field(i), satirlar.at(static_cast<size_t>(k)).at(i)) << k << ' ' << i;
    // Without this check a walk that stopped early would pass, having compared fewer rows.
    EXPECT_EQ(k, 5);
}
