// The modes of database files on a folder a group of clerks shares: a new database gets the
// mode any new file of the folder gets (0666 less the umask; the engine alone would make it
// 0644), and a compacted, repaired or backed-up copy the mode of the file it stands for.
#include "platform/db/FileMode.h"
#include "platform/db/Backup.h"
#include "platform/db/Database.h"
#include "platform/db/Repair.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace nuvri;
using namespace nuvri::db;
using nuvri::test::DosyaKipi;

namespace {

gid_t grubu(const QString& yol)
{
    struct stat durum {};
    return ::stat(QFile::encodeName(yol).constData(), &durum) == 0 ? durum.st_gid : gid_t(-1);
}

} // namespace

TEST(FileMode, AnotherClerkOfTheGroupCanWriteANewDatabase)
{
    test::TempFolder klasor;
    const struct {
        unsigned int maske;
        int kip;
    } durumlar[] = {{002, 0664}, {022, 0644}, {027, 0640}, {007, 0660}};
    int n = 0;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.maske);
        const QString yol = klasor.file(QStringLiteral("yeni%1.mdb").arg(++n));
        {
            const test::UmaskKapsami maske(d.maske);
            Database vt = Database::open(yol, OpenMode::Create);
            vt.execute(QStringLiteral("CREATE TABLE T (a)"));
            vt.execute(QStringLiteral("INSERT INTO T VALUES (1)"));
        }
        EXPECT_EQ(DosyaKipi(yol), d.kip);
        EXPECT_EQ(Database::open(yol).scalar(QStringLiteral("SELECT a FROM T")).toInt(), 1);
    }
}

// A 0660 file of the group: compacted, repaired and copied by the backup, it stays 0660 (and
// keeps its group where the user may give it) under a umask that would make a new file 0644.
TEST(FileMode, AnotherClerkOfTheGroupKeepsWritingACompactedRepairedOrBackedUpDatabase)
{
    test::TempFolder klasor;
    const QString yol = klasor.file(QStringLiteral("OG12024.MDB"));
    {
        Database vt = Database::open(yol, OpenMode::Create);
        vt.execute(QStringLiteral("CREATE TABLE T (a TEXT)"));
        vt.beginTransaction();
        for (int i = 0; i < 500; ++i)
            vt.execute(QStringLiteral("INSERT INTO T VALUES (?)"),
                       {QString(200, QChar(u'a' + i % 26))});
        vt.commit();
        vt.execute(QStringLiteral("DELETE FROM T WHERE rowid > 100"));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(yol).constData(), 0660), 0);
    // Running as root the file can be given any group, as a clerk gives it the school's.
    const gid_t grup = ::geteuid() == 0 ? gid_t(4242) : grubu(yol);
    ASSERT_EQ(::chown(QFile::encodeName(yol).constData(), uid_t(-1), grup), 0);
    const test::UmaskKapsami maske(022);

    compactFile(yol);
    EXPECT_EQ(DosyaKipi(yol), 0660) << "compacted";
    EXPECT_EQ(grubu(yol), grup);

    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek((f.size() / 4096 - 2) * 4096);
        f.write(QByteArray(4096, '\x5a'));
    }
    ASSERT_TRUE(repairFile(yol));
    EXPECT_EQ(DosyaKipi(yol), 0660) << "repaired";
    EXPECT_EQ(grubu(yol), grup);

    const QString kopya = klasor.file(QStringLiteral("yedek/OG12024.MDB"));
    ASSERT_TRUE(QDir().mkpath(klasor.file(QStringLiteral("yedek"))));
    backupFile(yol, kopya);
    EXPECT_EQ(DosyaKipi(kopya), 0660) << "a restore of the copy gives the file back as it was";
}

TEST(FileMode, AFilePutInThePlaceOfAnotherTakesItsMode)
{
    test::TempFolder klasor;
    const QString eski = klasor.file(QStringLiteral("eski"));
    const QString yeni = klasor.file(QStringLiteral("yeni"));
    for (const QString& yol : {eski, yeni}) {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(yol.toUtf8());
    }
    ::chmod(QFile::encodeName(eski).constData(), 0640);
    ::chmod(QFile::encodeName(yeni).constData(), 0600);
    EXPECT_FALSE(placeFile(yeni, eski));
    EXPECT_EQ(DosyaKipi(eski), 0640);
    EXPECT_FALSE(QFile::exists(yeni));

    // Where nothing stands the file keeps its own mode; a failed rename says why.
    const QString tek = klasor.file(QStringLiteral("tek"));
    EXPECT_FALSE(placeFile(eski, tek));
    EXPECT_EQ(DosyaKipi(tek), 0640);
    EXPECT_TRUE(placeFile(eski, tek)) << "nothing left to move";
    EXPECT_FALSE(makeNewDatabaseFile(tek)) << "a file already there is not made anew";
}
