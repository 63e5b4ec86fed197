// Expanding zip archives (and rar by content): what is written, and the entries that make the
// whole archive refused before anything is written.
#include "platform/archive/Archive.h"
#include "tests/platform/archive/ArchiveMaker.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace nuvri::archive {
namespace {

using test::ArchiveEntry;

// The marker keeps a missing file apart from an empty one: bos.txt is expected to be empty, and
// would wrongly pass if a failed open returned an empty array too.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<yok>");
}

// Every file and folder below `folder`, relative, sorted.
QStringList contentOf(const QString& folder)
{
    QStringList all;
    const QDir root(folder);
    // Hidden and System bring in dot files and links whose target is gone, so leftovers of those
    // kinds show up in the list as well.
    for (const QFileInfo& i : root.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)) {
        all << i.fileName();
        // A link is listed by name but not entered, which keeps content outside the folder out of
        // the list and prevents endless recursion through a link to a parent.
        if (i.isDir() && !i.isSymLink())
            for (const QString& inner : contentOf(i.filePath()))
                all << i.fileName() + u'/' + inner;
    }
    // The order in which a directory is read is not relied on; sorting makes the list comparable
    // with a fixed one.
    all.sort();
    return all;
}

TEST(Archive, ExpandsFoldersFilesAndProgramsOverwritingOlderFiles)
{
    test::TempFolder tmp;
    const QString zip = tmp.file(QStringLiteral("paket.zip"));
    // Each entry brings its own condition: a folder name with a closing slash, a file whose parent
    // lib has no entry of its own, a program with mode 0755, a name starting with "./", and a file
    // without content.
    ASSERT_TRUE(test::makeZip(zip, {ArchiveEntry::folder(QStringLiteral("chrome-win32/")),
                                    ArchiveEntry::file(QStringLiteral("chrome-win32/lib/a.dat"), "veri"),
                                    ArchiveEntry::file(QStringLiteral("kur.exe"), test::shellScript("exit 0"), 0755),
                                    ArchiveEntry::file(QStringLiteral("./not.txt"), "yeni"),
                                    ArchiveEntry::file(QStringLiteral("bos.txt"), "")}));
    const QString hedef = tmp.file(QStringLiteral("hedef"));
    QDir().mkpath(hedef);
    QFile eski(hedef + QStringLiteral("/not.txt"));
    ASSERT_TRUE(eski.open(QIODevice::WriteOnly));
    // The old text is longer than the new one. Overwriting in place without cutting the file would
    // leave "yeni ve daha uzun bir metin" instead of "yeni".
    eski.write("eski ve daha uzun bir metin");
    eski.close();

    const ExpandResult r = expand(zip, hedef);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    // The result names files in archive order: the folder entry is left out, and "./not.txt" comes
    // back as "not.txt".
    EXPECT_EQ(r.files, QStringList({QStringLiteral("chrome-win32/lib/a.dat"), QStringLiteral("kur.exe"),
                                    QStringLiteral("not.txt"), QStringLiteral("bos.txt")}));
    EXPECT_EQ(readAll(hedef + QStringLiteral("/chrome-win32/lib/a.dat")), QByteArray("veri"));
    EXPECT_EQ(readAll(hedef + QStringLiteral("/not.txt")), QByteArray("yeni"));
    EXPECT_EQ(readAll(hedef + QStringLiteral("/bos.txt")), QByteArray());
    // The permission bits travel through the archive: 0755 makes kur.exe executable, while not.txt
    // has the default 0644.
    EXPECT_TRUE(QFileInfo(hedef + QStringLiteral("/kur.exe")).isExecutable());
    EXPECT_FALSE(QFileInfo(hedef + QStringLiteral("/not.txt")).isExecutable());
}

TEST(Archive, TheKindIsTakenFromTheContentNotTheName)
{
    test::TempFolder tmp;
    const QString rar = tmp.file(QStringLiteral("Pelvanor_Setup.rar"));
    // A zip under a .rar name. The destination is not created beforehand either, so expand has to
    // make it.
    ASSERT_TRUE(test::makeZip(rar, {ArchiveEntry::file(QStringLiteral("Pelvanor_Setup.exe"), "x")}));
    const ExpandResult r = expand(rar, tmp.file(QStringLiteral("hedef")));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.files, QStringList{QStringLiteral("Pelvanor_Setup.exe")});

    // Something that is no archive at all is an error, and nothing is made.
    QFile metin(tmp.file(QStringLiteral("metin.zip")));
    ASSERT_TRUE(metin.open(QIODevice::WriteOnly));
    // The text starts with "PK", as a zip does, so those two letters alone must not be enough to
    // be taken for an archive.
    metin.write("PK bu bir arşiv değil");
    metin.close();
    const ExpandResult bozuk = expand(metin.fileName(), tmp.file(QStringLiteral("hedef2")));
    EXPECT_FALSE(bozuk.ok);
    EXPECT_FALSE(bozuk.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral("hedef2"))));
}

// Each case pairs one bad entry with a good one. "a/../../x" goes into a, back to the destination
// and then one step above it, so looking at the start of a name is not enough; the backslash case
// takes the same steps with the other separator.
TEST(Archive, EntriesThatWouldEscapeOrLinkRefuseTheWholeArchive)
{
    const struct {
        const char* why;
        ArchiveEntry entry;
    } cases[] = {
        {"parent step", ArchiveEntry::file(QStringLiteral("../x"), "kötü")},
        {"parent step inside", ArchiveEntry::file(QStringLiteral("a/../../x"), "kötü")},
        {"backslash parent step", ArchiveEntry::file(QStringLiteral("a\\..\\..\\x"), "kötü")},
        {"absolute", ArchiveEntry::file(QStringLiteral("/tmp/x"), "kötü")},
        {"drive letter", ArchiveEntry::file(QStringLiteral("C:/x"), "kötü")},
        {"symbolic link", {QStringLiteral("baglanti"), {}, 0777, ArchiveEntry::Kind::SymbolicLink, QStringLiteral("/etc")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        test::TempFolder tmp;
        const QString zip = tmp.file(QStringLiteral("kotu.zip"));
        // A harmless entry first: a refused archive must not have written even that.
        ASSERT_TRUE(test::makeZip(zip, {ArchiveEntry::file(QStringLiteral("ilk.txt"), "ilk"), c.entry}));
        // The destination lies three folders deep and none of them exists. A "../x" that got
        // through would land in a/b, still below the temporary folder, where the listing at the
        // end finds it.
        const QString hedef = tmp.file(QStringLiteral("a/b/hedef"));
        const ExpandResult r = expand(zip, hedef);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(u"arşiv açılmadı")) << r.error.toStdString();
        EXPECT_FALSE(QFileInfo::exists(hedef));
        // The archive is the sole thing left, so not even the parents a and a/b may have been
        // created.
        EXPECT_EQ(contentOf(tmp.path()), QStringList{QStringLiteral("kotu.zip")});
    }
}

TEST(Archive, AnExistingLinkInTheDestinationIsNeverFollowed)
{
    test::TempFolder tmp;
    const QString disari = tmp.file(QStringLiteral("disari"));
    QDir().mkpath(disari);
    const QString hedef = tmp.file(QStringLiteral("hedef"));
    QDir().mkpath(hedef);
    // The entry name kisayol/x is harmless in itself; it leads outside because kisayol already
    // exists in the destination as a link to disari. Checking names inside the archive cannot
    // catch this, the folders on disk have to be looked at.
    ASSERT_TRUE(QFile::link(disari, hedef + QStringLiteral("/kisayol")));
    const QString zip = tmp.file(QStringLiteral("paket.zip"));
    ASSERT_TRUE(test::makeZip(zip, {ArchiveEntry::file(QStringLiteral("kisayol/x"), "kötü")}));

    const ExpandResult r = expand(zip, hedef);
    EXPECT_FALSE(r.ok);
    // Looking in the link's target, not in the destination, shows that nothing was written through
    // the link.
    EXPECT_TRUE(QDir(disari).isEmpty());
}

}  // namespace
}  // namespace nuvri::archive
