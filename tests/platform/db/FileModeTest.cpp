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

#include <sqlite3.h>

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <vector>

using namespace nuvri;
using namespace nuvri::db;
using nuvri::test::DosyaKipi;

namespace {

using nuvri::test::DosyaGrubu;

// What a working file and the journal the engine made for it had at that moment.
struct Gorulen {
    QString dosya;
    int kip = -1;
    gid_t grup = gid_t(-1);
    int gunlukKipi = -1;
    gid_t gunlukGrubu = gid_t(-1);
};

// Holds every write of the layer at the moment the engine has made a file's journal (its
// first write into the file is under way): a file system of the engine's over the default one
// that notes, there, the mode and group of the file and of its journal.
class GunlukGozcusu {
public:
    GunlukGozcusu()
    {
        m_alt = sqlite3_vfs_find(nullptr);
        m_vfs = *m_alt;
        m_vfs.zName = "nuvri-gunluk-gozcusu";
        m_vfs.xOpen = &GunlukGozcusu::ac;
        s_etkin = this;
        sqlite3_vfs_register(&m_vfs, 1);
    }
    ~GunlukGozcusu()
    {
        sqlite3_vfs_unregister(&m_vfs);
        s_etkin = nullptr;
    }
    GunlukGozcusu(const GunlukGozcusu&) = delete;
    GunlukGozcusu& operator=(const GunlukGozcusu&) = delete;

    // What was seen of `dosya`, or nothing.
    std::optional<Gorulen> gorulen(const QString& dosya) const
    {
        for (const Gorulen& g : m_gorulenler)
            if (g.dosya == dosya)
                return g;
        return std::nullopt;
    }

private:
    static int ac(sqlite3_vfs*, const char* ad, sqlite3_file* f, int bayrak, int* cikan)
    {
        GunlukGozcusu* g = s_etkin;
        const int rc = g->m_alt->xOpen(g->m_alt, ad, f, bayrak, cikan);
        if (rc == SQLITE_OK && ad && (bayrak & SQLITE_OPEN_MAIN_JOURNAL)) {
            const QString gunluk = QString::fromUtf8(ad);
            Gorulen o;
            o.dosya = gunluk.chopped(int(sizeof "-journal" - 1));
            o.kip = DosyaKipi(o.dosya);
            o.grup = DosyaGrubu(o.dosya);
            o.gunlukKipi = DosyaKipi(gunluk);
            o.gunlukGrubu = DosyaGrubu(gunluk);
            g->m_gorulenler.push_back(o);
        }
        return rc;
    }

    static inline GunlukGozcusu* s_etkin = nullptr;
    sqlite3_vfs* m_alt = nullptr;
    sqlite3_vfs m_vfs{};
    std::vector<Gorulen> m_gorulenler;
};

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

// A 0600 file, and a 0660 file of the school's group: compacted, repaired and copied by the
// backup under a umask that would make a new file 0644, it keeps its mode (and its group where
// the user may give it). The working copy of each holds the whole database: held at the moment
// the engine has made its journal, the copy and the journal already have that mode, and the
// copy that group; so has the journal wherever the engine may give it one (running as root; a
// user's journal gets the folder's group, as every journal of the database itself does).
TEST(FileMode, ACompactedRepairedOrBackedUpDatabaseIsNeverMoreOpenThanTheFile)
{
    const struct {
        int kip;
        gid_t grup;
    } durumlar[] = {{0600, gid_t(-1)}, {0660, test::VerilebilirGrup()}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(QString::number(d.kip, 8).toStdString());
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
        ASSERT_EQ(::chmod(QFile::encodeName(yol).constData(), mode_t(d.kip)), 0);
        const gid_t grup = d.grup == gid_t(-1) ? DosyaGrubu(yol) : d.grup;
        ASSERT_EQ(::chown(QFile::encodeName(yol).constData(), uid_t(-1), grup), 0);
        const test::UmaskKapsami maske(022);
        const GunlukGozcusu gozcu;
        const auto calismaKopyasi = [&](const QString& kopya, const char* ne) {
            SCOPED_TRACE(ne);
            const std::optional<Gorulen> g = gozcu.gorulen(kopya);
            ASSERT_TRUE(g.has_value()) << "no journal of " << kopya.toStdString();
            EXPECT_EQ(g->kip, d.kip);
            EXPECT_EQ(g->grup, grup);
            EXPECT_EQ(g->gunlukKipi, d.kip);
            if (::geteuid() == 0) {
                EXPECT_EQ(g->gunlukGrubu, grup);
            }
        };

        compactFile(yol);
        EXPECT_EQ(DosyaKipi(yol), d.kip) << "compacted";
        EXPECT_EQ(DosyaGrubu(yol), grup);
        calismaKopyasi(compactionTempPath(yol), "compaction");

        {
            QFile f(yol);
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            f.seek((f.size() / 4096 - 2) * 4096);
            f.write(QByteArray(4096, '\x5a'));
        }
        ASSERT_TRUE(repairFile(yol));
        EXPECT_EQ(DosyaKipi(yol), d.kip) << "repaired";
        EXPECT_EQ(DosyaGrubu(yol), grup);
        calismaKopyasi(yol + QStringLiteral(".onarim.tmp"), "repair");

        const QString kopya = klasor.file(QStringLiteral("yedek/OG12024.MDB"));
        ASSERT_TRUE(QDir().mkpath(klasor.file(QStringLiteral("yedek"))));
        backupFile(yol, kopya);
        EXPECT_EQ(DosyaKipi(kopya), d.kip) << "a restore of the copy gives the file back as it was";
        calismaKopyasi(kopya, "backup");
    }
}

// A file written to take the place of another has its permission bits from the moment it
// exists, never a set-id or sticky bit; nothing standing at its name is reused, not even a
// link (it would carry the writes elsewhere); where the file it stands for is missing it gets
// a new file's mode. A copy is whole under its name and never replaces a file standing there.
TEST(FileMode, AFilePutInThePlaceOfAnotherHasItsModeFromItsFirstByte)
{
    test::TempFolder klasor;
    const test::UmaskKapsami maske(022);
    const QString eski = klasor.file(QStringLiteral("eski"));
    const QString yeni = klasor.file(QStringLiteral("yeni"));
    test::DosyayaYaz(eski, "eski");
    ASSERT_EQ(::chmod(QFile::encodeName(eski).constData(), 07660), 0);
    const int fd = openWorkingFile(yeni, eski);
    ASSERT_GE(fd, 0);
    struct stat durum {};
    ASSERT_EQ(::fstat(fd, &durum), 0);
    EXPECT_EQ(durum.st_mode & 07777, 0660u);
    ASSERT_EQ(::write(fd, "yeni", 4), 4);
    ::close(fd);
    EXPECT_FALSE(placeFile(yeni, eski));
    EXPECT_EQ(DosyaKipi(eski), 0660);
    EXPECT_EQ(test::DosyaIcerigi(eski), "yeni");
    EXPECT_FALSE(QFile::exists(yeni));

    const QString baskasinin = klasor.file(QStringLiteral("baskasinin"));
    test::DosyayaYaz(baskasinin, "dokunulmaz");
    ASSERT_EQ(::chmod(QFile::encodeName(baskasinin).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(baskasinin, yeni));
    EXPECT_EQ(openWorkingFile(yeni, eski), -1);
    EXPECT_FALSE(makeWorkingFile(yeni, eski));
    EXPECT_EQ(test::DosyaIcerigi(baskasinin), "dokunulmaz");
    EXPECT_EQ(DosyaKipi(baskasinin), 0644);
    ASSERT_TRUE(QFile::remove(yeni));

    const QString tek = klasor.file(QStringLiteral("tek"));
    EXPECT_TRUE(makeWorkingFile(tek, klasor.file(QStringLiteral("yok"))));
    EXPECT_EQ(DosyaKipi(tek), 0644);
    EXPECT_FALSE(makeNewDatabaseFile(tek)) << "a file already there is not made anew";
    EXPECT_TRUE(placeFile(yeni, tek)) << "nothing to move";

    // A read-only file's stand-in is still its owner's to write: the engine opens it by name.
    const QString salt = klasor.file(QStringLiteral("salt"));
    test::DosyayaYaz(salt, "salt");
    ASSERT_EQ(::chmod(QFile::encodeName(salt).constData(), 0440), 0);
    const QString saltYerine = klasor.file(QStringLiteral("saltYerine"));
    EXPECT_TRUE(makeWorkingFile(saltYerine, salt));
    EXPECT_EQ(DosyaKipi(saltYerine), 0640);
    ASSERT_TRUE(QFile::remove(saltYerine));
    ASSERT_TRUE(QFile::remove(salt));

    const QString kopya = klasor.file(QStringLiteral("kopya"));
    EXPECT_EQ(copyFile(eski, kopya, eski), QString());
    EXPECT_EQ(test::DosyaIcerigi(kopya), "yeni");
    EXPECT_EQ(DosyaKipi(kopya), 0660);
    EXPECT_FALSE(copyFile(tek, kopya, tek).isEmpty());

    // What a killed copy leaves goes for the names asked, and only for them.
    test::DosyayaYaz(klasor.file(QStringLiteral(".A_1.MDB.kopya-x1y2z3")), "yarim");
    test::DosyayaYaz(klasor.file(QStringLiteral(".B_1.MDB.kopya-x1y2z3")), "baskasinin");
    removeLeftWorkingCopies(klasor.path(), QStringLiteral("A_*.MDB"));
    EXPECT_FALSE(QFile::exists(klasor.file(QStringLiteral(".A_1.MDB.kopya-x1y2z3"))));
    ASSERT_TRUE(QFile::remove(klasor.file(QStringLiteral(".B_1.MDB.kopya-x1y2z3"))));
    EXPECT_EQ(test::DosyaIcerigi(kopya), "yeni") << "a file standing there is not replaced";
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("baskasinin"), QStringLiteral("eski"),
                           QStringLiteral("kopya"), QStringLiteral("tek")}));
}

// A file another program wrote in a folder of this user alone, about to take the place of
// `like`: it gets `like`'s bits and group, never a set-id or sticky bit; where `like` is
// missing the mode and group a new file made there gets (0666 less the umask; the group of a
// folder that passes its group on, even below folders still to be made; else this user's own).
TEST(FileMode, AFileGivenTheModeOfAnotherTakesANewFilesWhereThatIsMissing)
{
    test::TempFolder klasor;
    const QString yazilan = klasor.file(QStringLiteral("yazilan"));
    test::DosyayaYaz(yazilan, "arj");
    const auto ver = [&](const QString& like) {
        QFile f(yazilan);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(giveModeOf(f.handle(), like));
        return test::DosyaKipVeGrubu(yazilan);
    };
    const test::UmaskKapsami maske(007);
    const QString eski = klasor.file(QStringLiteral("eski"));
    test::DosyayaYaz(eski, "eski");
    test::KipVeGrupVer(eski, {06640, test::VerilebilirGrup()});
    EXPECT_EQ(ver(eski), (test::KipVeGrup{0640, test::VerilebilirGrup()}));

    const QString ortak = klasor.file(QStringLiteral("Ortak"));
    const QString kendi = klasor.file(QStringLiteral("Kendi"));
    ASSERT_TRUE(QDir().mkpath(ortak));
    ASSERT_TRUE(QDir().mkpath(kendi));
    test::KipVeGrupVer(ortak, {02770, test::VerilebilirGrup()});
    EXPECT_EQ(ver(ortak + QStringLiteral("/yok.mdb")), (test::KipVeGrup{0660, test::VerilebilirGrup()}));
    EXPECT_EQ(ver(ortak + QStringLiteral("/Resim/3/yok.jpg")), (test::KipVeGrup{0660, test::VerilebilirGrup()}));
    EXPECT_EQ(ver(kendi + QStringLiteral("/yok.mdb")), (test::KipVeGrup{0660, ::getegid()}));
}
