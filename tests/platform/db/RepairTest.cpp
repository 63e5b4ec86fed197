#include "platform/db/Repair.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "tests/support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace nuvri::db;

namespace {

QByteArray icerik(const QString& yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(Repair, RebuildsADamagedFileFromItsReadableRows)
{
    nuvri::test::TempFolder dir;
    const QString yol = dir.file(QStringLiteral("bozuk.mdb"));
    {
        Database d = Database::open(yol, OpenMode::Create);
        d.execute(QStringLiteral("CREATE TABLE Sayac (Id INTEGER PRIMARY KEY AUTOINCREMENT, Ad TEXT)"));
        d.execute(QStringLiteral("CREATE INDEX Sayac_Ad ON Sayac(Ad)"));
        d.beginTransaction();
        for (int i = 0; i < 2000; ++i)
            d.execute(QStringLiteral("INSERT INTO Sayac(Ad) VALUES (?)"), {QString(300, QChar(u'a' + i % 26))});
        d.commit();
        d.execute(QStringLiteral("DELETE FROM Sayac WHERE Id > 1990"));
    }
    // A sound file is left as it is.
    const QByteArray saglam = icerik(yol);
    EXPECT_FALSE(repairFile(yol));
    EXPECT_EQ(icerik(yol), saglam);

    // Garbage over a page near the end of the file.
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek((f.size() / 4096 - 3) * 4096);
        f.write(QByteArray(4096, '\x5a'));
    }
    EXPECT_TRUE(repairFile(yol));
    Database d = Database::open(yol);
    EXPECT_TRUE(d.integrityOk());
    const int kalan = d.scalar(QStringLiteral("SELECT count(*) FROM Sayac")).toInt();
    EXPECT_GT(kalan, 1500);
    EXPECT_LE(kalan, 1990);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT Ad FROM Sayac WHERE Id = 1")).toString(), QString(300, QLatin1Char('a')));
    // The counter goes on after its high-water mark, and the index came along.
    d.execute(QStringLiteral("INSERT INTO Sayac(Ad) VALUES ('yeni')"));
    EXPECT_GT(d.lastInsertId(), 2000);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Sayac_Ad'")).toInt(), 1);

    // A file that is no database at all is refused and left alone.
    const QString cop = dir.file(QStringLiteral("cop.mdb"));
    {
        QFile f(cop);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    EXPECT_THROW(repairFile(cop), Error);
    EXPECT_EQ(icerik(cop), QByteArray(8192, 'x'));
}
