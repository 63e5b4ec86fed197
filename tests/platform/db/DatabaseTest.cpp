// Opening and closing files, SQL with parameters, statements that fail as a whole,
// transactions, and how values of each type are stored and read back.
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/platform/db/ErrorOf.h"

#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <limits>

#include <stdexcept>

using namespace nuvri::db;
using nuvri::db::test::errorOf;

namespace {

// Leaves required and allowZeroLength at FieldDef's own defaults, so a field that needs other
// rules sets them afterwards, as studentTable() does for OgrNo. Size 0 is passed for the types
// that have no length here.
FieldDef makeField(const QString& name, FieldType type, int size = 0)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

// Compared with the thrown message as a whole, so its spelling has to match the library's text
// letter for letter, whatever it looks like.
const QString kFormatMessage = QStringLiteral(
    "Veri Tabanı Format Hatası. Lütffen 'Özel Servis Programları' ndan 'Dosya Bakım İşlemleri' ni "
    "seçiniz. Probleminiz çözülmezse en son yedeklerinizi geri alınız.");

// The limits set here are what many tests run into: OgrNo refuses Null, empty text and duplicates,
// and Adi holds at most 20 characters. Changing a size, a name or the key changes which error
// those tests get.
TableDef studentTable()
{
    TableDef t;
    t.name = QStringLiteral("ogrenci");
    FieldDef no = makeField(QStringLiteral("OgrNo"), FieldType::Text, 10);
    no.required = true;
    no.allowZeroLength = false;
    t.fields = {no,
                makeField(QStringLiteral("Adi"), FieldType::Text, 20),
                makeField(QStringLiteral("Tutar"), FieldType::Currency),
                makeField(QStringLiteral("Aktif"), FieldType::Boolean),
                makeField(QStringLiteral("Tarih"), FieldType::Date),
                makeField(QStringLiteral("Sayi"), FieldType::Long)};
    t.indexes = {{QStringLiteral("PrimaryKey"), {QStringLiteral("OgrNo")}, true, true, false}};
    return t;
}

// Each call makes a new database in memory, so no rows pass from one test to the next and nothing
// is left on disk.
Database studentDb()
{
    Database db = Database::memory();
    db.createTable(studentTable());
    return db;
}

// Takes the first value of each row as text. A Null comes out as an empty string, so a test that
// must tell the two apart selects quote(...) instead, as YesNoIsZeroOrOne does.
QStringList column(Database& db, const QString& sql)
{
    QStringList out;
    for (const QVariantList& r : db.rows(sql))
        out << r.value(0).toString();
    return out;
}

} // namespace

// The file exists and has content, so the failure has to come from its format and not from its
// absence. The missing file further down is the opposite case and must give another kind.
TEST(Database, NotADatabaseIsFormatCorrupt)
{
    nuvri::test::TempFolder dir;
    const QString path = dir.file(QStringLiteral("OG12024.MDB"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'J').prepend("\x00\x01\x00\x00Standard Jet DB"));
    f.close();
    const Error e = errorOf([&] { Database::open(path); });
    EXPECT_EQ(e.kind(), ErrorKind::FormatCorrupt);
    EXPECT_EQ(e.message(), kFormatMessage);
    EXPECT_EQ(e.primaryCode(), 26); // the engine's "not a database"

    // Without OpenMode::Create a missing path is an error; no empty database is made in its place.
    EXPECT_EQ(errorOf([&] { Database::open(dir.file(QStringLiteral("yok.mdb"))); }).kind(),
              ErrorKind::NotFound);
}

TEST(Database, ClosedFileIsOneFileAndCanBeRenamed)
{
    nuvri::test::TempFolder dir;
    const QString path = dir.file(QStringLiteral("Kurum.mdb"));
    {
        Database db = Database::open(path, OpenMode::Create);
        db.createTable(studentTable());
        db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES ('1')"));
        // Opened before the transaction and left open on purpose: close() has to end it too, or it
        // could keep the file in use.
        Recordset rs = db.openRecordset(QStringLiteral("ogrenci"), RecordsetType::Table);
        db.beginTransaction();
        db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES ('2')"));
        db.close(); // rolls the open transaction back and lets go of the file
        EXPECT_FALSE(db.isOpen());
        EXPECT_FALSE(rs.isOpen());
        EXPECT_THROW(rs.moveFirst(), Error);
        // A leftover journal beside the file would mean that the file alone is not the whole
        // database, and copying or renaming only the file could lose or damage data.
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-journal")));
        EXPECT_FALSE(QFile::exists(path + QStringLiteral("-wal")));
        const QString renamed = dir.file(QStringLiteral("Kurum_yedek.mdb"));
        // The db object is still alive at this point, so it is close() and not the destructor that
        // has to have let go of the file. On Windows a rename fails while a handle that does not
        // share deletion is open.
        ASSERT_TRUE(QFile::rename(path, renamed));
        Database again = Database::open(renamed);
        // Row '1' was committed by its own statement. Row '2' belonged to the transaction that
        // close() rolled back, so it must not appear under the new name either.
        EXPECT_EQ(column(again, QStringLiteral("SELECT OgrNo FROM ogrenci")),
                  QStringList{QStringLiteral("1")});
        // In delete mode SQLite removes the journal when a transaction ends. WAL mode would be
        // recorded in the file itself and would return with the next opening.
        EXPECT_EQ(again.scalar(QStringLiteral("PRAGMA journal_mode")).toString(),
                  QStringLiteral("delete"));
    }
}

TEST(Database, LockedFileGivesLocked)
{
    nuvri::test::TempFolder dir;
    const QString path = dir.file(QStringLiteral("a.mdb"));
    Database first = Database::open(path, OpenMode::Create);
    first.createTable(studentTable());
    Database second = Database::open(path);
    // SQLite allows one writer at a time. The insert inside this open transaction holds the write
    // lock until the rollback, so the write from the first connection is refused in between.
    second.beginTransaction();
    second.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES ('1')"));
    const Error e =
        errorOf([&] { first.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES ('2')")); });
    EXPECT_EQ(e.kind(), ErrorKind::Locked);
    EXPECT_TRUE(e.message().contains(QStringLiteral("kullanılıyor")));
    second.rollback();
    // The same statement that was refused now works, so a Locked error leaves the connection
    // usable and the caller can simply try again.
    EXPECT_NO_THROW(first.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES ('2')")));
}

TEST(Database, ParametersBindEveryKindOfValue)
{
    Database db = studentDb();
    // The apostrophe would end an SQL literal if the value were pasted into the statement; as a
    // parameter it needs no escaping.
    const QString name = QStringLiteral("Ahmet'in Yeri");
    db.execute(QStringLiteral(
                   "INSERT INTO ogrenci (OgrNo, Adi, Aktif, Tarih, Sayi) VALUES (?, ?, ?, ?, ?)"),
               {QStringLiteral("0042"), name, true, QDate(2024, 3, 5), 7});
    // Named parameters are filled by position in the list, in the order they appear in the SQL:
    // :no gets '43', :ad gets Null and :tarih gets the date and time.
    db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo, Adi, Tarih) VALUES (:no, :ad, :tarih)"),
               {QStringLiteral("43"), QVariant(), QDateTime(QDate(2024, 3, 6), QTime(14, 30, 5))});
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT OgrNo FROM ogrenci WHERE Adi = ?"), {name}).toString(),
        QStringLiteral("0042"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ogrenci WHERE Adi LIKE ?"),
                        {QStringLiteral("AHMET'IN%")})
                  .toInt(),
              0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ogrenci WHERE Adi LIKE ?"),
                        {QStringLiteral("ahmet'İN%")})
                  .toInt(),
              1);
    // An empty QVariant is stored as Null, not as empty text.
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT Adi FROM ogrenci WHERE OgrNo = '43'")).isNull());
    // Appending '' turns the column into a plain text expression, so the stored characters are
    // seen and not the QDateTime that reading the column itself gives. A QDate is kept without a
    // time part.
    EXPECT_EQ(column(db, QStringLiteral("SELECT Tarih || '' FROM ogrenci ORDER BY OgrNo")),
              (QStringList{QStringLiteral("2024-03-05"), QStringLiteral("2024-03-06 14:30:05")}));
    const auto rows =
        db.rows(QStringLiteral("SELECT Aktif, Tarih, Sayi, OgrNo FROM ogrenci ORDER BY OgrNo"));
    ASSERT_EQ(rows.size(), 2u);
    // Values come back by the type of their column, not by what was bound: Aktif as a bool, and
    // Tarih as a QDateTime at midnight even though a QDate went in.
    EXPECT_EQ(rows[0][0], QVariant(true));
    EXPECT_EQ(rows[0][1], QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
    EXPECT_EQ(rows[0][2], QVariant(7));
    // The number-like '0042' has to stay a string, or its leading zeros would be lost.
    EXPECT_EQ(rows[0][3].typeId(), QMetaType::QString);
    EXPECT_EQ(rows[1][1], QVariant(QDateTime(QDate(2024, 3, 6), QTime(14, 30, 5))));
    // One placeholder and no value: a count that does not fit is refused as Misuse and not filled
    // up with Null.
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("SELECT ?"), {}); }).kind(),
              ErrorKind::Misuse);
    EXPECT_EQ(errorOf([&] { db.execute(QStringLiteral("SELECT * FROM yok")); }).kind(),
              ErrorKind::NotFound);
}

// Numbers reach the engine as they are, whatever their kind: the widest and the signed edges
// kept exactly, a whole number as an integer and a fraction as a real.
TEST(Database, NumberParametersBindTheirExactValue)
{
    Database db = Database::memory();
    // Each row holds a value, the storage class the engine must report and the text it must make
    // of it. Squeezed into 32 signed bits, 4294967295 would turn into -1. The fractions -0.125 and
    // 2.5 are exact in binary, so widening the float changes nothing and the text stays short.
    const struct {
        QVariant deger;
        const char* tur;
        const char* metin;
    } durumlar[] = {
        {QVariant(std::numeric_limits<int>::min()), "integer", "-2147483648"},
        {QVariant(std::numeric_limits<uint>::max()), "integer", "4294967295"},
        {QVariant(std::numeric_limits<qlonglong>::min()), "integer", "-9223372036854775808"},
        {QVariant(std::numeric_limits<qlonglong>::max()), "integer", "9223372036854775807"},
        {QVariant(qulonglong(42)), "integer", "42"},
        {QVariant(short(-7)), "integer", "-7"},
        {QVariant(true), "integer", "1"},
        {QVariant(-0.125), "real", "-0.125"},
        {QVariant(2.5f), "real", "2.5"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin);
        // Both uses of ?1 share one bound value. The type and the text are worked out by the
        // engine, so a conversion on the way back into QVariant cannot hide a wrong binding.
        const auto satir =
            db.rows(QStringLiteral("SELECT typeof(?1), CAST(?1 AS TEXT)"), {d.deger});
        ASSERT_EQ(satir.size(), 1u);
        EXPECT_EQ(satir[0][0].toString().toStdString(), d.tur);
        EXPECT_EQ(satir[0][1].toString().toStdString(), d.metin);
    }
}

// Texts reach the engine as toUtf8() encodes each of them, whatever way the statement runs:
// a null text as an empty one, an unpaired surrogate replaced on its own (not joined with the
// next text's), texts longer than any buffer kept for them, ASCII and the first characters
// past it, and each value in its own place.
TEST(Database, TextParametersReachTheEngineAsTheirUtf8Bytes)
{
    Database db = Database::memory();
    // Columns without a type have no affinity, so the engine stores each value as it was bound and
    // typeof() shows the binding itself.
    db.execute(QStringLiteral("CREATE TABLE t (a, b, c, d)"));
    // Two halves of a surrogate pair. Placed at the end of one text and the start of the next,
    // they would become one valid character if the texts were encoded as a single run.
    const QChar yuksek(char16_t(0xD800));
    const QChar alcak(char16_t(0xDC00));
    // 11 characters repeated 600 times: 6600 UTF-16 units but 10200 bytes in UTF-8, so a size
    // reckoned from the character count would be too small.
    const QString uzun = QStringLiteral("Çağrı İşık ").repeated(600);
    // The pairs put short and long, null and empty, and ASCII and non-ASCII texts side by side,
    // because the point is what one text does to its neighbour. The one with a zero character in
    // the middle must not be cut there.
    const std::vector<std::pair<QString, QString>> ciftler{
        {QString(), QStringLiteral("x")},
        {QStringLiteral(""), QString()},
        {QStringLiteral("Şükrü İĞÜÖÇ ığüöç"), QStringLiteral("\U0001F600 gülen")},
        {QStringLiteral("a") + yuksek, alcak + QStringLiteral("b")},
        {alcak, yuksek},
        {QStringLiteral("sıfır") + QChar(u'\0') + QStringLiteral("sonra"), uzun},
        {uzun, uzun + QStringLiteral("ş")},
        {QStringLiteral("20240401 ~") + QChar(u'\x7f'), QStringLiteral("ab") + QChar(u'\x80')},
        {QStringLiteral("ş") + QStringLiteral("12345").repeated(300), QStringLiteral("12345")},
    };
    // Upper case because SQLite's hex() writes its digits that way. A null and an empty QString
    // both give an empty string here, which is why both are expected as empty text.
    const auto hex = [](const QString& t) {
        return QString::fromLatin1(t.toUtf8().toHex().toUpper());
    };
    for (const auto& [ilk, ikinci] : ciftler) {
        SCOPED_TRACE(ilk.left(20).toStdString());
        // Numbers stand between the texts, so a text bound one place off would show up in the
        // wrong column.
        const QVariantList degerler{7, ilk, 2.5, ikinci};
        const QString sec = QStringLiteral("SELECT ?1, hex(?2), typeof(?2), ?3, hex(?4)");
        const QVariantList beklenen{7, hex(ilk), QStringLiteral("text"), 2.5, hex(ikinci)};
        const auto rows = db.rows(sec, degerler);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0], beklenen);
        // Two texts next to each other and nothing else, read through scalar(); the '/' marks
        // where the first ends, so bytes moved from one to the other are noticed.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT hex(?1) || '/' || hex(?2)"), {ilk, ikinci}),
                  QVariant(hex(ilk) + u'/' + hex(ikinci)));
        std::vector<QVariantList> gorulen;
        // The same statement and values through eachRow(), which must bind them just as rows()
        // does.
        db.eachRow(sec, degerler, [&](const QVariantList& r) { gorulen.push_back(r); });
        EXPECT_EQ(gorulen, rows);
        // Emptied for each pair, so that the SELECT after the insert finds exactly one row.
        db.execute(QStringLiteral("DELETE FROM t"));
        db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?)"), degerler);
        EXPECT_EQ(db.rows(QStringLiteral("SELECT a, hex(b), typeof(b), c, hex(d) FROM t")),
                  (std::vector<QVariantList>{beklenen}));
    }
}

// A run refused for its count of values binds nothing, and no run leaves its texts bound to the
// statement the next run of the same SQL finds: a value left out reads as Null.
TEST(Database, TextParametersAreNeitherKeptNorHalfBound)
{
    Database db = Database::memory();
    const QString sec = QStringLiteral("SELECT ?1, ?2");
    const QString uzun = QStringLiteral("İşletme ").repeated(300);
    // The second round runs the same SQL after the first has used it both rightly and wrongly, so
    // anything left on a reused statement would show.
    for (int tur = 0; tur < 2; ++tur) {
        // One value for two placeholders here, three in the next line: too few and too many are
        // both Misuse, through each of the three ways of reading.
        EXPECT_EQ(errorOf([&] { db.rows(sec, {uzun}); }).kind(), ErrorKind::Misuse);
        EXPECT_EQ(errorOf([&] { db.scalar(sec, {uzun, uzun, uzun}); }).kind(), ErrorKind::Misuse);
        EXPECT_EQ(errorOf([&] { db.eachRow(sec, {uzun}, [](const QVariantList&) {}); }).kind(),
                  ErrorKind::Misuse);
        EXPECT_EQ(db.rows(sec, {uzun, QStringLiteral("b")}),
                  (std::vector<QVariantList>{{uzun, QStringLiteral("b")}}));
        // Null goes where the run before had the long text. If that binding were still in place,
        // the old text would come back here instead.
        const auto bos = db.rows(sec, {QVariant(), 3});
        ASSERT_EQ(bos.size(), 1u);
        EXPECT_TRUE(bos[0][0].isNull());
        EXPECT_EQ(bos[0][1], QVariant(3));
    }
}

// A text given as its UTF-8 bytes is stored as the same text a QString of it is, the empty one
// as empty text, not Null.
TEST(Database, Utf8TextParametersAreStoredAsTheirText)
{
    Database db = Database::memory();
    db.execute(QStringLiteral("CREATE TABLE t (a TEXT, b TEXT)"));
    const QString metin = QStringLiteral("Çağlar Işıkoğlu İğdeş \u00A0 — ✓");
    // The same text goes in once as bytes and once as a QString, so that a = b in the query below
    // lets the engine compare the two stored forms itself.
    db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?)"),
               {QVariant::fromValue(Utf8Text{metin.toUtf8()}), metin});
    // An empty byte array and a default-made Utf8Text are both tried, since a null QByteArray
    // could easily end up as Null in the database.
    db.execute(QStringLiteral("INSERT INTO t VALUES (?, ?)"),
               {QVariant::fromValue(Utf8Text{QByteArray("")}), QVariant::fromValue(Utf8Text{})});
    // The rowids of a new table start at 1, so 1 and 2 are the two inserts in their order.
    EXPECT_EQ(db.rows(QStringLiteral("SELECT a, typeof(a), a = b FROM t WHERE rowid = 1")),
              (std::vector<QVariantList>{{metin, QStringLiteral("text"), 1}}));
    EXPECT_EQ(db.rows(QStringLiteral("SELECT typeof(a), length(a), typeof(b) FROM t WHERE rowid = 2")),
              (std::vector<QVariantList>{{QStringLiteral("text"), 0, QStringLiteral("text")}}));
}

// A statement is found again by where its text lies: the same text asked again (a literal, a
// kept string, an equal string made anew) reuses it, and a string changed in place after its
// first use (same address, same length) is never taken for the text it held.
TEST(Database, APreparedStatementIsNeverFoundForAnotherText)
{
    Database db = Database::memory();
    db.execute(QStringLiteral("CREATE TABLE t (a INTEGER, b INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (1, 2)"));
    QString sql = QStringLiteral("SELECT a FROM t");
    // A QStringLiteral points to constant data, and the first write would move the string to a
    // buffer of its own. Detaching now does that before the first query, so the later writes can
    // change the text at the same address.
    sql.detach();
    EXPECT_EQ(db.scalar(sql), QVariant(1));
    // "SELECT " takes seven characters, so index 7 is the column name. Only this character
    // changes; a lookup by address and length alone would still run the query for a and give 1
    // instead of 2.
    sql[7] = u'b';
    EXPECT_EQ(db.scalar(sql), QVariant(2));
    sql[7] = u'a';
    EXPECT_EQ(db.scalar(sql), QVariant(1));
    // An equal text put together from pieces, with storage of its own, must give the same answer
    // as the kept string.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT ") + u'b' + QStringLiteral(" FROM t")), QVariant(2));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT b FROM t")), QVariant(2));
    // Texts of the same length one after another in one buffer, each used once.
    QString yeniden = QStringLiteral("SELECT a FROM t");
    for (const char16_t alan : {u'a', u'b', u'a', u'b'}) {
        yeniden[7] = alan;
        EXPECT_EQ(db.scalar(yeniden), QVariant(alan == u'a' ? 1 : 2));
    }
}

// A bound date or date and time is the text Qt's "yyyy-MM-dd" and "yyyy-MM-dd hh:mm:ss" make of
// it, the time left out at midnight, whatever the year.
TEST(Database, DatesBindAsTheirIsoText)
{
    Database db = Database::memory();
    // Joining with '' returns the bound text as the engine holds it, with no column type that
    // would turn it back into a date.
    const auto bagli = [&](const QVariant& v) {
        return db.scalar(QStringLiteral("SELECT ? || ''"), {v}).toString();
    };
    // Years below 1000 need leading zeros, years above 9999 have more than four digits and
    // negative ones carry a sign. QDate has no year 0, so -1 comes right before 1.
    for (const QDate& d :
         {QDate(1, 1, 1), QDate(9, 12, 31), QDate(99, 2, 3), QDate(999, 10, 10), QDate(1000, 1, 1),
          QDate(1899, 12, 30), QDate(2024, 2, 29), QDate(9999, 12, 31), QDate(10000, 1, 1),
          QDate(123456, 7, 8), QDate(-44, 3, 15), QDate(-1, 1, 1)}) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(bagli(d), d.toString(QStringLiteral("yyyy-MM-dd")));
        // One millisecond past midnight is not midnight: its time is written, as 00:00:00.
        // Milliseconds are dropped and not rounded, so 13:45:10.999 ends in :10.
        for (const QTime& t : {QTime(0, 0), QTime(0, 0, 0, 1), QTime(0, 0, 1), QTime(9, 5, 7),
                               QTime(13, 45, 10, 999), QTime(23, 59, 59)}) {
            const QDateTime dt(d, t);
            const QString beklenen = t == QTime(0, 0)
                                         ? d.toString(QStringLiteral("yyyy-MM-dd"))
                                         : dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
            EXPECT_EQ(bagli(dt), beklenen) << t.toString(Qt::ISODateWithMs).toStdString();
            // A UTC value gives the same text as a local one: the clock reading is written as it
            // stands, without conversion or a zone mark.
            EXPECT_EQ(bagli(QDateTime(d, t, Qt::UTC)), beklenen);
        }
    }
    // An invalid date or date and time is bound as Null, not as empty text.
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT ?"), {QDate()}).isNull());
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT ?"), {QDateTime()}).isNull());
}

// Each failing statement touches several rows and must leave all of them as they were.
TEST(Database, FailingStatementChangesNothing)
{
    struct Case {
        const char* name;
        QString sql;
        ErrorKind kind;
        QString inMessage;
    };
    // Most cases are built so that rows before '3' pass and the failure comes midway. In the
    // update to 'X', row '2' takes the new key first and row '3' then collides with it. The long
    // update turns "Ad 1" into 24 characters where 20 are allowed.
    const Case cases[] = {
        {"insert-select too long",
         QStringLiteral(
             "INSERT INTO ogrenci (OgrNo, Adi) SELECT 'y' || OgrNo, CASE WHEN OgrNo = '3' "
             "THEN 'çok çok çok uzun bir ad soyad' ELSE Adi END FROM ogrenci"),
         ErrorKind::TooLong, QStringLiteral("'Adi'")},
        {"update too long",
         QStringLiteral("UPDATE ogrenci SET Adi = Adi || ' ekli ekli ekli ekli'"),
         ErrorKind::TooLong, QStringLiteral("en fazla 20")},
        {"update duplicate key", QStringLiteral("UPDATE ogrenci SET OgrNo = 'X' WHERE OgrNo > '1'"),
         ErrorKind::DuplicateKey, QStringLiteral("OgrNo")},
        {"insert-select duplicate key",
         QStringLiteral("INSERT INTO ogrenci (OgrNo) SELECT CASE WHEN OgrNo = '3' THEN '1' ELSE "
                        "'n' || OgrNo END "
                        "FROM ogrenci"),
         ErrorKind::DuplicateKey, QStringLiteral("ogrenci")},
        {"required",
         QStringLiteral(
             "UPDATE ogrenci SET OgrNo = CASE WHEN OgrNo = '3' THEN NULL ELSE OgrNo || 'a' END"),
         ErrorKind::Required, QStringLiteral("'OgrNo' alanı boş")},
        {"empty text",
         QStringLiteral(
             "UPDATE ogrenci SET OgrNo = CASE WHEN OgrNo = '3' THEN '' ELSE OgrNo || 'a' END"),
         ErrorKind::Required, QStringLiteral("boş metin")},
    };
    // Outside a transaction the statement must undo itself; inside one it must do so without
    // ending the caller's transaction.
    for (bool inTransaction : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inTransaction ? " in transaction" : ""));
            Database db = studentDb();
            for (int i = 1; i <= 4; ++i)
                db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo, Adi) VALUES (?, ?)"),
                           {QString::number(i), QStringLiteral("Ad %1").arg(i)});
            // Ordered by _rowid_ because the statements change OgrNo and Adi; the comparison must
            // not depend on a column under test.
            const auto before = db.rows(QStringLiteral("SELECT * FROM ogrenci ORDER BY _rowid_"));
            if (inTransaction)
                db.beginTransaction();
            const Error e = errorOf([&] { db.execute(c.sql); });
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_TRUE(e.message().contains(c.inMessage)) << e.message().toStdString();
            // Errors from the table's rules still carry a code of the engine, and 0 would mean
            // success.
            EXPECT_NE(e.primaryCode(), 0);
            if (inTransaction) {
                // The transaction is still open after the error. Committing it makes any half-done
                // rows permanent, so the comparison below would find them.
                EXPECT_EQ(db.transactionDepth(), 1);
                db.commit();
            }
            EXPECT_EQ(db.rows(QStringLiteral("SELECT * FROM ogrenci ORDER BY _rowid_")), before);
        }
    }
}

TEST(Database, WithoutFailOnErrorRowsThatFailAreSkipped)
{
    Database db = studentDb();
    db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES ('2')"));
    db.execute(QStringLiteral("CREATE TABLE kaynak (no TEXT)"));
    db.executeScript(
        QStringLiteral("INSERT INTO kaynak VALUES ('1'); INSERT INTO kaynak VALUES ('2'); "
                       "INSERT INTO kaynak VALUES ('3');"));
    // The last argument turns failing on errors off. Of '1', '2' and '3' the key '2' is already
    // there, so two rows go in and the returned count is 2, not the 3 that were read.
    EXPECT_EQ(
        db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) SELECT no FROM kaynak"), {}, false),
        2);
    EXPECT_EQ(column(db, QStringLiteral("SELECT OgrNo FROM ogrenci ORDER BY OgrNo")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    // Skipping applies to rows only. A statement that cannot run at all, here for want of its
    // table, still throws.
    EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO yok VALUES (1)"), {}, false), Error);
}

TEST(Database, ScriptIsAllOrNothing)
{
    // The first INSERT is valid and has run by the time the second repeats its key, so a count of
    // 0 shows that the whole script was undone.
    Database db = studentDb();
    EXPECT_THROW(db.executeScript(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES ('1');\n"
                                                 "INSERT INTO ogrenci (OgrNo) VALUES ('1');")),
                 Error);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ogrenci")).toInt(), 0);
}

// Savepoints as deep as a run nests them, each released or undone on its own, the same depth
// reached again and again.
TEST(Database, DeepSavepointsEachKeepOrUndoTheirOwnWork)
{
    Database db = studentDb();
    const auto add = [&](int no) {
        db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES (?)"), {QString::number(no)});
    };
    // Round 0 commits all three levels and keeps 1, 2 and 3. Round 1 leaves out the innermost
    // commit and keeps 11 and 12. Round 2 commits the innermost but not the middle one, which
    // takes 23 away together with 22 and keeps only 21.
    for (int tur = 0; tur < 3; ++tur) {
        Transaction dis(db);
        add(tur * 10 + 1);
        {
            Transaction orta(db);
            add(tur * 10 + 2);
            {
                Transaction ic(db);
                add(tur * 10 + 3);
                EXPECT_EQ(db.transactionDepth(), 3);
                if (tur != 1)
                    ic.commit();
            }
            if (tur != 2)
                orta.commit();
        }
        dis.commit();
    }
    EXPECT_EQ(db.transactionDepth(), 0);
    // Adding 0 makes the engine sort by number; as text, '11' would come before '2'.
    EXPECT_EQ(column(db, QStringLiteral("SELECT OgrNo FROM ogrenci ORDER BY OgrNo + 0")),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                           QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("21")}));
}

TEST(Database, TransactionsAndSavepoints)
{
    Database db = studentDb();
    auto count = [&] { return db.scalar(QStringLiteral("SELECT count(*) FROM ogrenci")).toInt(); };
    auto add = [&](const char* no) {
        db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES (?)"),
                   {QString::fromLatin1(no)});
    };

    db.beginTransaction();
    add("1");
    db.rollback();
    EXPECT_EQ(count(), 0);

    db.beginTransaction();
    add("1");
    // A begin inside an open transaction opens a nested level and is not an error; commit() and
    // rollback() then apply to the innermost one.
    db.beginTransaction();
    add("2");
    EXPECT_EQ(db.transactionDepth(), 2);
    db.rollback(); // only the inner level
    // Written after the inner rollback, so it belongs to the outer level and is kept by its
    // commit, while '2' is gone.
    add("3");
    db.commit();
    EXPECT_EQ(column(db, QStringLiteral("SELECT OgrNo FROM ogrenci ORDER BY OgrNo")),
              (QStringList{QStringLiteral("1"), QStringLiteral("3")}));

    // The inner commit only hands '5' over to the outer level. The exception destroys outer
    // without a commit, so '4' and '5' both go and the count stays at the two rows from before.
    try {
        Transaction outer(db);
        add("4");
        {
            Transaction inner(db);
            add("5");
            inner.commit();
        }
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(db.transactionDepth(), 0);
    EXPECT_EQ(count(), 2);

    {
        Transaction t(db);
        add("6");
        {
            Transaction inner(db); // not committed: only its own work is undone
            add("7");
        }
        t.commit();
    }
    EXPECT_EQ(column(db, QStringLiteral("SELECT OgrNo FROM ogrenci ORDER BY OgrNo")),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("6")}));
    // With no transaction open, commit() is reported as a mistake of the caller and does not pass
    // silently.
    EXPECT_EQ(errorOf([&] { db.commit(); }).kind(), ErrorKind::Misuse);
}

// Whatever is written inside a read transaction is on disk at once, exactly as without it.
TEST(Database, ReadTransactionLeavesEveryWriteCommittedAtOnce)
{
    nuvri::test::TempFolder dir;
    const QString path = dir.file(QStringLiteral("OG12024.MDB"));
    {
        Database db = Database::open(path, OpenMode::Create);
        db.createTable(studentTable());
    }
    // Two connections to one file: other sees only what db has committed, so seen() shows whether
    // a write has reached the file.
    Database db = Database::open(path);
    Database other = Database::open(path);
    auto seen = [&] {
        return column(other, QStringLiteral("SELECT OgrNo FROM ogrenci ORDER BY OgrNo"));
    };
    {
        ReadTransaction read(db);
        db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES ('1')"));
        EXPECT_EQ(seen(), QStringList{QStringLiteral("1")}) << "a single statement";
        {
            Transaction t(db);
            db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES ('2')"));
            t.commit();
        }
        EXPECT_EQ(seen(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}))
            << "a transaction";
        {
            // Rolled back by its destructor while the read transaction goes on. The writes after
            // it must still be committed at once, and 'x' must never show.
            Transaction t(db);
            db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES ('x')"));
        }
        Recordset rs = db.openRecordset(QStringLiteral("ogrenci"), RecordsetType::Table);
        rs.addNew();
        rs.setField(QStringLiteral("OgrNo"), QStringLiteral("3"));
        rs.update();
        EXPECT_EQ(seen(),
                  (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}))
            << "a recordset, after a rolled-back transaction";
        FieldDef f = makeField(QStringLiteral("Sinif"), FieldType::Text, 5);
        db.addField(QStringLiteral("ogrenci"), f);
        // A change of the table's structure has to be visible to the other connection at once too,
        // just like a row.
        EXPECT_TRUE(other.fieldExists(QStringLiteral("ogrenci"), QStringLiteral("Sinif")))
            << "a change of a table";
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ogrenci")).toInt(), 3);
    }
    // Once it has ended, other connections write again.
    other.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES ('4')"));
    // The open connection sees the row the other one has just written, so it is not left reading
    // an old state: three rows and '4'.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ogrenci")).toInt(), 4);
    EXPECT_EQ(db.transactionDepth(), 0);

    // Inside a transaction it changes nothing: the transaction decides.
    db.beginTransaction();
    {
        // Its end must not commit the outer transaction. The rollback below still takes '5' back,
        // and the count stays at 4.
        ReadTransaction read(db);
        db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo) VALUES ('5')"));
    }
    db.rollback();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ogrenci")).toInt(), 4);
}

TEST(Database, CurrencyRoundTripsExactly)
{
    // The last value has 16 significant digits. Doubles of that size lie about 0.00012 apart,
    // wider than the four decimals kept, so rounding has to land on the very same double. The
    // comparisons below are exact and allow no tolerance.
    const double values[] = {767.277, 5100.636, 0.0001, -12.3456,
                             20002.5, 333.375,  0.0,    922337203685.4775};
    Database db = studentDb();
    int i = 0;
    for (double v : values)
        db.execute(QStringLiteral("INSERT INTO ogrenci (OgrNo, Tutar) VALUES (?, ?)"),
                   {QString::number(++i), v});
    // Rows come in the order they were inserted, so one moveNext() for each value keeps the
    // recordset level with the array.
    Recordset rs = db.openRecordset(QStringLiteral("SELECT Tutar FROM ogrenci ORDER BY _rowid_"));
    i = 0;
    for (double v : values) {
        SCOPED_TRACE(v);
        // Each value is read in two ways, through scalar() by its key and through the recordset,
        // and both must give the same double.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT Tutar FROM ogrenci WHERE OgrNo = ?"),
                            {QString::number(++i)})
                      .toDouble(),
                  v);
        EXPECT_EQ(rs.field(QStringLiteral("Tutar")).toDouble(), v);
        rs.moveNext();
    }
    // Whatever SQL writes is kept to 4 decimals.
    db.execute(QStringLiteral("UPDATE ogrenci SET Tutar = 1.23456 WHERE OgrNo = '1'"));
    // The text is made by the engine with ten decimals, so it shows that 1.23456 was stored as
    // 1.2346 and not merely rounded when read.
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT printf('%.10f', Tutar) FROM ogrenci WHERE OgrNo = '1'"))
            .toString(),
        QStringLiteral("1.2346000000"));
}

TEST(Database, YesNoIsZeroOrOne)
{
    Database db = studentDb();
    // Anything but zero becomes 1, also -1, the usual True of Access. Null stays Null and is not
    // taken for No.
    db.execute(QStringLiteral(
        "INSERT INTO ogrenci (OgrNo, Aktif) VALUES ('1', 5), ('2', 0), ('3', -1), ('4', NULL)"));
    // quote() shows the stored value as an SQL literal, so a 5 left as it was, or a Null, cannot
    // pass for something else.
    EXPECT_EQ(column(db, QStringLiteral("SELECT quote(Aktif) FROM ogrenci ORDER BY OgrNo")),
              (QStringList{QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("1"),
                           QStringLiteral("NULL")}));
    db.execute(QStringLiteral("UPDATE ogrenci SET Aktif = 7 WHERE OgrNo = '2'"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Aktif FROM ogrenci WHERE OgrNo = '2'")),
              QVariant(true));
    // Rows '1', '2' and '3' now all hold 1. A query for Aktif = 1 finds them only because 5, 7 and
    // -1 were not stored as given.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ogrenci WHERE Aktif = 1")).toInt(), 3);
}

// The rows one at a time: the same values as rows(), a row kept by the caller stays as it was
// read, and what the caller throws ends the query and leaves the connection usable.
TEST(Database, EachRowGivesTheRowsOneAtATime)
{
    Database db = studentDb();
    for (int i = 1; i <= 3; ++i)
        db.execute(
            QStringLiteral(
                "INSERT INTO ogrenci (OgrNo, Adi, Aktif, Tarih, Sayi) VALUES (?, ?, ?, ?, ?)"),
            {QString::number(i), i == 2 ? QVariant() : QVariant(QStringLiteral("Şükrü %1").arg(i)),
             i % 2 == 1, QDate(2024, 3, i), i});
    const QString sql =
        QStringLiteral("SELECT OgrNo, Adi, Aktif, Tarih, Sayi FROM ogrenci ORDER BY OgrNo");
    std::vector<QVariantList> kept;
    // Copies each row while the query goes on. If the rows shared storage that the next step
    // overwrites, the comparison with rows() would fail.
    db.eachRow(sql, {}, [&](const QVariantList& row) { kept.push_back(row); });
    EXPECT_EQ(kept, db.rows(sql));
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_TRUE(kept[1][1].isNull());

    int seen = 0;
    EXPECT_THROW(db.eachRow(sql, {},
                            [&](const QVariantList&) {
                                // Thrown at the second of three rows: the exception reaches the
                                // caller unchanged and the third row is not delivered, so seen
                                // stays at 2.
                                if (++seen == 2)
                                    throw std::runtime_error("dur");
                            }),
                 std::runtime_error);
    EXPECT_EQ(seen, 2);
    // The same SQL is run again straight away, so the query that was broken off must not have left
    // its statement halfway through its rows.
    EXPECT_EQ(db.rows(sql).size(), 3u);
    EXPECT_EQ(errorOf([&] {
                  db.eachRow(QStringLiteral("SELECT * FROM yok"), {}, [](const QVariantList&) {});
              }).kind(),
              ErrorKind::NotFound);
}
