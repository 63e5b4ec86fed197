#include "platform/db/FileUse.h"

#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Repair.h"
#include "tests/platform/db/BaskaKopya.h"
#include "tests/platform/db/ErrorOf.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

using namespace nuvri::db;
using nuvri::test::BaskaKopya;
using nuvri::test::BaskaKopyaAcmayiDener;
using nuvri::db::test::errorOf;

namespace {

// A database with some rows and some free pages, so that a compaction changes the file.
QString veritabani(const nuvri::test::TempFolder& klasor)
{
    const QString yol = klasor.file(QStringLiteral("OG12024.MDB"));
    Database d = Database::open(yol, OpenMode::Create);
    d.execute(QStringLiteral("CREATE TABLE Ogrenci (No INTEGER, Ad TEXT)"));
    d.beginTransaction();
    for (int i = 0; i < 500; ++i)
        d.execute(QStringLiteral("INSERT INTO Ogrenci VALUES (?, ?)"), {i, QString(200, u'a')});
    d.commit();
    d.execute(QStringLiteral("DELETE FROM Ogrenci WHERE No > 3"));
    return yol;
}

struct Bakim {
    const char* ad;
    std::function<void(const QString&)> calistir;
};

const Bakim kBakimlar[] = {
    {"compaction", [](const QString& yol) { compactFile(yol); }},
    {"repair", [](const QString& yol) { repairFile(yol); }},
};

}  // namespace

// Repair and compaction replace the file: while another copy of the program has it open (no
// transaction, just open) they refuse and leave it byte for byte; once that copy has closed it,
// or died with it open, they run, and no lock file stays behind.
TEST(FileUse, RepairAndCompactionWaitForEveryOtherCopyToCloseTheFile)
{
    for (const Bakim& b : kBakimlar) {
        SCOPED_TRACE(b.ad);
        for (const bool oldurulur : {false, true}) {
            SCOPED_TRACE(oldurulur ? "the other copy dies" : "the other copy closes");
            nuvri::test::TempFolder klasor;
            const QString yol = veritabani(klasor);
            const QByteArray once = nuvri::test::DosyaIcerigi(yol);
            {
                BaskaKopya kopya(QStringLiteral("acik"), yol);
                ASSERT_EQ(kopya.satir(), QStringLiteral("acik"));
                EXPECT_TRUE(QFileInfo::exists(useLockPath(yol)));
                const Error e = errorOf([&] { b.calistir(yol); });
                EXPECT_EQ(e.kind(), ErrorKind::Locked);
                EXPECT_EQ(nuvri::test::DosyaIcerigi(yol), once);
                EXPECT_FALSE(QFileInfo::exists(yol + QStringLiteral(".sikistirma.tmp")));
                EXPECT_FALSE(QFileInfo::exists(yol + QStringLiteral(".onarim.tmp")));
                if (oldurulur)
                    kopya.oldur();
            }
            EXPECT_NO_THROW(b.calistir(yol));
            Database d = Database::open(yol);
            EXPECT_EQ(d.scalar(QStringLiteral("SELECT count(*) FROM Ogrenci")).toInt(), 4);
            d.close();
            EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("OG12024.MDB")});
        }
    }
}

// Several copies have one file open at once; a file held alone keeps the others out (they are
// told it is in use) and lets this process's own connections in.
TEST(FileUse, AFileHeldAloneKeepsOtherCopiesOutUntilItIsReleased)
{
    nuvri::test::TempFolder klasor;
    const QString yol = veritabani(klasor);
    {
        Database bizim = Database::open(yol);
        EXPECT_EQ(BaskaKopyaAcmayiDener(yol), QStringLiteral("acildi"));
        // Our own open connection counts as well.
        EXPECT_EQ(errorOf([&] { ExclusiveUse tek(yol); }).kind(), ErrorKind::Locked);
    }
    {
        const ExclusiveUse tek(yol);
        const ExclusiveUse yine(yol);  // nests
        const QString cevap = BaskaKopyaAcmayiDener(yol);
        EXPECT_TRUE(cevap.startsWith(QStringLiteral("kilitli: "))) << cevap.toStdString();
        EXPECT_TRUE(cevap.contains(QStringLiteral("kullanılıyor"))) << cevap.toStdString();
        Database bizim = Database::open(yol);
        EXPECT_EQ(bizim.scalar(QStringLiteral("SELECT count(*) FROM Ogrenci")).toInt(), 4);
    }
    EXPECT_EQ(BaskaKopyaAcmayiDener(yol), QStringLiteral("acildi"));

    // Held alone by another copy; the hold ends with that copy, also when it is killed.
    BaskaKopya kopya(QStringLiteral("tek"), yol);
    ASSERT_EQ(kopya.satir(), QStringLiteral("tek"));
    EXPECT_EQ(errorOf([&] { Database::open(yol); }).kind(), ErrorKind::Locked);
    kopya.oldur();
    EXPECT_NO_THROW(Database::open(yol));
    EXPECT_FALSE(QFileInfo::exists(useLockPath(yol)));
}

// The same file reached by another path (a link to its folder) meets the same lock.
TEST(FileUse, AnotherPathToTheSameFileMeetsTheSameLock)
{
    nuvri::test::TempFolder klasor;
    const QString yol = veritabani(klasor);
    const QString baglanti = klasor.file(QStringLiteral("kisayol"));
    ASSERT_TRUE(QFile::link(klasor.path(), baglanti));
    const QString oteki = baglanti + QStringLiteral("/OG12024.MDB");
    EXPECT_EQ(useLockPath(oteki), useLockPath(yol));
    BaskaKopya kopya(QStringLiteral("acik"), oteki);
    ASSERT_EQ(kopya.satir(), QStringLiteral("acik"));
    EXPECT_EQ(errorOf([&] { compactFile(yol); }).kind(), ErrorKind::Locked);
}
