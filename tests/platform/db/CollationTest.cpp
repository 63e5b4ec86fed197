// Turkish order and matching: the compare function itself, and =, LIKE, ORDER BY and index
// order in SQL.
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TurkishCollation.h"

#include <gtest/gtest.h>

using namespace nuvri::db;

namespace {

// Checks one Turkish text order at each level where it is used: the compare function on UTF-8
// bytes and on UTF-16, then =, LIKE and ORDER BY in SQL, and seeking and walking a recordset. The
// levels are tested against each other as well as against fixed tables, because an index and a
// query that disagree would lose rows. The helpers build a one-column table in memory and reduce
// compare results to their sign. The number reading of Val is tested in the same way, as a
// function and in SQL.
FieldDef makeField(const QString& name, FieldType type, int size = 0)
{
    FieldDef f;
    f.name = name;
    f.type = type;
    f.size = size;
    return f;
}

// Only the sign of a compare result has a meaning, so results are reduced to -1, 0 or 1 before
// they are checked.
int sign(int v)
{
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// The byte form takes explicit lengths. The two arrays are kept in variables so that the pointers
// stay valid during the call.
int compareUtf8(const QString& a, const QString& b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    return compareTurkish(x.constData(), int(x.size()), y.constData(), int(y.size()));
}

// The text itself is the primary key, so two words that compare equal cannot both be stored.
Database wordTable()
{
    Database db = Database::memory();
    TableDef t;
    t.name = QStringLiteral("kelime");
    t.fields = {makeField(QStringLiteral("Ad"), FieldType::Text, 30)};
    t.indexes = {{QStringLiteral("PrimaryKey"), {QStringLiteral("Ad")}, true, true, false}};
    db.createTable(t);
    return db;
}

} // namespace

TEST(TurkishCollation, CompareTable)
{
    struct Case {
        const char16_t* a;
        const char16_t* b;
        int expected;
    };
    const Case cases[] = {
        {u"IŞIK", u"ışık", 0},    {u"ISIK", u"ışık", -1},   {u"İLİ", u"ili", 0},
        {u"ALİ", u"ali", 0},      {u"I", u"i", -1},         {u"ı", u"I", 0},
        {u"i", u"İ", 0},          {u"c", u"ç", -1},         {u"Ç", u"d", -1},
        {u"g", u"Ğ", -1},         {u"ğ", u"H", -1},         {u"h", u"ı", -1},
        {u"I", u"İ", -1},         {u"o", u"ö", -1},         {u"Ö", u"p", -1},
        {u"s", u"Ş", -1},         {u"ş", u"T", -1},         {u"u", u"ü", -1},
        {u"Ü", u"v", -1},         {u"çz", u"da", -1},       {u"9", u"a", -1},
        {u"-", u"A", -1},         {u"  12", u" 100", -1},   {u"ab", u"abc", -1},
        {u"", u"a", -1},          {u"Katip", u"Kâtip", -1}, {u"Kâtip", u"Katipz", -1},
        {u"Kâtip", u"Kbtip", -1}, {u"kâtip", u"KÂTİP", 0},  {u"élan", u"Elan", 1},
        {u"zeytin", u"Ömer", 1},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf16(c.a);
        const QString b = QString::fromUtf16(c.b);
        SCOPED_TRACE(qPrintable(a + QStringLiteral(" ? ") + b));
        EXPECT_EQ(sign(compareUtf8(a, b)), c.expected);
        // Swapping the texts must turn the sign around; sorting and index searches rely on it.
        EXPECT_EQ(sign(compareUtf8(b, a)), -c.expected);
        EXPECT_EQ(sign(compareTurkish(QStringView(a), QStringView(b))), c.expected);
    }
}

TEST(TurkishCollation, EqualityInSqlAndSeek)
{
    Database db = wordTable();
    for (const QString& w : {QStringLiteral("ışık"), QStringLiteral("ili"), QStringLiteral("Kâtip"),
                             QStringLiteral("ILIK")})
        db.execute(QStringLiteral("INSERT INTO kelime (Ad) VALUES (?)"), {w});
    struct Case {
        QString key;
        QString stored; // empty: no match
    };
    // Most keys differ from the stored word in case or in one letter. ILIK, for example, is found
    // by ılık but not by ilik, as a plain i belongs to İ.
    const Case cases[] = {
        {QStringLiteral("ISIK"), QString()},
        {QStringLiteral("IŞIK"), QStringLiteral("ışık")},
        {QStringLiteral("İLİ"), QStringLiteral("ili")},
        {QStringLiteral("ILI"), QString()},
        {QStringLiteral("ılık"), QStringLiteral("ILIK")},
        {QStringLiteral("ilik"), QString()},
        {QStringLiteral("KÂTİP"), QStringLiteral("Kâtip")},
        {QStringLiteral("Katip"), QString()},
    };
    Recordset rs = db.openRecordset(QStringLiteral("kelime"), RecordsetType::Table);
    rs.setIndex(QStringLiteral("PrimaryKey"));
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.key));
        // The SQL compare and the index seek below get the same key and must agree on whether it
        // exists.
        const QVariant found =
            db.scalar(QStringLiteral("SELECT Ad FROM kelime WHERE Ad = ?"), {c.key});
        EXPECT_EQ(found.isNull(), c.stored.isEmpty());
        if (!c.stored.isEmpty()) {
            // The word comes back as it was stored, not as the key was written.
            EXPECT_EQ(found.toString(), c.stored);
        }
        EXPECT_EQ(rs.seek(SeekOp::Equal, {c.key}), !c.stored.isEmpty());
        if (!c.stored.isEmpty()) {
            EXPECT_EQ(rs.field(QStringLiteral("ad")).toString(), c.stored);
        }
    }
    // A unique index holds ALİ and ali as one key, but Kâtip and Katip as two.
    EXPECT_THROW(db.execute(QStringLiteral("INSERT INTO kelime (Ad) VALUES ('IŞIK')")), Error);
    // The table holds Kâtip but not Katip; the accent makes them different keys.
    EXPECT_NO_THROW(db.execute(QStringLiteral("INSERT INTO kelime (Ad) VALUES ('Katip')")));
}

TEST(TurkishCollation, OrderByAndIndexOrder)
{
    // The expected order has capital and small letters mixed, so an order by character codes would
    // not pass.
    const QStringList expected = {QStringLiteral("1"), QStringLiteral("c"), QStringLiteral("Ç"),
                                  QStringLiteral("d"), QStringLiteral("g"), QStringLiteral("Ğ"),
                                  QStringLiteral("h"), QStringLiteral("ı"), QStringLiteral("İ"),
                                  QStringLiteral("o"), QStringLiteral("Ö"), QStringLiteral("p"),
                                  QStringLiteral("s"), QStringLiteral("Ş"), QStringLiteral("t"),
                                  QStringLiteral("u"), QStringLiteral("Ü"), QStringLiteral("v")};
    Database db = wordTable();
    // Inserted from last to first, so that rows returned in the order of insertion would fail.
    for (auto it = expected.crbegin(); it != expected.crend(); ++it)
        db.execute(QStringLiteral("INSERT INTO kelime (Ad) VALUES (?)"), {*it});
    QStringList ordered;
    for (const QVariantList& r : db.rows(QStringLiteral("SELECT Ad FROM kelime ORDER BY Ad")))
        ordered << r[0].toString();
    EXPECT_EQ(ordered, expected);

    QStringList walked;
    Recordset rs = db.openRecordset(QStringLiteral("kelime"), RecordsetType::Table);
    // No index is chosen here, and the walk must still follow the order of Ad.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        walked << rs.field(QStringLiteral("Ad")).toString();
    EXPECT_EQ(walked, expected);
}

// The byte compare skips the bytes two texts share; it must order every pair exactly as the compare
// of the same texts as UTF-16, which reads every character. Each pair is also tried after long
// shared beginnings, so that the skip stops at every kind of difference: inside a two-byte letter,
// at a case difference, at the end of one text. SQL orders the same way, with Null first.
TEST(TurkishCollation, ByteCompareAgreesWithCharacterCompare)
{
    // The list starts with the separator, so the first word is the empty text. Adjacent literals
    // are joined, which makes "a " and "b" at the line break one word, "a b".
    const QStringList words =
        QString::fromUtf8(
            "|0|09|1|10|100|2024|9a|a|A|ab|abc|Abc|ABD|ab |a "
            "b|a-b|a.b|c|C|ç|Ç|çz|d|g|ğ|Ğ|h|ı|I|i|İ|o|ö|Ö|s|ş|Ş|u|ü|Ü|z|"
            "ışık|IŞIK|ISIK|isik|İsim|ILIK|ılık|Kâtip|Katip|KÂTİP|kâtİp|élan|Elan|Ēlan|zeytin|Ömer|"
            "Öz|Çağla|Çağlar|ÇAĞLA|"
            "Ad0|Ad1|Ad10|Soyad0|Soyad1|10A|10B|11A|日本|Ωmega|ωmega|emoji😀|emoji😁|ﬁn|\t|€")
            .split(u'|');
    // No beginning, sixteen one-byte characters, a mix of one- and two-byte letters, and two-byte
    // letters only: the shared part thus ends at different places in the bytes.
    const QStringList beginnings = {QString(), QStringLiteral("0123456789abcdef"),
                                    QString::fromUtf8("Öğrenci Şubesi 12/A "),
                                    QString::fromUtf8("ÇĞİÖŞÜçğıöşü")};
    for (const QString& beginning : beginnings) {
        for (const QString& x : words) {
            // Both loops run over the full list, so each word also meets itself, and each pair is
            // tried in both orders.
            for (const QString& y : words) {
                const QString a = beginning + x;
                const QString b = beginning + y;
                SCOPED_TRACE(qPrintable(a + QStringLiteral(" ? ") + b));
                // The character compare is the reference. An ASSERT stops at the first wrong pair
                // instead of reporting thousands.
                ASSERT_EQ(sign(compareUtf8(a, b)),
                          sign(compareTurkish(QStringView(a), QStringView(b))));
            }
        }
    }

    // Bytes that are no UTF-8 are characters of their own; a shared beginning changes nothing.
    const QByteArrayList raw = {"\xC4",      "\xC4\xB1",
                                "\xC4\xB1z", "\xC4z",
                                "\xB1",      "\xB1\xB1",
                                "\xF0\x9F",  "\xF0\x9F\x98\x80",
                                "\xE2\x82",  "\xE2\x82\xAC",
                                "a\xC3",     "a\xC3\xA7",
                                "",          "a"};
    for (const QByteArray& beginning :
         {QByteArray("0123456789abcdef "), QByteArray("\xC3\x96zel ")}) {
        for (const QByteArray& x : raw) {
            for (const QByteArray& y : raw) {
                const QByteArray a = beginning + x;
                const QByteArray b = beginning + y;
                SCOPED_TRACE((x.toHex() + " ? " + y.toHex()).constData());
                // Such bytes have no exact UTF-16 form to compare with, so the same pair without
                // the beginning is the reference here.
                ASSERT_EQ(sign(compareTurkish(a.constData(), int(a.size()), b.constData(),
                                              int(b.size()))),
                          sign(compareTurkish(x.constData(), int(x.size()), y.constData(),
                                              int(y.size()))));
            }
        }
    }

    Database db = Database::memory();
    // The column names the collation TR itself, so a plain ORDER BY uses it.
    db.execute(QStringLiteral("CREATE TABLE t (Ad TEXT COLLATE TR)"));
    db.execute(QStringLiteral("INSERT INTO t VALUES (NULL)"));
    for (const QString& w : words)
        db.execute(QStringLiteral("INSERT INTO t VALUES (?)"), {w});
    const auto rows = db.rows(QStringLiteral("SELECT Ad FROM t ORDER BY Ad"));
    // One row more than there are words, for the Null.
    ASSERT_EQ(rows.size(), std::size_t(words.size() + 1));
    EXPECT_TRUE(rows.front()[0].isNull());
    // Row 0 is the Null, so the first pair compared is rows 1 and 2.
    for (std::size_t i = 2; i < rows.size(); ++i) {
        const QString a = rows[i - 1][0].toString();
        const QString b = rows[i][0].toString();
        // Equal neighbours are allowed: ışık and IŞIK are both in the list, and either may come
        // first.
        EXPECT_LE(compareTurkish(QStringView(a), QStringView(b)), 0)
            << qPrintable(a) << " " << qPrintable(b);
    }
}

TEST(TurkishCollation, Like)
{
    struct Case {
        const char16_t* text;
        const char16_t* pattern;
        bool matches;
    };
    // % stands for any run of characters, also an empty one, and _ for exactly one, so a_c fits
    // abc but not ab. Letters match as in the compare: Istanbul starts with ı and not with i, so
    // it fits ıs% but not is%. An accent counts, so kat% does not fit Kâtip. The pattern must
    // cover the whole text, and an empty one does not fit x.
    const Case cases[] = {
        {u"ışık", u"IŞ%", true},
        {u"İstanbul", u"is%", true},
        {u"Istanbul", u"is%", false},
        {u"Istanbul", u"ıs%", true},
        {u"ÇİĞDEM", u"%ğde%", true},
        {u"Kâtip", u"kat%", false},
        {u"Kâtip", u"KÂT%", true},
        {u"abc", u"a_c", true},
        {u"ab", u"a_c", false},
        {u"Ahmet'in Yeri", u"%'in%", true},
        {u"", u"%", true},
        {u"x", u"", false},
        {u"aXbXc", u"a%b%c", true},
        {u"aXbXd", u"a%b%c", false},
    };
    Database db = Database::memory();
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QString pattern = QString::fromUtf16(c.pattern);
        SCOPED_TRACE(qPrintable(text + QStringLiteral(" LIKE ") + pattern));
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT ? LIKE ?"), {text, pattern}).toInt(),
                  c.matches ? 1 : 0);
    }
    // The doubled backslash is one in SQL. With it the % is an ordinary character, so 50% fits and
    // 50x does not.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT '50%' LIKE '50\\%' ESCAPE '\\'")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT '50x' LIKE '50\\%' ESCAPE '\\'")).toInt(), 0);
    // The escaped _ fits the underscore, so LIKE holds and NOT LIKE gives 0.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT 'a_b' NOT LIKE 'a\\_b' ESCAPE '\\'")).toInt(), 0);
    // With Null on one side the answer is neither true nor false but Null.
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT NULL LIKE 'a'")).isNull());
}

TEST(TurkishCollation, Val)
{
    struct Case {
        QString text;
        double value;
    };
    // Reading stops at the first character that cannot belong to the number, and a text without
    // one gives 0. Spaces are passed over, so " 1 2 3" is 123. &H starts a hexadecimal number: 1F
    // is 16 + 15 = 31. The comma is no decimal sign, so "2,5" gives 2.
    const Case cases[] = {
        {QStringLiteral("12abc"), 12},   {QString(), 0},
        {QStringLiteral(" 1 2 3"), 123}, {QStringLiteral("-3.5x"), -3.5},
        {QStringLiteral("&H1F"), 31},    {QStringLiteral("abc"), 0},
        {QStringLiteral("1e3"), 1000},   {QStringLiteral("0042"), 42},
        {QStringLiteral("2,5"), 2},
    };
    Database db = Database::memory();
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.text));
        // The function and its SQL form must give the same number for each text.
        EXPECT_EQ(leadingNumber(c.text), c.value);
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT Val(?)"), {c.text}).toDouble(), c.value);
    }
    // Null stays Null, unlike an empty text, for which leadingNumber gives 0.
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT Val(NULL)")).isNull());
}
