/*
 * Checks how the shared database connections open, close, reopen and follow a change of school.
 * The opening functions take their paths from the process-wide session, so a test sets the school
 * number there before it calls them. The connections and recordsets are then looked at through
 * acikVeritabanlari(), while the process's own descriptor table shows whether a file is really let
 * go. Rows left uncommitted and counted again later tell a rollback from a commit. The last part
 * checks how file names are matched whatever their letter case.
 */
#include "core/lib/Shutdown.h"
#include "core/schema/Templates.h"
#include "core/startup/AcikVeritabanlari.h"
#include "core/startup/OturumBilgisi.h"
#include "tests/platform/db/BaskaKopya.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace nuvri;

namespace {

// How many descriptors of this process point at the file: on Linux an open database is a
// descriptor, and renaming alone would not show it (an open file can be renamed there).
int acikTanimlayicilar(const QString& yol)
{
    // The descriptor links show resolved paths, so the path is resolved too before comparing. A
    // missing file resolves to an empty string, so ask while the file still has this name.
    const QString hedef = QFileInfo(yol).canonicalFilePath();
    int sayi = 0;
    const QStringList fdler = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& fd : fdler) {
        // A file opened twice counts twice, which is why the tests compare with zero or "more than
        // zero" and not with an exact number.
        if (QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + fd) == hedef)
            ++sayi;
    }
    return sayi;
}

// Gives each test a fresh data root with an institution database and the 2024-2025 databases of
// schools 1 and 2, with no school chosen yet.
class AcikVeritabanlariTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This comes first because the database paths used below are built from the root it sets.
        CalismaBaglamiKur(m_tmp.path());
        oturum().gOkulNo.clear();
        oturum().gDersYili = QStringLiteral("2024-2025");
        schema::YeniKurumVeritabani(KurumVeritabaniYolu());
        schema::YeniYilVeritabani(YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2024-2025")));
        schema::YeniYilVeritabani(YilVeritabaniYolu(QStringLiteral("2"), QStringLiteral("2024-2025")));
    }
    void TearDown() override
    {
        // The databases are closed while the session still describes them and before m_tmp goes
        // with the fixture. The session outlives the test, so without the reset the next one would
        // start with this school.
        TumVeritabanlariniKapat();
        oturum() = OturumBilgisi();
    }
    test::TempFolder m_tmp;
};

} // namespace

// While another computer holds the year database alone (its file maintenance), the action that
// uses it is told the file is in use, not that it is missing or closed.
TEST_F(AcikVeritabanlariTest, AYearDatabaseHeldByAnotherComputerIsReportedInUse)
{
    oturum().gOkulNo = QStringLiteral("1");
    {
        test::BaskaKopya bakim(QStringLiteral("tek"), YilVeritabaniYolu());
        // The helper must have answered before the opening is tried, or the opening could come
        // before the hold.
        ASSERT_EQ(bakim.satir(), QStringLiteral("tek"));
        VeritabaniAc();
        // Opening does not throw for the held file: it leaves the year database empty and still
        // opens the institution database. The error comes only when ogrenciDb() is asked for the
        // connection.
        EXPECT_FALSE(acikVeritabanlari().gOgrenciDb.has_value());
        EXPECT_TRUE(acikVeritabanlari().gKurumDb.has_value());
        try {
            ogrenciDb();
            ADD_FAILURE() << "no error";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::Locked);
            EXPECT_TRUE(e.message().contains(QStringLiteral("kullanılıyor"))) << e.message().toStdString();
        }
    }
    // The helper ended with the block above, so a new opening must succeed and the earlier refusal
    // must not stick.
    VeritabaniAc();
    EXPECT_NO_THROW(ogrenciDb());
    // A school without a year database is still just not open.
    oturum().gOkulNo = QStringLiteral("7");
    VeritabaniAc();
    try {
        ogrenciDb();
        ADD_FAILURE() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::NotFound);
    }
}

TEST_F(AcikVeritabanlariTest, BeforeASchoolIsChosenOnlyTheInstitutionDatabaseOpens)
{
    VeritabaniAc();
    const AcikVeritabanlari& a = acikVeritabanlari();
    // The flag is true although no year database is open, so it cannot stand in for a check of
    // gOgrenciDb.
    EXPECT_TRUE(a.gVeritabaniAcik);
    EXPECT_TRUE(a.gKurumDb.has_value());
    EXPECT_FALSE(a.gOgrenciDb.has_value());
    EXPECT_FALSE(a.gRsOgrenci.has_value());
    EXPECT_THROW(ogrenciDb(), db::Error);
}

TEST_F(AcikVeritabanlariTest, OpenAndCloseLeaveNoFileOpen)
{
    oturum().gOkulNo = QStringLiteral("1");
    const QString yil = YilVeritabaniYolu();
    VeritabaniAc();
    const AcikVeritabanlari& a = acikVeritabanlari();
    ASSERT_TRUE(a.gOgrenciDb.has_value());
    for (const auto* rs : {&a.gRsIsletme, &a.gRsKoordinator, &a.gRsKoordGorev, &a.gRsOgrenci, &a.gRsDevamsizlik,
                           &a.gRsOgrenciSayilari, &a.gRsKullanici, &a.gRsIl, &a.gRsIlce})
        EXPECT_TRUE(rs->has_value());
    // Shows that the counter does see an open file; without this the zeros below would also pass
    // if it matched nothing.
    EXPECT_GT(acikTanimlayicilar(yil), 0);

    VeritabaniKapat();
    EXPECT_FALSE(a.gVeritabaniAcik);
    EXPECT_EQ(acikTanimlayicilar(yil), 0);
    EXPECT_EQ(acikTanimlayicilar(KurumVeritabaniYolu()), 0);
    // The rename comes last because the counts above look the file up by its old name.
    EXPECT_TRUE(QFile::rename(yil, yil + QStringLiteral(".yedek")));
}

TEST_F(AcikVeritabanlariTest, AChangeOfSchoolKeepsNothingOfThePreviousOne)
{
    oturum().gOkulNo = QStringLiteral("1");
    const QString birinci = YilVeritabaniYolu();
    VeritabaniAc();
    ogrenciDb().execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi) VALUES ('ayse')"));

    oturum().gOkulNo = QStringLiteral("2");
    // Nothing is closed by hand in between: opening for school 2 must itself let go of school 1's
    // file.
    VeritabaniAc();
    EXPECT_EQ(acikTanimlayicilar(birinci), 0);
    EXPECT_EQ(ogrenciDb().path(), YilVeritabaniYolu());
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM kullanici")).toInt(), 0);
}

TEST_F(AcikVeritabanlariTest, ClosingEverythingAlsoClosesWhatAWindowOpenedAndRollsBack)
{
    oturum().gOkulNo = QStringLiteral("1");
    const QString ikinci = YilVeritabaniYolu(QStringLiteral("2"), QStringLiteral("2024-2025"));
    // A connection of the test's own, not held in acikVeritabanlari(), with an insert still
    // pending when everything is closed.
    db::Database kendi = db::Database::open(ikinci);
    kendi.beginTransaction();
    kendi.execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi) VALUES ('ayse')"));
    VeritabaniAc();

    TumVeritabanlariniKapat();
    EXPECT_FALSE(kendi.isOpen());
    EXPECT_EQ(acikTanimlayicilar(ikinci), 0);
    EXPECT_EQ(acikTanimlayicilar(YilVeritabaniYolu()), 0);
    // Reads through a new connection, so a count of 0 means the pending insert was rolled back and
    // not committed by the closing.
    db::Database kontrol = db::Database::open(ikinci);
    EXPECT_EQ(kontrol.scalar(QStringLiteral("SELECT COUNT(*) FROM kullanici")).toInt(), 0);
}

TEST_F(AcikVeritabanlariTest, EndingTheProgramClosesTheDatabases)
{
    oturum().gOkulNo = QStringLiteral("1");
    VeritabaniAc();
    int bitisKodu = -1;
    // With this handler set, ProgramiSonlandir returns and the test can go on. The handler refers
    // to a local variable, so it is removed before the test ends.
    setTerminateHandler([&](int kod) { bitisKodu = kod; });
    ProgramiSonlandir(3);
    setTerminateHandler({});
    EXPECT_EQ(bitisKodu, 3);
    EXPECT_EQ(acikTanimlayicilar(YilVeritabaniYolu()), 0);
}

TEST(OturumBilgisi, ExistingFilesAreFoundWhateverTheirLetterCase)
{
    test::TempFolder tmp;
    oturum().gProgramYolu = tmp.path();
    QDir().mkpath(tmp.file(QStringLiteral("data")));
    QFile kurum(tmp.file(QStringLiteral("kurum.mdb")));
    ASSERT_TRUE(kurum.open(QIODevice::WriteOnly));
    // The program's own spelling for school 1 and 2024-2025 would be OG12024.MDB; the lower-case
    // file must be found in its place.
    QFile yil(tmp.file(QStringLiteral("data/og12024.mdb")));
    ASSERT_TRUE(yil.open(QIODevice::WriteOnly));

    EXPECT_EQ(KurumVeritabaniYolu(), tmp.file(QStringLiteral("kurum.mdb")));
    EXPECT_EQ(YilVeritabaniYolu(QStringLiteral("1"), QStringLiteral("2024-2025")), tmp.file(QStringLiteral("data/og12024.mdb")));
    // A file that is not there gets the spelling the program creates.
    EXPECT_EQ(YilVeritabaniYolu(QStringLiteral("2"), QStringLiteral("2024-2025")), tmp.file(QStringLiteral("data/OG22024.MDB")));
    oturum() = OturumBilgisi();
}

// Reopening keeps a connection only where closing and opening would give the same: the same
// files, nothing pending. A pending transaction is rolled back and another school's file opens.
TEST_F(AcikVeritabanlariTest, ReopeningKeepsOnlyAnIdleConnectionToTheSameFiles)
{
    oturum().gOkulNo = QStringLiteral("1");
    VeritabaniAc();
    AcikVeritabanlari& a = acikVeritabanlari();
    // The addresses serve as identity: an equal address after reopening means the connection was
    // kept.
    const db::DatabaseImpl* yil = a.gOgrenciDb->impl();
    const db::DatabaseImpl* kurum = a.gKurumDb->impl();
    // The test fills this recordset itself. Reopening must drop it even though the connection
    // under it stays.
    a.gRsKullaniciListesi.emplace(ogrenciDb().openRecordset(QStringLiteral("kullanici"), db::RecordsetType::Table));

    VeritabaniYenidenAc();
    EXPECT_EQ(a.gOgrenciDb->impl(), yil);
    EXPECT_EQ(a.gKurumDb->impl(), kurum);
    EXPECT_TRUE(a.gVeritabaniAcik);
    EXPECT_TRUE(a.gRsOgrenci.has_value());
    EXPECT_FALSE(a.gRsKullaniciListesi.has_value());

    ogrenciDb().beginTransaction();
    ogrenciDb().execute(QStringLiteral("INSERT INTO kullanici (kullanici_adi) VALUES ('ayse')"));
    VeritabaniYenidenAc();
    EXPECT_EQ(ogrenciDb().transactionDepth(), 0);
    EXPECT_EQ(ogrenciDb().scalar(QStringLiteral("SELECT COUNT(*) FROM kullanici")).toInt(), 0);

    oturum().gOkulNo = QStringLiteral("2");
    VeritabaniYenidenAc();
    EXPECT_EQ(ogrenciDb().path(), YilVeritabaniYolu(QStringLiteral("2"), QStringLiteral("2024-2025")));

    // After a full close there is nothing to keep, so reopening must work like a first opening.
    VeritabaniKapat();
    VeritabaniYenidenAc();
    EXPECT_TRUE(a.gVeritabaniAcik);
    EXPECT_EQ(ogrenciDb().path(), YilVeritabaniYolu());
}
